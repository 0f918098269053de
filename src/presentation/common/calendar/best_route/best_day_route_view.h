#pragma once

#include "presentation/common/calendar/best_route/best_day_route.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QDate>
#include <QWidget>

#include <optional>

class QVBoxLayout;
namespace state {
class Container;
}

/// The best route of a day for one person or everyone: the day and person, the totals, a map
/// of the numbered stops from the user's position, the stops with the leg to each, and the
/// appointments without an address.
class BestDayRouteView : public QWidget {
    Q_OBJECT
public:
    explicit BestDayRouteView(state::Container &scope, QWidget *parent = nullptr);

    void setDate(QDate date);
    void setUser(std::optional<qint64> userId);
    [[nodiscard]] BestRouteParams params() const { return { _date, _userId }; }

private:
    void watchRoute();
    void render();
    [[nodiscard]] QWidget *header();
    [[nodiscard]] QWidget *content(const BestDayRoute &route);
    void pickDate();
    void pickUser();

    state::Container &_scope;
    QDate _date;
    std::optional<qint64> _userId;
    bool _showMap = true;
    QVBoxLayout *_layout;
    QWidget *_shown = nullptr;
    ui::NextTurnCall _renderSoon { this, [this] { render(); } };
    state::Subscription _route;
    state::Subscription _members;
};
