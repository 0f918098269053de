#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include "state/subscription.h"

#include <QWidget>

namespace state {
class Container;
}
class QLabel;
class QTimer;

/// When the crew should leave for the activity: the start less the drive the route info
/// expects, told again every 30 s on the application's clock. Hidden until the drive is known.
class ActivityDepartureTile final : public QWidget {
    Q_OBJECT
public:
    ActivityDepartureTile(
        state::Container &scope, ScheduledActivity activity, QWidget *parent = nullptr);

private:
    void render();

    state::Container &_scope;
    ScheduledActivity _activity;
    QLabel *_title = nullptr;
    QLabel *_status = nullptr;
    QTimer *_ticks = nullptr;
    state::Subscription _info;
};
