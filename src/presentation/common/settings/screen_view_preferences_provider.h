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

/// Calls `onMode` with the mode `screen` shows now and again whenever that screen's stored
/// mode changes (choices for other screens do not call it). The width rule reads the window of
/// `context` at each call, and follows the resizes of the window `context` is in when this is
/// called: a page calls it once shown, as it is not in its window while it is being built.
state::Subscription watchListMode(state::Scope &scope, QWidget *context, ListViewScreen screen,
    std::function<void(ListViewMode)> onMode);
