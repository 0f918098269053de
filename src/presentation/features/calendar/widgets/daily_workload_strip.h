#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include "state/subscription.h"

#include <QWidget>

namespace state {
class Container;
}

// One band of a day's workload under the day's title: its stops, the jobs without layout and
// each type's count, installations with their boxes against the daily capacity. A click opens
// the daily workload. Nothing shows for a day without work.
class DailyWorkloadStrip : public QWidget {
    Q_OBJECT
public:
    explicit DailyWorkloadStrip(state::Container &scope, QWidget *parent = nullptr);

    void setActivities(const QList<ScheduledActivity> &activities);

signals:
    void opened();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void rebuild();

    state::Container &_scope;
    QList<ScheduledActivity> _activities;
    state::Subscription _settings;
    state::Subscription _types;
};
