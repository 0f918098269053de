#include "backend/reports/dashboard_summary.h"

#include "backend/projects/stage_plans.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

#include <set>
#include <vector>

namespace backend {

namespace {

const std::vector<std::string> kOpenQuoteStatuses = { "draft", "sent", "viewed" };
const std::vector<std::string> kClosedProjectStatuses = { "completed", "cancelled", "archived" };
const std::set<std::string> kClosedTaskStatuses = { "completed", "cancelled" };
// Only an invoice still being paid can be overdue.
const std::vector<std::string> kUnpaidInvoiceStatuses = { "sent", "partially_paid", "overdue" };

// The company's records that `query` finds, in the order they were made.
std::vector<Json> recordsOf(
    Records &records, std::int64_t companyId, const char *collection, ListQuery query)
{
    query.limit = 100000;
    query.counted = false;
    return records.list(scopeOf(companyId, collection), query).items;
}

ListQuery withStatus(const std::vector<std::string> &statuses)
{
    ListQuery query;
    query.statusIn = statuses;
    return query;
}

std::string calendarDayOf(const Json &record, const char *key)
{
    const std::string text = textOf(record, key);
    return isDateText(text) ? text.substr(0, 10) : std::string();
}

Json quoteFigures(const std::vector<Json> &openQuotes)
{
    double total = 0;
    for (const Json &quote : openQuotes)
        total += amountOf(quote, "total");
    return Json { { "count", openQuotes.size() }, { "total", roundedToCents(total) } };
}

Json overdueFigures(const std::vector<Json> &unpaidInvoices, const std::string &today)
{
    int count = 0;
    double total = 0;
    for (const Json &invoice : unpaidInvoices) {
        if (isOverdueInvoice(invoice, today)) {
            ++count;
            total += amountOf(invoice, "balance_due");
        }
    }
    return Json { { "overdue_count", count }, { "overdue_total", roundedToCents(total) } };
}

double monthRevenue(const std::vector<Json> &paidInTheMonth, const std::string &today)
{
    const std::string month = today.substr(0, 7);
    double total = 0;
    for (const Json &payment : paidInTheMonth) {
        if (calendarDayOf(payment, "payment_date").starts_with(month))
            total += netAmount(payment);
    }
    return roundedToCents(total);
}

} // namespace

Response DashboardSummary::summary(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    requirePermission(session, "dashboard.summary");
    const std::string today = companyToday(_db, companyId).toString(Qt::ISODate).toStdString();
    const RecordScope projects = scopeOf(companyId, "projects");
    const std::int64_t projectCount = _records.count(projects, ListQuery());
    // A project of no status, or of one of its own, is active unless it stands in a final or a
    // cancelled column of the board.
    std::int64_t active
        = projectCount - _records.count(projects, withStatus(kClosedProjectStatuses));
    ListQuery board;
    board.limit = 100; // a board has a few dozen columns at most
    for (const Json &stage : _records.list(scopeOf(companyId, "kanban-stages"), board).items) {
        if (!flagOf(stage, "is_final") && !flagOf(stage, "is_cancelled"))
            continue;
        ListQuery inStage;
        inStage.equals = { { "kanban_stage_id", std::to_string(recordId(stage)) } };
        active -= _records.count(projects, inStage);
        inStage.statusIn = kClosedProjectStatuses;
        active += _records.count(projects, inStage);
    }
    const std::vector<Json> openQuotes
        = recordsOf(_records, companyId, "quotes", withStatus(kOpenQuoteStatuses));
    ListQuery dueToday;
    dueToday.dueBetween = ListQuery::DueDays { today, today };
    int todayTasks = 0;
    for (const Json &task : recordsOf(_records, companyId, "tasks", dueToday))
        todayTasks += calendarDayOf(task, "due_date") == today
                && !kClosedTaskStatuses.contains(textOf(task, "status"))
            ? 1
            : 0;
    // Every day of the month is between its first and its 31st, and only its days are.
    ListQuery paidThisMonth;
    paidThisMonth.paidBetween
        = ListQuery::Days { today.substr(0, 7) + "-01", today.substr(0, 7) + "-31" };
    return Response::ok(Json {
        { "invoice_stats",
            overdueFigures(
                recordsOf(_records, companyId, "invoices", withStatus(kUnpaidInvoiceStatuses)),
                today) },
        { "payment_stats",
            Json { { "total_completed",
                monthRevenue(
                    recordsOf(_records, companyId, "payments", paidThisMonth), today) } } },
        { "open_quotes", quoteFigures(openQuotes) },
        { "active_projects_count", active },
        { "today_tasks_count", todayTasks },
        { "pending_warnings_count", 0 },
        { "is_getting_started",
            projectCount == 0 && _records.count(scopeOf(companyId, "quotes"), ListQuery()) == 0 },
    });
}

} // namespace backend
