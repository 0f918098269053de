#pragma once

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QPointer>
#include <QWidget>

class QGridLayout;
class QLabel;
class QStackedLayout;
class UniversalMap;
namespace state {
class Container;
}
namespace ui {
class IconButton;
class LinearProgress;
} // namespace ui

/// Where the team was last seen: a marker per located member over the map and a strip of every
/// member along the bottom. The list is polled every 15 s while the screen is open.
class TeamMapScreen : public QWidget {
    Q_OBJECT
public:
    explicit TeamMapScreen(state::Container &scope, QWidget *parent = nullptr);
    ~TeamMapScreen() override;

    [[nodiscard]] UniversalMap *map() const { return _map; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    void showMapBody();
    void refresh();
    void moveTo(double latitude, double longitude);

    state::Container &_scope;
    QLabel *_title;
    ui::IconButton *_refresh;
    QStackedLayout *_stack;
    QWidget *_loader;
    QPointer<QWidget> _error;
    QWidget *_body;
    QGridLayout *_grid;
    ui::LinearProgress *_progress;
    UniversalMap *_map = nullptr;
    QPointer<QWidget> _empty;
    QPointer<QWidget> _strip;
    ui::NextTurnCall _renderSoon;
    state::Subscription _team;
    state::Subscription _own;
};
