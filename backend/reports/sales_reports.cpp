#include "backend/reports/sales_reports.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QDate>

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

struct Period {
    std::string from; // yyyy-MM-dd, inclusive
    std::string to;
};

std::string dateText(const QDate &date)
{
    return date.toString(Qt::ISODate).toStdString();
}

// The days a period name covers, ending today; a custom period gives its own dates.
Period periodOf(const Request &request)
{
    const QString name = request.queryValue(u"period"_s);
    const QDate today = QDate::currentDate();
    if (name == u"custom") {
        const std::string start = toStd(request.queryValue(u"start_date"_s)).substr(0, 10);
        const std::string end = toStd(request.queryValue(u"end_date"_s)).substr(0, 10);
        if (!isDateText(start) || !isDateText(end) || end < start)
            throw refusal("start_date", "A custom period needs a start date before its end date.");
        return Period { start, end };
    }
    const std::map<QString, QDate> starts
        = { { u"today"_s, today }, { u"week"_s, today.addDays(1 - today.dayOfWeek()) },
              { u"month"_s, QDate(today.year(), today.month(), 1) },
              { u"quarter"_s, QDate(today.year(), (today.month() - 1) / 3 * 3 + 1, 1) },
              { u"year"_s, QDate(today.year(), 1, 1) }, { u"6months"_s, today.addMonths(-6) },
              { u"12months"_s, today.addMonths(-12) } };
    if (name == u"yesterday")
        return Period { dateText(today.addDays(-1)), dateText(today.addDays(-1)) };
    if (name == u"all")
        return Period { "1970-01-01", "9999-12-31" };
    const auto found = starts.find(name);
    if (found == starts.end())
        throw refusal("period", "The period is not one of the known ones.");
    return Period { dateText(found->second), dateText(today) };
}

struct Totals {
    int orders = 0;
    double totalSales = 0.0;
    double taxable = 0.0;
    double tax = 0.0;

    void add(const Totals &other)
    {
        orders += other.orders;
        totalSales += other.totalSales;
        taxable += other.taxable;
        tax += other.tax;
    }
    [[nodiscard]] Json json() const
    {
        return Json { { "orders", orders }, { "total_sales", roundedToCents(totalSales) },
            { "taxable_sales", roundedToCents(taxable) },
            { "non_taxable_sales", roundedToCents(totalSales - taxable) },
            { "tax", roundedToCents(tax) } };
    }
};

// An invoice's sales before tax, and the part of them that was taxable.
Totals invoiceTotals(const Json &invoice)
{
    Totals totals;
    totals.orders = 1;
    totals.tax = amountOf(invoice, "tax");
    totals.totalSales = roundedToCents(amountOf(invoice, "total") - totals.tax);
    double taxable = 0.0;
    bool anyLine = false;
    for (const Json &line : invoice.value("line_items", Json::array())) {
        if (!line.is_object())
            continue;
        anyLine = true;
        if (line.value("is_taxable", Json(true)) != Json(false))
            taxable += amountOf(line, "total");
    }
    if (!anyLine)
        taxable = totals.tax > 0 ? totals.totalSales : 0.0;
    totals.taxable = std::min(roundedToCents(taxable), totals.totalSales);
    return totals;
}

} // namespace

std::vector<Json> SalesReports::issuedInvoices(
    std::int64_t companyId, const std::string &from, const std::string &to)
{
    ListQuery query;
    query.limit = 100000;
    std::vector<Json> issued;
    for (Json &invoice : _records.list(scopeOf(companyId, "invoices"), query).items) {
        const std::string status = textOf(invoice, "status");
        const std::string date = textOf(invoice, "issue_date").substr(0, 10);
        if (status != "draft" && status != "cancelled" && date >= from && date <= to)
            issued.push_back(std::move(invoice));
    }
    return issued;
}

Response SalesReports::salesTax(std::int64_t companyId, const Request &request)
{
    const Period period = periodOf(request);
    Totals summary;
    std::map<std::string, std::pair<Json, Totals>> byRate;
    std::map<std::string, std::pair<Json, Totals>> byCustomer;
    const RecordScope rates { companyId, "companies/tax-rates", companyId };
    for (const Json &invoice : issuedInvoices(companyId, period.from, period.to)) {
        const Totals totals = invoiceTotals(invoice);
        summary.add(totals);

        std::optional<Json> rate;
        if (const auto rateId = idOf(invoice, "tax_rate_id"))
            rate = _records.find(rates, *rateId);
        const double percentage = rate ? amountOf(*rate, "tax_percentage")
            : totals.taxable > 0       ? std::round(totals.tax / totals.taxable * 100000.0) / 1000.0
                                       : 0.0;
        const std::string rateKey = rate ? "id:" + (*rate)["id"].get<std::string>()
                                         : "rate:" + std::to_string(percentage);
        auto &[rateRow, rateTotals] = byRate[rateKey];
        if (rateRow.is_null())
            rateRow = Json { { "rate", percentage },
                { "name", rate ? rate->value("name", Json()) : Json() },
                { "state", rate ? rate->value("state", Json()) : Json() } };
        rateTotals.add(totals);

        const auto clientId = idOf(invoice, "client_id");
        const auto client
            = clientId ? _records.find(scopeOf(companyId, "clients"), *clientId) : std::nullopt;
        auto &[customer, customerTotals]
            = byCustomer[clientId ? std::to_string(*clientId)
                                  : "name:" + textOf(invoice, "client_name")];
        if (customer.is_null())
            customer = Json { { "name",
                                  client ? client->value("name", Json(""))
                                         : invoice.value("client_name", Json("")) },
                { "contact_name", client ? client->value("contact_name", Json()) : Json() },
                { "tax_exempt", client && flagOf(*client, "tax_exempt") } };
        customerTotals.add(totals);
    }
    Json rateRows = Json::array();
    for (auto &[key, row] : byRate) {
        const Json totals = row.second.json();
        Json line = row.first;
        line["orders"] = totals["orders"];
        line["taxable_sales"] = totals["taxable_sales"];
        line["tax"] = totals["tax"];
        rateRows.push_back(std::move(line));
    }
    Json customerRows = Json::array();
    for (auto &[key, row] : byCustomer) {
        Json line = row.first;
        line.update(row.second.json());
        customerRows.push_back(std::move(line));
    }
    return Response::ok(Json { { "period", { { "start", period.from }, { "end", period.to } } },
        { "summary", summary.json() }, { "by_rate", std::move(rateRows) },
        { "by_customer", std::move(customerRows) } });
}

Response SalesReports::reports(std::int64_t companyId, const Request &request)
{
    const Period period = periodOf(request);
    double total = 0.0, paid = 0.0, partial = 0.0, unpaid = 0.0, balance = 0.0;
    std::map<std::string, std::pair<double, int>> byStatus;
    std::map<std::string, double> byMonth;
    std::map<std::string, Json> customers;
    const auto invoices = issuedInvoices(companyId, period.from, period.to);
    for (const Json &invoice : invoices) {
        const double amount = amountOf(invoice, "total");
        const std::string status = textOf(invoice, "status");
        total += amount;
        balance += amountOf(invoice, "balance_due");
        (status == "paid" ? paid : status == "partially_paid" ? partial : unpaid) += amount;
        byStatus[status].first += amount;
        byStatus[status].second += 1;
        byMonth[textOf(invoice, "issue_date").substr(0, 7)] += amount;
        if (amountOf(invoice, "total_paid") <= 0)
            continue;
        const std::string clientKey = textOf(invoice, "client_id");
        Json &customer = customers[clientKey.empty() ? "-" : clientKey];
        if (customer.is_null())
            customer = Json { { "client_id", clientKey.empty() ? Json() : Json(clientKey) },
                { "name", invoice.value("client_name", Json("")) }, { "contact_name", "" },
                { "email", invoice.value("client_email", Json()) }, { "invoice_count", 0 },
                { "total_paid", 0.0 }, { "last_paid_at", nullptr }, { "invoices", Json::array() } };
        customer["invoice_count"] = customer["invoice_count"].get<int>() + 1;
        customer["total_paid"] = roundedToCents(
            customer["total_paid"].get<double>() + amountOf(invoice, "total_paid"));
        const Json paidAt = invoice.value("paid_at", Json());
        if (paidAt.is_string()
            && (customer["last_paid_at"].is_null() || paidAt > customer["last_paid_at"]))
            customer["last_paid_at"] = paidAt;
        customer["invoices"].push_back(Json { { "id", invoice["id"] },
            { "invoice_number", invoice.value("invoice_number", Json("")) }, { "total", amount },
            { "paid_at", paidAt } });
    }
    Json statusRows = Json::array();
    for (const auto &[status, figures] : byStatus)
        statusRows.push_back(Json { { "label", status },
            { "amount", roundedToCents(figures.first) }, { "count", figures.second } });
    Json monthRows = Json::array();
    for (const auto &[month, amount] : byMonth)
        monthRows.push_back(Json { { "month", month }, { "amount", roundedToCents(amount) } });
    Json customerRows = Json::array();
    for (auto &[key, customer] : customers)
        customerRows.push_back(std::move(customer));
    return Response::ok(Json {
        { "period",
            { { "start", period.from + "T00:00:00Z" }, { "end", period.to + "T23:59:59Z" } } },
        { "revenue",
            { { "orders_count", int(invoices.size()) }, { "total_revenue", roundedToCents(total) },
                { "paid", roundedToCents(paid) }, { "partial", roundedToCents(partial) },
                { "unpaid", roundedToCents(unpaid) }, { "balance_due", roundedToCents(balance) },
                { "by_status", std::move(statusRows) }, { "by_month", std::move(monthRows) } } },
        { "paid_by_customer", std::move(customerRows) } });
}

} // namespace backend
