#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <vector>

class DashboardFabButton;
class QGraphicsOpacityEffect;
class QVariantAnimation;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The dashboard's floating button at the bottom right corner of its parent, for a member of a
/// company outside the edit mode: it unfolds, upwards, the entries for a new project (with
/// "projects.create") and a new client (with "crm.create_clients").
class DashboardFab : public QWidget {
    Q_OBJECT
public:
    explicit DashboardFab(state::Scope &scope, QWidget *parent);

    [[nodiscard]] bool isOpen() const { return _open; }
    void setOpen(bool open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void renderEntries();
    void updateShown();
    void follow(qreal openness);
    void place();
    void chooseNewProject();
    void chooseNewClient();

    state::Scope &_scope;
    QWidget *_menu;
    QVBoxLayout *_entries;
    QGraphicsOpacityEffect *_fade;
    DashboardFabButton *_button;
    QVariantAnimation *_animation;
    bool _open = false;
    std::vector<state::Subscription> _watched;
};
