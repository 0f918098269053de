#include "presentation/common/calendar/forms/schedule_templates_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"

#include <algorithm>

QCoro::Task<QList<ScheduleTemplate>> loadActiveScheduleTemplates(state::Ref &ref)
{
    ref.reads({ backendresource::scheduleTemplates });
    const auto repository = ref.watch(calendarDatasourceProvider);
    QList<ScheduleTemplate> templates = co_await repository->getScheduleTemplates();
    std::stable_sort(templates.begin(), templates.end(),
        [](const ScheduleTemplate &a, const ScheduleTemplate &b) {
            return a.sortOrder < b.sortOrder;
        });
    templates.removeIf([](const ScheduleTemplate &entry) { return !entry.isActive; });
    co_return templates;
}
