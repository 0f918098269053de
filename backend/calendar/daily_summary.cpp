/*
 * Builds the day's reminder lists in one read-only pass over a company's clients, projects and
 * quotes. Clients are read first into a map from id to name, because project and quote entries
 * both look up their client there. A project lands in at most one of the three deadline lists,
 * while a sent quote can stand in both quote lists. The day counts are all taken against one value
 * of today's date, read once per request, so a request running over midnight stays consistent.
 */
#include "backend/calendar/daily_summary.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/session.h"

#include <QDate>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The bound is inclusive: with today at 10 March, a deadline on 17 March is still upcoming and one
// on 18 March is in no list.
constexpr int kUpcomingDays = 7;
constexpr int kExpiringDays = 7;
constexpr int kFollowUpAfterDays = 3;

const std::set<std::string> kClosedStages = { "completed", "cancelled", "lost" };

std::optional<QDate> dateOf(const Json &record, const char *key)
{
    const std::string text = textOf(record, key);
    // Text that is no date gives nullopt, which keeps the record out of the list concerned. A
    // stored time is cut off, so "2024-03-05T09:30" counts as 5 March.
    if (!isDateText(text))
        return std::nullopt;
    return QDate::fromString(QString::fromStdString(text.substr(0, 10)), Qt::ISODate);
}

} // namespace

Response DailySummary::summary(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    const QDate today = QDate::currentDate();
    ListQuery all;
    all.limit = 100000;
    std::map<std::string, std::string> clientNames;
    for (const Json &client : _records.list(scopeOf(companyId, "clients"), all).items)
        clientNames[client["id"].get<std::string>()] = textOf(client, "name");
    // A record whose client is not in the map gets an empty name and stays in its list.
    auto clientOf = [&clientNames](const Json &record) {
        const auto found = clientNames.find(textOf(record, "client_id"));
        return found == clientNames.end() ? std::string() : found->second;
    };

    Json overdue = Json::array(), dueToday = Json::array(), upcoming = Json::array();
    for (const Json &project : _records.list(scopeOf(companyId, "projects"), all).items) {
        const auto deadline = dateOf(project, "deadline");
        if (!deadline || kClosedStages.contains(textOf(project, "stage")))
            continue;
        // Negative for a deadline in the past: three days ago gives -3, reported below as 3 days
        // overdue.
        const qint64 days = today.daysTo(*deadline);
        Json entry { { "id", project["id"] }, { "title", textOf(project, "title") },
            { "client", clientOf(project) }, { "deadline", textOf(project, "deadline") } };
        if (days < 0) {
            entry["days_overdue"] = -days;
            overdue.push_back(std::move(entry));
        } else if (days == 0) {
            dueToday.push_back(std::move(entry));
        } else if (days <= kUpcomingDays) {
            entry["days_until"] = days;
            upcoming.push_back(std::move(entry));
        }
    }

    Json expiring = Json::array(), followUp = Json::array();
    for (const Json &quote : _records.list(scopeOf(companyId, "quotes"), all).items) {
        if (textOf(quote, "status") != "sent")
            continue;
        Json entry { { "id", quote["id"] }, { "number", quote.value("number", Json()) },
            { "client", clientOf(quote) }, { "total", amountOf(quote, "total") },
            { "valid_until", quote.value("valid_until", Json()) },
            { "sent_at", quote.value("sent_at", Json()) } };
        const auto validUntil = dateOf(quote, "valid_until");
        if (validUntil && today.daysTo(*validUntil) >= 0
            && today.daysTo(*validUntil) <= kExpiringDays) {
            // A copy, because the same entry may still go to the follow-up list with a count of
            // its own.
            Json expiringEntry = entry;
            expiringEntry["days_until"] = today.daysTo(*validUntil);
            expiring.push_back(std::move(expiringEntry));
        }
        const auto sentAt = dateOf(quote, "sent_at");
        if (sentAt && sentAt->daysTo(today) >= kFollowUpAfterDays) {
            entry["days_without_response"] = sentAt->daysTo(today);
            followUp.push_back(std::move(entry));
        }
    }
    return Response::ok(Json { { "overdue_projects", std::move(overdue) },
        { "due_today_projects", std::move(dueToday) }, { "upcoming_projects", std::move(upcoming) },
        { "expiring_quotes", std::move(expiring) },
        { "quotes_needing_followup", std::move(followUp) } });
}

} // namespace backend
