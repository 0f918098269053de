#include "backend/reports/dashboard_summary.h"

#include "backend/billing/job_money.h"
#include "backend/projects/stage_plans.h"
#include "backend/quotes/sales_support.h"
#include "backend/reports/report_days.h"
#include "backend/reports/report_sources.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

#include <algorithm>
#include <map>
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

using documentfigures::Cents;

/// Money of several currencies, each summed in its own and never with another: the figure in
/// the company's currency, and every currency's count and total (the company's first).
class CurrencyTotals {
public:
    explicit CurrencyTotals(std::string currency)
        : _currency(std::move(currency))
    { }

    void add(const std::string &currency, Cents amount)
    {
        auto &[count, total] = _byCurrency[currency];
        ++count;
        total += amount;
    }

    /// `count`, the total in the company's currency under `totalKey`, its `currency` and every
    /// currency's `totals`.
    void writeInto(Json &figures, const char *totalKey) const
    {
        const auto own = _byCurrency.find(_currency);
        figures[totalKey]
            = documentfigures::fromCents(own == _byCurrency.end() ? 0 : own->second.second);
        figures["currency"] = _currency;
        Json totals = Json::array();
        const auto write = [&totals](const std::string &currency, std::int64_t count, Cents total) {
            totals.push_back(Json { { "currency", currency }, { "count", count },
                { "total", documentfigures::fromCents(total) } });
        };
        if (own != _byCurrency.end())
            write(own->first, own->second.first, own->second.second);
        for (const auto &[currency, figuresOf] : _byCurrency)
            if (currency != _currency)
                write(currency, figuresOf.first, figuresOf.second);
        figures["totals"] = std::move(totals);
    }

private:
    std::string _currency;
    std::map<std::string, std::pair<std::int64_t, Cents>> _byCurrency;
};

Json quoteFigures(const std::vector<Json> &openQuotes, const std::string &currency)
{
    CurrencyTotals totals(currency);
    for (const Json &quote : openQuotes)
        totals.add(currencyOf(quote), documentfigures::toCents(amountOf(quote, "total")));
    Json figures { { "count", openQuotes.size() } };
    totals.writeInto(figures, "total");
    return figures;
}

Json overdueFigures(
    const std::vector<Json> &unpaidInvoices, const std::string &today, const std::string &currency)
{
    int count = 0;
    CurrencyTotals totals(currency);
    for (const Json &invoice : unpaidInvoices) {
        if (isOverdueInvoice(invoice, today)) {
            ++count;
            totals.add(
                currencyOf(invoice), documentfigures::toCents(amountOf(invoice, "balance_due")));
        }
    }
    Json figures { { "overdue_count", count } };
    totals.writeInto(figures, "overdue_total");
    return figures;
}

/// The part of each of `paid` that is the client's credit, by payment id: the money a sold job
/// took beyond what its order bills (or an invoice of no order), carried from a replaced quote,
/// say. It is owed to the client, not earned. The money that went beyond is the latest paid, so
/// the credit comes off the latest payments first. Only the jobs of `paid` are read.
std::map<std::int64_t, Cents> creditHeldByPayments(
    Records &records, std::int64_t companyId, const std::vector<Json> &paid)
{
    using documentfigures::toCents;
    const auto creditOf
        = [](const Json &record) { return toCents(amountOf(record, "credit_amount")); };
    std::map<std::int64_t, Cents> held;
    const auto holdOn = [&](std::vector<Json> payments, Cents credit) {
        std::stable_sort(payments.begin(), payments.end(), [](const Json &a, const Json &b) {
            const std::string dayA = textOf(a, "payment_date");
            const std::string dayB = textOf(b, "payment_date");
            return dayA != dayB ? dayA > dayB : recordId(a) > recordId(b);
        });
        for (const Json &payment : payments) {
            const Cents part = std::min(credit, toCents(netAmount(payment)));
            if (part <= 0)
                continue;
            held[recordId(payment)] += part;
            credit -= part;
        }
    };
    if (paid.empty())
        return held;
    // An order's money is each payment that reaches it, whichever record it pays (a deposit
    // paid toward its quote names no order): counted as the job's money places it.
    std::vector<JobSeed> seeds;
    for (const Json &payment : paid)
        seeds.push_back(JobSeed { "payments", payment });
    const JobMoney money(records, companyId, seeds);
    for (const auto &[orderId, order] : money.orders()) {
        const Cents credit = creditOf(order);
        if (credit <= 0)
            continue;
        std::vector<Json> reaching;
        for (const PlacedPayment &placed : money.payments())
            if (placed.order == orderId)
                reaching.push_back(placed.payment);
        holdOn(std::move(reaching), credit);
    }
    // An invoice of no order holds the money paid on it.
    const RecordScope payments = scopeOf(companyId, "payments");
    const RecordScope invoices = scopeOf(companyId, "invoices");
    std::set<std::int64_t> seen;
    for (const Json &payment : paid) {
        const std::optional<std::int64_t> invoiceId = idOf(payment, "invoice_id");
        if (!invoiceId || !seen.insert(*invoiceId).second)
            continue;
        const std::optional<Json> invoice = records.find(invoices, *invoiceId);
        if (!invoice || idOf(*invoice, "order_id") || creditOf(*invoice) <= 0)
            continue;
        holdOn(recordsWhere(records, payments, "invoice_id", std::to_string(*invoiceId)),
            creditOf(*invoice));
    }
    return held;
}

/// What was earned on the company's days of this month: each payment less the client's credit it
/// holds, in the currency of what it pays (its invoice's, else its quote's).
Json monthRevenue(Records &records, std::int64_t companyId, const std::vector<Json> &payments,
    const QDate &today, const QTimeZone &zone, const std::string &currency)
{
    const auto currencyOfPaid = [&](const Json &payment) {
        if (!textOf(payment, "currency").empty())
            return currencyOf(payment);
        for (const auto &[key, collection] :
            { std::pair("invoice_id", "invoices"), std::pair("quote_id", "quotes") }) {
            if (const std::optional<std::int64_t> id = idOf(payment, key))
                if (const std::optional<Json> paid
                    = records.find(scopeOf(companyId, collection), *id))
                    return currencyOf(*paid);
        }
        return currency;
    };
    const std::map<std::int64_t, Cents> credit = creditHeldByPayments(records, companyId, payments);
    CurrencyTotals totals(currency);
    for (const Json &payment : payments) {
        const QDate day = dayIn(payment.value("payment_date", Json()), zone);
        if (day.year() != today.year() || day.month() != today.month())
            continue;
        const auto held = credit.find(recordId(payment));
        totals.add(currencyOfPaid(payment),
            documentfigures::toCents(netAmount(payment))
                - (held == credit.end() ? 0 : held->second));
    }
    Json figures = Json::object();
    totals.writeInto(figures, "total_completed");
    return figures;
}

} // namespace

Response DashboardSummary::summary(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    requirePermission(session, "dashboard.summary");
    const QTimeZone zone = companyZone(_db, companyId);
    const QDate day = todayIn(zone);
    const std::string today = day.toString(Qt::ISODate).toStdString();
    ReportSources sources(_db, _records, companyId);
    const std::string currency = sources.currency();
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
    // The month's days as payments are stamped, a day more on each side for a moment stamped
    // in UTC that falls on another day in the company's zone.
    ListQuery paidThisMonth;
    paidThisMonth.paidBetween = ListQuery::Days {
        QDate(day.year(), day.month(), 1).addDays(-1).toString(Qt::ISODate).toStdString(),
        QDate(day.year(), day.month(), 1).addMonths(1).toString(Qt::ISODate).toStdString()
    };
    return Response::ok(Json {
        { "invoice_stats",
            overdueFigures(
                recordsOf(_records, companyId, "invoices", withStatus(kUnpaidInvoiceStatuses)),
                today, currency) },
        { "payment_stats",
            monthRevenue(_records, companyId,
                recordsOf(_records, companyId, "payments", paidThisMonth), day, zone, currency) },
        { "open_quotes", quoteFigures(openQuotes, currency) },
        { "active_projects_count", active },
        { "today_tasks_count", todayTasks },
        { "pending_warnings_count", 0 },
        { "is_getting_started",
            projectCount == 0 && _records.count(scopeOf(companyId, "quotes"), ListQuery()) == 0 },
    });
}

} // namespace backend
