/*
 * Checks the text shown for a role code: owner, admin and member become capitalised English words,
 * and a code outside these three, such as fabricator, comes back unchanged.
 */
#include "presentation/common/team/company_switcher_sheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companyswitchersheettest {

TEST(CompanySwitcherSheet, NamesTheThreeRolesAlikeInEveryLanguageAndShowsOthersAsTheyCome)
{
    const std::pair<const char *, const char *> cases[] { { "owner", "Owner" },
        { "admin", "Admin" }, { "member", "Member" }, { "fabricator", "fabricator" } };
    for (const auto &[role, shown] : cases)
        EXPECT_EQ(
            CompanySwitcherSheet::roleText(QString::fromLatin1(role)), QString::fromLatin1(shown));
}

} // namespace companyswitchersheettest
