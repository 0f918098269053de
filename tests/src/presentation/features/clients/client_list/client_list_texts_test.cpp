/*
 * Checks the pure text functions behind the clients list: where a search matches, the summary
 * lines of a client, the words for a lead source, the dealer chip and the message after a bulk
 * delete. No widget or backend is involved; each test passes plain values in and compares what
 * comes back. Texts are built with the English localisation, so the literals depend on its
 * wording.
 */
#include "presentation/features/clients/client_list/client_list_texts.h"

#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "presentation/common/widgets/tables/bulk_delete.h"
#include "presentation/features/clients/client_list/client_bulk_delete.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientlisttextstest {

// One search in one text, with the place expected or nullopt for no match.
struct MatchCase {
    const char *name;
    QString text;
    QString search;
    // A run is a start and a length: " oak" in "Blue Oak" gives { 4, 4 }, as the blank at index 4
    // belongs to the match.
    std::optional<TextRun> match;
};

class SearchMatch : public testing::TestWithParam<MatchCase> { };

TEST_P(SearchMatch, FindsTheFirstPlaceAsTyped)
{
    EXPECT_EQ(firstMatch(GetParam().text, GetParam().search), GetParam().match);
}

// Case is ignored, but accents, blanks and word order are not. An empty search finds nothing,
// rather than an empty run at the start.
INSTANTIATE_TEST_SUITE_P(Texts, SearchMatch,
    testing::Values(
        MatchCase { "first_of_two", u"Woodcraft Woodworks"_s, u"wood"_s, TextRun { 0, 4 } },
        MatchCase { "case_aside", u"Blue OAK"_s, u"oak"_s, TextRun { 5, 3 } },
        MatchCase { "leading_blank_kept", u"Blue Oak"_s, u" oak"_s, TextRun { 4, 4 } },
        MatchCase { "leading_blank_at_start_misses", u"Oak"_s, u" oak"_s, std::nullopt },
        MatchCase { "accents_kept", u"Café Oak"_s, u"cafe"_s, std::nullopt },
        MatchCase { "words_in_order_only", u"Oak Blue"_s, u"blue oak"_s, std::nullopt },
        MatchCase { "empty_search", u"Oak"_s, u""_s, std::nullopt },
        // Digits typed without separators do not match the formatted number.
        MatchCase { "formatted_phone", u"(512) 555-0100"_s, u"5125550"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// A client's project counts and quiet days, with the second summary line they should give.
struct SummaryCase {
    const char *name;
    qint64 active;
    qint64 total;
    std::optional<qint64> days;
    QString second;
    // Tells whether the days count as overdue; the cases put the boundary between 30 and 31.
    bool overdue;
};

class SummaryLines : public testing::TestWithParam<SummaryCase> { };

// The total is left out when it equals the active count, so 2 of 2 reads "2 active" and 2 of 5
// reads "2 active · 5 total". Zero counts and zero days add no part.
TEST_P(SummaryLines, CountProjectsAndQuietDays)
{
    Client client;
    client.activeProjectsCount = GetParam().active;
    client.projectsCount = GetParam().total;
    client.daysSinceLastActivity = GetParam().days;
    const ClientSummaryLines lines
        = clientSummaryLines(AppLocalizations(u"en"_s), client, std::nullopt);
    EXPECT_EQ(lines.secondLine(), GetParam().second);
    // Ties the flag to the text: a second line is announced exactly when it has something to show.
    EXPECT_EQ(lines.hasSecondLine(), !GetParam().second.isEmpty());
    EXPECT_EQ(lines.daysOverdue, GetParam().overdue);
}

INSTANTIATE_TEST_SUITE_P(Clients, SummaryLines,
    testing::Values(SummaryCase { "total_alone", 0, 3, std::nullopt, u"3 total"_s, false },
        SummaryCase { "all_active", 2, 2, std::nullopt, u"2 active"_s, false },
        SummaryCase { "both_and_days", 2, 5, 12, u"2 active · 5 total · 12d"_s, false },
        SummaryCase { "thirty_days_neutral", 0, 0, 30, u"30d"_s, false },
        SummaryCase { "thirty_one_days_amber", 0, 0, 31, u"31d"_s, true },
        SummaryCase { "no_projects_forty_five", 0, 0, 45, u"45d"_s, true },
        SummaryCase { "zero_days_none", 1, 1, 0, u"1 active"_s, false },
        SummaryCase { "nothing", 0, 0, std::nullopt, u""_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

// Parts are trimmed before they are judged empty, so the blank e-mail adds neither text nor a
// separator. The phone is formatted on the way.
TEST(SummaryLines, JoinTheTrimmedContactPartsThatAreThere)
{
    Client client;
    client.accountName = u"  Oak Group "_s;
    client.phone = u"5125550100"_s;
    client.email = u" "_s;
    EXPECT_EQ(clientSummaryLines(AppLocalizations(u"en"_s), client, std::nullopt).contact,
        u"Oak Group · (512) 555-0100"_s);
    // A client with no contact details gives an empty line.
    EXPECT_EQ(
        clientSummaryLines(AppLocalizations(u"en"_s), Client {}, std::nullopt).contact, QString());
}

TEST(LeadSources, ReadAsCapitalisedWords)
{
    EXPECT_EQ(prettifiedSource(u"walk_in"_s), u"Walk In"_s);
    EXPECT_EQ(prettifiedSource(u"trade_show"_s), u"Trade Show"_s);
    // Leading, doubled and trailing underscores make no empty words and no extra blanks.
    EXPECT_EQ(prettifiedSource(u"__web__site_"_s), u"Web Site"_s);
    EXPECT_EQ(prettifiedSource(u"referral"_s), u"Referral"_s);
    EXPECT_EQ(prettifiedSource(u""_s), u""_s);
}

// Walks one client through three states, each building on the one before: the defaults, a dealer
// without a dealer type, and a dealer with one.
TEST(DealerChip, NamesTheDealerTypeOrTheClientType)
{
    const AppLocalizations l10n(u"en"_s);
    Client client;
    EXPECT_EQ(dealerChipText(l10n, client), std::nullopt);
    client.type = ClientType::Dealer;
    // The wording used without a dealer type is left open: the two checks only ask that something
    // follows "Dealer · ".
    EXPECT_TRUE(dealerChipText(l10n, client)->startsWith(u"Dealer · "_s));
    EXPECT_NE(dealerChipText(l10n, client), u"Dealer · "_s);
    client.dealerType = DealerType::Designer;
    EXPECT_EQ(dealerChipText(l10n, client), u"Dealer · Designer"_s);
}

// The counts of a finished bulk run with the kind and the text of its message.
struct MessageCase {
    const char *name;
    BulkDeleteResult result;
    BulkDeleteMessageKind kind;
    QString text;
};

class ClientsBulkMessage : public testing::TestWithParam<MessageCase> { };

TEST_P(ClientsBulkMessage, TellsWhatTheRunDid)
{
    const BulkDeleteMessage message
        = clientBulkDeleteMessage(GetParam().result, AppLocalizations(u"en"_s));
    EXPECT_EQ(message.kind, GetParam().kind);
    EXPECT_EQ(message.text, GetParam().text);
}

// The counts choose the kind: no failure is a success, even after a cancelled run; failures beside
// deletions are a warning; failures alone are an error. The mixed text puts the deleted first, so
// ok 2 and fail 1 read "2 ✓  •  1 ✕".
INSTANTIATE_TEST_SUITE_P(Clients, ClientsBulkMessage,
    testing::Values(MessageCase { "allDeleted", { .ok = 3 }, BulkDeleteMessageKind::success,
                        u"3 Client deleted!"_s },
        MessageCase { "cancelledAfterOne", { .cancelled = true, .ok = 1 },
            BulkDeleteMessageKind::success, u"1 Client deleted!"_s },
        MessageCase { "someFailed", { .fail = 1, .ok = 2 }, BulkDeleteMessageKind::warning,
            u"2 ✓  •  1 ✕"_s },
        MessageCase { "allFailed", { .fail = 2 }, BulkDeleteMessageKind::error,
            u"Failed to delete clients"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace clientlisttextstest
