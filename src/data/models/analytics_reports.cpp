/*
 * Builds the analytics report tree from one JSON reply. AnalyticsReports::fromJson is the root: it
 * hands the sections to the smaller fromJson methods, which check for an object and then read
 * their own keys. Missing figures mostly become 0 and missing names a fixed text, so a sparse
 * reply still gives a usable report. Totals, averages and rates are taken as sent and never
 * recomputed here.
 */
#include "data/models/analytics_reports.h"

#include "core/utils/json_io.h"

#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Blank text stays present as an empty string: "  Ana " gives "Ana" and "   " gives "", while an
// absent value gives an empty optional.
std::optional<QString> trimmedText(const Json &json, std::string_view key)
{
    const auto text = jsonio::readOptionalString(json, key);
    return text ? std::optional(text->trimmed()) : std::nullopt;
}

// "2024-03" becomes the first of the month at local midnight, in the plain text form.
QString monthLabel(const QString &month)
{
    // Static, so the pattern is compiled once and not for every month in a list.
    static const QRegularExpression pattern(u"^([0-9]{4})-([0-9]{2})$"_s);
    const auto match = pattern.match(month);
    // Text that does not match gives a null date, so the one validity check below covers both
    // kinds of error: "March" fails the pattern, while "2024-13" matches it but is no real month.
    const QDate first = match.hasMatch()
        ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), 1)
        : QDate();
    if (!first.isValid())
        throw JsonFormatError("'month' is not a yyyy-MM month");
    // The time is added as fixed text, so no time zone conversion can move the day: "2024-03"
    // gives "2024-03-01 00:00:00.000".
    return first.toString(u"yyyy-MM-dd"_s) + u" 00:00:00.000"_s;
}

// Gives a list of pairs and not a map, because the ordered JSON type keeps the stages in the order
// of the reply and a sorted map would lose it. The caller's read function converts the single
// entries, which lets counts and job lists share this loop.
template <typename Value, typename Read>
QList<std::pair<QString, Value>> readStageMap(const Json &json, std::string_view key, Read read)
{
    QList<std::pair<QString, Value>> entries;
    const Json *value = jsonio::find(json, key);
    // Anything but an object, an empty array for instance, counts as having no stages and raises
    // no error.
    if (!value || !value->is_object())
        return entries;
    for (const auto &[stage, entry] : value->items())
        entries.append({ QString::fromStdString(stage), read(entry) });
    return entries;
}

} // namespace

AnalyticsReportPeriod AnalyticsReportPeriod::fromJson(const Json &json)
{
    jsonio::requireObject(json, "period");
    // Both ends use the plain date reader, with no fallback; the fallback for a wholly absent
    // period lives in AnalyticsReports::fromJson.
    return { .start = jsonio::readDateTime(json, "start"),
        .end = jsonio::readDateTime(json, "end") };
}

AnalyticsJobLine AnalyticsJobLine::fromJson(const Json &json)
{
    jsonio::requireObject(json, "job");
    using namespace jsonio;
    // The id is taken in its text form, so a numeric id and a text id end up as the same kind of
    // value.
    return {
        .id = jsonio::textFormOrEmpty(json, "id"),
        .code = readStringOr(json, "code", QString()),
        .name = readStringOr(json, "name", QString()),
        .clientName = readStringOr(json, "client_name", QString()),
        .value = readDoubleOr(json, "value", 0),
    };
}

SalespersonReport SalespersonReport::fromJson(const Json &json)
{
    jsonio::requireObject(json, "salesperson");
    using namespace jsonio;
    // A row without a name is kept under "Unassigned", so its jobs and revenue still show up in
    // the report.
    return {
        .name = readStringOr(json, "name", u"Unassigned"_s),
        .jobs = readIntOr(json, "jobs", 0),
        .revenue = readDoubleOr(json, "revenue", 0),
        .avgTicket = readDoubleOr(json, "avg_ticket", 0),
        .jobsDetail = readRecordList<AnalyticsJobLine>(json, "jobs_detail"),
    };
}

QuoteConversionReport QuoteConversionReport::fromJson(const Json &json)
{
    jsonio::requireObject(json, "conversion");
    using namespace jsonio;
    // The conversion rate comes from the reply and is not checked against the quote counts next to
    // it.
    return {
        .name = readStringOr(json, "name", u"Unassigned"_s),
        .projectsOpened = readIntOr(json, "projects_opened", 0),
        .quotesCreated = readIntOr(json, "quotes_created", 0),
        .quotesCreatedValue = readDoubleOr(json, "quotes_created_value", 0),
        .quotesApproved = readIntOr(json, "quotes_approved", 0),
        .quotesApprovedValue = readDoubleOr(json, "quotes_approved_value", 0),
        .conversionRate = readDoubleOr(json, "conversion_rate", 0),
    };
}

ActivityTypeBreakdown ActivityTypeBreakdown::fromJson(const Json &json)
{
    jsonio::requireObject(json, "activity type");
    using namespace jsonio;
    // Type and label fall back separately: a row with the type "call" but no label keeps "call"
    // and shows "Unknown".
    return {
        .type = readStringOr(json, "type", u"unknown"_s),
        .label = readStringOr(json, "label", u"Unknown"_s),
        .count = readIntOr(json, "count", 0),
    };
}

PendingActivitiesReport PendingActivitiesReport::fromJson(const Json &json)
{
    jsonio::requireObject(json, "pending_activities");
    using namespace jsonio;
    // The overdue count and the breakdown by type are read independently, so nothing here makes
    // them add up to the total.
    return {
        .totalPending = readIntOr(json, "total_pending", 0),
        .overdue = readIntOr(json, "overdue", 0),
        .byType = readRecordList<ActivityTypeBreakdown>(json, "by_type"),
    };
}

RevenueStatusBreakdown RevenueStatusBreakdown::fromJson(const Json &json)
{
    jsonio::requireObject(json, "revenue status");
    using namespace jsonio;
    return {
        .label = readStringOr(json, "label", QString()),
        .amount = readDoubleOr(json, "amount", 0),
        .count = readIntOr(json, "count", 0),
    };
}

RevenueMonth RevenueMonth::fromJson(const Json &json)
{
    jsonio::requireObject(json, "revenue month");
    using namespace jsonio;
    const auto label = readOptionalString(json, "label");
    const QString month = readStringOr(json, "month", QString());
    // A label that is present wins, and the month is then not even checked. Without a label,
    // "2024-03" becomes "2024-03-01 00:00:00.000", a malformed month throws, and an absent or
    // empty month leaves the label empty.
    return {
        .label = label ? *label : (month.isEmpty() ? QString() : monthLabel(month)),
        .amount = readDoubleOr(json, "amount", 0),
    };
}

RevenueReport RevenueReport::fromJson(const Json &json)
{
    jsonio::requireObject(json, "revenue");
    using namespace jsonio;
    return {
        .ordersCount = readIntOr(json, "orders_count", 0),
        .totalRevenue = readDoubleOr(json, "total_revenue", 0),
        .paid = readDoubleOr(json, "paid", 0),
        .partial = readDoubleOr(json, "partial", 0),
        .unpaid = readDoubleOr(json, "unpaid", 0),
        .balanceDue = readDoubleOr(json, "balance_due", 0),
        .byStatus = readRecordList<RevenueStatusBreakdown>(json, "by_status"),
        .byMonth = readRecordList<RevenueMonth>(json, "by_month"),
    };
}

PaidCustomerInvoice PaidCustomerInvoice::fromJson(const Json &json)
{
    jsonio::requireObject(json, "invoice");
    using namespace jsonio;
    return {
        .id = jsonio::textFormOrEmpty(json, "id"),
        .invoiceNumber = readStringOr(json, "invoice_number", QString()),
        .total = readDoubleOr(json, "total", 0),
        .paidAt = readLenientDateTime(json, "paid_at"),
    };
}

PaidCustomerReport PaidCustomerReport::fromJson(const Json &json)
{
    jsonio::requireObject(json, "customer");
    using namespace jsonio;
    // The names are trimmed but the email is kept as sent. The client id is optional, so payments
    // without a linked client can still be listed.
    return {
        .clientId = readOptionalIdText(json, "client_id"),
        .name = trimmedText(json, "name"),
        .contactName = trimmedText(json, "contact_name"),
        .email = readOptionalString(json, "email"),
        .invoiceCount = readIntOr(json, "invoice_count", 0),
        .totalPaid = readDoubleOr(json, "total_paid", 0),
        .lastPaidAt = readLenientDateTime(json, "last_paid_at"),
        .invoices = readRecordList<PaidCustomerInvoice>(json, "invoices"),
    };
}

AnalyticsReports AnalyticsReports::fromJson(const Json &json)
{
    jsonio::requireObject(json, "reports");
    using namespace jsonio;
    const auto period = readOptionalRecord<AnalyticsReportPeriod>(json, "period");
    // Without a period, start and end both take the current local time, so the report always has
    // one. Absent pending activities or revenue become default-built sections, which spares
    // callers a null check.
    return {
        .period = period
            ? *period
            : AnalyticsReportPeriod { DateTime::currentLocal(), DateTime::currentLocal() },
        .jobsBySalesperson = readRecordList<SalespersonReport>(json, "jobs_by_salesperson"),
        .quotesBySalesperson = readRecordList<QuoteConversionReport>(json, "quotes_by_salesperson"),
        .jobsByStage = readStageMap<qint64>(json, "jobs_by_stage",
            [](const Json &count) {
                // A null count reads as 0, so the stage keeps its place in the list.
                return count.is_null() ? 0 : intFromNumber(count, "jobs_by_stage");
            }),
        .jobsByStageJobs = readStageMap<QList<AnalyticsJobLine>>(json, "jobs_by_stage_jobs",
            [](const Json &jobs) {
                // The list reader looks its list up by key, and the entry here is the bare list.
                // Wrapping it in a one-key object lets the same reader serve.
                return readRecordList<AnalyticsJobLine>(Json { { "jobs", jobs } }, "jobs");
            }),
        .pendingActivities = readOptionalRecord<PendingActivitiesReport>(json, "pending_activities")
                                 .value_or(PendingActivitiesReport {}),
        .revenue = readOptionalRecord<RevenueReport>(json, "revenue").value_or(RevenueReport {}),
        .paidByCustomer = readRecordList<PaidCustomerReport>(json, "paid_by_customer"),
    };
}
