/*
 * Checks how a JSON list of invitations becomes rows of inviter, company name and optional token,
 * in the order of the input.
 */
#include "presentation/features/company/providers/pending_invitation_rows.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace pendinginvitationrowstest {

TEST(PendingInvitationRows, NameTheCompanyByTradeNameThenName)
{
    const auto invitations = nlohmann::ordered_json::parse(R"([
        {"company": {"name": "Oak LLC", "trade_name": "Oak Cabinets"},
         "inviter": {"name": "Ann"}, "token": "t1"},
        {"company": {"name": "Pine LLC", "trade_name": ""}, "inviter": {"name": "Bo"}, "token": "t2"},
        {"company": {}, "token": ""},
        "not an invitation",
        {"company": "odd", "inviter": 7}
    ])");
    // Five entries must give four rows: of the last three, two leave a row with default fields and
    // one leaves none, so malformed entries do not make the conversion throw.
    const QList<PendingInvitationRow> expected = {
        { u"Ann"_s, u"Oak Cabinets"_s, u"t1"_s },
        { u"Bo"_s, u"Pine LLC"_s, u"t2"_s },
        { {}, {}, std::nullopt },
        { {}, {}, std::nullopt },
    };
    EXPECT_EQ(pendingInvitationRows(invitations), expected);
}

} // namespace pendinginvitationrowstest
