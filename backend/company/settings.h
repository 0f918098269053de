#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;
class Resources;

/// The settings sections whose stored form is more than the body sent: calendar settings per
/// facility and their holidays by date, kanban card styles, onboarding dismissals (each read as
/// its defaults until saved); and the addresses of a client, of which one at most is the
/// primary and one the billing address.
class Settings {
public:
    Settings(Database &db, Records &records, Resources &resources)
        : _db(db)
        , _records(records)
        , _resources(resources)
    { }

    /// Answers those paths; nothing for any other path (plain sections stay stored documents).
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    Response calendar(std::int64_t companyId, const Request &request, const QStringList &rest);
    Response cardStyles(std::int64_t companyId, const Request &request);
    Response dismissItem(std::int64_t companyId, const Request &request);
    /// The company's e-mail design, its name in the header, with the body's marker.
    Response emailWrapper(std::int64_t companyId);
    Response address(const Session &session, std::int64_t clientId, const Request &request,
        const QStringList &rest);

    std::optional<Json> load(std::int64_t companyId, const std::string &name);
    void store(std::int64_t companyId, const std::string &name, const Json &data);
    std::string calendarName(std::int64_t companyId, const QString &facilityId);
    /// The calendar settings `name` reads as: its own, a facility's else the company's, else
    /// the defaults; what a change is merged into.
    Json calendarOf(std::int64_t companyId, const std::string &name);

    Database &_db;
    Records &_records;
    Resources &_resources;
};

} // namespace backend
