#pragma once

#include "data/models/calendar/daily_workload.h"
#include "presentation/common/calendar/calendar_data_provider.h"

#include "state/subscription.h"

#include <QDate>
#include <QWidget>

struct DayWorkload;
class HolderArea;
class QLabel;
class QVBoxLayout;
namespace state {
class Container;
}

// How much work each day of a month holds: per day, the activities by type, the stops, and
// the install boxes against the company's daily capacity.
class DailyWorkloadScreen : public QWidget {
    Q_OBJECT
public:
    explicit DailyWorkloadScreen(state::Container &scope, QWidget *parent = nullptr);

    [[nodiscard]] QDate monthStart() const { return _monthStart; }
    void shiftMonth(int months);

private:
    void buildTitleBar(QVBoxLayout *layout);
    [[nodiscard]] CalendarDataKey monthKey() const;
    void watchMonth();
    void render(const state::AsyncValue<CalendarDays> &days);
    [[nodiscard]] QWidget *monthCards(const QList<DayWorkload> &busy);
    QWidget *dayCard(QDate date, const DailyWorkload &workload, std::optional<qint64> capacity);

    state::Container &_scope;
    QDate _monthStart;
    QLabel *_monthLabel = nullptr;
    HolderArea *_area = nullptr;
    state::Subscription _days;
    state::Subscription _settings;
    state::Subscription _types;
};
