/*
 * Works out one company's menu counts against a single calendar day, held as ISO text. Each count
 * starts from a stored query that narrows the records, and its loop then tests every record again
 * before counting it, so the numbers do not rest on the query filters alone. Nothing is kept
 * between requests.
 */
#include "backend/reports/sidebar_counters.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/activity_rights.h"

#include <QDateTime>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// A date text with a time keeps its day: "2031-04-09T08:30" gives "2031-04-09". Text that is no
// date gives an empty string, which callers must not take for a day.
std::string dayOf(const Json &record, const char *key)
{
    const std::string text = textOf(record, key);
    return isDateText(text) ? text.substr(0, 10) : std::string();
}

} // namespace

QDate SidebarCounters::companyToday(std::int64_t companyId)
{
    auto read = _db.prepare("SELECT data FROM companies WHERE id = ?");
    read.bind(1, companyId);
    QTimeZone zone = QTimeZone::utc();
    if (read.step()) {
        const std::string name = textOf(parseStored(read.bytes(0)), "timezone");
        const QTimeZone named(QByteArray::fromStdString(name));
        if (!name.empty() && named.isValid())
            zone = named;
    }
    read.run();
    // The zone is applied before the date is taken: at 23:30 UTC a company two hours ahead is
    // already on the next day.
    return QDateTime::currentDateTime().toTimeZone(zone).date();
}

Response SidebarCounters::counters(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    const std::string today = companyToday(companyId).toString(Qt::ISODate).toStdString();
    ListQuery all = wholeCollection();
    all.counted = false;
    ListQuery ofToday = all;
    ofToday.scheduledBetween = ListQuery::Days { today, today };
    // Today's count is of the activities the member's calendar shows.
    const bool ownOnly = seesOnlyAssignedActivities(session);
    int calendar = 0;
    for (const Json &activity : _records.list(scopeOf(companyId, "activities"), ofToday).items) {
        calendar += dayOf(activity, "scheduled_date") == today
                && (!ownOnly || isOwnActivity(session, activity))
            ? 1
            : 0;
    }
    // The reminders not yet done that fell due on any day up to today.
    ListQuery due = all;
    due.dueBetween = ListQuery::DueDays { std::string(), today, true };
    int reminders = 0;
    for (const Json &reminder : _records.list(scopeOf(companyId, "reminders"), due).items) {
        // ISO days sort as text in date order, so `<=` compares dates. The empty text sorts before
        // every day and is ruled out first.
        const std::string due = dayOf(reminder, "due_date");
        reminders += !due.empty() && due <= today && !flagOf(reminder, "is_completed") ? 1 : 0;
    }
    // Only an invoice still being paid can be overdue.
    int invoices = 0;
    // An invoice holds one status, so it is met in one of these queries at most and not counted
    // twice.
    for (const char *status : { "sent", "partially_paid", "overdue" }) {
        ListQuery open = all;
        open.equals.emplace_back("status", status);
        for (const Json &invoice : _records.list(scopeOf(companyId, "invoices"), open).items)
            invoices += isOverdueInvoice(invoice, today) ? 1 : 0;
    }
    return Response::ok(
        Json { { "calendar", calendar }, { "reminders", reminders }, { "invoices", invoices } });
}

} // namespace backend
