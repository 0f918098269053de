/*
 * Turns the dashboard summary and its three nested groups into and out of JSON, and gives each of
 * them a text form and a hash. Reading runs from the outer record inwards:
 * DashboardSummary::fromJson has each group read as its own record type, and writing, text and
 * hashing nest in the same way. Missing values fall back to defaults instead of failing. Each type
 * lists its fields by hand, so a new field has to be added to fromJson, toJson, toText and qHash
 * together.
 */
#include "data/models/dashboard_summary.h"

#include "core/utils/json_io.h"
#include "core/utils/record_hash.h"
#include "core/utils/text_form.h"

using jsonio::Json;

InvoiceStatsData InvoiceStatsData::fromJson(const Json &json)
{
    jsonio::requireObject(json, "invoice_stats");
    // Designated initializers must follow the order in which the struct declares its members, so
    // the two orders have to change together. With {"overdue_count": 3} the result has
    // overdueCount 3 and overdueTotal 0.
    return { .overdueCount = jsonio::readIntOr(json, "overdue_count", 0),
        .overdueTotal = jsonio::readDoubleOr(json, "overdue_total", 0) };
}

Json InvoiceStatsData::toJson() const
{
    return { { "overdue_count", overdueCount }, { "overdue_total", overdueTotal } };
}

PaymentStatsData PaymentStatsData::fromJson(const Json &json)
{
    jsonio::requireObject(json, "payment_stats");
    return { .totalCompleted = jsonio::readDoubleOr(json, "total_completed", 0) };
}

Json PaymentStatsData::toJson() const
{
    // Built by key because nested braces around a single pair are open to being read as a
    // two-element array; starting from an object leaves no doubt about the shape.
    Json json = Json::object();
    json["total_completed"] = totalCompleted;
    return json;
}

OpenQuotesData OpenQuotesData::fromJson(const Json &json)
{
    jsonio::requireObject(json, "open_quotes");
    return { .count = jsonio::readIntOr(json, "count", 0),
        .total = jsonio::readDoubleOr(json, "total", 0) };
}

Json OpenQuotesData::toJson() const
{
    return { { "count", count }, { "total", total } };
}

DashboardSummary DashboardSummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "summary");
    using namespace jsonio;
    // A group for which readOptionalRecord yields nothing becomes a default-constructed record, so
    // users of the summary need no presence check. An input of {} gives three default groups,
    // three counts of 0 and isGettingStarted false.
    return {
        .invoiceStats
        = readOptionalRecord<InvoiceStatsData>(json, "invoice_stats").value_or(InvoiceStatsData {}),
        .paymentStats
        = readOptionalRecord<PaymentStatsData>(json, "payment_stats").value_or(PaymentStatsData {}),
        .openQuotes
        = readOptionalRecord<OpenQuotesData>(json, "open_quotes").value_or(OpenQuotesData {}),
        .activeProjectsCount = readIntOr(json, "active_projects_count", 0),
        .todayTasksCount = readIntOr(json, "today_tasks_count", 0),
        .pendingWarningsCount = readIntOr(json, "pending_warnings_count", 0),
        .isGettingStarted = readBoolOr(json, "is_getting_started", false),
    };
}

Json DashboardSummary::toJson() const
{
    // All seven keys are written even if the input lacked them, so reading {} and writing it back
    // does not preserve the absence.
    return {
        { "invoice_stats", invoiceStats.toJson() },
        { "payment_stats", paymentStats.toJson() },
        { "open_quotes", openQuotes.toJson() },
        { "active_projects_count", activeProjectsCount },
        { "today_tasks_count", todayTasksCount },
        { "pending_warnings_count", pendingWarningsCount },
        { "is_getting_started", isGettingStarted },
    };
}

QString InvoiceStatsData::toText() const
{
    return TextForm("InvoiceStatsData")
        .field("overdueCount", overdueCount)
        .field("overdueTotal", overdueTotal)
        .toString();
}

QString PaymentStatsData::toText() const
{
    return TextForm("PaymentStatsData").field("totalCompleted", totalCompleted).toString();
}

QString OpenQuotesData::toText() const
{
    return TextForm("OpenQuotesData").field("count", count).field("total", total).toString();
}

QString DashboardSummary::toText() const
{
    // The labels are the member names, not the JSON keys, so this text cannot be fed back to
    // fromJson.
    return TextForm("DashboardSummary")
        .field("invoiceStats", invoiceStats)
        .field("paymentStats", paymentStats)
        .field("openQuotes", openQuotes)
        .field("activeProjectsCount", activeProjectsCount)
        .field("todayTasksCount", todayTasksCount)
        .field("pendingWarningsCount", pendingWarningsCount)
        .field("isGettingStarted", isGettingStarted)
        .toString();
}

std::size_t qHash(const InvoiceStatsData &value, std::size_t seed)
{
    return RecordHash("InvoiceStatsData", seed)
        .field(value.overdueCount)
        .field(value.overdueTotal)
        .value();
}

std::size_t qHash(const PaymentStatsData &value, std::size_t seed)
{
    return RecordHash("PaymentStatsData", seed).field(value.totalCompleted).value();
}

std::size_t qHash(const OpenQuotesData &value, std::size_t seed)
{
    return RecordHash("OpenQuotesData", seed).field(value.count).field(value.total).value();
}

std::size_t qHash(const DashboardSummary &value, std::size_t seed)
{
    // The groups are passed whole, so their fields need not be repeated here. Values that compare
    // equal must hash equal, as Qt's hash containers require.
    return RecordHash("DashboardSummary", seed)
        .field(value.invoiceStats)
        .field(value.paymentStats)
        .field(value.openQuotes)
        .field(value.activeProjectsCount)
        .field(value.todayTasksCount)
        .field(value.pendingWarningsCount)
        .field(value.isGettingStarted)
        .value();
}
