#pragma once

#include "core/theme/fixed_colors.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;
struct AuthUser;

/// One entry of the workspace menu. An invalid accent colour stands for the theme's primary.
struct SidebarItem {
    QString icon;
    QString label;
    QColor accentColor;
    QString route;
    std::optional<QString> permissionKey;
    bool permissionLocked = false;
    std::optional<QColor> statusColor;

    bool operator==(const SidebarItem &) const = default;
};

/// A titled group of entries; the title as shown is also the key of its folded state.
struct SidebarSection {
    QString title;
    QList<SidebarItem> items;

    bool operator==(const SidebarSection &) const = default;
};

/// The sidebar lists Messages last in its first section; the drawer right after Calendar.
enum class SidebarMenuOrder { sidebar, drawer };

inline constexpr QRgb kQuickBooksActiveColor = fixedcolors::kForest;
inline constexpr QRgb kQuickBooksInactiveColor = fixedcolors::kGrey400;

/// The whole menu for `user` (none while the session loads), before any entry is hidden.
QList<SidebarSection> buildSidebarMenu(const std::optional<AuthUser> &user,
    const AppLocalizations &l10n, bool quickBooksActive, SidebarMenuOrder order);

/// The sections left once the company's switched-off modules are gone and, where the company
/// restricts the menu, the entries a non-admin user lacks the permission for.
QList<SidebarSection> applyDisabledModules(
    const QList<SidebarSection> &sections, const QStringList &disabledModules, bool isAdmin);

/// The drawer shows a member only what the member may open.
QList<SidebarSection> withoutLockedEntries(const QList<SidebarSection> &sections);

/// The route of the entry that `path` lies under, the longest one winning; none outside the menu.
std::optional<QString> activeSidebarRoute(
    const QList<SidebarSection> &sections, const QString &path);

/// The counter shown beside an entry ("calendar", "reminders", "invoices"); none when locked.
std::optional<QString> sidebarCounterKey(const SidebarItem &item);

/// The sections as they stand for `user`: built, then hidden by the company's module switches.
QList<SidebarSection> visibleSidebarMenu(const std::optional<AuthUser> &user,
    const AppLocalizations &l10n, bool quickBooksActive, SidebarMenuOrder order);

/// The facility switcher stands in the menu only for a company that has been approved.
bool facilitySwitcherShown(const std::optional<AuthUser> &user);
