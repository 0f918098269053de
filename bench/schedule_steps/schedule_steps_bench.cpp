// Prints the time to put 500 upcoming steps of one project into the order the work runs (20
// areas in 60 clusters, three step types a day, every fifth step a final one), median and 95th
// percentile of 50 runs, against a budget of 2 ms.

#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/schedule/schedule_step_order.h"

#include "bench_timing.h"

#include <QDate>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSteps = 500;
constexpr int kRuns = 50;
constexpr double kBudgetMs = 2.0;

QList<ScheduledActivity> projectSteps()
{
    const QStringList types { u"measurement"_s, u"delivery"_s, u"template"_s, u"install"_s,
        u"inspection"_s };
    QList<ScheduledActivity> steps;
    for (int i = 0; i < kSteps; ++i) {
        ScheduledActivity step;
        step.id = QString::number(i);
        step.typeKey = types.at(i % types.size());
        step.scheduledDate = DateTime::parse(
            QDate(2026, 6, 1).addDays((i * 7) % 90).toString(Qt::ISODate) + u"T08:00:00"_s);
        step.areaIds
            = { u"area"_s + QString::number(i % 20), u"area"_s + QString::number((i * 3) % 20) };
        steps.append(step);
    }
    return steps;
}

} // namespace

int main()
{
    const QList<ScheduledActivity> steps = projectSteps();
    const QStringList stepOrder { u"measurement"_s, u"delivery"_s, u"template"_s };
    const QStringList finalSteps { u"install"_s, u"inspection"_s };
    const auto keyOf = [](const ScheduledActivity &step) {
        QStringList areas = step.areaIds;
        areas.sort();
        return areas.join(u'|');
    };
    const bench::Figures figures = bench::timed(kRuns, [&](int) {
        QList<ScheduledActivity> sorted = steps;
        sortUpcomingSteps(sorted, stepOrder, finalSteps, keyOf);
    });
    bench::report("sortUpcomingSteps of 500 steps", figures, kBudgetMs);
    return 0;
}
