/*
 * Defines the identity endpoints as constant rows, each pairing the HTTP methods it accepts with a
 * path, and registers them as one table named "identity". Data sources take a row's path when they
 * send a request, while the table refers to the same row objects through pointers. A new endpoint
 * therefore needs a declaration in the header, a definition here and an entry in the table's list.
 */
#include "data/datasources/identity/identity_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace identityapi {

// The header's extern declarations give these constants external linkage; without that include, a
// namespace-scope const would be private to this file and its users would not link.
const ApiRow emailVerificationStatus { { "GET" }, u"/email/verification-status"_s };
const ApiRow emailVerificationRefresh { { "GET" }, u"/email/refresh"_s };
const ApiRow emailVerificationSend { { "POST" }, u"/email/send-verification"_s };
const ApiRow authUser { { "GET" }, u"/auth/user"_s };
// Reading and writing share one row because both use the same path; the caller picks the method by
// calling get or put on the client.
const ApiRow authSettings { { "GET", "PUT" }, u"/auth/settings"_s };
// Unlike the other rows here, this one also names a backend resource, the notifications one.
const ApiRow authTestPush { { "POST" }, u"/auth/test-push"_s, { res::notifications } };
const ApiRow authLogin { { "POST" }, u"/auth/login"_s };
const ApiRow authRegister { { "POST" }, u"/auth/register"_s };
const ApiRow authSocialLogin { { "POST" }, u"/auth/social/login"_s };
const ApiRow authLogout { { "POST" }, u"/auth/logout"_s };
const ApiRow authForgotPassword { { "POST" }, u"/auth/forgot-password"_s };
const ApiRow authResetPassword { { "POST" }, u"/auth/reset-password"_s };
const ApiRow authChangePassword { { "POST" }, u"/auth/change-password"_s };
const ApiRow authProfile { { "PUT" }, u"/auth/profile"_s };
const ApiRow authUserType { { "PUT" }, u"/auth/user-type"_s };
const ApiRow authRequestDeletion { { "POST" }, u"/auth/request-deletion"_s };
const ApiRow authCancelDeletion { { "POST" }, u"/auth/cancel-deletion"_s };
const ApiRow userPreferencesWeekSchedule { { "GET", "PUT" }, u"/me/preferences/week-schedule"_s };
const ApiRow userPreferencesKanbanCard { { "GET", "PUT" }, u"/me/preferences/kanban-card"_s };
const ApiRow userPreferencesProjectTable { { "GET", "PUT" }, u"/me/preferences/project-table"_s };
const ApiRow userPreferencesWorkspaceTabs { { "GET", "PUT" }, u"/me/preferences/workspace-tabs"_s };

} // namespace identityapi

namespace {

// Stands below the rows because objects in one file are initialised in order of definition, so
// each row is constructed before its address is registered.
const ApiTableRegistration kIdentityApiTable(u"identity"_s,
    { &identityapi::emailVerificationStatus, &identityapi::emailVerificationRefresh,
        &identityapi::emailVerificationSend, &identityapi::authUser, &identityapi::authSettings,
        &identityapi::authTestPush, &identityapi::authLogin, &identityapi::authRegister,
        &identityapi::authSocialLogin, &identityapi::authLogout, &identityapi::authForgotPassword,
        &identityapi::authResetPassword, &identityapi::authChangePassword,
        &identityapi::authProfile, &identityapi::authUserType, &identityapi::authRequestDeletion,
        &identityapi::authCancelDeletion, &identityapi::userPreferencesWeekSchedule,
        &identityapi::userPreferencesKanbanCard, &identityapi::userPreferencesProjectTable,
        &identityapi::userPreferencesWorkspaceTabs });

} // namespace
