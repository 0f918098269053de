/*
 * Builds one month of report figures as JSON and turns such JSON into the `AnalyticsReports`
 * model. A test can script the JSON as a server reply and hand the parsed model to a widget, so
 * both sides show the same month. No state is kept: `shopMonth` builds a new value at each call,
 * which the caller may change freely.
 */
#pragma once

#include "data/models/reports/analytics_reports.h"

#include <nlohmann/json.hpp>

#include <string>

// A cabinet shop's month as the backend reports it: amounts with cents, accented names, more
// customers than fit one screen, and the names a spreadsheet would take for formulas.
namespace reporttest {

using Json = nlohmann::ordered_json;

inline Json shopMonth()
{
    Json customers = Json::array();
    // The two invoices add up to `total_paid`: 6150.25 + 12300.50 = 18450.75. The later payment,
    // at 03:30 UTC on 14 March, still falls on the 13th at 22:30 in New York, so its date depends
    // on the zone. The render test waits for `customerInvoice_901`, so keep that id.
    customers.push_back({ { "client_id", 41 }, { "name", "Marcenaria São João, Ltda" },
        { "contact_name", "João Araújo" }, { "email", "joao@saojoao.com.br" },
        { "invoice_count", 3 }, { "total_paid", 18450.75 },
        { "last_paid_at", "2027-03-14T03:30:00Z" },
        { "invoices",
            { { { "id", 901 }, { "invoice_number", "INV-0901" }, { "total", 6150.25 },
                  { "paid_at", "2027-03-02T15:00:00Z" } },
                { { "id", 902 }, { "invoice_number", "INV-0902" }, { "total", 12300.50 },
                    { "paid_at", "2027-03-14T03:30:00Z" } } } } });
    customers.push_back({ { "client_id", 42 }, { "name", "O'Brien \"Kitchens\"" },
        { "contact_name", "Siobhán O'Brien" }, { "email", "siobhan@obrien.ie" },
        { "invoice_count", 1 }, { "total_paid", 2399.99 },
        { "last_paid_at", "2027-03-09T12:00:00Z" } });
    // The fifth name holds a line break, which splits a CSV row unless the field is quoted. These
    // ids are strings, unlike the numeric ones around them, and the contact, email and payment
    // date are left out.
    for (const char *hostile : { "=SUM(A1)", "+1", "-2", "@x", "Line one\nline two" })
        customers.push_back({ { "client_id", std::string("h-") + hostile }, { "name", hostile },
            { "invoice_count", 0 }, { "total_paid", 0 } });
    for (int at = 0; at < 40; ++at)
        customers.push_back(
            { { "client_id", 100 + at }, { "name", "Cozinhas Ribeirão " + std::to_string(at) },
                { "invoice_count", 1 + at % 3 }, { "total_paid", 1250.40 + at } });
    // The figures agree and should be changed together: 84210.55 + 9120.10 by salesperson and
    // 61000.10 + 12000 + 20330.55 by payment both give 93330.65. A braced list becomes an object
    // only when each element is a pair led by a string, so each row needs braces of its own.
    return {
        { "period", { { "start", "2027-03-01T00:00:00Z" }, { "end", "2027-03-31T23:59:59Z" } } },
        { "jobs_by_salesperson",
            { { { "name", "Inês Gonçalves" }, { "jobs", 12 }, { "revenue", 84210.55 },
                  { "avg_ticket", 7017.55 } },
                { { "name", "Smith, Bob" }, { "jobs", 3 }, { "revenue", 9120.10 },
                    { "avg_ticket", 3040.03 } } } },
        { "quotes_by_salesperson",
            { { { "name", "Inês Gonçalves" }, { "projects_opened", 30 }, { "quotes_created", 21 },
                { "quotes_created_value", 150320.5 }, { "quotes_approved", 10 },
                { "quotes_approved_value", 70010.25 }, { "conversion_rate", 33.333 } } } },
        { "pending_activities",
            { { "total_pending", 9 }, { "overdue", 2 },
                { "by_type",
                    { { { "type", "template" }, { "label", "Medição, cozinha" }, { "count", 6 } },
                        { { "type", "install" }, { "label", "Instalação" },
                            { "count", 3 } } } } } },
        { "revenue",
            { { "orders_count", 17 }, { "total_revenue", 93330.65 }, { "paid", 61000.10 },
                { "partial", 12000 }, { "unpaid", 20330.55 }, { "balance_due", 32330.55 },
                { "by_status",
                    { { { "label", "Paid" }, { "amount", 61000.10 }, { "count", 11 } },
                        { { "label", "Partial" }, { "amount", 12000 }, { "count", 2 } } } } } },
        { "paid_by_customer", customers },
    };
}

inline AnalyticsReports reportsOf(const Json &json)
{
    return AnalyticsReports::fromJson(json);
}

} // namespace reporttest
