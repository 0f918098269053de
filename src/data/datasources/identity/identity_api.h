/*
 * Declares the endpoint rows that identity data sources share, so that a path is written once and
 * fetched through the row's path() call.
 */
#pragma once

#include "core/network/api_row.h"

/// The backend operations of the signed-in user's account, session and preferences.
namespace identityapi {

// Constants are defined in the matching source file; static initialisers elsewhere must not read
// them, as initialisation order between source files is not fixed.
extern const ApiRow emailVerificationStatus;
extern const ApiRow emailVerificationRefresh;
extern const ApiRow emailVerificationSend;
extern const ApiRow authUser;
extern const ApiRow authSettings;
extern const ApiRow authTestPush;
extern const ApiRow authLogin;
extern const ApiRow authRegister;
extern const ApiRow authSocialLogin;
extern const ApiRow authLogout;
extern const ApiRow authForgotPassword;
extern const ApiRow authResetPassword;
extern const ApiRow authChangePassword;
extern const ApiRow authProfile;
extern const ApiRow authUserType;
extern const ApiRow authRequestDeletion;
extern const ApiRow authCancelDeletion;
extern const ApiRow userPreferencesWeekSchedule;
extern const ApiRow userPreferencesKanbanCard;
extern const ApiRow userPreferencesProjectTable;
extern const ApiRow userPreferencesWorkspaceTabs;

} // namespace identityapi
