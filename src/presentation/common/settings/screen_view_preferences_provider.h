#pragma once

#include "presentation/common/settings/screen_view_preferences.h"

#include "state/state.h"

#include <functional>

class QWidget;

/// The remembered view modes, read from the preferences store when first used and written
/// back on every choice.
class ScreenViewPreferencesNotifier final : public state::Notifier<ScreenViewPreferences> {
public:
    ScreenViewPreferences build() override;

    void setProjectViewMode(ProjectViewMode mode);
    ListViewMode setListMode(ListViewScreen screen, ListViewMode mode);
    /// Table after cards, cards after a table.
    ListViewMode toggleListMode(ListViewScreen screen, ListViewMode current);

private:
    void store(const QString &key, const QString &value);
};

inline const auto screenViewPreferencesProvider
    = state::notifierProvider<ScreenViewPreferencesNotifier>(state::Lifetime::KeepAlive);

/// Calls `onMode` with the mode `screen` shows once `context` is shown (at once if it is
/// visible), and again whenever that mode changes: by the screen's stored choice (choices for
/// other screens do not call it) or, with none stored, by the width of the window `context` is
/// in at that moment. A page calls it while it is built: the watch picks up the window again
/// each time the page is shown or placed under another parent.
state::Subscription watchListMode(state::Scope &scope, QWidget *context, ListViewScreen screen,
    std::function<void(ListViewMode)> onMode);
