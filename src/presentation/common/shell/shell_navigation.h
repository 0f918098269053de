#pragma once

#include <QString>
#include <QStringList>

struct AuthUser;

#include <optional>

/// What the signed-in user may reach from the shell's own navigation.
struct ShellUserFacts {
    bool businessUser = false;
    bool messagesVisible = true;
    bool projectsVisible = false;
    bool calendarVisible = false;

    static ShellUserFacts of(const std::optional<AuthUser> &user);
    bool operator==(const ShellUserFacts &) const = default;
};

/// One destination of the shell's bottom bar.
struct ShellDestination {
    QString label;
    QString icon;
    QString selectedIcon;
    QString route;
};

enum class ShellNavigation { side, bottomBar, none };

/// How the shell frames a page at a window width.
struct ShellLayout {
    ShellNavigation navigation = ShellNavigation::bottomBar;
    bool drawer = false;
    bool allLabels = true; // below 380 only the selected destination is labelled
    bool tabsFit = false;

    static ShellLayout of(const ShellUserFacts &facts, int windowWidth, const QString &path);
    bool operator==(const ShellLayout &) const = default;
};

namespace shellnav {

inline constexpr int kAllLabelsWidth = 380;
inline constexpr int kSideNavigationWidth = 600;
inline constexpr int kWorkspaceTabsWidth = 900;

bool isCrmRoute(const QString &path);
bool isSettingsRoute(const QString &path);
/// The kitchen layout editor takes the whole window.
bool hidesBottomNav(const QString &path);
/// The routes of the destinations present, in the bar's order.
QStringList navRoutes(bool calendarVisible, bool messagesVisible, bool projectsVisible);
/// The bar's selected destination for `path`.
int currentIndex(const ShellUserFacts &facts, const QString &path);

} // namespace shellnav
