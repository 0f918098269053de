#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/calendar/daily_route.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class HolderArea;
class QVBoxLayout;
class RouteStopCard;
namespace ui {
class Button;
class IconButton;
} // namespace ui
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One daily route: its figures and its stops in order. The dispatcher edits, optimises,
/// reorders and deletes it; the crew starts it, drives to each stop, works it, completes or skips
/// it, and completes the route. Every change shows once the reloaded route arrives.
class RouteDetailScreen : public QWidget {
    Q_OBJECT
public:
    /// Whether an activity may be completed: true when no sign-off is needed or one is in place,
    /// false when the user goes on without one, none when the user backed out.
    using SignOffStep = std::function<QCoro::Task<std::optional<bool>>(
        QWidget *context, QString activityId, bool isInstall)>;

    RouteDetailScreen(state::Scope &scope, QString routeId, QWidget *parent = nullptr);
    ~RouteDetailScreen() override;

    void setSignOffStep(SignOffStep step) { _signOffStep = std::move(step); }
    [[nodiscard]] QList<RouteStopCard *> stopCards() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    [[nodiscard]] QWidget *buildLoaded(const DailyRoute &route);
    [[nodiscard]] QWidget *summaryBand(const DailyRoute &route);
    [[nodiscard]] QWidget *stopList(const DailyRoute &route);
    void renderBottomBar(const std::optional<DailyRoute> &route);
    void retranslate();

    void startRoute();
    void completeRoute();
    void optimize();
    void openMenu();
    void editRoute(const DailyRoute &route);
    void deleteRoute();
    void navigate(const DailyRouteStop &stop);
    void startWork(const DailyRouteStop &stop);
    void completeStop(const DailyRouteStop &stop);
    void skipStop(const DailyRouteStop &stop);
    void dropStop(const QString &stopId, const QPoint &globalPosition);
    void openAddStops(const DailyRoute &route);
    /// Runs a change; a failure is shown, and `after` runs only once it succeeded.
    void run(std::function<QCoro::Task<>()> change, std::function<void()> after = {});
    void close();
    [[nodiscard]] std::optional<DailyRoute> loaded() const;
    /// Now on the application's clock: when the crew tapped a step that asks something first.
    [[nodiscard]] DateTime tapMoment() const;

    /// Opens the page of the stop's activity.
    void openStop(const DailyRouteStop &stop);

    state::Scope &_scope;
    QString _routeId;
    SignOffStep _signOffStep;
    ui::IconButton *_back;
    QLabel *_title;
    ui::IconButton *_optimize;
    ui::IconButton *_menu;
    QVBoxLayout *_body;
    HolderArea *_area;
    ui::Button *_bottomAction;
    QList<RouteStopCard *> _cards;
    ui::NextTurnCall _renderSoon { this, [this] { render(); } };
    state::Subscription _route;
};
