/*
 * Shows the sheet with three members, reads back the rows it built, then clicks one and checks the
 * user id the sheet emits. The member without an account must get no row, and the row of the user
 * passed as chosen must carry the check mark.
 */
#include "presentation/features/scheduling/widgets/route_user_filter_sheet.h"

#include "l10n/app_localizations.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace routeuserfiltersheettest {

using namespace Qt::StringLiterals;

// Without an account the name is dropped, since it is stored on the user record, which then stays
// empty.
TeamMember member(const char *userId, const char *name, bool withAccount = true)
{
    TeamMember person;
    person.userId = QString::fromLatin1(userId);
    if (withAccount) {
        person.user = TeamMemberUser();
        person.user->id = person.userId;
        person.user->name = QString::fromLatin1(name);
    }
    return person;
}

TEST(RouteUserFilterSheet, MembersWithAnAccountAsPictureRowsTheChosenOneChecked)
{
    const auto members = state::AsyncValue<QList<TeamMember>>::data(
        { member("7", "Ann Lee"), member("8", "No Account", false), member("9", "Bo Ray") });
    RouteUserFilterSheet sheet(members, 9, AppLocalizations(u"en"_s));
    sheet.show();
    // The spy records only what is emitted after it is attached, so it has to exist before the
    // click.
    QSignalSpy chosen(&sheet, &RouteUserFilterSheet::userChosen);

    QStringList names;
    QStringList checked;
    QList<QWidget *> rows;
    for (QWidget *row : sheet.findChildren<QWidget *>(u"routeUserFilterRow"_s)) {
        auto *name = row->findChild<QLabel *>(u"memberChoiceName"_s);
        // A row with this object name but no member name stands for no member and is left out of
        // the lists.
        if (!name)
            continue;
        rows.append(row);
        names.append(name->text());
        if (row->findChild<QWidget *>(u"memberChoiceCheck"_s))
            checked.append(name->text());
    }
    EXPECT_EQ(names, (QStringList { u"Ann Lee"_s, u"Bo Ray"_s }));
    EXPECT_EQ(checked, QStringList { u"Bo Ray"_s });

    ASSERT_EQ(rows.size(), 2);
    QTest::mouseClick(rows.first(), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 1);
    // The member's id is the text "7", but the signal carries it as an optional number.
    EXPECT_EQ(chosen.first().first().value<std::optional<qint64>>(), std::optional<qint64>(7));
}

} // namespace routeuserfiltersheettest
