#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class CalendarImportDatasource;

// Appointments read from another scheduler's screenshots or PDF prints, and their import as
// activities. Transport and HTTP failures reach the caller as the client reports them.
class CalendarImportRepository {
public:
    using Json = nlohmann::ordered_json;

    explicit CalendarImportRepository(std::shared_ptr<CalendarImportDatasource> datasource);

    // The backend's reading of one file: the reply's `data` object; a reply without one fails
    // with "Empty response from AI".
    QCoro::Task<Json> parse(QByteArray bytes, QString fileName, QString mediaType);
    // Creates the events of `body`; the reply's `data` object, else an empty object.
    QCoro::Task<Json> commit(Json body);

private:
    std::shared_ptr<CalendarImportDatasource> _datasource;
};
