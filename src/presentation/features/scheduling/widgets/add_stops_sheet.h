#pragma once

#include "data/models/calendar/daily_route.h"
#include "data/models/calendar/scheduled_activity.h"
#include "presentation/features/scheduling/providers/daily_routes_params.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

class HolderArea;
class QLabel;
namespace ui {
class BottomSheet;
class Button;
} // namespace ui
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The day's activities in no route yet (of the route's assignee, when it has one), to tick and
/// add to the route as stops, one after another in the order they were ticked. With none to
/// add it tells whether they are all in routes or the day holds none.
class AddStopsSheet : public QWidget {
    Q_OBJECT
public:
    AddStopsSheet(state::Scope &scope, const DailyRoute &route, QWidget *parent = nullptr);
    ~AddStopsSheet() override;

    /// Opens the sheet over `context` for `route`.
    static ui::BottomSheet *open(QWidget *context, state::Scope &scope, const DailyRoute &route);

    [[nodiscard]] const QStringList &selected() const { return _selected; }
    void setSelected(const QString &activityId, bool ticked);
    [[nodiscard]] ui::Button *addButton() const { return _add; }

signals:
    /// Every ticked activity was added; the sheet is done.
    void finished();

private:
    [[nodiscard]] AvailableActivitiesParams params() const;
    void render();
    [[nodiscard]] QWidget *buildList(const QList<ScheduledActivity> &activities);
    /// Nothing to add: whether the day's activities are all in routes, or there are none.
    void showNothingToAdd();
    /// `days`: the route day's activities by day, as the calendar reads them.
    [[nodiscard]] QWidget *buildNothingToAdd(const QMap<QString, QList<ScheduledActivity>> &days);
    void refreshHeader();
    void addSelected();

    state::Scope &_scope;
    QString _routeId;
    QString _routeDate;
    std::optional<qint64> _assignee;
    std::optional<QString> _assigneeName;
    QStringList _selected;
    bool _adding = false;
    ui::Button *_add;
    HolderArea *_area;
    ui::NextTurnCall _renderSoon { this, [this] { render(); } };
    state::Subscription _activities;
    state::Subscription _day;
};
