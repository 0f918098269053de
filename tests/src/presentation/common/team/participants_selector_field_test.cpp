/*
 * Works the participants field and its picker sheet with mouse and keys, while the team and the
 * departments come from prepared replies. The field loads the team, shows a chip for each selected
 * id and opens the sheet; the sheet marks members in a list of its own and hands that list to
 * onChanged when Done is pressed. The fixture records each report, so a test can tell how often
 * the field reported as well as what. Replies have to be registered before the field is made, and
 * loaded content is waited for because it arrives later.
 */
#include "../widgets/fields/selector_field_fixture.h"

#include "presentation/common/team/participant_picker_sheet.h"
#include "presentation/common/team/participants_selector_field.h"

#include "support/sheet_drag.h"

#include "ui/buttons/checkbox.h"

#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace participantsselectorfieldtest {

using selectorfieldtest::Json;

// Ids are strings in the JSON and ints in the field, so "3" here is the member selected by 3.
// Without a department the key is left out altogether rather than sent as null.
Json memberJson(
    const char *userId, const char *name, const char *role, const char *department = nullptr)
{
    // All members share one email, so a search can tell them apart by name but not by address.
    Json member { { "id", userId }, { "user_id", userId }, { "company_id", "5" }, { "role", role },
        { "is_active", true },
        { "user", Json { { "id", userId }, { "name", name }, { "email", "x@shop.com" } } } };
    if (department != nullptr)
        member["department_id"] = department;
    return member;
}

// The order matters: Olga comes first, which makes her the member shown for an unknown id.
const Json kTeam = Json::array({ memberJson("1", "Olga Owner", "owner"),
    memberJson("2", "Ivo Installer", "fabricator", "10"), memberJson("3", "Sara Sales", "sales") });

class ParticipantsSelectorTest : public selectorfieldtest::SelectorFieldTest {
protected:
    ParticipantsSelectorField *makeField(QList<int> ids, std::optional<QString> activityType = {})
    {
        // The callback only records. Nothing passes the new ids back, so the field keeps the
        // selection it was made with.
        return place(new ParticipantsSelectorField(container, AppLocalizations(u"en"_s),
            { .selectedIds = std::move(ids),
                .onChanged = [this](const QList<int> &next) { changes.append(next); },
                .activityType = std::move(activityType) }));
    }
    QStringList chipNames(QWidget *field) const
    {
        QStringList names;
        for (QWidget *chip : field->findChildren<QWidget *>(u"participantChip"_s)) {
            // isVisibleTo counts a chip that would show inside the field even if the window itself
            // is not shown, and skips chips hidden on their own. The name is read from the first
            // label found in the chip, so the chip's name label has to be that one.
            if (chip->isVisibleTo(field))
                names.append(chip->findChild<QLabel *>()->toolTip());
        }
        return names;
    }
    ParticipantPickerSheet *openPicker(QWidget *field)
    {
        auto *button = field->findChild<QWidget *>(u"addParticipantsButton"_s);
        // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10));
        return window.findChild<ParticipantPickerSheet *>();
    }
    QStringList listed(ParticipantPickerSheet *sheet) const
    {
        // Headings get a "# " in front, so one list shows both the grouping and the order. That
        // order is the one of the object tree, not of positions on the screen.
        QStringList rows;
        auto *list = sheet->findChild<QWidget *>(u"participantsList"_s);
        for (QLabel *label : list->findChildren<QLabel *>()) {
            if (label->objectName() == u"participantGroupHeading"_s)
                rows.append(u"# "_s + label->toolTip());
            else if (label->objectName() == u"participantName"_s)
                rows.append(label->toolTip());
        }
        return rows;
    }
    // One entry per report, each holding the complete new selection; empty means nothing was
    // reported.
    QList<QList<int>> changes;
};

TEST_F(ParticipantsSelectorTest, ChipsFollowTheIdsAndAnUnknownIdShowsTheFirstMember)
{
    reply("GET", u"/companies/5/team"_s, kTeam);
    ParticipantsSelectorField *field = makeField({ 3, 77 });
    ASSERT_TRUE(testsupport::waitUntil([&] { return chipNames(field).size() == 2; }));
    EXPECT_EQ(chipNames(field), QStringList({ u"Sara Sales"_s, u"Olga Owner"_s }));
    auto *text = field->findChild<QLabel *>(u"addParticipantsText"_s);
    EXPECT_EQ(text->toolTip(), u"Add more participants"_s);
    QList<QAbstractButton *> removes
        = field->findChildren<QAbstractButton *>(u"participantChipRemove"_s);
    ASSERT_EQ(removes.size(), 2);
    // The second chip shows Olga but stands for id 77. Removing it turns 3, 77 into 3, so a chip
    // is removed by its own id and not by that of the member it shows.
    QTest::mouseClick(removes.at(1), Qt::LeftButton);
    EXPECT_EQ(changes, (QList<QList<int>> { { 3 } }));
}

TEST_F(ParticipantsSelectorTest, DoneReportsTheMarkedMembersAndDismissingReportsNothing)
{
    reply("GET", u"/companies/5/team"_s, kTeam);
    // Department 10 serves "install" and is Ivo's, so with that activity type he is listed first
    // under "Install crew" and not again under his role.
    reply("GET", u"/departments"_s,
        Json::array({ Json { { "id", "10" }, { "name", "Install crew" }, { "is_active", true },
            { "activity_types", Json::array({ "install" }) } } }));
    ParticipantsSelectorField *field = makeField({ 1 }, u"install"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return chipNames(field).size() == 1; }));
    ParticipantPickerSheet *sheet = openPicker(field);
    ASSERT_NE(sheet, nullptr);
    const QStringList expected { u"# Install crew"_s, u"Ivo Installer"_s, u"# Owner"_s,
        u"Olga Owner"_s, u"# Sales"_s, u"Sara Sales"_s };
    // The team and the departments are separate requests, so the test waits for the finished list
    // rather than for the first rows.
    ASSERT_TRUE(testsupport::waitUntil([&] { return listed(sheet) == expected; }))
        << listed(sheet).join(u", "_s).toStdString();

    // The row is picked by its id because its place depends on the grouping. The click goes to the
    // row itself, near its corner, so the row has to react and not just its checkbox.
    for (QWidget *row : sheet->findChildren<QWidget *>(u"participantRow"_s)) {
        if (row->property("participantId").toInt() == 2)
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(4, 4));
    }
    // The mark is appended to the sheet's own list, 1 becoming 1, 2, while the field has still
    // reported nothing.
    EXPECT_EQ(sheet->localIds(), (QList<int> { 1, 2 }));
    EXPECT_TRUE(changes.isEmpty());
    QTest::mouseClick(sheet->findChild<QAbstractButton *>(u"participantsDone"_s), Qt::LeftButton);
    EXPECT_EQ(changes, (QList<QList<int>> { { 1, 2 } }));

    // openPicker returns whatever sheet it finds under the window, so the closed one must be gone
    // before the next is opened.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window.findChild<ParticipantPickerSheet *>() == nullptr; }));
    sheet = openPicker(field);
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(sheet, Qt::Key_Escape);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window.findChild<ParticipantPickerSheet *>() == nullptr; }));
    // The one report is still that of Done; Escape added none.
    EXPECT_EQ(changes.size(), 1);
}

// The form that holds the field builds its fields anew while the picker is open, as the New
// Activity form does when the team the picker read brings a member who joined meanwhile. The
// member picked in the picker, which stays open, still reaches the form: the pick was lost with
// the field.
TEST_F(ParticipantsSelectorTest, APickOutlivesTheFieldItsFormBuiltAnewWhileThePickerWasOpen)
{
    reply("GET", u"/companies/5/team"_s, kTeam);
    // The form is not the field's parent here. It is handed over as the owner and lives on when
    // the field is deleted.
    auto *form = new QWidget(&window);
    auto *field = place(new ParticipantsSelectorField(container, AppLocalizations(u"en"_s),
        { .selectedIds = { 1 },
            .onChanged = [this](const QList<int> &next) { changes.append(next); },
            .owner = form }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return chipNames(field).size() == 1; }));
    ParticipantPickerSheet *sheet = openPicker(field);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return listed(sheet).contains(u"Ivo Installer"_s); }))
        << listed(sheet).join(u", "_s).toStdString();
    // The sheet is used after this, so it can be neither a child of the field nor dependent on it
    // for its report; the callback has to be reachable through the owner.
    delete field;

    for (QWidget *row : sheet->findChildren<QWidget *>(u"participantRow"_s)) {
        if (row->property("participantId").toInt() == 2)
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(4, 4));
    }
    QTest::mouseClick(sheet->findChild<QAbstractButton *>(u"participantsDone"_s), Qt::LeftButton);
    EXPECT_EQ(changes, (QList<QList<int>> { { 1, 2 } }));
}

// Drags the sheet's handle by `distance` pixels (down when positive) with the mouse.
TEST_F(ParticipantsSelectorTest, PickerOpensAtSixtyPercentAndDragsBetweenThirtyAndNinety)
{
    reply("GET", u"/companies/5/team"_s, kTeam);
    ParticipantsSelectorField *field = makeField({});
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return field->findChild<QWidget *>(u"addParticipantsButton"_s) != nullptr; }));
    // A QPointer turns null when the sheet is deleted, which the last wait needs.
    QPointer<ParticipantPickerSheet> sheet = openPicker(field);
    ASSERT_NE(sheet, nullptr);
    const int height = sheet->height();
    // The sheet's full height is the measure and surface() is the part that is drawn up: of 800
    // pixels it takes 480 at 60 % and 240 at 30 %.
    EXPECT_EQ(sheet->surface()->height(), int(height * 0.6));

    testsupport::dragSheetHandle(sheet, -height); // far up: stops at 90 %
    EXPECT_NEAR(sheet->heightFraction().value_or(0), 0.9, 0.001);
    testsupport::dragSheetHandle(sheet, int(height * 0.3)); // down by 30 % of the window: 60 %
    // The drag is cut to whole pixels, so this position gets a wider tolerance than the two stops,
    // where the fraction is clamped.
    EXPECT_NEAR(sheet->heightFraction().value_or(0), 0.6, 0.01);
    testsupport::dragSheetHandle(
        sheet, int(height * 0.3) + 40); // a little past the bottom: stops at 30 %, open
    EXPECT_NEAR(sheet->heightFraction().value_or(0), 0.3, 0.001);
    EXPECT_EQ(sheet->surface()->height(), int(height * 0.3));
    EXPECT_TRUE(sheet->isVisible());

    testsupport::dragSheetHandle(
        sheet, 200); // well below 30 %: the sheet closes and reports nothing
    // A closed sheet may be hidden or already deleted, so null is tested first and isVisible() is
    // not called through a null pointer.
    ASSERT_TRUE(testsupport::waitUntil([&] { return sheet.isNull() || !sheet->isVisible(); }));
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(ParticipantsSelectorTest, SearchNarrowsTheChecklist)
{
    reply("GET", u"/companies/5/team"_s, kTeam);
    ParticipantsSelectorField *field = makeField({});
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return field->findChild<QWidget *>(u"addParticipantsButton"_s) != nullptr; }));
    ParticipantPickerSheet *sheet = openPicker(field);
    // Three roles with one member each and no activity type give three headings and three names.
    ASSERT_TRUE(testsupport::waitUntil([&] { return listed(sheet).size() == 6; }));
    QTest::keyClicks(sheet->searchBox(), u"SARA"_s);
    // One group is left, so its heading disappears along with the other rows.
    EXPECT_EQ(listed(sheet), QStringList({ u"Sara Sales"_s }));
    // keyClicks types after the text already there; without clearing, the search would be for
    // "SARAnobody".
    sheet->searchBox()->clear();
    QTest::keyClicks(sheet->searchBox(), u"nobody"_s);
    auto *message = sheet->findChild<QLabel *>(u"participantsMessage"_s);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->toolTip(), u"No results found"_s);
}

TEST_F(ParticipantsSelectorTest, AFailedLoadShowsItsMessageAndNoButton)
{
    reply("GET", u"/companies/5/team"_s, Json(), 500);
    ParticipantsSelectorField *field = makeField({ 1 });
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return field->findChild<QLabel *>(u"participantsError"_s) != nullptr; }));
    EXPECT_EQ(field->findChild<QLabel *>(u"participantsError"_s)->toolTip(),
        u"Could not load team members"_s);
    // Without a loaded team there is nobody to pick from, so the field offers no way to add one,
    // although an id is selected.
    EXPECT_EQ(field->findChild<QWidget *>(u"addParticipantsButton"_s), nullptr);
}

// A plain TEST with its own container, because the company has to be absent before the field is
// made. An id is selected on purpose: the field stays empty for want of a company, not for want of
// a selection.
TEST(ParticipantsSelectorNoCompany, RendersNothingWithoutACompany)
{
    state::Container container;
    container.overrideWith(
        currentCompanyIdProvider, [](state::Ref &) { return std::optional<QString>(); });
    ParticipantsSelectorField field(container, AppLocalizations(u"en"_s),
        { .selectedIds = { 1 }, .onChanged = [](const QList<int> &) {} });
    EXPECT_TRUE(field.findChildren<QLabel *>().isEmpty());
}

} // namespace participantsselectorfieldtest
