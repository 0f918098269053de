#include "backend/reports/revenue_report.h"

#include "backend/quotes/sales_support.h"
#include "backend/reports/report_words.h"
#include "backend/server/json_text.h"

#include <algorithm>
#include <array>
#include <map>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

using documentfigures::Cents;
using documentfigures::fromCents;

bool isIssuedInvoice(const Json &invoice)
{
    const std::string status = textOf(invoice, "status");
    return status != "draft" && status != "cancelled";
}

struct InvoiceStateTotal {
    const char *status;
    const char *label;
    Cents amount = 0;
    std::int64_t count = 0;
};

struct CustomerInvoice {
    const Json *invoice = nullptr;
    QDate lastPaid;
};

struct PayingCustomer {
    Json clientId;
    std::string name;
    Json contactName;
    Json email;
    Cents paid = 0;
    QDate lastPaid;
    std::vector<CustomerInvoice> invoices;
};

// A day of no payment known is none.
Json paymentDayText(QDate day)
{
    return day.isValid() ? Json(day.toString(Qt::ISODate).toStdString()) : Json();
}

/// Every month from the first to the last, those without an invoice at zero, each labelled in the
/// company's language, with its year where a month's name comes twice.
Json monthsJson(
    const std::map<QDate, Cents> &byMonth, QDate first, QDate last, const QLocale &language)
{
    std::map<QDate, Cents> every;
    if (first.isValid() && last.isValid())
        for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1))
            every[month] = 0;
    for (const auto &[month, amount] : byMonth)
        every[month] += amount;
    std::map<int, int> named;
    for (const auto &[month, amount] : every)
        ++named[month.month()];
    Json months = Json::array();
    for (const auto &[month, amount] : every)
        months.push_back(Json { { "month", month.toString(u"yyyy-MM"_s).toStdString() },
            { "label",
                monthLabel(month.year(), month.month(), named[month.month()] > 1, language) },
            { "amount", fromCents(amount) } });
    return months;
}

} // namespace

Json revenueReport(ReportSources &sources, const ReportPeriod &period, DaySpan &span)
{
    const std::string today = sources.today().toString(Qt::ISODate).toStdString();
    const ReportWords &words = reportWordsFor(sources.languageTag());
    std::array<InvoiceStateTotal, 4> states { InvoiceStateTotal { "paid", words.paid },
        InvoiceStateTotal { "partially_paid", words.partiallyPaid },
        InvoiceStateTotal { "overdue", words.overdue }, InvoiceStateTotal { "sent", words.sent } };
    Cents total = 0;
    Cents balance = 0;
    std::int64_t count = 0;
    std::map<QDate, Cents> byMonth;
    OtherCurrencies otherCurrencies;
    for (const Json &invoice : sources.all("invoices")) {
        if (!isIssuedInvoice(invoice))
            continue;
        const QDate day = dayIn(invoice.value("issue_date", Json()), sources.zone());
        if (!period.holds(day))
            continue;
        if (!sources.inCurrency(invoice)) {
            otherCurrencies.add(currencyOf(invoice), centsOf(invoice, "total"));
            continue;
        }
        span.add(day);
        const Cents amount = centsOf(invoice, "total");
        ++count;
        total += amount;
        balance += centsOf(invoice, "balance_due");
        byMonth[QDate(day.year(), day.month(), 1)] += amount;
        const std::string status = textOf(invoice, "status");
        InvoiceStateTotal &state = status == "paid" ? states[0]
            : status == "partially_paid"            ? states[1]
            : isOverdueInvoice(invoice, today)      ? states[2]
                                                    : states[3];
        state.amount += amount;
        ++state.count;
    }
    Json byStatus = Json::array();
    for (const InvoiceStateTotal &state : states) {
        if (state.count > 0)
            byStatus.push_back(Json { { "status", state.status }, { "label", state.label },
                { "amount", fromCents(state.amount) }, { "count", state.count } });
    }
    const QDate firstMonth = period.days ? period.days->first
        : byMonth.empty()                ? QDate()
                                         : byMonth.begin()->first;
    const QDate lastMonth = period.days ? period.days->last
        : byMonth.empty()               ? QDate()
                                        : byMonth.rbegin()->first;
    const Cents paid = states[0].amount;
    const Cents partial = states[1].amount;
    return Json { { "orders_count", count }, { "total_revenue", fromCents(total) },
        { "paid", fromCents(paid) }, { "partial", fromCents(partial) },
        { "unpaid", fromCents(total - paid - partial) }, { "balance_due", fromCents(balance) },
        { "by_status", std::move(byStatus) },
        { "by_month", monthsJson(byMonth, firstMonth, lastMonth, sources.language()) },
        { "currency", sources.currency() },
        { "other_currencies", otherCurrencies.json("invoices") } };
}

Json paidByCustomer(
    ReportSources &sources, const ReportPeriod &period, DaySpan &span, OtherCurrencies &others)
{
    std::map<std::string, QDate> lastPayments;
    for (const Json &payment : sources.all("payments")) {
        if (netAmount(payment) <= 0)
            continue;
        const QDate day = payment.contains("payment_date")
            ? dayIn(payment["payment_date"], sources.zone())
            : dayIn(payment.value("created_at", Json()), sources.zone());
        QDate &last = lastPayments[idText(payment.value("invoice_id", Json()))];
        last = std::max(last, day);
    }
    std::map<std::string, PayingCustomer> customers;
    for (const Json &invoice : sources.all("invoices")) {
        const Cents paid = centsOf(invoice, "total_paid");
        if (paid <= 0 || !isIssuedInvoice(invoice))
            continue;
        const QDate day = dayIn(invoice.value("issue_date", Json()), sources.zone());
        if (!period.holds(day))
            continue;
        if (!sources.inCurrency(invoice)) {
            others.add(currencyOf(invoice), paid);
            continue;
        }
        span.add(day);
        const Json *client = sources.named("clients", invoice, "client_id");
        const std::string key
            = client ? textOf(*client, "id") : "name:" + textOf(invoice, "client_name");
        auto [entry, added] = customers.try_emplace(key);
        PayingCustomer &customer = entry->second;
        if (added) {
            customer.clientId = client ? Json(textOf(*client, "id")) : Json();
            customer.name = client ? textOf(*client, "name") : textOf(invoice, "client_name");
            customer.contactName = client ? textOrNull(*client, "contact_name") : Json();
            customer.email
                = client ? textOrNull(*client, "email") : textOrNull(invoice, "client_email");
        }
        const QDate lastPaid = lastPayments[textOf(invoice, "id")];
        customer.paid += paid;
        customer.lastPaid = std::max(customer.lastPaid, lastPaid);
        customer.invoices.push_back(CustomerInvoice { &invoice, lastPaid });
    }
    std::vector<PayingCustomer *> ordered;
    for (auto &[key, customer] : customers)
        ordered.push_back(&customer);
    std::stable_sort(
        ordered.begin(), ordered.end(), [](const PayingCustomer *a, const PayingCustomer *b) {
            return a->paid != b->paid ? a->paid > b->paid : a->name < b->name;
        });
    Json rows = Json::array();
    for (PayingCustomer *customer : ordered) {
        std::stable_sort(customer->invoices.begin(), customer->invoices.end(),
            [](const CustomerInvoice &a, const CustomerInvoice &b) {
                return a.lastPaid > b.lastPaid;
            });
        Json lines = Json::array();
        for (const CustomerInvoice &paid : customer->invoices)
            lines.push_back(Json { { "id", textOf(*paid.invoice, "id") },
                { "invoice_number", textOf(*paid.invoice, "invoice_number") },
                { "total", fromCents(centsOf(*paid.invoice, "total")) },
                { "paid_at", paymentDayText(paid.lastPaid) } });
        rows.push_back(Json { { "client_id", customer->clientId }, { "name", customer->name },
            { "contact_name", customer->contactName }, { "email", customer->email },
            { "invoice_count", std::int64_t(customer->invoices.size()) },
            { "total_paid", fromCents(customer->paid) },
            { "last_paid_at", paymentDayText(customer->lastPaid) },
            { "invoices", std::move(lines) } });
    }
    return rows;
}

} // namespace backend
