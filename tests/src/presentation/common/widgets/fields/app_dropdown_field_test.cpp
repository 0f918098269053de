/*
 * Checks the dropdown field in two ways: a table of cases for the plain function that decides
 * where the menu goes, and tests that drive a real field with mouse and keyboard events. Most of
 * the latter share a fixture that shows a window, opens the menu with a click, records the
 * reported values and writes them back into the field as a form would. The open menu is reached
 * through the field's overlay, which is null while the menu is closed, so a test has to open it
 * before looking inside.
 */
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_menu_placement.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace appdropdownfieldtest {

struct PlacementCase {
    const char *name;
    // Filled by position: window height, field top, field height, height taken by the keyboard,
    // number of entries. With { 800, 300, 56, 300, 6 } the field ends at 356 and the keyboard
    // leaves 500, so 144 is free below against 300 above; the menu goes up, limited to 284, 16
    // less than that room.
    DropdownMenuRoom room;
    DropdownMenuPlacement placement;
};

class DropdownPlacementTest : public testing::TestWithParam<PlacementCase> { };

TEST_P(DropdownPlacementTest, PlacesTheMenu)
{
    const DropdownMenuPlacement got = placeDropdownMenu(GetParam().room);
    const DropdownMenuPlacement &want = GetParam().placement;
    EXPECT_EQ(got.upwards, want.upwards);
    // The estimate is 48 an entry, plus 60 when there is a search box, and stops at 400: six
    // entries give 288 + 60 = 348. The limit below never falls under 60, so a single entry is
    // estimated at 48 but allowed 60.
    EXPECT_DOUBLE_EQ(got.estimatedHeight, want.estimatedHeight);
    EXPECT_DOUBLE_EQ(got.maxHeight, want.maxHeight);
}

// A window 800 high, a field 56 high.
INSTANTIATE_TEST_SUITE_P(Rooms, DropdownPlacementTest,
    testing::Values(
        PlacementCase { "fiveEntriesNoSearch", { 800, 100, 56, 0, 5 }, { false, 240, 240 } },
        PlacementCase { "sixEntriesWithSearch", { 800, 100, 56, 0, 6 }, { false, 348, 348 } },
        PlacementCase { "estimateCapped", { 800, 100, 56, 0, 40 }, { false, 400, 400 } },
        PlacementCase { "oneEntryAtLeastSixty", { 800, 100, 56, 0, 1 }, { false, 48, 60 } },
        PlacementCase { "nearBottomOpensUpwards", { 800, 650, 56, 0, 6 }, { true, 348, 348 } },
        PlacementCase { "keyboardPushesUpwards", { 800, 300, 56, 300, 6 }, { true, 348, 284 } },
        PlacementCase { "smallerRoomAboveStaysDown", { 800, 200, 56, 0, 40 }, { false, 400, 400 } },
        PlacementCase { "tinyRoomBelowStillSixty", { 100, 10, 56, 0, 3 }, { false, 144, 60 } }),
    [](const auto &info) { return std::string(info.param.name); });

// Values c0, c1 and so on, paired with the names by index, so count must not exceed the eight
// names.
QList<DropdownItem> colours(int count)
{
    const QStringList names { u"Red"_s, u"Green"_s, u"Blue"_s, u"Yellow"_s, u"Black"_s, u"White"_s,
        u"Grey"_s, u"Orange"_s };
    QList<DropdownItem> items;
    for (int i = 0; i < count; ++i)
        items.append({ u"c%1"_s.arg(i), names[i] });
    return items;
}

class DropdownFixture {
public:
    explicit DropdownFixture(QList<DropdownItem> items, QVariant value = {})
        : field(new AppDropdownField(AppLocalizations(u"en"_s), u"Colour"_s, &window))
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addStretch();
        field->setItems(std::move(items));
        // The starting value goes in before the callback is set, so it cannot end up in changes.
        field->setValue(value);
        field->setOnChanged([this](const QVariant &picked) {
            changes.append(picked);
            // Tests that read the text or validate after a click count on the pick being stored
            // here.
            field->setValue(picked);
        });
        window.resize(400, 700);
        window.show();
    }

    void open() { QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(40, 20)); }
    // Needs an open menu, as the overlay is null otherwise; shownTexts and clickRow have the same
    // precondition.
    QListWidget *list() const { return field->overlay()->list(); }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const DropdownItem &item : field->overlay()->filteredItems())
            texts.append(item.text);
        return texts;
    }
    void clickRow(int row)
    {
        QListWidget *rows = list();
        // visualItemRect answers in viewport coordinates, so the click goes to the viewport and
        // not to the list.
        QTest::mouseClick(
            rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(row)).center());
    }

    // Declared before field because it is the field's parent, and deletes it when the fixture
    // goes.
    QWidget window;
    AppDropdownField *field;
    QVariantList changes;
};

TEST(AppDropdownField, PickingARowClosesTheMenuAndReportsTheValue)
{
    DropdownFixture f(colours(3));
    f.open();
    ASSERT_NE(f.field->overlay(), nullptr);
    EXPECT_EQ(f.field->overlay()->searchBox(), nullptr);
    f.clickRow(1);
    EXPECT_EQ(f.changes, QVariantList({ u"c1"_s }));
    EXPECT_EQ(f.field->overlay(), nullptr);
    EXPECT_EQ(f.field->displayText(), u"Green"_s);
}

TEST(AppDropdownField, PressOutsideClosesWithoutAChange)
{
    DropdownFixture f(colours(3), u"c0"_s);
    f.open();
    // The window is 400 by 700, so this point lies in its far corner, away from the field at the
    // top and its three rows.
    QTest::mouseClick(f.field->overlay(), Qt::LeftButton, {}, QPoint(390, 690));
    EXPECT_EQ(f.field->overlay(), nullptr);
    EXPECT_TRUE(f.changes.isEmpty());
}

TEST(AppDropdownField, UnmatchedValueShowsNothingAndTheLabelRests)
{
    DropdownFixture f(colours(3), u"gone"_s);
    EXPECT_FALSE(f.field->selectedItem().has_value());
    EXPECT_FALSE(f.field->labelFloats());
}

TEST(AppDropdownField, EqualValuesShowTheFirstEntry)
{
    DropdownFixture f({ { u"x"_s, u"First"_s }, { u"x"_s, u"Second"_s } }, u"x"_s);
    EXPECT_EQ(f.field->displayText(), u"First"_s);
}

TEST(AppDropdownField, WithoutCallbackItIsDisabledAndOpensNothing)
{
    DropdownFixture f(colours(3));
    // An empty function replaces the fixture's callback, which is what disables the field.
    f.field->setOnChanged({});
    f.open();
    EXPECT_FALSE(f.field->isEnabled());
    EXPECT_EQ(f.field->overlay(), nullptr);
}

TEST(AppDropdownField, SearchFiltersByTextOrValueIgnoringCaseOnly)
{
    QList<DropdownItem> items = colours(6);
    items.append({ u"teal-blue"_s, u"Sea"_s, u"circle"_s, Qt::darkCyan });
    DropdownFixture f(items);
    f.open();
    QLineEdit *search = f.field->overlay()->searchBox();
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search, u"BL"_s);
    // Blue and Black match by their text, Sea only through its value, teal-blue.
    EXPECT_EQ(f.shownTexts(), QStringList({ u"Blue"_s, u"Black"_s, u"Sea"_s }));
    search->clear();
    QTest::keyClicks(search, u" bl"_s);
    // The leading space counts as part of the query, so no entry matches.
    EXPECT_TRUE(f.shownTexts().isEmpty());
    EXPECT_TRUE(f.field->overlay()->findChild<QWidget *>(u"dropdownNoResults"_s)->isVisible());
}

TEST(AppDropdownField, ValidationJudgesTheValueAfterAPick)
{
    DropdownFixture f(colours(3));
    f.field->setValidator(
        [](const QVariant &value) { return value.isNull() ? u"Required"_s : QString(); });
    EXPECT_FALSE(f.field->validate());
    EXPECT_EQ(f.field->errorText(), u"Required"_s);
    f.open();
    f.clickRow(2);
    EXPECT_TRUE(f.field->validate());
}

TEST(AppDropdownField, FieldNearTheBottomOpensUpwards)
{
    DropdownFixture f(colours(6));
    // Once out of the layout the field keeps the geometry set next: it ends at 696 of 700, which
    // leaves 4 below for a menu estimated at 348.
    f.window.layout()->removeWidget(f.field);
    f.field->setGeometry(0, 640, 400, 56);
    f.open();
    ASSERT_NE(f.field->overlay(), nullptr);
    EXPECT_TRUE(f.field->overlay()->opensUpwards());
    EXPECT_LE(f.field->overlay()->panel()->geometry().bottom(), 640);
}

TEST(AppDropdownField, ThePanelFollowsTheFieldWhenThePageScrolls)
{
    QWidget window;
    auto *scroll = new QScrollArea(&window);
    auto *page = new QWidget;
    auto *field = new AppDropdownField(AppLocalizations(u"en"_s), u"Colour"_s, page);
    field->setItems(colours(3));
    // Does nothing, but a field without a callback is disabled and the click would open no menu.
    field->setOnChanged([](const QVariant &) {});
    field->setGeometry(10, 100, 300, 56);
    page->resize(320, 2000);
    scroll->setWidget(page);
    scroll->setGeometry(0, 0, 400, 600);
    window.resize(400, 600);
    window.show();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(40, 20));
    ASSERT_NE(field->overlay(), nullptr);
    const int before = field->overlay()->panel()->y();
    scroll->verticalScrollBar()->setValue(50);
    QApplication::processEvents();
    EXPECT_EQ(field->overlay()->panel()->y(), before - 50);
}

} // namespace appdropdownfieldtest
