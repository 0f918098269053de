#pragma once

#include "presentation/common/settings/related_settings_registry.h"
#include "state/subscription.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class IconButton;
}

/// A settings button for a page's title bar whose menu opens the settings related to the page,
/// then "All settings". It takes no room when the user may open none of them.
class RelatedSettingsMenuButton : public QWidget {
    Q_OBJECT
public:
    RelatedSettingsMenuButton(state::Scope &scope, RelatedSettingsScreen screen,
        std::function<void()> beforeNavigating = {}, QWidget *parent = nullptr);

    /// The settings the signed-in user is offered here.
    [[nodiscard]] QList<RelatedSetting> offered() const;
    /// Runs the entry as the menu does: records a setting's route among the recent settings,
    /// runs the before-navigation action and opens the route ("/settings" for all settings).
    void open(const QString &route);

private:
    void refresh();
    void openMenu();

    state::Scope &_scope;
    RelatedSettingsScreen _screen;
    std::function<void()> _beforeNavigating;
    ui::IconButton *_button;
    state::Subscription _company;
};
