/*
 * Reads the analytics reports from JSON, from the top record down to single job lines and
 * invoices. Each record has a static field table that pairs keys with members and readers, and a
 * fromJson that asks for an object and then runs the table. The top table reaches the nested
 * records through reader templates that take the record type, and through stageCounts and
 * stageJobs for the maps keyed by stage. Figures are taken as sent: no total, average or rate is
 * worked out or checked against the others here.
 */
#include "data/models/reports/analytics_reports.h"

#include "core/utils/record_fields.h"

#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A text of blanks alone becomes an empty text, not none, so callers that want a visible name must
// test for both.
std::optional<QString> trimmedText(const Json &json, std::string_view key)
{
    const auto text = jsonio::readOptionalString(json, key);
    return text ? std::optional(text->trimmed()) : std::nullopt;
}

// "2024-03" becomes the first of the month at local midnight, in the plain text form.
QString monthLabel(const QString &month)
{
    // Static so that the expression is compiled once and not for each month read.
    static const QRegularExpression pattern(u"^([0-9]{4})-([0-9]{2})$"_s);
    const auto match = pattern.match(month);
    // The pattern checks only the shape; QDate checks the range. "2024-3" fails to match and
    // leaves a null date, while "2024-13" matches but gives an invalid one, and both end in the
    // throw below.
    const QDate first = match.hasMatch()
        ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), 1)
        : QDate();
    if (!first.isValid())
        throw JsonFormatError("'month' is not a yyyy-MM month");
    return first.toString(u"yyyy-MM-dd"_s) + u" 00:00:00.000"_s;
}

// Turns an object keyed by stage into a list of pairs, which keeps the order of the JSON where a
// sorted map would lose it. `read` converts each value, and a failure it throws ends the whole
// read.
template <typename Value, typename Read>
QList<std::pair<QString, Value>> readStageMap(const Json &json, std::string_view key, Read read)
{
    QList<std::pair<QString, Value>> entries;
    const Json *value = jsonio::find(json, key);
    // An absent map and a value of another type both count as no stages, without a failure.
    if (!value || !value->is_object())
        return entries;
    for (const auto &[stage, entry] : value->items())
        entries.append({ QString::fromStdString(stage), read(entry) });
    return entries;
}

// The label, or one made of the month when there is none.
QString revenueMonthLabel(const Json &json, std::string_view key)
{
    const auto label = jsonio::readOptionalString(json, key);
    // Read before the label is tested, so a failure in reading the month surfaces even when a
    // label is there. The month's form is checked only when it has to supply the label: "Mar" with
    // month "bad" gives "Mar", but "bad" alone throws.
    const QString month = jsonio::readStringOr(json, "month", QString());
    if (label)
        return *label;
    // With neither label nor month the result is an empty text; without this test monthLabel would
    // throw on the empty month.
    return month.isEmpty() ? QString() : monthLabel(month);
}

QList<std::pair<QString, qint64>> stageCounts(const Json &json, std::string_view key)
{
    return readStageMap<qint64>(json, key, [key](const Json &count) {
        // A null count is taken as 0, so {"a": 3, "b": null} gives ("a", 3) and ("b", 0). The key
        // passed on is that of the whole map, not the stage's own name.
        return count.is_null() ? 0 : jsonio::intFromNumber(count, key);
    });
}

QList<std::pair<QString, QList<AnalyticsJobLine>>> stageJobs(const Json &json, std::string_view key)
{
    return readStageMap<QList<AnalyticsJobLine>>(json, key, [](const Json &jobs) {
        // readRecordList looks up a list by key inside an object, but here the list is itself the
        // map's value. It is therefore wrapped in a temporary object, and the key in the wrapper
        // must be the same as the one asked for.
        return jsonio::readRecordList<AnalyticsJobLine>(Json { { "jobs", jobs } }, "jobs");
    });
}

const auto &analyticsReportPeriodFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AnalyticsReportPeriod;
    // Neither bound has a fallback or an empty state. The period as a whole is what may be absent,
    // as the top table reads it as an optional record.
    static const auto fields = describe("AnalyticsReportPeriod",
        field("start", &R::start, readDateTime), field("end", &R::end, readDateTime));
    return fields;
}

const auto &analyticsJobLineFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AnalyticsJobLine;
    // The id is read by textFormOrEmpty and not by a plain string reader, as are the ids of paid
    // invoices.
    static const auto fields = describe("AnalyticsJobLine", field("id", &R::id, textFormOrEmpty),
        field("code", &R::code, readStringOr, QString()),
        field("name", &R::name, readStringOr, QString()),
        field("client_name", &R::clientName, readStringOr, QString()),
        field("value", &R::value, readDoubleOr, 0));
    return fields;
}

const auto &salespersonReportFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SalespersonReport;
    static const auto fields = describe("SalespersonReport",
        field("name", &R::name, readStringOr, kNoSalespersonName.toString()),
        field("jobs", &R::jobs, readIntOr, 0), field("revenue", &R::revenue, readDoubleOr, 0),
        field("avg_ticket", &R::avgTicket, readDoubleOr, 0),
        field("jobs_detail", &R::jobsDetail, readRecordList<AnalyticsJobLine>));
    return fields;
}

const auto &quoteConversionReportFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuoteConversionReport;
    // The rate is passed on in whatever unit it arrives; it is not derived from the approved and
    // created counts, and is 0 when absent.
    static const auto fields = describe("QuoteConversionReport",
        field("name", &R::name, readStringOr, kNoSalespersonName.toString()),
        field("projects_opened", &R::projectsOpened, readIntOr, 0),
        field("quotes_created", &R::quotesCreated, readIntOr, 0),
        field("quotes_created_value", &R::quotesCreatedValue, readDoubleOr, 0),
        field("quotes_approved", &R::quotesApproved, readIntOr, 0),
        field("quotes_approved_value", &R::quotesApprovedValue, readDoubleOr, 0),
        field("conversion_rate", &R::conversionRate, readDoubleOr, 0));
    return fields;
}

const auto &activityTypeBreakdownFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ActivityTypeBreakdown;
    // Type and label fall back separately, so an entry with type "call" and no label keeps "call"
    // but is labelled "Unknown".
    static const auto fields
        = describe("ActivityTypeBreakdown", field("type", &R::type, readStringOr, u"unknown"_s),
            field("label", &R::label, readStringOr, u"Unknown"_s),
            field("count", &R::count, readIntOr, 0));
    return fields;
}

const auto &pendingActivitiesReportFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PendingActivitiesReport;
    // The totals are not counted from by_type, so they can differ from the sum of its entries.
    static const auto fields = describe("PendingActivitiesReport",
        field("total_pending", &R::totalPending, readIntOr, 0),
        field("overdue", &R::overdue, readIntOr, 0),
        field("by_type", &R::byType, readRecordList<ActivityTypeBreakdown>));
    return fields;
}

const auto &revenueStatusBreakdownFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = RevenueStatusBreakdown;
    static const auto fields
        = describe("RevenueStatusBreakdown", field("status", &R::status, readStringOr, QString()),
            field("label", &R::label, readStringOr, QString()),
            field("amount", &R::amount, readDoubleOr, 0), field("count", &R::count, readIntOr, 0));
    return fields;
}

const auto &revenueMonthFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = RevenueMonth;
    // The month key serves twice: revenueMonthLabel uses it when the label is absent, and the last
    // field keeps it as it came. An entry with only "2024-03" thus has the label "2024-03-01
    // 00:00:00.000" and the month "2024-03".
    static const auto fields = describe("RevenueMonth",
        field("label", &R::label, revenueMonthLabel), field("amount", &R::amount, readDoubleOr, 0),
        field("month", &R::month, readStringOr, QString()));
    return fields;
}

const auto &revenueOtherCurrencyFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = RevenueOtherCurrency;
    // Three lists share this record: other_currencies in the revenue report, and the paid and jobs
    // lists in the top table. A key changed here changes for all three; a count that one of them
    // does not send reads as 0.
    static const auto fields
        = describe("RevenueOtherCurrency", field("currency", &R::currency, readStringOr, QString()),
            field("invoices", &R::invoices, readIntOr, 0),
            field("quotes", &R::quotes, readIntOr, 0), field("total", &R::total, readDoubleOr, 0));
    return fields;
}

const auto &revenueReportFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = RevenueReport;
    // The paid, partial and unpaid amounts each fall back to 0 by themselves, so an absent one is
    // not made up from total_revenue and the others.
    static const auto fields = describe("RevenueReport",
        field("orders_count", &R::ordersCount, readIntOr, 0),
        field("total_revenue", &R::totalRevenue, readDoubleOr, 0),
        field("paid", &R::paid, readDoubleOr, 0), field("partial", &R::partial, readDoubleOr, 0),
        field("unpaid", &R::unpaid, readDoubleOr, 0),
        field("balance_due", &R::balanceDue, readDoubleOr, 0),
        field("by_status", &R::byStatus, readRecordList<RevenueStatusBreakdown>),
        field("by_month", &R::byMonth, readRecordList<RevenueMonth>),
        field("other_currencies", &R::otherCurrencies, readRecordList<RevenueOtherCurrency>));
    return fields;
}

const auto &paidCustomerInvoiceFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PaidCustomerInvoice;
    static const auto fields = describe("PaidCustomerInvoice", field("id", &R::id, textFormOrEmpty),
        field("invoice_number", &R::invoiceNumber, readStringOr, QString()),
        field("total", &R::total, readDoubleOr, 0),
        field("paid_at", &R::paidAt, readLenientDateTime));
    return fields;
}

const auto &paidCustomerReportFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PaidCustomerReport;
    // Both names are trimmed and stay optional, while the email is kept with any blanks around it.
    // The invoice count is read apart from the invoices list and need not equal its length.
    static const auto fields = describe("PaidCustomerReport",
        field("client_id", &R::clientId, readOptionalIdText), field("name", &R::name, trimmedText),
        field("contact_name", &R::contactName, trimmedText),
        field("email", &R::email, readOptionalString),
        field("invoice_count", &R::invoiceCount, readIntOr, 0),
        field("total_paid", &R::totalPaid, readDoubleOr, 0),
        field("last_paid_at", &R::lastPaidAt, readLenientDateTime),
        field("invoices", &R::invoices, readRecordList<PaidCustomerInvoice>));
    return fields;
}

const auto &analyticsReportsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AnalyticsReports;
    // The period can be none, whereas pending activities and revenue fall back to a default
    // record, so readers of those two need no test for presence. Counts and jobs by stage come
    // from separate keys and are not matched up: a stage may appear in one list and not in the
    // other, so look it up by name and not by position.
    static const auto fields = describe("AnalyticsReports",
        field("period", &R::period, readOptionalRecord<AnalyticsReportPeriod>),
        field("jobs_by_salesperson", &R::jobsBySalesperson, readRecordList<SalespersonReport>),
        field("quotes_by_salesperson", &R::quotesBySalesperson,
            readRecordList<QuoteConversionReport>),
        field("jobs_by_stage", &R::jobsByStage, stageCounts),
        field("jobs_by_stage_jobs", &R::jobsByStageJobs, stageJobs),
        field("pending_activities", &R::pendingActivities,
            readRecordOrDefault<PendingActivitiesReport>),
        field("revenue", &R::revenue, readRecordOrDefault<RevenueReport>),
        field("paid_by_customer", &R::paidByCustomer, readRecordList<PaidCustomerReport>),
        field("currency", &R::currency, readStringOr, QString()),
        field("paid_by_customer_other_currencies", &R::paidOtherCurrencies,
            readRecordList<RevenueOtherCurrency>),
        field("jobs_other_currencies", &R::jobsOtherCurrencies,
            readRecordList<RevenueOtherCurrency>));
    return fields;
}

} // namespace

// The text given to requireObject names the record for that check and is separate from the name in
// the table. This and the functions below must follow the tables, whose return types are deduced.
AnalyticsReportPeriod AnalyticsReportPeriod::fromJson(const Json &json)
{
    jsonio::requireObject(json, "period");
    return recordfields::readFields(json, analyticsReportPeriodFields());
}

AnalyticsJobLine AnalyticsJobLine::fromJson(const Json &json)
{
    jsonio::requireObject(json, "job");
    return recordfields::readFields(json, analyticsJobLineFields());
}

SalespersonReport SalespersonReport::fromJson(const Json &json)
{
    jsonio::requireObject(json, "salesperson");
    return recordfields::readFields(json, salespersonReportFields());
}

QuoteConversionReport QuoteConversionReport::fromJson(const Json &json)
{
    jsonio::requireObject(json, "conversion");
    return recordfields::readFields(json, quoteConversionReportFields());
}

ActivityTypeBreakdown ActivityTypeBreakdown::fromJson(const Json &json)
{
    jsonio::requireObject(json, "activity type");
    return recordfields::readFields(json, activityTypeBreakdownFields());
}

PendingActivitiesReport PendingActivitiesReport::fromJson(const Json &json)
{
    jsonio::requireObject(json, "pending_activities");
    return recordfields::readFields(json, pendingActivitiesReportFields());
}

RevenueStatusBreakdown RevenueStatusBreakdown::fromJson(const Json &json)
{
    jsonio::requireObject(json, "revenue status");
    return recordfields::readFields(json, revenueStatusBreakdownFields());
}

RevenueMonth RevenueMonth::fromJson(const Json &json)
{
    jsonio::requireObject(json, "revenue month");
    return recordfields::readFields(json, revenueMonthFields());
}

RevenueOtherCurrency RevenueOtherCurrency::fromJson(const Json &json)
{
    jsonio::requireObject(json, "other currency");
    return recordfields::readFields(json, revenueOtherCurrencyFields());
}

RevenueReport RevenueReport::fromJson(const Json &json)
{
    jsonio::requireObject(json, "revenue");
    return recordfields::readFields(json, revenueReportFields());
}

PaidCustomerInvoice PaidCustomerInvoice::fromJson(const Json &json)
{
    jsonio::requireObject(json, "invoice");
    return recordfields::readFields(json, paidCustomerInvoiceFields());
}

PaidCustomerReport PaidCustomerReport::fromJson(const Json &json)
{
    jsonio::requireObject(json, "customer");
    return recordfields::readFields(json, paidCustomerReportFields());
}

// The entry point for a whole reply: the nested records are read while this table runs, so a
// failure thrown in any of them leaves no partly filled result.
AnalyticsReports AnalyticsReports::fromJson(const Json &json)
{
    jsonio::requireObject(json, "reports");
    return recordfields::readFields(json, analyticsReportsFields());
}
