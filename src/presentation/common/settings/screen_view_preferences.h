#pragma once

#include <QHash>
#include <QString>

namespace prefs {
class Preferences;
}

/// The list screens whose cards-or-table choice is remembered; each name is part of its key.
enum class ListViewScreen {
    quotes,
    orders,
    invoices,
    payments,
    clients,
    accounts,
    inventory,
    suppliers,
    financial,
    commissions,
    requisitions,
    purchaseOrders
};

enum class ListViewMode { cards, table };

enum class ProjectViewMode { kanban, list, table };

/// The remembered view modes of the list screens and of the projects screen.
struct ScreenViewPreferences {
    QHash<ListViewScreen, ListViewMode> listModes; // only the screens with a stored choice
    ProjectViewMode projectViewMode = ProjectViewMode::kanban;

    /// The screen's stored mode, else `fallback`.
    [[nodiscard]] ListViewMode listModeFor(ListViewScreen screen, ListViewMode fallback) const;
    bool operator==(const ScreenViewPreferences &) const = default;
};

/// The preference key of a list screen's mode ("list_view_mode_quotes", ...).
QString listViewModeKey(ListViewScreen screen);
QString listViewModeName(ListViewMode mode);
QString projectViewModeName(ProjectViewMode mode);

/// What the store holds; unknown or mistyped values count as no choice (the board for projects).
ScreenViewPreferences readScreenViewPreferences(const prefs::Preferences &store);

/// What the window's width alone chooses: a table from 600 wide, cards below.
ListViewMode listViewModeForWidth(int windowWidth);
/// The mode a list screen shows: the stored one, else what the window's width chooses.
ListViewMode listViewModeOf(
    const ScreenViewPreferences &preferences, ListViewScreen screen, int windowWidth);
