/*
 * Turns the dashboard's JSON figures into records and back, and gives each record its text and
 * hash. One field table per record type pairs each JSON key with a member and a reader, and
 * fromJson, toJson, toText and qHash all work from that table. DashboardSummary is the root: its
 * table names the invoice, payment and quote records, which in turn hold lists of CurrencyTotal. A
 * member added to a struct needs an entry in its table too: the defaulted operator== would compare
 * it at once, but nothing here would read, write, print or hash it.
 */
#include "data/models/reports/dashboard_summary.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// The return type is deduced from the body, so this function has to stand above the methods that
// call it. The same holds for the other tables below.
const auto &currencyTotalFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CurrencyTotal;
    // Static, so that the table is built once, on the first call, and the returned reference stays
    // valid after the function ends.
    static const auto fields
        = describe("CurrencyTotal", field("currency", &R::currency, readStringOr, QString()),
            field("count", &R::count, readIntOr, 0), field("total", &R::total, readDoubleOr, 0));
    return fields;
}

const auto &invoiceStatsDataFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = InvoiceStatsData;
    // overdue_total is taken as sent: nothing here adds up totals or checks the two against each
    // other.
    static const auto fields
        = describe("InvoiceStatsData", field("overdue_count", &R::overdueCount, readIntOr, 0),
            field("overdue_total", &R::overdueTotal, readDoubleOr, 0),
            field("currency", &R::currency, readStringOr, QString()),
            field("totals", &R::totals, readRecordList<CurrencyTotal>));
    return fields;
}

// Unlike the invoice and quote records, this one has no count of its own; payments are counted
// only in the rows of totals.
const auto &paymentStatsDataFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PaymentStatsData;
    static const auto fields = describe("PaymentStatsData",
        field("total_completed", &R::totalCompleted, readDoubleOr, 0),
        field("currency", &R::currency, readStringOr, QString()),
        field("totals", &R::totals, readRecordList<CurrencyTotal>));
    return fields;
}

const auto &openQuotesDataFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = OpenQuotesData;
    // The keys count, total and currency also occur in each row of totals, but those rows go
    // through CurrencyTotal's table. With count 3 and a single row of count 2, the record's count
    // is 3 and the row keeps its 2.
    static const auto fields = describe("OpenQuotesData", field("count", &R::count, readIntOr, 0),
        field("total", &R::total, readDoubleOr, 0),
        field("currency", &R::currency, readStringOr, QString()),
        field("totals", &R::totals, readRecordList<CurrencyTotal>));
    return fields;
}

const auto &dashboardSummaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = DashboardSummary;
    // The sections use readRecordOrDefault, so one that is left out becomes a record of zeros and
    // the rest of the summary still loads.
    static const auto fields = describe("DashboardSummary",
        field("invoice_stats", &R::invoiceStats, readRecordOrDefault<InvoiceStatsData>),
        field("payment_stats", &R::paymentStats, readRecordOrDefault<PaymentStatsData>),
        field("open_quotes", &R::openQuotes, readRecordOrDefault<OpenQuotesData>),
        field("active_projects_count", &R::activeProjectsCount, readIntOr, 0),
        field("today_tasks_count", &R::todayTasksCount, readIntOr, 0),
        field("pending_warnings_count", &R::pendingWarningsCount, readIntOr, 0),
        field("is_getting_started", &R::isGettingStarted, readBoolOr, false));
    return fields;
}

} // namespace

CurrencyTotal CurrencyTotal::fromJson(const Json &json)
{
    jsonio::requireObject(json, "currency total");
    return recordfields::readFields(json, currencyTotalFields());
}

Json CurrencyTotal::toJson() const
{
    return recordfields::writeFields(*this, currencyTotalFields());
}

QString CurrencyTotal::toText() const
{
    return recordfields::textFields(*this, currencyTotalFields());
}

std::size_t qHash(const CurrencyTotal &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, currencyTotalFields());
}

// The object check comes before any key is looked up. Its label is the key this record has in the
// summary, so a failure points at the section; the payment and quote records do the same.
InvoiceStatsData InvoiceStatsData::fromJson(const Json &json)
{
    jsonio::requireObject(json, "invoice_stats");
    return recordfields::readFields(json, invoiceStatsDataFields());
}

Json InvoiceStatsData::toJson() const
{
    return recordfields::writeFields(*this, invoiceStatsDataFields());
}

QString InvoiceStatsData::toText() const
{
    return recordfields::textFields(*this, invoiceStatsDataFields());
}

std::size_t qHash(const InvoiceStatsData &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, invoiceStatsDataFields());
}

PaymentStatsData PaymentStatsData::fromJson(const Json &json)
{
    jsonio::requireObject(json, "payment_stats");
    return recordfields::readFields(json, paymentStatsDataFields());
}

Json PaymentStatsData::toJson() const
{
    return recordfields::writeFields(*this, paymentStatsDataFields());
}

QString PaymentStatsData::toText() const
{
    return recordfields::textFields(*this, paymentStatsDataFields());
}

std::size_t qHash(const PaymentStatsData &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, paymentStatsDataFields());
}

OpenQuotesData OpenQuotesData::fromJson(const Json &json)
{
    jsonio::requireObject(json, "open_quotes");
    return recordfields::readFields(json, openQuotesDataFields());
}

Json OpenQuotesData::toJson() const
{
    return recordfields::writeFields(*this, openQuotesDataFields());
}

QString OpenQuotesData::toText() const
{
    return recordfields::textFields(*this, openQuotesDataFields());
}

std::size_t qHash(const OpenQuotesData &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, openQuotesDataFields());
}

DashboardSummary DashboardSummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "summary");
    return recordfields::readFields(json, dashboardSummaryFields());
}

Json DashboardSummary::toJson() const
{
    return recordfields::writeFields(*this, dashboardSummaryFields());
}

QString DashboardSummary::toText() const
{
    return recordfields::textFields(*this, dashboardSummaryFields());
}

// Works from the same table as toJson, and takes in the nested records as members of this one.
std::size_t qHash(const DashboardSummary &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, dashboardSummaryFields());
}
