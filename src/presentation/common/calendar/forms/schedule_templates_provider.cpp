/*
 * Loads the company's schedule templates and sends creates and deletes to the calendar data
 * source. The active list is derived from the full one through its provider, so it follows every
 * reload and keeps its order. Both writes turn any exception into a text for the user, so callers
 * check the returned value instead of catching.
 */
#include "presentation/common/calendar/forms/schedule_templates_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "presentation/common/calendar/calendar_write_failure.h"
#include "presentation/common/company/current_company_id_provider.h"

#include <algorithm>

QCoro::Task<QList<ScheduleTemplate>> loadScheduleTemplates(state::Ref &ref)
{
    ref.reads({ backendresource::scheduleTemplates });
    // The value is not used; watching it makes a company switch load the list again.
    ref.watch(currentCompanyIdProvider);
    const auto repository = ref.watch(calendarDatasourceProvider);
    QList<ScheduleTemplate> templates = co_await repository->getScheduleTemplates();
    // Stable, so templates with equal sort order keep the order in which they were delivered.
    std::stable_sort(templates.begin(), templates.end(),
        [](const ScheduleTemplate &a, const ScheduleTemplate &b) {
            return a.sortOrder < b.sortOrder;
        });
    co_return templates;
}

QCoro::Task<QList<ScheduleTemplate>> loadActiveScheduleTemplates(state::Ref &ref)
{
    // Waits for the shared full list instead of sending a request of its own; a failure there
    // surfaces here too.
    QList<ScheduleTemplate> templates = co_await ref.watchFuture(scheduleTemplatesProvider);
    templates.removeIf([](const ScheduleTemplate &entry) { return !entry.isActive; });
    co_return templates;
}

// The write's change notice reads the templates again; a refused write changes nothing.
QCoro::Task<std::optional<QString>> createScheduleTemplate(state::Scope &scope,
    QList<ScheduleTemplateItem> items, QString name, std::optional<QString> description)
{
    try {
        const auto calendar = scope.read(calendarDatasourceProvider);
        auto creating = calendar->createScheduleTemplate(
            std::move(name), std::move(items), std::move(description));
        co_await std::move(creating);
        co_return std::nullopt;
    } catch (...) {
        // The exception is captured inside the handler, the only place where it is still the
        // current one.
        co_return calendarWriteFailureText(std::current_exception());
    }
}

QCoro::Task<std::optional<QString>> deleteScheduleTemplate(state::Scope &scope, QString templateId)
{
    try {
        const auto calendar = scope.read(calendarDatasourceProvider);
        auto deleting = calendar->deleteScheduleTemplate(std::move(templateId));
        co_await std::move(deleting);
        co_return std::nullopt;
    } catch (...) {
        co_return calendarWriteFailureText(std::current_exception());
    }
}
