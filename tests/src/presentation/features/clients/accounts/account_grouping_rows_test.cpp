/*
 * Checks a row that proposes to group clients into an account: which request it yields after the
 * user's changes, and which search texts find it. Both table tests start from the same sample row,
 * built anew for each case.
 */
#include "data/models/clients/client_requests.h"
#include "presentation/features/clients/accounts/account_grouping_rows.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace accountgroupingrowstest {

// The row starts with the name and type of the proposal and with both clients ticked, which the
// cases below rely on. It also names an existing account, so a request can either link to a9 or
// create a new account.
GroupingRow oakRow()
{
    AccountGroupingSuggestion proposal;
    proposal.domain = u"oakbuild.com"_s;
    proposal.suggestedName = u"Oak Build"_s;
    proposal.suggestedType = u"builder"_s;
    proposal.existingAccountId = u"a9"_s;
    proposal.existingAccountName = u"Oak Builders Ltd"_s;
    proposal.clientCount = 2;
    // The second client has no email, so the search also meets an empty text.
    proposal.clients = { { u"c1"_s, u"Ana"_s, u"ana@oakbuild.com"_s }, { u"c2"_s, u"Rui"_s, {} } };
    return GroupingRow(proposal);
}

// `linkExisting` chooses between linking the existing account and creating one; an `expected` of
// nullopt means that the row must send nothing.
struct RequestCase {
    const char *name;
    testsupport::CaseCall<void(GroupingRow &)> change;
    bool linkExisting;
    std::optional<ClientGrouping> expected;
};

class GroupingRequests : public testing::TestWithParam<RequestCase> { };

TEST_P(GroupingRequests, SendOnlyWhatTheRowAllows)
{
    GroupingRow row = oakRow();
    GetParam().change(row);
    EXPECT_EQ(row.request(GetParam().linkExisting), GetParam().expected);
}

// A new account needs a name that is not blank, whereas linking sends the account id and the
// clients without name or type, so an emptied name does not stop it. A busy row or one without
// ticked clients yields no request.
INSTANTIATE_TEST_SUITE_P(Rows, GroupingRequests,
    testing::Values(
        RequestCase { "newAccountTrimsItsName", [](GroupingRow &row) { row.name = u" Oak "_s; },
            false,
            ClientGrouping {
                .clientIds = { u"c1"_s, u"c2"_s }, .name = u"Oak"_s, .type = u"builder"_s } },
        RequestCase { "emptyNameSendsNothing", [](GroupingRow &row) { row.name = u"  "_s; }, false,
            std::nullopt },
        RequestCase { "emptyNameStillLinksTheExistingAccount",
            [](GroupingRow &row) { row.name.clear(); }, true,
            ClientGrouping { .accountId = u"a9"_s, .clientIds = { u"c1"_s, u"c2"_s } } },
        RequestCase { "noClientSendsNothing", [](GroupingRow &row) { row.selected.clear(); }, true,
            std::nullopt },
        RequestCase { "aBusyRowIsNotSentTwice", [](GroupingRow &row) { row.busy = true; }, false,
            std::nullopt },
        RequestCase { "onlyTheTickedClients",
            [](GroupingRow &row) { row.selected.remove(u"c1"_s); }, false,
            ClientGrouping {
                .clientIds = { u"c2"_s }, .name = u"Oak Build"_s, .type = u"builder"_s } },
        RequestCase { "aTypeOfTheCompanysOwnIsSentUnchanged",
            [](GroupingRow &row) { row.type = u"reseller"_s; }, false,
            ClientGrouping { .clientIds = { u"c1"_s, u"c2"_s },
                .name = u"Oak Build"_s,
                .type = u"reseller"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

struct SearchCase {
    const char *name;
    QString search;
    bool matches;
};

class GroupingSearch : public testing::TestWithParam<SearchCase> { };

TEST_P(GroupingSearch, LooksAtEveryTextOfTheRow)
{
    EXPECT_EQ(oakRow().matches(GetParam().search), GetParam().matches);
}

// A blank search matches, and spaces around a text are ignored, so " rui " finds Rui. Case does
// not matter either: "ltd" is found in "Oak Builders Ltd", a text that belongs to the existing
// account alone.
INSTANTIATE_TEST_SUITE_P(Texts, GroupingSearch,
    testing::Values(SearchCase { "empty", u"  "_s, true },
        SearchCase { "domain", u"OAKBUILD.COM"_s, true },
        SearchCase { "existingAccount", u"ltd"_s, true },
        SearchCase { "clientEmail", u"ana@"_s, true },
        SearchCase { "clientName", u" rui "_s, true },
        SearchCase { "nothing", u"walnut"_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace accountgroupingrowstest
