#include "backend/reports/sales_tax_report.h"

#include "backend/billing/invoice_totals.h"
#include "backend/quotes/sales_support.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace backend {

namespace {

using documentfigures::Cents;
using documentfigures::fromCents;

struct TaxTotals {
    std::int64_t orders = 0;
    Cents sales = 0;
    /// What the tax was charged on: more than the sales where a discount was kept off the tax.
    Cents taxable = 0;
    /// What the sales hold beside the taxed part.
    Cents nonTaxable = 0;
    Cents tax = 0;

    void add(const TaxTotals &other)
    {
        orders += other.orders;
        sales += other.sales;
        taxable += other.taxable;
        nonTaxable += other.nonTaxable;
        tax += other.tax;
    }
    [[nodiscard]] Json json() const
    {
        return Json { { "orders", orders }, { "total_sales", fromCents(sales) },
            { "taxable_sales", fromCents(taxable) }, { "non_taxable_sales", fromCents(nonTaxable) },
            { "tax", fromCents(tax) } };
    }
};

struct TaxRow {
    Json head;
    TaxTotals totals;
};

// Whether the invoice's discount lowered its tax: as the invoice says, else as the order it bills
// or that order's quote had it; a quote that says nothing of it took it off the tax as well.
bool discountLowersTax(ReportSources &sources, const Json &invoice)
{
    const Json *order = sources.named("orders", invoice, "order_id");
    const Json *quote = order ? sources.named("quotes", *order, "quote_id") : nullptr;
    for (const Json *document : { &invoice, order, quote }) {
        if (!document)
            continue;
        const auto said = document->find("discount_applies_to_tax");
        if (said != document->end() && said->is_boolean())
            return said->get<bool>();
    }
    return true;
}

TaxTotals invoiceTaxTotals(ReportSources &sources, const Json &invoice)
{
    TaxTotals totals;
    totals.orders = 1;
    totals.tax = centsOf(invoice, "tax");
    totals.sales = centsOf(invoice, "total") - totals.tax;
    const Json lines = invoice.value("line_items", Json::array());
    if (!lines.is_array() || lines.empty()) {
        totals.taxable = totals.tax > 0 ? totals.sales : 0;
    } else {
        documentfigures::InvoiceInputs in = invoiceInputsOf(invoice);
        in.discountAppliesToTax = discountLowersTax(sources, invoice);
        const documentfigures::InvoiceFigures figures = documentfigures::invoiceFiguresOf(in);
        // What is charged on is at most what is sold, and the discount kept off the tax.
        const Cents keptOff = in.discountAppliesToTax ? 0 : figures.discount;
        totals.taxable
            = std::clamp<Cents>(figures.taxedBase, 0, std::max<Cents>(totals.sales + keptOff, 0));
    }
    totals.nonTaxable = std::max<Cents>(totals.sales - totals.taxable, 0);
    return totals;
}

// The rate the tax comes to on what it was charged on, in percent to three decimals; 0 for no
// tax, none for a tax charged on nothing.
Json rateOfTax(const TaxTotals &totals)
{
    if (totals.tax == 0)
        return 0.0;
    if (totals.taxable <= 0)
        return nullptr;
    return std::round(double(totals.tax) * 100000.0 / double(totals.taxable)) / 1000.0;
}

// The company's rate an invoice was taxed at: the one it names, else, for an invoice of an
// order whose taxed lines carry one percentage, the company's rate of that percentage (an active
// one first), so that the report names the rate the company set rather than working one out.
const Json *rateOfInvoice(ReportSources &sources, const Json &invoice)
{
    if (const Json *named = sources.named("companies/tax-rates", invoice, "tax_rate_id"))
        return named;
    const Json *order = sources.named("orders", invoice, "order_id");
    if (!order)
        return nullptr;
    std::optional<double> percentage;
    for (const Json &line : order->value("line_items", Json::array())) {
        if (!line.is_object() || line.value("is_taxable", Json(true)) == Json(false))
            continue;
        const double rate = amountOf(line, "tax_rate");
        if (rate <= 0)
            continue;
        if (percentage && std::abs(*percentage - rate) > 1e-9)
            return nullptr;
        percentage = rate;
    }
    if (!percentage)
        return nullptr;
    const Json *found = nullptr;
    for (const Json &rate : sources.all("companies/tax-rates")) {
        if (std::abs(amountOf(rate, "tax_percentage") - *percentage) > 1e-9)
            continue;
        if (rate.value("is_active", Json(true)) != Json(false))
            return &rate;
        if (!found)
            found = &rate;
    }
    return found;
}

template <typename Larger> Json taxRows(std::map<std::string, TaxRow> &rows, Larger larger)
{
    std::vector<TaxRow *> ordered;
    for (auto &[key, row] : rows)
        ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(), larger);
    Json list = Json::array();
    for (TaxRow *row : ordered) {
        Json line = row->head;
        line.update(row->totals.json());
        list.push_back(std::move(line));
    }
    return list;
}

} // namespace

Json salesTaxReport(ReportSources &sources, const ReportPeriod &period, DaySpan &span)
{
    TaxTotals summary;
    std::map<std::string, TaxRow> byRate;
    std::map<std::string, TaxRow> byCustomer;
    OtherCurrencies others;
    for (const Json &invoice : sources.all("invoices")) {
        const std::string status = textOf(invoice, "status");
        if (status == "draft" || status == "cancelled")
            continue;
        const QDate day = dayIn(invoice.value("issue_date", Json()), sources.zone());
        if (!period.holds(day))
            continue;
        if (!sources.inCurrency(invoice)) {
            others.add(currencyOf(invoice), centsOf(invoice, "total"));
            continue;
        }
        span.add(day);
        const TaxTotals totals = invoiceTaxTotals(sources, invoice);
        summary.add(totals);

        const Json *rate = rateOfInvoice(sources, invoice);
        const Json percentage = rate ? Json(amountOf(*rate, "tax_percentage")) : rateOfTax(totals);
        TaxRow &rateRow = byRate[rate ? "id:" + textOf(*rate, "id") : "rate:" + percentage.dump()];
        if (rateRow.head.is_null())
            rateRow.head = Json { { "rate", percentage },
                { "name", rate ? textOrNull(*rate, "name") : Json() },
                { "state", rate ? textOrNull(*rate, "state") : Json() } };
        rateRow.totals.add(totals);

        // The customer is whom the invoice bills: its account when it bills one, with the client
        // as the contact, else the client.
        const Json *client = sources.named("clients", invoice, "client_id");
        const Json *account = textOf(invoice, "bill_to_type") == "account"
            ? sources.named("accounts", invoice, "bill_to_account_id")
            : nullptr;
        TaxRow &customer = byCustomer[account ? "account:" + textOf(*account, "id")
                : client                      ? "id:" + textOf(*client, "id")
                                              : "name:" + textOf(invoice, "client_name")];
        if (customer.head.is_null() && account)
            customer.head = Json { { "name", textOf(*account, "name") },
                { "contact_name", client ? Json(textOf(*client, "name")) : Json() },
                { "tax_exempt", flagOf(*account, "tax_exempt") } };
        else if (customer.head.is_null())
            customer.head = Json {
                { "name", client ? textOf(*client, "name") : textOf(invoice, "client_name") },
                { "contact_name", client ? textOrNull(*client, "contact_name") : Json() },
                { "tax_exempt", client && flagOf(*client, "tax_exempt") }
            };
        customer.totals.add(totals);
    }
    Json rates = taxRows(
        byRate, [](const TaxRow *a, const TaxRow *b) { return a->totals.tax > b->totals.tax; });
    // A rate row carries no non-taxable part or total of its own.
    for (Json &rate : rates) {
        rate.erase("total_sales");
        rate.erase("non_taxable_sales");
    }
    return Json { { "summary", summary.json() }, { "by_rate", std::move(rates) },
        { "other_currencies", others.json("invoices") },
        { "by_customer", taxRows(byCustomer, [](const TaxRow *a, const TaxRow *b) {
             return a->totals.sales != b->totals.sales
                 ? a->totals.sales > b->totals.sales
                 : a->head["name"].get<std::string>() < b->head["name"].get<std::string>();
         }) } };
}

} // namespace backend
