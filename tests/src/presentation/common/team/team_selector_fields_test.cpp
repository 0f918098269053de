/*
 * Checks two form fields: one that loads a company's team and offers its members in a dropdown,
 * and one that switches a bill between account and client. The team tests queue replies for the
 * team path first, then place the field, wait for the dropdown, error or hiding that follows, and
 * read what `changes` collected. The bill-to tests need no server, since that field gets its whole
 * content through its arguments.
 */
#include "../widgets/fields/selector_field_fixture.h"

#include "presentation/common/clients/bill_to_selector_field.h"
#include "presentation/common/team/team_member_selector_field.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"

#include "ui/buttons/segmented_button.h"

using namespace Qt::StringLiterals;

namespace teamselectorfieldstest {

using selectorfieldtest::Json;

// `id` and `user_id` get the same value here, and every member has the same email.
Json memberJson(const char *userId, const char *name, const char *role, bool active = true)
{
    return Json { { "id", userId }, { "user_id", userId }, { "company_id", "5" }, { "role", role },
        { "is_active", active },
        { "user", Json { { "id", userId }, { "name", name }, { "email", "x@shop.com" } } } };
}

// Two active members and an inactive one, so a field that reads this team offers Olga and Sara but
// not Ivo.
const Json kTeam = Json::array({ memberJson("1", "Olga Owner", "owner"),
    memberJson("2", "Sara Sales", "sales"), memberJson("3", "Ivo Away", "fabricator", false) });

class TeamMemberSelectorTest : public selectorfieldtest::SelectorFieldTest {
protected:
    // Overwrites `companyId` and `onChanged` in the given arguments. Company 5 has to match the
    // path the tests reply to, or the field would ask for a team that has no reply.
    TeamMemberSelectorField *makeField(TeamMemberSelectorField::Args args)
    {
        args.companyId = u"5"_s;
        args.onChanged = [this](const std::optional<QString> &id) { changes.append(id); };
        return place(new TeamMemberSelectorField(container, AppLocalizations(u"en"_s), args));
    }
    QList<std::optional<QString>> changes;
};

// Joins an entry's text and subtitle as "Olga Owner / owner"; an entry without a subtitle gives
// its text alone.
QStringList entryTexts(const AppDropdownField *dropdown)
{
    QStringList texts;
    for (const DropdownItem &item : dropdown->items())
        texts.append(item.subtitle.isEmpty() ? item.text : item.text + u" / "_s + item.subtitle);
    return texts;
}

TEST_F(TeamMemberSelectorTest, ListsActiveMembersAndReportsThePickedUserId)
{
    reply("GET", u"/companies/5/team"_s, kTeam);
    TeamMemberSelectorField *field
        = makeField({ .selectedUserId = u"1"_s, .allowUnassigned = true, .showRole = true });
    // The dropdown exists only once the team has loaded, so the pointer is checked before its
    // visibility.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return field->dropdown() != nullptr && field->dropdown()->isVisible(); }));
    AppDropdownField *dropdown = field->dropdown();
    EXPECT_EQ(entryTexts(dropdown),
        QStringList({ u"Unassigned"_s, u"Olga Owner / owner"_s, u"Sara Sales / sales"_s }));
    // The closed field shows the name without the role, unlike the entry in the list.
    EXPECT_EQ(dropdown->displayText(), u"Olga Owner"_s);

    QTest::mouseClick(dropdown, Qt::LeftButton, {}, QPoint(80, 28));
    ASSERT_NE(dropdown->overlay(), nullptr);
    QListWidget *list = dropdown->overlay()->list();
    // Row 0 is Unassigned and row 1 Olga, so row 2 is Sara, user 2.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QTest::mouseClick(dropdown, Qt::LeftButton, {}, QPoint(80, 28));
    // The list is fetched again after the second opening instead of reusing the pointer from the
    // first.
    list = dropdown->overlay()->list();
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // Unassigned is reported as `std::nullopt`, not as an empty id.
    EXPECT_EQ(changes, (QList<std::optional<QString>> { u"2"_s, std::nullopt }));
}

TEST_F(TeamMemberSelectorTest, AnUnlistedChoiceShowsNoEntry)
{
    reply("GET", u"/companies/5/team"_s, kTeam);
    // User 3 is on the team but inactive, so the chosen id has no entry: the field still loads,
    // with no text and no selected item.
    TeamMemberSelectorField *field = makeField({ .selectedUserId = u"3"_s });
    ASSERT_TRUE(testsupport::waitUntil([&] { return field->dropdown() != nullptr; }));
    EXPECT_EQ(field->dropdown()->displayText(), QString());
    EXPECT_FALSE(field->dropdown()->selectedItem());
}

TEST_F(TeamMemberSelectorTest, OnlyTheExcludedMemberLeavesNothingToShow)
{
    reply("GET", u"/companies/5/team"_s, Json::array({ memberJson("1", "Olga Owner", "owner") }));
    TeamMemberSelectorField *field
        = makeField({ .allowUnassigned = true, .excludeUserId = u"1"_s });
    // Waiting for the request first makes sure the team was asked for, so the field is not just
    // hidden for want of a load.
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(testsupport::waitUntil([&] { return field->isHidden(); }));
    // `allowUnassigned` alone does not keep the field up: with its one member excluded it hides
    // and builds no dropdown.
    EXPECT_EQ(field->dropdown(), nullptr);
}

TEST_F(TeamMemberSelectorTest, AFailedLoadSaysSoAndItsRetryReadsTheTeamAgain)
{
    // The replies are used in the order queued: the first read gets the 500, the retry gets the
    // team.
    reply("GET", u"/companies/5/team"_s, Json(), 500);
    reply("GET", u"/companies/5/team"_s, kTeam);
    TeamMemberSelectorField *field = makeField({});
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return field->findChild<QLabel *>(u"teamMemberError"_s) != nullptr; }));
    EXPECT_EQ(field->findChild<QLabel *>(u"teamMemberError"_s)->toolTip(), u"Error loading team"_s);
    EXPECT_EQ(field->dropdown(), nullptr);

    auto *retry = field->findChild<QAbstractButton *>(u"teamMemberRetry"_s);
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->text(), u"Try again"_s);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return field->dropdown() != nullptr; }));
    // `showRole` is not set here, so the entries carry no role behind the name.
    EXPECT_EQ(entryTexts(field->dropdown()), (QStringList { u"Olga Owner"_s, u"Sara Sales"_s }));
}

// `billToType` is given to the field; `selectedSegment` and `headingIcon` are what it should then
// show, the icon by the object name of its label.
struct BillToCase {
    const char *name;
    const char *billToType;
    int selectedSegment;
    const char *headingIcon;
};

class BillToSelector : public testing::TestWithParam<BillToCase> { };

TEST_P(BillToSelector, SelectsTheSegmentAndIconOfTheType)
{
    const BillToCase &c = GetParam();
    QStringList changes;
    BillToSelectorField field(AppLocalizations(u"en"_s),
        { .billToType = QString::fromLatin1(c.billToType),
            .onChanged = [&changes](const QString &type) { changes.append(type); } });
    // The field gets a size and is shown before the click, which aims at the middle of a segment's
    // rectangle.
    field.resize(400, 120);
    field.show();
    EXPECT_EQ(field.segments()->selected(), QSet<int> { c.selectedSegment });
    EXPECT_NE(field.findChild<QLabel *>(QString::fromLatin1(c.headingIcon)), nullptr);
    // The segments are 0 and 1, so 1 minus the selected one is the other: for "account", 1 - 0 =
    // 1, and the click there must report "client".
    const int other = 1 - c.selectedSegment;
    QTest::mouseClick(
        field.segments(), Qt::LeftButton, {}, field.segments()->itemRect(other).center());
    EXPECT_EQ(changes,
        QStringList { other == BillToSelectorField::kAccountSegment ? u"account"_s : u"client"_s });
}

// The generator turns each case's `name` into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Types, BillToSelector,
    testing::Values(BillToCase { "account", "account", 0, "billToAccountIcon" },
        BillToCase { "client", "client", 1, "billToClientIcon" }),
    [](const auto &info) { return std::string(info.param.name); });

// `labels` holds the expected texts in segment order, account first and client second.
struct BillToNamesCase {
    const char *name;
    std::optional<QString> accountName;
    std::optional<QString> clientName;
    QStringList labels;
};

class BillToSelectorNames : public testing::TestWithParam<BillToNamesCase> { };

// A party is shown by its name, else by its kind: no segment is ever blank.
TEST_P(BillToSelectorNames, NameEachSegment)
{
    const BillToNamesCase &c = GetParam();
    BillToSelectorField field(AppLocalizations(u"en"_s),
        { .billToType = u"account"_s,
            .onChanged = [](const QString &) {},
            .clientName = c.clientName,
            .accountName = c.accountName });
    QStringList labels;
    for (int i = 0; i < field.segments()->count(); ++i)
        labels << field.segments()->item(i).label;
    EXPECT_EQ(labels, c.labels);
}

// A missing name falls back to the kind, and so does one of blanks: a client name of two spaces
// shows "Client". Each side falls back by itself, so the other keeps its name.
INSTANTIATE_TEST_SUITE_P(Names, BillToSelectorNames,
    testing::Values(BillToNamesCase { "named", u"Cedar Ridge Builders"_s, u"Jordan Ellis"_s,
                        { u"Cedar Ridge Builders"_s, u"Jordan Ellis"_s } },
        BillToNamesCase { "unknown", std::nullopt, std::nullopt, { u"Account"_s, u"Client"_s } },
        BillToNamesCase {
            "emptyAccountName", u""_s, u"Jordan Ellis"_s, { u"Account"_s, u"Jordan Ellis"_s } },
        BillToNamesCase { "blankClientName", u"Cedar Ridge Builders"_s, u"  "_s,
            { u"Cedar Ridge Builders"_s, u"Client"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BillToSelectorLayout, AnInvisibleFieldTakesNoRoom)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *field = new BillToSelectorField(AppLocalizations(u"en"_s),
        { .billToType = u"client"_s, .onChanged = [](const QString &) {}, .visible = false });
    column->addWidget(field);
    // A child of an unshown window is never visible, so the window is shown before either check;
    // otherwise the first would pass for the wrong reason and the last would fail.
    window.show();
    EXPECT_FALSE(field->isVisible());
    // The new arguments leave out `visible`, and its default brings the field back.
    field->setArgs({ .billToType = u"client"_s, .onChanged = [](const QString &) {} });
    EXPECT_TRUE(field->isVisible());
}

} // namespace teamselectorfieldstest
