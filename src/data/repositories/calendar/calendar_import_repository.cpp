/*
 * Passes calendar files and import bodies on to the datasource, parse for reading and commit for
 * creating, and keeps nothing between the two calls.
 */
#include "data/repositories/calendar/calendar_import_repository.h"

#include "data/datasources/calendar/calendar_import_datasource.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

CalendarImportRepository::CalendarImportRepository(
    std::shared_ptr<CalendarImportDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

// The bytes are moved down, so a large file isn't copied again here.
QCoro::Task<Json> CalendarImportRepository::parse(
    QByteArray bytes, QString fileName, QString mediaType)
{
    co_return co_await _datasource->parse(
        std::move(bytes), std::move(fileName), std::move(mediaType));
}

QCoro::Task<Json> CalendarImportRepository::commit(Json body)
{
    co_return co_await _datasource->commit(std::move(body));
}
