/*
 * Maps view modes to the texts kept in the preferences store and back, and picks the mode a list
 * screen shows. A stored choice comes first; without one the window's width decides at the moment
 * of asking. Nothing here writes to the store.
 */
#include "presentation/common/settings/screen_view_preferences.h"

#include "prefs/preferences.h"

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTablesMinimumWidth = 600;

// Each name ends up in a stored key, so changing one loses the choices saved under it. A screen
// left out gets an empty key and is not read back.
const std::array<std::pair<ListViewScreen, const char16_t *>, 12> kScreenNames { {
    { ListViewScreen::quotes, u"quotes" },
    { ListViewScreen::orders, u"orders" },
    { ListViewScreen::invoices, u"invoices" },
    { ListViewScreen::payments, u"payments" },
    { ListViewScreen::clients, u"clients" },
    { ListViewScreen::accounts, u"accounts" },
    { ListViewScreen::inventory, u"inventory" },
    { ListViewScreen::suppliers, u"suppliers" },
    { ListViewScreen::financial, u"financial" },
    { ListViewScreen::commissions, u"commissions" },
    { ListViewScreen::requisitions, u"requisitions" },
    { ListViewScreen::purchaseOrders, u"purchaseOrders" },
} };

const QString kProjectsViewModeKey = u"projects_view_mode"_s;

// A value of another type counts as no value.
std::optional<QString> storedViewModeText(const prefs::Preferences &store, const QString &key)
{
    try {
        return store.getString(key);
    } catch (const prefs::TypeMismatch &) {
        return std::nullopt;
    }
}

} // namespace

ListViewMode ScreenViewPreferences::listModeFor(ListViewScreen screen, ListViewMode fallback) const
{
    return listModes.value(screen, fallback);
}

QString listViewModeKey(ListViewScreen screen)
{
    for (const auto &[each, name] : kScreenNames) {
        if (each == screen)
            return u"list_view_mode_"_s + QString::fromUtf16(name);
    }
    return {};
}

QString listViewModeName(ListViewMode mode)
{
    return mode == ListViewMode::cards ? u"cards"_s : u"table"_s;
}

QString projectViewModeName(ProjectViewMode mode)
{
    switch (mode) {
    case ProjectViewMode::kanban:
        return u"kanban"_s;
    case ProjectViewMode::list:
        return u"list"_s;
    case ProjectViewMode::table:
        return u"table"_s;
    }
    // Covers a value outside the enumerators; the board is also the default when reading.
    return u"kanban"_s;
}

ScreenViewPreferences readScreenViewPreferences(const prefs::Preferences &store)
{
    ScreenViewPreferences preferences;
    for (const auto &[screen, name] : kScreenNames) {
        const std::optional<QString> text = storedViewModeText(store, listViewModeKey(screen));
        // An empty optional equals neither text. "cards" is kept as a choice too: without it a
        // window 1200 wide would go back to a table.
        if (text == u"table")
            preferences.listModes.insert(screen, ListViewMode::table);
        else if (text == u"cards")
            preferences.listModes.insert(screen, ListViewMode::cards);
    }
    const std::optional<QString> project = storedViewModeText(store, kProjectsViewModeKey);
    // "kanban" needs no branch: it, an unknown text and a missing value all leave the struct's
    // default.
    if (project == u"list")
        preferences.projectViewMode = ProjectViewMode::list;
    else if (project == u"table")
        preferences.projectViewMode = ProjectViewMode::table;
    return preferences;
}

ListViewMode listViewModeOf(
    const ScreenViewPreferences &preferences, ListViewScreen screen, int windowWidth)
{
    return preferences.listModeFor(screen, listViewModeForWidth(windowWidth));
}

ListViewMode listViewModeForWidth(int windowWidth)
{
    // The limit itself counts as wide: 600 gives a table, 599 gives cards.
    return windowWidth >= kTablesMinimumWidth ? ListViewMode::table : ListViewMode::cards;
}
