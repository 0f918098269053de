#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QWidget>

#include <optional>

struct ActivityRouteInfo;
struct SameDayActivity;
class QVBoxLayout;
namespace state {
class Container;
}

/// Under the activity's address: the map of the drive to it, the distance and time of the
/// drive, and the day's other appointments nearest the company first. Follows the route
/// information and the user's position; nothing when neither is known.
class ActivityRouteBlock : public QWidget {
    Q_OBJECT
public:
    /// `capped` lists the day's other appointments in a box of its own height.
    ActivityRouteBlock(state::Container &scope, ScheduledActivity activity, bool capped,
        QWidget *parent = nullptr);
    ~ActivityRouteBlock() override;

private:
    void rebuild();
    void showRoute(const std::optional<ActivityRouteInfo> &info);
    void addSameDay(const QList<SameDayActivity> &activities);

    state::Container &_scope;
    ScheduledActivity _activity;
    bool _capped;
    QVBoxLayout *_column;
    ui::NextTurnCall _rebuildSoon;
    state::Subscription _info;
    state::Subscription _user;
};
