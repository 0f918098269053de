#pragma once

#include "core/router/router_session.h"
#include "data/models/identity/auth_response.h"

#include <QMap>
#include <QString>

#include <optional>

/// Why the session ended by itself: its token was refused as ended elsewhere, or as past its
/// session's limits.
enum class LogoutReason { sessionReplaced, sessionExpired };

/// The session as every screen sees it. No equality on purpose: every new state is announced.
struct AuthState {
    AuthStatus status = AuthStatus::loading;
    std::optional<AuthUser> user;
    std::optional<QString> errorMessage;
    std::optional<QMap<QString, QString>> fieldErrors;
    bool needsUserType = false;
    bool needsName = false;
    bool needsSettingsConfirmation = false;
    std::optional<LogoutReason> logoutReason;
    bool isImpersonating = false;
    std::optional<QString> impersonatedUserName;
    std::optional<QString> originalToken;
    /// A stored session that the backend has not answered for yet, with no user kept with it
    /// to open as: the start waits for the backend, the session kept.
    bool waitingForServer = false;

    /// Absent values keep the current field; only the clear flags empty one, and they win.
    struct Changes {
        std::optional<AuthStatus> status;
        std::optional<AuthUser> user;
        std::optional<QString> errorMessage;
        std::optional<QMap<QString, QString>> fieldErrors;
        std::optional<bool> needsUserType;
        std::optional<bool> needsName;
        std::optional<bool> needsSettingsConfirmation;
        std::optional<LogoutReason> logoutReason;
        std::optional<bool> isImpersonating;
        std::optional<QString> impersonatedUserName;
        std::optional<QString> originalToken;
        std::optional<bool> waitingForServer;
        bool clearErrors = false;
        bool clearLogoutReason = false;
        bool clearImpersonation = false;
    };
    [[nodiscard]] AuthState copyWith(const Changes &changes) const;

    /// Whether the signed-in user may edit their company's settings.
    [[nodiscard]] bool mayEditCompany() const;

    /// While the session start runs.
    static AuthState starting();
    static AuthState signedOut();
};
