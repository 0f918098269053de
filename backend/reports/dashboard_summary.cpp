#include "backend/reports/dashboard_summary.h"

#include "backend/projects/stage_plans.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

#include <set>
#include <vector>

namespace backend {

namespace {

const std::set<std::string> kOpenQuoteStatuses = { "draft", "sent", "viewed" };
const std::set<std::string> kClosedProjectStatuses = { "completed", "cancelled", "archived" };
const std::set<std::string> kClosedTaskStatuses = { "completed", "cancelled" };

std::vector<Json> companyRecords(Records &records, std::int64_t companyId, const char *collection)
{
    ListQuery all;
    all.limit = 100000;
    return records.list(scopeOf(companyId, collection), all).items;
}

std::string calendarDayOf(const Json &record, const char *key)
{
    const std::string text = textOf(record, key);
    return isDateText(text) ? text.substr(0, 10) : std::string();
}

Json quoteFigures(const std::vector<Json> &quotes)
{
    int count = 0;
    double total = 0;
    for (const Json &quote : quotes) {
        if (kOpenQuoteStatuses.contains(textOf(quote, "status"))) {
            ++count;
            total += amountOf(quote, "total");
        }
    }
    return Json { { "count", count }, { "total", cents(total) } };
}

Json overdueFigures(const std::vector<Json> &invoices, const std::string &today)
{
    int count = 0;
    double total = 0;
    for (const Json &invoice : invoices) {
        if (isOverdueInvoice(invoice, today)) {
            ++count;
            total += amountOf(invoice, "balance_due");
        }
    }
    return Json { { "overdue_count", count }, { "overdue_total", cents(total) } };
}

double monthRevenue(const std::vector<Json> &payments, const std::string &today)
{
    const std::string month = today.substr(0, 7);
    double total = 0;
    for (const Json &payment : payments) {
        if (calendarDayOf(payment, "payment_date").starts_with(month))
            total += netAmount(payment);
    }
    return cents(total);
}

} // namespace

Response DashboardSummary::summary(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    requirePermission(session, "dashboard.summary");
    const std::string today = companyToday(_db, companyId).toString(Qt::ISODate).toStdString();
    const std::vector<Json> projects = companyRecords(_records, companyId, "projects");
    const std::vector<Json> quotes = companyRecords(_records, companyId, "quotes");
    const auto active = std::count_if(projects.begin(), projects.end(), [](const Json &project) {
        return !kClosedProjectStatuses.contains(textOf(project, "status"));
    });
    int todayTasks = 0;
    for (const Json &task : companyRecords(_records, companyId, "tasks"))
        todayTasks += calendarDayOf(task, "due_date") == today
                && !kClosedTaskStatuses.contains(textOf(task, "status"))
            ? 1
            : 0;
    return Response::ok(Json {
        { "invoice_stats", overdueFigures(companyRecords(_records, companyId, "invoices"), today) },
        { "payment_stats",
            Json { { "total_completed",
                monthRevenue(companyRecords(_records, companyId, "payments"), today) } } },
        { "open_quotes", quoteFigures(quotes) },
        { "active_projects_count", active },
        { "today_tasks_count", todayTasks },
        { "pending_warnings_count", 0 },
        { "is_getting_started", projects.empty() && quotes.empty() },
    });
}

} // namespace backend
