/*
 * Keeps the last position each user shared in each company in a map in memory, so a new object
 * starts with none. An update replaces the caller's entry, stopping removes it, and the team's
 * list reads the entries of the session's company.
 */
#include "backend/team/team_locations.h"
#include "backend/server/clock.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// A missing number and one out of range both come back empty; the limits themselves count as
// valid, so 90 passes as a latitude and 90.5 does not.
std::optional<double> coordinateIn(const Json &body, const char *key, double limit)
{
    const auto value = numberOf(body, key);
    if (!value || *value < -limit || *value > limit)
        return std::nullopt;
    return value;
}

} // namespace

Response TeamLocations::update(const Session &session, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const auto latitude = coordinateIn(body, "latitude", 90);
    const auto longitude = coordinateIn(body, "longitude", 180);
    if (!latitude || !longitude)
        throw ApiError::validation({ { "latitude", "Give a latitude and a longitude." } });
    const auto accuracy = numberOf(body, "accuracy");
    Json position { { "id", std::to_string(session.userId) }, { "user_id", session.userId },
        { "latitude", *latitude }, { "longitude", *longitude },
        { "accuracy", accuracy ? Json(*accuracy) : Json() }, { "located_at", nowText() },
        { "source", "app" }, { "fallback_address", nullptr } };
    // The key holds the company too, so sharing in one company leaves the user's position in
    // another untouched.
    _latest[{ *session.companyId, session.userId }] = position;
    return Response::ok(position);
}

Response TeamLocations::stopSharing(const Session &session)
{
    // Erasing an absent key does nothing, so stopping twice gives the same answer.
    _latest.erase({ requireCompany(session), session.userId });
    return Response::ok(Json { { "sharing", false } });
}

Response TeamLocations::team(const Session &session)
{
    requirePermission(session, "team.view");
    Json listed = Json::array();
    for (const auto &[key, position] : _latest) {
        if (key.first != *session.companyId)
            continue;
        // Works on a copy: the user's details are added when the list is read and never enter the
        // stored position.
        Json shown = position;
        shown["user"] = Json { { "id", key.second }, { "name", userName(_db, key.second) },
            { "avatar", nullptr } };
        listed.push_back(std::move(shown));
    }
    return Response::ok(listed);
}

} // namespace backend
