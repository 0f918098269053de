/*
 * Passes the import's two steps, reading a file and booking its events, to the datasource and
 * returns its JSON reply. A failure thrown there passes through co_await to whoever awaits the
 * task.
 */
#include "presentation/features/calendar_import/screens/calendar_import_holder.h"

#include "data/datasources/calendar/calendar_import_datasource.h"
#include "data/datasources/calendar/calendar_import_datasource_provider.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// The arguments are taken by value so that they live in the coroutine itself, not with the caller.
QCoro::Task<Json> CalendarImportHolder::parse(QByteArray bytes, QString fileName, QString mediaType)
{
    const auto repository = read(calendarImportDatasourceProvider);
    Json found
        = co_await repository->parse(std::move(bytes), std::move(fileName), std::move(mediaType));
    co_return found;
}

QCoro::Task<Json> CalendarImportHolder::commit(Json body)
{
    const auto repository = read(calendarImportDatasourceProvider);
    Json reply = co_await repository->commit(std::move(body));
    co_return reply;
}
