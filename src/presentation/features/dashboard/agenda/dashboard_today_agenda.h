#pragma once

#include "state/subscription.h"

#include <QDate>
#include <QWidget>

#include <qcoro/qcorotask.h>

class DashboardSection;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The dashboard card of one day's activities, today at first: a switcher to step to other
/// days, then up to ten activities by their time, each opening its page. Users who manage the
/// calendar book an activity for the shown day from the header.
class DashboardTodayAgenda : public QWidget {
    Q_OBJECT
public:
    explicit DashboardTodayAgenda(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] int offset() const { return _offset; }
    [[nodiscard]] QDate shownDay() const;
    /// Steps to the day `offset` days from today.
    void setOffset(int offset);

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildSwitcher();
    void watchDay();
    void render();
    QWidget *buildActivities();
    QCoro::Task<> createActivity();

    state::Scope &_scope;
    DashboardSection *_section;
    QWidget *_content;
    QWidget *_switcher = nullptr;
    QWidget *_activities = nullptr;
    int _offset = 0;
    state::Subscription _day;
    state::Subscription _types;
};
