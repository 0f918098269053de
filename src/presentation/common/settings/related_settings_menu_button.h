#pragma once

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class AppLocalizations;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class IconButton;
}

/// The places that carry a menu of related settings.
enum class RelatedSettingsScreen { projects, quotes, invoices, accounts };

/// One settings screen a place links to.
struct RelatedSetting {
    QString icon;
    QString route;
    /// Offered only to users who may edit the company.
    bool needsCompanyEdit = true;
    std::function<QString(const AppLocalizations &)> title;
};

/// The settings related to a place, in menu order.
QList<RelatedSetting> relatedSettingsOf(RelatedSettingsScreen screen);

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
