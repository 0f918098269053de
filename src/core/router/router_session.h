#pragma once

#include <QString>

#include <optional>

enum class AuthStatus { initial, loading, authenticated, unauthenticated, error };

/// What the redirect needs to know of the session. The session holder keeps
/// `routerSessionProvider` up to date (set it, or override it with a build that watches the
/// session).
struct RouterSession {
    AuthStatus status = AuthStatus::unauthenticated;
    bool hasUser = false;
    std::optional<QString> email;
    bool hasCompany = false;
    bool isAdmin = false; // an operator of the service
    bool isDemoAccount = false; // demo accounts never see the notification prompt
    bool needsUserType = false;
    bool needsName = false;
    bool needsSettingsConfirmation = false;

    bool operator==(const RouterSession &) const = default;
};

/// What the redirect needs to know of the operating-system permission prompts.
struct RouterPermissions {
    bool isLoading = true;
    bool firstLaunch = false; // true in a run that found no launch recorded before it
    bool locationPermissionAsked = false;
    bool notificationPermissionAsked = false;
    bool hasLocationPermission = false;
    bool hasNotificationPermission = false;

    bool operator==(const RouterPermissions &) const = default;
};
