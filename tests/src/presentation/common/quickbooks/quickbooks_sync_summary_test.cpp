/*
 * Feeds JSON results of a sync run to quickBooksSyncSections and compares the titled groups of
 * text lines that come back, then asks quickBooksSyncFailed for a verdict on those same groups.
 * The main table pins the rules in English; a separate test repeats the essentials in Brazilian
 * Portuguese. A last table pins how a duration is turned into text. The inputs are literals and
 * the tests share no state, so a case can be added or moved freely.
 */
#include "presentation/common/quickbooks/dialogs/quickbooks_sync_summary.h"

#include "l10n/app_localizations.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace quickbookssyncsummarytest {

using Json = nlohmann::ordered_json;
using Line = QuickBooksSyncLine;
using Section = QuickBooksSyncSection;

// `result` is raw JSON and `sections` is compared whole, so the order of sections and lines, the
// titles and the error mark of each line all have to match.
struct SummaryCase {
    const char *name;
    const char *result;
    QList<Section> sections;
    bool failed;
};

class SyncSummary : public testing::TestWithParam<SummaryCase> { };

TEST_P(SyncSummary, TellsWhatTheRunDidSectionBySection)
{
    const SummaryCase &each = GetParam();
    const AppLocalizations l10n { QLocale(QLocale::English) };
    // The parsed type keeps keys in the order written, which lets the cases prove that the order
    // of the lines does not come from the JSON: "counts_in_order" writes `failed` first and still
    // expects it last.
    const QList<Section> sections = quickBooksSyncSections(Json::parse(each.result), l10n);
    EXPECT_EQ(sections, each.sections);
    // The verdict is drawn from the sections and not from the JSON, so a failure has to leave a
    // line marked true to be noticed. In the table `failed` is true exactly where such a line is
    // expected.
    EXPECT_EQ(quickBooksSyncFailed(sections), each.failed);
}

// A flat result gives one section without a title. `skipped` and `no_local_invoice` share a line,
// so 2 and 3 read "5 skipped". `imported` gets its line when created, updated and synced are zero
// or absent, and one created record hides it. In `errors` a text or an object's `message` becomes
// a line, while the bare 7 is dropped. Customers come before payments even when the JSON has them
// the other way round.
INSTANTIATE_TEST_SUITE_P(Results, SyncSummary,
    testing::Values(SummaryCase { "empty", "{}", {}, false },
        SummaryCase { "only_zero_counts", R"({"created":0,"failed":0,"errors":[]})", {}, false },
        SummaryCase { "counts_in_order",
            R"({"failed":1,"skipped":2,"no_local_invoice":3,"synced":4,"updated":5,"created":6})",
            { { {},
                { Line { u"6 created"_s }, Line { u"5 updated"_s }, Line { u"4 synced"_s },
                    Line { u"5 skipped"_s }, Line { u"1 failed"_s, true } } } },
            true },
        SummaryCase { "imported_when_nothing_else",
            R"({"created":0,"updated":0,"synced":0,"imported":4})",
            { { {}, { Line { u"4 imported"_s } } } }, false },
        SummaryCase { "imported_hidden_by_created", R"({"created":1,"imported":4})",
            { { {}, { Line { u"1 created"_s } } } }, false },
        // A count that comes as a real or as digits is still that count; a fraction spelled in
        // text is none.
        SummaryCase { "counts_as_reals_and_digits",
            R"({"created":3.0,"updated":"2","skipped":"1.5","failed":2.0})",
            { { {},
                { Line { u"3 created"_s }, Line { u"2 updated"_s },
                    Line { u"2 failed"_s, true } } } },
            true },
        SummaryCase { "messages_listed",
            R"({"synced":2,"error":"Token expired","errors":["Duplicate name",{"message":"Closed period"},7]})",
            { { {},
                { Line { u"2 synced"_s }, Line { u"Token expired"_s, true },
                    Line { u"Duplicate name"_s, true }, Line { u"Closed period"_s, true } } } },
            true },
        // Another kind's failures count too, though nothing totals them at the top; what it did
        // well is told by the run's totals and not repeated.
        SummaryCase { "customers_then_payments_then_other_failures",
            R"({"payments":{"imported":2},"customers":{"created":1,"failed":1,"errors":[{"message":"Ana Souza: duplicate"}]},"orders":{"created":4,"failed":9},"sync_state":{"failed":2}})",
            { { u"Customers"_s,
                  { Line { u"1 created"_s }, Line { u"1 failed"_s, true },
                      Line { u"Ana Souza: duplicate"_s, true } } },
                { u"Payments"_s, { Line { u"2 imported"_s } } },
                { u"Orders"_s, { Line { u"9 failed"_s, true } } },
                { u"Other records"_s, { Line { u"2 failed"_s, true } } } },
            true },
        SummaryCase { "other_kinds_that_did_not_fail_add_nothing",
            R"({"customers":{"created":1},"invoices":{"created":3}})",
            { { u"Customers"_s, { Line { u"1 created"_s } } } }, false },
        // Totals beside the sections repeat them; the run's own failure does not.
        SummaryCase { "top_level_failure_beside_sections",
            R"({"created":7,"failed":"1","error":"QuickBooks is unreachable","customers":{"updated":3}})",
            { { {},
                  { Line { u"1 failed"_s, true }, Line { u"QuickBooks is unreachable"_s, true } } },
                { u"Customers"_s, { Line { u"3 updated"_s } } } },
            true },
        SummaryCase { "sections_not_objects", R"({"customers":"done","payments":null,"synced":2})",
            { { {}, { Line { u"2 synced"_s } } } }, false }),
    [](const auto &info) { return std::string(info.param.name); });

// The table above registers as Results/SyncSummary, so this plain TEST can use the bare suite name
// without clashing with the fixture class.
TEST(SyncSummary, SpeaksTheUsersLanguage)
{
    const AppLocalizations l10n { QLocale(QLocale::Portuguese, QLocale::Brazil) };
    const QList<Section> sections
        = quickBooksSyncSections(Json::parse(R"({"customers":{"created":1,"failed":2}})"), l10n);
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections[0].title, u"Clientes"_s);
    // The parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(sections[0].lines,
        (QList<Line> { Line { u"1 criado"_s }, Line { u"2 com falha"_s, true } }));
    // A kind of no word of its own is other records, in the user's words too.
    const QList<Section> other = quickBooksSyncSections(
        Json::parse(R"({"customers":{"created":1},"sync_state":{"failed":1}})"), l10n);
    // The created customer and the failed `sync_state` each give a section, the failure after the
    // customers.
    ASSERT_EQ(other.size(), 2);
    EXPECT_EQ(other[1].title, u"Outros registros"_s);
}

struct ElapsedCase {
    std::chrono::milliseconds elapsed;
    const char *text;
};

class ElapsedText : public testing::TestWithParam<ElapsedCase> { };

TEST_P(ElapsedText, CountsWholeSecondsThenMinutes)
{
    EXPECT_EQ(quickBooksElapsedText(GetParam().elapsed), QString::fromUtf8(GetParam().text));
}

// Fractions of a second are cut and not rounded, so 59'999 ms is still 59s. 65'400 ms is 65 whole
// seconds, or 1m 5s. Minutes do not roll over into hours: 3'725 s is 62 * 60 + 5. A negative
// duration reads as zero.
INSTANTIATE_TEST_SUITE_P(Durations, ElapsedText,
    testing::Values(ElapsedCase { 0ms, "0s" }, ElapsedCase { 59'999ms, "59s" },
        ElapsedCase { 60'000ms, "1m 0s" }, ElapsedCase { 65'400ms, "1m 5s" },
        ElapsedCase { 3'725'000ms, "62m 5s" }, ElapsedCase { -5'000ms, "0s" }));

} // namespace quickbookssyncsummarytest
