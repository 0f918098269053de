/*
 * Checks how a reply to a QuickBooks sync is turned into one outcome per top-level key, and how
 * those outcomes become a failure flag, a line of counts and a label for each kind. The replies
 * come in uneven shapes, with counts as text, alternative key names or plain values in place of
 * objects, and reading them must neither fail nor hide an error.
 */
#include "presentation/common/quickbooks/qb_sync_result_dialog.h"

#include "l10n/app_localizations.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qbsyncresultdialogtest {

using Json = nlohmann::ordered_json;

struct OutcomeCase {
    const char *name;
    const char *reply;
    int synced;
    int failed;
    int skipped;
    QStringList errors;
    // Kept apart from the failed count, because an error message or a "failed" value makes the run
    // a failure even when that count is 0.
    bool failures;
    const char *counts;
};

class SyncOutcomes : public testing::TestWithParam<OutcomeCase> { };

TEST_P(SyncOutcomes, ReadTheCountsAndMessagesOfEachKind)
{
    const OutcomeCase &each = GetParam();
    const QList<QbSyncOutcome> outcomes = qbSyncOutcomes(Json::parse(each.reply));
    // Stops the test on a wrong size, since the checks below index the first outcome.
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].kind, u"invoices"_s);
    EXPECT_EQ(outcomes[0].synced, each.synced);
    EXPECT_EQ(outcomes[0].failed, each.failed);
    EXPECT_EQ(outcomes[0].skipped, each.skipped);
    EXPECT_EQ(outcomes[0].errors, each.errors);
    EXPECT_EQ(qbSyncHasFailures(outcomes), each.failures);
    const AppLocalizations l10n { QLocale(QLocale::English) };
    EXPECT_EQ(qbSyncCountsText(outcomes[0], l10n), QString::fromUtf8(each.counts));
}

// Zero failed and skipped counts are left out of the text, while the synced count stays even at 0.
// Error entries may be text or objects with a message; the 7 in the list is neither and is
// dropped. An "error" on the entry comes before its "errors" list, and a count of "x" reads as 0.
INSTANTIATE_TEST_SUITE_P(Replies, SyncOutcomes,
    testing::Values(
        OutcomeCase { "all_synced", R"({"invoices":{"synced":3,"failed":0,"skipped":0}})", 3, 0, 0,
            {}, false, "3 synced" },
        OutcomeCase { "failed_and_skipped",
            R"({"invoices":{"synced":1,"failed":2,"skipped":1,"errors":["No customer",{"message":"Closed period"},7]}})",
            1, 2, 1, { u"No customer"_s, u"Closed period"_s }, true,
            "1 synced · 2 failed · 1 skipped" },
        // A message without a failed count still warns.
        OutcomeCase { "error_alone", R"({"invoices":{"errors":["Token expired"]}})", 0, 0, 0,
            { u"Token expired"_s }, true, "0 synced" },
        // A count is whole however it comes; a run that failed in part was read as clean.
        OutcomeCase { "counts_as_reals_and_digits",
            R"({"invoices":{"synced":"4","failed":3.0,"skipped":"x"}})", 4, 3, 0, {}, true,
            "4 synced · 3 failed" },
        OutcomeCase { "ok_and_fail", R"({"invoices":{"ok":2,"fail":"1","skipped":1}})", 2, 1, 1, {},
            true, "2 synced · 1 failed · 1 skipped" },
        OutcomeCase { "error_of_the_entry",
            R"({"invoices":{"synced":1,"error":"Closed period","errors":["No customer"]}})", 1, 0,
            0, { u"Closed period"_s, u"No customer"_s }, true, "1 synced" },
        OutcomeCase { "not_an_object", R"({"invoices":true})", 0, 0, 0, {}, false, "0 synced" },
        OutcomeCase { "failed_value", R"({"invoices":"failed"})", 0, 0, 0, {}, true, "0 synced" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SyncOutcomes, KeepTheOrderOfTheReplyAndNameKnownKinds)
{
    // The keys are not in alphabetical order, and ordered_json keeps them as written, where plain
    // nlohmann::json would sort them.
    const QList<QbSyncOutcome> outcomes
        = qbSyncOutcomes(Json::parse(R"({"payments":{},"quotes":{},"vendor_bills":{}})"));
    ASSERT_EQ(outcomes.size(), 3);
    const AppLocalizations l10n { QLocale(QLocale::English) };
    EXPECT_EQ(qbSyncKindLabel(outcomes[0].kind, l10n), u"Payments"_s);
    EXPECT_EQ(qbSyncKindLabel(outcomes[1].kind, l10n), u"Quotes"_s);
    // A kind without a label of its own is shown by its raw key.
    EXPECT_EQ(qbSyncKindLabel(outcomes[2].kind, l10n), u"vendor_bills"_s);
    EXPECT_TRUE(qbSyncOutcomes(Json::array()).isEmpty());
}

// The run's own failure beside the kinds it sent warns too, as text or with its message.
TEST(SyncOutcomes, ATopLevelErrorBesideTheKindsIsAFailure)
{
    for (const char *error : { R"("QuickBooks is unreachable")",
             R"({"message":"QuickBooks is unreachable","code":502})" }) {
        SCOPED_TRACE(error);
        // The error is spliced in as raw JSON between two kinds, so it becomes outcome 1 and
        // pushes the orders to 2.
        const QList<QbSyncOutcome> outcomes = qbSyncOutcomes(Json::parse(
            std::string(R"({"quotes":{"synced":2},"error":)") + error + R"(,"orders":"skipped"})"));
        ASSERT_EQ(outcomes.size(), 3);
        EXPECT_EQ(outcomes[1].value, u"QuickBooks is unreachable"_s);
        EXPECT_EQ(outcomes[2].value, u"skipped"_s);
        // Without the error entry the rest raises no alarm, so the failure found below comes from
        // that entry alone.
        EXPECT_FALSE(qbSyncHasFailures({ outcomes[0], outcomes[2] }));
        EXPECT_TRUE(qbSyncHasFailures(outcomes));
    }
}

} // namespace qbsyncresultdialogtest
