/*
 * Builds the profit and loss, balance sheet, cash flow and financial summary from a company's
 * invoices, payments and bills. Each report checks the queried days with `reportRangeOf`, has
 * `booksOf` gather the rows dated within them into a `RangeBooks`, and takes its totals from the
 * sums there, so the reports agree with one another. Amounts stay in `Cents` until a row is
 * written, which keeps fractions from drifting as they add up. Asking for a report can also write:
 * a company without bills gets the sample ones first.
 */
#include "backend/accounting/quickbooks_reports.h"

#include "backend/accounting/quickbooks_books.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"

#include "document_figures/document_figures.h"

#include <QDate>
#include <QLocale>

#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

using documentfigures::Cents;
using documentfigures::fromCents;
using documentfigures::toCents;

// Days a customer has to pay an invoice that names no due date.
constexpr int kInvoiceTermDays = 30;

// The income of a sale to no named customer reads under this name, as QuickBooks shows it.
constexpr const char *kNoCustomer = "Not Specified";

// Both ends belong to the range. Out of `reportRangeOf` both days are valid and `start` is not
// after `end`; the two may be the same day.
struct ReportRange {
    QDate start;
    QDate end;
};

// Keeps the first ten characters, so "2024-03-05T10:00:00" reads as 5 March 2024. Empty or
// malformed text gives an invalid QDate, which callers have to test for.
QDate reportDay(const std::string &text)
{
    return QDate::fromString(QString::fromStdString(text.substr(0, 10)), Qt::ISODate);
}

// A day of the query: exactly yyyy-MM-dd.
QDate queryDay(const Request &request, const char *key)
{
    const std::string text = toStd(request.queryValue(QString::fromLatin1(key)));
    // The length is tested first because `reportDay` cuts longer text, and a day with a time
    // behind it would otherwise pass.
    const QDate day = text.size() == 10 ? reportDay(text) : QDate();
    if (!day.isValid())
        throw refusal(key, "Give the day as yyyy-MM-dd.");
    return day;
}

// Refuses a missing or malformed day before the two are compared, so the order test only ever sees
// valid days.
ReportRange reportRangeOf(const Request &request)
{
    const ReportRange range { queryDay(request, "start_date"), queryDay(request, "end_date") };
    if (range.start > range.end)
        throw refusal("start_date", "The start date must not be after the end date.");
    return range;
}

bool withinRange(const ReportRange &range, const QDate &day)
{
    // An invalid day is outside every range, which drops records without a readable date from the
    // reports.
    return day.isValid() && day >= range.start && day <= range.end;
}

// One sample bill, with its days counted back from today so that the ages stay the same whenever
// the seeding happens.
struct SeedBill {
    const char *vendor;
    const char *account;
    const char *item;
    double quantity;
    double unitPrice;
    int billedDaysAgo;
    // Days from billing to the due date. Billed 60 days ago on 30 days' term is due 30 days ago;
    // billed 3 days ago on the same term is due in 27 days.
    int termDays;
    // Empty for an open bill, which is stored with a null `paid_date`.
    std::optional<int> paidDaysAgo;
};

// The shop's bills from its suppliers, dated back from the stand-in's day: paid ones, open ones
// in each age, and one before the start of the year.
void seedBills(QuickBooksBooks &books, std::int64_t companyId)
{
    // Bills already in the books stop the seeding, so repeated reports don't add the samples
    // twice. The dates are therefore fixed on the day of the first report.
    if (!books.all(companyId, QuickBooksReports::kBills).empty())
        return;
    const QDate today = reportDay(todayText());
    const auto dayText = [&today](int daysAgo) {
        return today.addDays(-daysAgo).toString(Qt::ISODate).toStdString();
    };
    for (const SeedBill &bill : std::vector<SeedBill> {
             { "Northwood Plywood Supply", "Cabinet Materials", "Maple plywood 3/4in sheet", 18,
                 71.37, 60, 30, 35 },
             { "Blum Hardware Distributors", "Hardware", "Soft-close hinges (box of 10)", 6, 57.03,
                 40, 30, std::nullopt },
             { "Northwood Plywood Supply", "Cabinet Materials", "Shaker door blank", 35, 83.29, 3,
                 30, std::nullopt },
             { "Riverside Commercial Leasing", "Shop Rent", "Workshop rent", 1, 1850.00, 70, 5,
                 std::nullopt },
             { "Blum Hardware Distributors", "Hardware", "Drawer slides 21in (pair)", 24, 18.45,
                 400, 30, std::nullopt },
             { "Valley Fuel Co", "Vehicle Fuel", "Diesel (gallon)", 26.5, 3.89, 1, 0, 1 },
         }) {
        // The amount comes from the same line arithmetic as other documents, so it matches the
        // line stored beside it: 18 sheets at 71.37 make 1284.66.
        documentfigures::Line line;
        line.qty = bill.quantity;
        line.unitPrice = bill.unitPrice;
        books.add(companyId, QuickBooksReports::kBills,
            Json { { "vendor_name", bill.vendor }, { "account", bill.account },
                { "lines",
                    Json::array({ Json { { "item", bill.item }, { "quantity", bill.quantity },
                        { "unit_price", bill.unitPrice } } }) },
                { "amount", fromCents(documentfigures::lineTotalOf(line)) },
                { "txn_date", dayText(bill.billedDaysAgo) },
                { "due_date", dayText(bill.billedDaysAgo - bill.termDays) },
                { "paid_date", bill.paidDaysAgo ? Json(dayText(*bill.paidDaysAgo)) : Json() } });
    }
}

// An invoice cut down to what the reports need. `paid` is what had been paid by the end of the
// range, not by today, and `total - paid` is what was still owed then.
struct RangeInvoice {
    std::string customer;
    QDate day;
    QDate due;
    Cents subtotal = 0;
    Cents tax = 0;
    Cents total = 0;
    Cents paid = 0;
};

// A bill is either wholly paid or wholly open; there is no part payment. `paid` tells its state at
// the end of the range.
struct RangeBill {
    std::string account;
    QDate day;
    QDate due;
    Cents amount = 0;
    bool paid = false;
};

// `amount` picks the figure to add from each row; no rows give 0.
template <typename Row, typename Amount> Cents centsSum(const std::vector<Row> &rows, Amount amount)
{
    Cents sum = 0;
    for (const Row &row : rows)
        sum += amount(row);
    return sum;
}

// What the books hold for the range: its invoices with what was paid on them by the range's end,
// and its bills, paid when they were paid by the range's end.
struct RangeBooks {
    std::vector<RangeInvoice> invoices;
    std::vector<RangeBill> bills;

    [[nodiscard]] Cents income() const
    {
        return centsSum(invoices, [](const RangeInvoice &invoice) { return invoice.subtotal; });
    }
    [[nodiscard]] Cents taxCollected() const
    {
        return centsSum(invoices, [](const RangeInvoice &invoice) { return invoice.tax; });
    }
    // What customers still owed at the end of the range, on the invoices dated within it.
    [[nodiscard]] Cents receivable() const
    {
        return centsSum(
            invoices, [](const RangeInvoice &invoice) { return invoice.total - invoice.paid; });
    }
    [[nodiscard]] Cents received() const
    {
        return centsSum(invoices, [](const RangeInvoice &invoice) { return invoice.paid; });
    }
    [[nodiscard]] Cents billed() const
    {
        return centsSum(bills, [](const RangeBill &bill) { return bill.amount; });
    }
    // Bills still open at the end of the range; `billed() - payable()` is thus what was paid out.
    [[nodiscard]] Cents payable() const
    {
        return centsSum(bills, [](const RangeBill &bill) { return bill.paid ? 0 : bill.amount; });
    }
    [[nodiscard]] Cents netIncome() const { return income() - billed(); }
    // Money received less bills paid: 900 received, 1000 billed and 400 of that open leave 900 -
    // 600 = 300. It covers only the range's own invoices and bills and carries no opening balance.
    [[nodiscard]] Cents cash() const { return received() - (billed() - payable()); }
};

// Works in a fixed order: invoices are gathered first with today's paid amounts, then later
// payments are taken back off them, so `paid` is right only after the second loop.
RangeBooks booksOf(QuickBooksBooks &books, std::int64_t companyId, const ReportRange &range)
{
    seedBills(books, companyId);
    RangeBooks held;
    // Maps an invoice's id to its position in `held.invoices`. Positions stay good while the
    // vector grows, where pointers to its elements would not.
    std::map<std::int64_t, std::size_t> invoiceAt;
    for (const Json &invoice : books.all(companyId, QuickBooksBooks::kInvoices)) {
        const QDate day = reportDay(textOf(invoice, "txn_date"));
        if (!withinRange(range, day))
            continue;
        const QDate due = reportDay(textOf(invoice, "due_date"));
        const std::string customer = textOf(invoice, "customer_name");
        const Cents total = toCents(invoice.value("total", 0.0));
        invoiceAt[recordId(invoice)] = held.invoices.size();
        // A missing customer, due date or balance has a fallback: the no-customer name, the day
        // plus the usual term, and the whole total as still owed, which makes `paid` 0.
        held.invoices.push_back({ customer.empty() ? kNoCustomer : customer, day,
            due.isValid() ? due : day.addDays(kInvoiceTermDays),
            toCents(invoice.value("subtotal", 0.0)), toCents(invoice.value("tax", 0.0)), total,
            total - toCents(invoice.value("balance", invoice.value("total", 0.0))) });
    }
    // The balance is what is owed today: a payment after the range's end was still owed at it.
    // Only the part a payment applied to its invoice counts; the rest is the customer's credit.
    for (const Json &payment : books.all(companyId, QuickBooksBooks::kPayments)) {
        const auto invoice = idOf(payment, "invoice_id");
        const auto at = invoice ? invoiceAt.find(*invoice) : invoiceAt.end();
        // Passes over payments that name no invoice or one outside the range, and those made by
        // the end of the range, its last day included, as they rightly count as paid.
        if (at == invoiceAt.end() || reportDay(textOf(payment, "txn_date")) <= range.end)
            continue;
        // With a total of 500 and a balance of 0 today, a later payment of 600 with 100 unapplied
        // takes 500 off `paid`, leaving 0 paid and 500 receivable at the end of the range.
        held.invoices[at->second].paid -= toCents(payment.value("amount", 0.0))
            - toCents(payment.value("unapplied_amount", 0.0));
    }
    for (const Json &bill : books.all(companyId, QuickBooksReports::kBills)) {
        const QDate day = reportDay(textOf(bill, "txn_date"));
        if (!withinRange(range, day))
            continue;
        const QDate paid = reportDay(textOf(bill, "paid_date"));
        // A null `paid_date` gives an invalid day and so an open bill, as does a payment after the
        // end of the range.
        held.bills.push_back({ textOf(bill, "account"), day, reportDay(textOf(bill, "due_date")),
            toCents(bill.value("amount", 0.0)), paid.isValid() && paid <= range.end });
    }
    return held;
}

Json dataRow(const std::string &name, Cents value)
{
    return Json { { "type", "Data" }, { "name", name }, { "value", fromCents(value) } };
}

// `total` is taken as given and not checked against `rows`, so a caller must pass the sum that its
// rows show.
Json sectionRow(const std::string &group, Json rows, Cents total)
{
    return Json { { "type", "Section" }, { "group", group }, { "rows", std::move(rows) },
        { "summary", Json { { "value", fromCents(total) } } } };
}

Json reportOf(const char *name, const ReportRange &range, Json summary, Json rows)
{
    return Json { { "report_name", name },
        { "start_period", range.start.toString(Qt::ISODate).toStdString() },
        { "end_period", range.end.toString(Qt::ISODate).toStdString() }, { "currency", "USD" },
        { "summary", std::move(summary) }, { "rows", std::move(rows) } };
}

using MonthAmounts = std::map<QDate, std::map<std::string, Cents>>;

// One section per month of `amounts`, each with a row per name, and their total.
Json monthSections(const std::string &group, const MonthAmounts &amounts)
{
    // The maps are ordered, so months come out by date and names by their text. A month without
    // amounts gets no section.
    Json months = Json::array();
    Cents total = 0;
    for (const auto &[month, byName] : amounts) {
        Json rows = Json::array();
        Cents monthTotal = 0;
        for (const auto &[name, value] : byName) {
            rows.push_back(dataRow(name, value));
            monthTotal += value;
        }
        // The C locale keeps the month names in English whatever the server's own locale is.
        months.push_back(sectionRow(
            toStd(QLocale::c().toString(month, u"MMMM yyyy"_s)), std::move(rows), monthTotal));
        total += monthTotal;
    }
    return sectionRow(group, std::move(months), total);
}

// The first of the month stands for the whole month, so days of one month share a key while the
// same month of two years stays apart.
QDate monthOf(const QDate &day)
{
    return QDate(day.year(), day.month(), 1);
}

// The open amounts by how long they are past their due date on `today`.
Json agingOf(const std::vector<std::pair<QDate, Cents>> &open, const QDate &today)
{
    static const char *const labels[]
        = { "Current", "1-30 days", "31-60 days", "61-90 days", "Over 90 days" };
    Cents amounts[5] = {};
    Cents total = 0;
    for (const auto &[due, amount] : open) {
        // Settled invoices and paid bills arrive here as 0 and belong to no age.
        if (amount == 0)
            continue;
        const qint64 late = due.daysTo(today);
        // The upper bounds are inclusive: due today or later is "Current", 30 days late is "1-30
        // days" and 31 days late is "31-60 days". The index must match the order of `labels`.
        const int bucket = late <= 0 ? 0 : late <= 30 ? 1 : late <= 60 ? 2 : late <= 90 ? 3 : 4;
        amounts[bucket] += amount;
        total += amount;
    }
    Json buckets = Json::array();
    for (int i = 0; i < 5; ++i)
        buckets.push_back(Json { { "label", labels[i] }, { "amount", fromCents(amounts[i]) } });
    return Json { { "total", fromCents(total) }, { "buckets", std::move(buckets) } };
}

} // namespace

Json QuickBooksReports::profitAndLoss(std::int64_t companyId, const Request &request)
{
    const ReportRange range = reportRangeOf(request);
    const QString summarizeBy = request.queryValue(u"summarize_by"_s);
    // Leaving the parameter out gives the monthly layout as well; any other value is refused
    // before the books are read.
    if (!summarizeBy.isEmpty() && summarizeBy != u"Month")
        throw refusal("summarize_by", "The profit and loss is summarised by Month.");
    const RangeBooks held = booksOf(_books, companyId, range);
    MonthAmounts income;
    for (const RangeInvoice &invoice : held.invoices)
        income[monthOf(invoice.day)][invoice.customer] += invoice.subtotal;
    MonthAmounts expenses;
    for (const RangeBill &bill : held.bills)
        expenses[monthOf(bill.day)][bill.account] += bill.amount;
    // The sections add up month by month while Net Income comes from the sums of `held`; both
    // cover the same rows, so the report's figures agree.
    Json rows = Json::array({ monthSections("Income", income), monthSections("Expenses", expenses),
        dataRow("Net Income", held.netIncome()) });
    Json report = reportOf("Profit and Loss", range,
        Json { { "total_income", fromCents(held.income()) },
            { "total_expenses", fromCents(held.billed()) },
            { "net_income", fromCents(held.netIncome()) } },
        std::move(rows));
    report["summarize_by"] = "Month";
    return report;
}

// Both sides balance as long as each invoice's total is its subtotal plus tax. With subtotal 100,
// tax 8, 50 paid and an open bill of 40, assets are 50 + 58 = 108, and liabilities of 48 plus
// equity of 60 make 108 too.
Json QuickBooksReports::balanceSheet(std::int64_t companyId, const Request &request)
{
    const ReportRange range = reportRangeOf(request);
    const RangeBooks held = booksOf(_books, companyId, range);
    const Cents assets = held.cash() + held.receivable();
    const Cents liabilities = held.payable() + held.taxCollected();
    // The equity is the range's net income alone; nothing is carried over from before its start.
    const Cents equity = held.netIncome();
    Json current = sectionRow("Current Assets",
        Json::array({ dataRow("Checking", held.cash()),
            dataRow("Accounts Receivable", held.receivable()) }),
        assets);
    Json owed = sectionRow("Liabilities",
        Json::array({ dataRow("Accounts Payable", held.payable()),
            dataRow("Sales Tax Payable", held.taxCollected()) }),
        liabilities);
    Json owned = sectionRow("Equity", Json::array({ dataRow("Net Income", equity) }), equity);
    Json rows = Json::array({ sectionRow("Assets", Json::array({ std::move(current) }), assets),
        sectionRow("Liabilities and Equity", Json::array({ std::move(owed), std::move(owned) }),
            liabilities + equity) });
    return reportOf("Balance Sheet", range,
        Json { { "total_assets", fromCents(assets) },
            { "total_liabilities", fromCents(liabilities) },
            { "total_equity", fromCents(equity) } },
        std::move(rows));
}

Json QuickBooksReports::cashFlow(std::int64_t companyId, const Request &request)
{
    const ReportRange range = reportRangeOf(request);
    const RangeBooks held = booksOf(_books, companyId, range);
    // Turns net income into cash: sales not yet paid are taken off, while unpaid bills and
    // collected tax are added back. For subtotal 100, tax 8, 50 paid and an open bill of 40, that
    // is 60 - 58 + 40 + 8 = 50, the same as `cash()`.
    const Cents adjustments = -held.receivable() + held.payable() + held.taxCollected();
    const Cents operating = held.netIncome() + adjustments;
    Json adjusted = sectionRow("Adjustments to reconcile Net Income",
        Json::array({ dataRow("Accounts Receivable", -held.receivable()),
            dataRow("Accounts Payable", held.payable()),
            dataRow("Sales Tax Payable", held.taxCollected()) }),
        adjustments);
    // Operating activities are the only kind reported, so their total is also the net increase for
    // the period.
    Json rows = Json::array(
        { sectionRow("Operating Activities",
              Json::array({ dataRow("Net Income", held.netIncome()), std::move(adjusted) }),
              operating),
            dataRow("Net cash increase for period", operating) });
    return reportOf("Statement of Cash Flows", range,
        Json { { "net_income", fromCents(held.netIncome()) },
            { "net_cash_from_operating_activities", fromCents(operating) },
            { "net_cash_increase", fromCents(operating) } },
        std::move(rows));
}

Json QuickBooksReports::financialSummary(std::int64_t companyId, const Request &request)
{
    const ReportRange range = reportRangeOf(request);
    const RangeBooks held = booksOf(_books, companyId, range);
    // The ages are counted to today, whereas the amounts are those open at the end of the range.
    const QDate today = reportDay(todayText());
    std::vector<std::pair<QDate, Cents>> receivable;
    for (const RangeInvoice &invoice : held.invoices)
        receivable.emplace_back(invoice.due, invoice.total - invoice.paid);
    std::vector<std::pair<QDate, Cents>> payable;
    // A paid bill goes in as 0 and `agingOf` passes over it, so the aging total equals
    // `payable()`.
    for (const RangeBill &bill : held.bills)
        payable.emplace_back(bill.due, bill.paid ? 0 : bill.amount);
    return Json { { "start_date", range.start.toString(Qt::ISODate).toStdString() },
        { "end_date", range.end.toString(Qt::ISODate).toStdString() },
        { "profit_and_loss",
            Json { { "total_income", fromCents(held.income()) },
                { "total_expenses", fromCents(held.billed()) },
                { "net_income", fromCents(held.netIncome()) } } },
        { "balance_sheet",
            Json { { "total_assets", fromCents(held.cash() + held.receivable()) },
                { "total_liabilities", fromCents(held.payable() + held.taxCollected()) },
                { "total_equity", fromCents(held.netIncome()) } } },
        { "ar_aging", agingOf(receivable, today) }, { "ap_aging", agingOf(payable, today) } };
}

} // namespace backend
