#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;
class Uploads;

/// The calendar's views of the stored activities: the days of a range, the week schedule of
/// the team, and the activities' photos by kind.
class Calendar {
public:
    Calendar(Database &db, Records &records, Uploads &uploads)
        : _db(db)
        , _records(records)
        , _uploads(uploads)
    { }

    /// Unconfirmed activities past their bump's check have moved on, and overdue activities of
    /// the rolled types to today, by the time anyone reads them: every read under /activities
    /// moves them first.
    void rollOverdue(const Session &session);
    /// GET /activities/calendar and /activities/schedule.
    Response days(const Session &session, const Request &request);
    Response schedule(const Session &session, const Request &request);
    /// GET /activities?q=: the first page of the activities whose type, notes, address, project
    /// title or client name hold the text, ignoring case and accents; narrowed by `type`,
    /// `assigned_to` and `salesperson_id` (lists joined by ",").
    Response search(const Session &session, const Request &request);
    /// The page `request` asks for of the member's own activities among the `listed` ones.
    Response ownPage(const Session &session, const Response &listed, const Request &request);
    /// The activity as every view shows it (see `shownActivity`).
    Json withProject(std::int64_t companyId, Json activity);
    /// GET /activities/{id} with its project and client: a member who sees only their own
    /// activities gets 404 for others.
    std::optional<Response> detail(const Session &session, std::int64_t activityId);
    /// The activity as stored; 404 when it is not the company's, or when the member sees only
    /// their own activities and it is another's. Every path under an activity asks this first.
    Json requireVisible(const Session &session, std::int64_t activityId);
    /// The photos of an activity (/activities/{id}/photos, DELETE /activity-photos/{id}) and of
    /// a project (GET /projects/{id}/activity-photos).
    Response photos(const Session &session, std::int64_t activityId, const Request &request);
    Response deletePhoto(const Session &session, std::int64_t photoId);
    /// GET /projects/{id}/activity-photos: the photos of the project's activities the member
    /// sees, by activity.
    Response projectPhotos(const Session &session, std::int64_t projectId);

private:
    /// The company's activities between two dates (both included), by scheduled date and time.
    /// Only the member's own when they see only assigned activities.
    std::vector<Json> between(const Session &session, const QString &start, const QString &end);

    Database &_db;
    Records &_records;
    Uploads &_uploads;
};

} // namespace backend
