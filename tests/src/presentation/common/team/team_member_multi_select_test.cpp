/*
 * Drives the member picker against a team list held in the fixture and records each selection it
 * reports. A test sets `members`, then calls `view()`, which builds the picker in a shown window;
 * afterwards it reads the chips by object name and clicks them. The picker's callback appends to
 * `changes`, and nothing passes those ids back to the picker. The last test checks the search
 * match without a widget.
 */
#include "presentation/common/team/team_member_multi_select.h"

#include "data/models/identity/auth_response.h"
#include "data/models/team/team_member.h"
#include "l10n/localization_scope.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/team/team_members_provider.h"

#include "support/wait.h"

#include "state/container.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace teammembermultiselecttest {

// Without `withUser`, the name and email are ignored and `user` stays unset.
TeamMember teamMember(
    const char *id, const char *name, const char *email, bool active = true, bool withUser = true)
{
    TeamMember m;
    m.userId = QString::fromLatin1(id);
    m.isActive = active;
    if (withUser) {
        TeamMemberUser user;
        user.name = QString::fromUtf8(name);
        user.email = QString::fromLatin1(email);
        m.user = user;
    }
    return m;
}

class TeamMemberMultiSelectTest : public testing::Test {
protected:
    TeamMemberMultiSelectTest()
    {
        AuthCompany company;
        company.id = u"c1"_s;
        container.overrideWithValue(signedInCompanyProvider, std::optional<AuthCompany>(company));
        // The list is copied when the provider runs, so a test that changes `members` has to do so
        // before `view()`.
        container.overrideWith(teamMembersProvider(u"c1"_s),
            [this](state::Ref &) -> QCoro::Task<QList<TeamMember>> { co_return members; });
    }
    TeamMemberMultiSelect *view(const QStringList &selected)
    {
        auto *select = new TeamMemberMultiSelect(
            container, selected, [this](const QStringList &ids) { changes.append(ids); },
            u"Recipients"_s, u"Tap"_s, &window);
        window.show();
        EXPECT_TRUE(testsupport::waitUntil([&] { return select->isVisible(); }));
        QApplication::processEvents();
        return select;
    }
    QStringList shownIds(TeamMemberMultiSelect *select) const
    {
        QStringList ids;
        // `memberChip_` is 11 characters long, so `mid(11)` leaves the user id. `isHidden()` tells
        // of a chip hidden itself, whatever its parents do.
        for (auto *chip : select->findChildren<QAbstractButton *>()) {
            if (chip->objectName().startsWith(u"memberChip_"_s) && !chip->isHidden())
                ids.append(chip->objectName().mid(11));
        }
        return ids;
    }

    state::Container container;
    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
    QList<TeamMember> members { teamMember("u1", "Ana Souza", "ana@x.io"),
        teamMember("u2", "Bruno Lima", "bruno@shop.io"), teamMember("u3", "Carla", "carla@x.io"),
        teamMember("u4", "Davi", "davi@x.io"), teamMember("u5", "Off", "off@x.io", false),
        teamMember("u6", "", "", true, false) };
    QList<QStringList> changes;
};

TEST_F(TeamMemberMultiSelectTest, FourOfferedMembersGetNoSearch)
{
    auto *four = view({});
    EXPECT_FALSE(four->findChild<QWidget *>(u"memberSearch"_s))
        << "inactive members and members without a user do not count";
    EXPECT_EQ(shownIds(four), (QStringList { u"u1"_s, u"u2"_s, u"u3"_s, u"u4"_s }));
}

TEST_F(TeamMemberMultiSelectTest, FiveOfferedMembersGetTheSearch)
{
    // Eva is the fifth offered member beside u1 to u4, which brings the search in.
    members.append(teamMember("u7", "Eva", "eva@x.io"));
    auto *five = view({});
    EXPECT_TRUE(five->findChild<QWidget *>(u"memberSearch"_s));
}

TEST_F(TeamMemberMultiSelectTest, TogglesKeepUnknownIdsAndRemoveOneCopy)
{
    auto *select = view({ u"ghost"_s, u"u1"_s, u"u1"_s });
    auto *ana = select->findChild<QAbstractButton *>(u"memberChip_u1"_s);
    ASSERT_TRUE(ana);
    EXPECT_TRUE(ana->isChecked());
    ana->click();
    ASSERT_EQ(changes.size(), 1);
    // One click takes away one of the two u1 entries and leaves ghost, which has no chip, in its
    // place.
    EXPECT_EQ(changes.last(), (QStringList { u"ghost"_s, u"u1"_s }));
    select->findChild<QAbstractButton *>(u"memberChip_u2"_s)->click();
    // The picker still holds the selection it was built with, so u2 is added to ghost, u1, u1 and
    // not to the shorter list just reported.
    EXPECT_EQ(changes.last(), (QStringList { u"ghost"_s, u"u1"_s, u"u1"_s, u"u2"_s }));
}

TEST(TeamMemberMultiSelectMatch, NameOrEmailIgnoringCaseAndSpaces)
{
    const TeamMember bruno = teamMember("u2", "Bruno Lima", "bruno@shop.io");
    EXPECT_TRUE(TeamMemberMultiSelect::matches(bruno, u"  LIMA "_s));
    EXPECT_TRUE(TeamMemberMultiSelect::matches(bruno, u"shop.io"_s));
    // A query of blanks trims to nothing and so matches any member.
    EXPECT_TRUE(TeamMemberMultiSelect::matches(bruno, u"   "_s));
    EXPECT_FALSE(TeamMemberMultiSelect::matches(bruno, u"ana"_s));
}

} // namespace teammembermultiselecttest
