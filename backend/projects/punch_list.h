#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;
class Uploads;

/// What is left to fix on a project after the installation. Items hang on a project of the
/// company, start open, are closed as done with the fix's note and photo, and reopened.
class PunchList {
public:
    PunchList(Records &records, Uploads &uploads)
        : _records(records)
        , _uploads(uploads)
    { }

    // The items of /projects/{project}/punch-items; every action first finds the project among
    // the company's (404 otherwise), and an item id that is no number is no item (404).
    Response list(const Session &session, const QString &projectId);
    Response add(const Session &session, const QString &projectId, const Request &request);
    Response show(const Session &session, const QString &projectId, const QString &itemId);
    Response change(const Session &session, const QString &projectId, const QString &itemId,
        const Request &request);
    /// Removes the item and the company's stored files that are its photos.
    Response remove(const Session &session, const QString &projectId, const QString &itemId);
    /// Answers a method the items do not take with 405, once the project (and the item's id,
    /// when given) would have been found.
    [[noreturn]] void refuseMethod(
        const Session &session, const QString &projectId, const QString &itemId = {});

private:
    RecordScope itemsOf(const Session &session, const QString &projectId);

    Records &_records;
    Uploads &_uploads;
};

} // namespace backend
