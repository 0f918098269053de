#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QString>

namespace backend {

struct Session;

/// The company's catalog records with their rules: manufacturers counted by their lines, and no
/// change to a manufacturer, line or item that the shared library owns.
class CatalogRecords {
public:
    explicit CatalogRecords(Records &records)
        : _records(records)
    { }

    /// GET /catalog/manufacturers: the company's own and the library's it turned a line of on,
    /// each with `lines_count`; a library manufacturer names no company.
    Response manufacturers(const Session &session);
    /// Refuses (403) a change to the library's record `id` of `collection` ("catalog/lines"),
    /// or to an item of a library line, and (404) a change to a record the company lacks; an
    /// item moved to another line is refused as a new item is. Reads pass.
    void refuseLibraryChange(
        const Session &session, const Request &request, const char *collection, const QString &id);
    /// Refuses a new item of a line that is the library's (403) or none of the company's (422).
    void refuseLibraryLineItem(const Session &session, const Request &request);

private:
    [[nodiscard]] bool libraryLine(std::int64_t companyId, const Json &lineId);
    /// Refuses an item's `line_id` that names a library line (403) or no line of the company
    /// (422); a value that is no id is left to the body's shape.
    void checkItemLine(std::int64_t companyId, const Json &lineId);

    Records &_records;
};

} // namespace backend
