/*
 * Holds the state and declares the steps of a day planner page made of Qt widgets. The lists come
 * in through three state subscriptions, and the picture is built by render(), which _renderSoon
 * can call in a later turn instead of at once. User actions are separate private methods, and
 * runBusy() takes such work as a coroutine. The public getters only look at this state;
 * setSelectedDate() is the one public call that is meant to change it.
 */
#pragma once

#include "presentation/features/scheduling/planner/planner_map.h"
#include "presentation/features/scheduling/planner/route_planner_rules.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QDate>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class PlannerDrag;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
namespace ui {
class IconButton;
}
namespace state {
// The alias is repeated here so that this header can name state::Scope without the container's own
// header. It must name the same type wherever it is declared, or the program does not compile.
class Container;
using Scope = Container;
} // namespace state

/// The dispatcher's page for one day: a column per route beside the unassigned activities, the
/// same on a map, and every change to the routes through one busy wrapper that fetches both
/// lists again afterwards. A switch shows the best route of the day instead.
class RoutePlannerScreen : public QWidget {
    Q_OBJECT
public:
    RoutePlannerScreen(state::Scope &scope, std::optional<QDate> date, QWidget *parent = nullptr);
    ~RoutePlannerScreen() override;

    [[nodiscard]] QString dateText() const;
    [[nodiscard]] bool busy() const { return _busy; }
    [[nodiscard]] bool sideLayout() const { return _sideLayout; }
    [[nodiscard]] const QSet<QString> &typeFilter() const { return _typeFilter; }
    // Can be null, because _map is a QPointer and turns null once the map widget is deleted.
    [[nodiscard]] PlannerMap *plannerMap() const { return _map; }
    [[nodiscard]] const QList<PlannerRouteVm> &routeVms() const { return _vms; }
    [[nodiscard]] PlannerDrag *drag() const { return _drag; }
    void setSelectedDate(QDate day);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildAppBar(QVBoxLayout *layout);
    void watchDay();
    void render();
    [[nodiscard]] QWidget *dayContent();
    [[nodiscard]] QWidget *columnsStrip(const QList<ScheduledActivity> &unassigned);
    void maybeAutoPlan(const QList<ScheduledActivity> &unassigned);
    void setBusy(bool busy);
    void runBusy(std::function<QCoro::Task<>()> action);
    void refreshLists();

    void handleDrop(PlannerDragData payload, std::optional<QString> targetRouteId);
    void assignFromMap(const ScheduledActivity &activity);
    void moveStop(const PlannerRouteVm &vm, const DailyRouteStop &stop);
    void editStopTime(const DailyRouteStop &stop);
    void addRoute();
    void reorder(const QString &routeId, const QString &stopId, int from, int to);
    void deleteRoute(const QString &routeId);
    void optimize(const QString &routeId);
    void fillFromCalendar();
    void toggleSideLayout();
    void toggleType(const QString &typeKey);
    void persistTypeFilter();
    void showBestRoute(bool bestRoute);
    void readPreferences();

    // Held by reference and not owned, so the scope has to outlive the screen.
    state::Scope &_scope;
    QDate _selectedDate;
    bool _showMap = true;
    bool _busy = false;
    int _running = 0;
    bool _sideLayout = false;
    bool _bestRouteView = false;
    QSet<QString> _hiddenRouteIds;
    QSet<QString> _autoPlannedDates;
    QSet<QString> _typeFilter;
    QList<PlannerRouteVm> _vms;

    QWidget *_appBarActions = nullptr;
    ui::IconButton *_sideToggle = nullptr;
    ui::IconButton *_mapToggle = nullptr;
    QVBoxLayout *_body = nullptr;
    QWidget *_planner = nullptr;
    QVBoxLayout *_plannerLayout = nullptr;
    QWidget *_content = nullptr;
    QWidget *_bestRoute = nullptr;
    QWidget *_overlay = nullptr;
    QPointer<PlannerMap> _map;
    PlannerDrag *_drag;
    // Declared before the subscriptions, so it is destroyed after them: members go in reverse
    // order, and a subscription that is still alive never finds this call already gone.
    ui::NextTurnCall _renderSoon { this, [this] { render(); } };
    state::Subscription _routes;
    state::Subscription _available;
    state::Subscription _types;
};
