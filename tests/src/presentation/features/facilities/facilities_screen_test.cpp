#include "facilities_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/features/facilities/form/facility_form_screen.h"
#include "presentation/features/facilities/list/consolidated_report_sheet.h"
#include "presentation/features/facilities/list/facilities_screen.h"
#include "presentation/features/facilities/list/facility_card.h"
#include "presentation/features/settings/home/settings_row_list.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "router/router.h"
#include "ui/buttons/button.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace facilitiesscreentest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

TEST(FacilityGrid, HasOneColumnPer380PixelsUpToFive)
{
    for (const auto &[width, columns] : std::vector<std::pair<int, int>> {
             { 300, 1 }, { 759, 1 }, { 760, 2 }, { 1520, 4 }, { 1900, 5 }, { 4000, 5 } })
        EXPECT_EQ(FacilitiesScreen::columnsFor(width), columns) << width;
}

TEST(FacilityCardMenu, TheMainFacilityOffersOnlyItsServiceAreas)
{
    Facility main;
    main.isMain = true;
    EXPECT_EQ(FacilityCard::menuValues(main, false), QStringList { u"service_areas"_s });
    EXPECT_EQ(
        FacilityCard::menuValues(main, true), (QStringList { u"open"_s, u"service_areas"_s }));
    EXPECT_EQ(FacilityCard::menuValues(Facility {}, false),
        (QStringList { u"service_areas"_s, u"set_main"_s, u"toggle_active"_s, u"delete"_s }));
}

using facilitiestest::FacilitiesTest;

TEST_F(FacilitiesTest, FacilitiesAreMadeOnTheFormMadeMainDeactivatedDeletedAndReported)
{
    signInToBackend(true);
    open(locationOf(routeids::settings), QLocale(QLocale::English), QSize(1280, 900));
    clickShownRow(u"Facilities"_s);
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::facilitySettings); }));

    // The empty list carries its own way to the form; the floating button is hidden meanwhile.
    auto *empty = shownWidget<QWidget>(u"facilitiesEmpty"_s);
    ASSERT_NE(empty, nullptr);
    createOnTheForm(empty->findChild<ui::Button *>(), u"North Branch #2"_s, u"NORTHBRANCH2"_s);
    const QString north = idOf("North Branch #2");
    ASSERT_NE(card(north), nullptr);
    createOnTheForm(
        find<ui::FloatingActionButton>("facilitiesAdd"), u"South Showroom"_s, u"SOUTHSHOWROOM"_s);
    const QString south = idOf("South Showroom");
    ASSERT_NE(card(south), nullptr);

    confirm([&] { chooseInCardMenu(south, u"set_main"_s); }, true);
    ASSERT_TRUE(waitUntil(
        [&] { return card(south) && card(south)->findChild<QLabel *>(u"facilityCardMain"_s); }));
    EXPECT_EQ(
        FacilityCard::menuValues(Facility { .isMain = true }, false).contains(u"delete"_s), false);

    chooseInCardMenu(north, u"toggle_active"_s);
    ASSERT_TRUE(waitUntil([&] {
        return !window->findChild<FacilityCard *>(u"facilityCard_"_s + north);
    })) << "a deactivated facility leaves the list of active ones";
    click(find<ui::IconButton>("facilitiesShowInactive"));
    ASSERT_TRUE(waitUntil([&] {
        return card(north) && card(north)->findChild<QLabel *>(u"facilityCardInactive"_s);
    }));

    // The main one cannot be deleted: the stand-in refuses it, and its menu has no such entry.
    EXPECT_ANY_THROW(testsupport::awaitTask(
        container.read(apiClientProvider)->deleteRequest(u"/facilities/"_s + south)));
    confirm([&] { chooseInCardMenu(north, u"delete"_s); }, true);
    ASSERT_TRUE(
        waitUntil([&] { return !window->findChild<FacilityCard *>(u"facilityCard_"_s + north); }));
    EXPECT_EQ(facilities().size(), 1u);

    for (const char *status : { "active", "on_hold", "completed" })
        postedId(u"/projects"_s,
            Json { { "title", "Kitchen" }, { "status", status },
                { "facility_id", south.toStdString() } });
    click(find<ui::IconButton>("facilitiesReport"));
    auto *sheet = shownWidget<ConsolidatedReportSheet>(u"consolidatedReportSheet"_s);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(waitUntil([&] { return sheet->findChild<QWidget *>(u"reportTotalProjects"_s); }));
    EXPECT_EQ(sheet->findChild<QWidget *>(u"reportTotalProjects"_s)
                  ->findChild<QLabel *>(u"reportStatValue"_s)
                  ->text(),
        u"3"_s);
    QWidget *row = sheet->findChild<QWidget *>(u"reportFacility_"_s + south);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->findChild<QLabel *>(u"reportFacilityActive"_s)->text(), u"2"_s);
    EXPECT_EQ(row->findChild<QLabel *>(u"reportFacilityProjects"_s)->text(), u"3 Projects"_s);
}

TEST_F(FacilitiesTest, ARefusedSaveKeepsTheFormAndItsInputAndTellsWhy)
{
    signInToBackend(true);
    postedId(u"/facilities"_s, Json { { "name", "North Branch" }, { "code", "NORTHBRANCH" } });
    open(locationOf(routeids::facilitySettings), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_NE(shownWidget<FacilityCard>(u"facilityCard_"_s + idOf("North Branch")), nullptr);
    click(find<ui::FloatingActionButton>("facilitiesAdd"));
    auto *name = shownWidget<ui::TextField>(u"facilityName"_s);
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name->lineEdit(), u"North Branch"_s);
    click(shownWidget<SaveButtonBar>(u"facilityFormSaveBar"_s)->button());

    ASSERT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_NE(notice(), u"Error creating facility"_s) << "the stand-in's reason is shown";
    EXPECT_EQ(location(), locationOf(routeids::facilityForm));
    EXPECT_EQ(name->text(), u"North Branch"_s);
    EXPECT_EQ(shownWidget<ui::TextField>(u"facilityCode"_s)->text(), u"NORTHBRANCH"_s);
    EXPECT_TRUE(waitUntil([this] {
        return shownWidget<SaveButtonBar>(u"facilityFormSaveBar"_s)->button()->isEnabled();
    }));
    EXPECT_EQ(facilities().size(), 1u);
}

// The code made from the name is replaced by the first key typed into it; typed in the middle of
// a code of one's own, lower-case letters stand in capitals where they were typed.
TEST_F(FacilitiesTest, TheCodeTakesWhatIsTypedWhereItIsTyped)
{
    signInToBackend(true);
    open(locationOf(routeids::facilitySettings), QLocale(QLocale::English), QSize(1280, 900));
    click(find<ui::FloatingActionButton>("facilitiesAdd"));
    auto *name = shownWidget<ui::TextField>(u"facilityName"_s);
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name->lineEdit(), u"North Branch"_s);
    auto *code = shownWidget<ui::TextField>(u"facilityCode"_s);
    ASSERT_EQ(code->text(), u"NORTHBRANCH"_s);

    QTest::mouseClick(code->lineEdit(), Qt::LeftButton, {}, code->lineEdit()->rect().center());
    ASSERT_TRUE(waitUntil([code] { return code->lineEdit()->hasSelectedText(); }));
    QTest::keyClicks(code->lineEdit(), u"nb"_s);
    EXPECT_EQ(code->text(), u"NB"_s);

    code->lineEdit()->setCursorPosition(1);
    QTest::keyClicks(code->lineEdit(), u"x2"_s);
    EXPECT_EQ(code->text(), u"NX2B"_s);
    EXPECT_EQ(code->lineEdit()->cursorPosition(), 3);
}

// A report that could not be read offers to read it again, and the second read fills the sheet.
TEST_F(FacilitiesTest, AReportThatFailedToLoadIsReadAgainOnRetry)
{
    signInScripted();
    server.script("GET", u"/api/v1/facilities"_s,
        ScriptedReply::json(200,
            Json { { "data",
                Json::array(
                    { Json { { "id", "4" }, { "company_id", "3" }, { "name", "Oficina Central" },
                        { "is_main", true }, { "is_active", true } } }) } }));
    server.script("GET", u"/api/v1/facilities/consolidated-report"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    server.script("GET", u"/api/v1/facilities/consolidated-report"_s,
        ScriptedReply::json(200,
            Json { { "data",
                Json { { "total_facilities", 1 },
                    { "facilities",
                        Json::array({ Json { { "id", "4" }, { "name", "Oficina Central" },
                            { "is_main", true },
                            { "stats",
                                Json { { "projects_count", 12 },
                                    { "active_projects_count", 7 } } } } }) },
                    { "totals",
                        Json { { "projects_count", 12 }, { "active_projects_count", 7 } } } } } }));
    open(locationOf(routeids::facilitySettings), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_NE(card(u"4"_s), nullptr);

    click(find<ui::IconButton>("facilitiesReport"));
    auto *sheet = shownWidget<ConsolidatedReportSheet>(u"consolidatedReportSheet"_s);
    ASSERT_NE(sheet, nullptr);
    QWidget *failure = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        failure = sheet->findChild<QWidget *>(u"facilitiesReportError"_s);
        return failure && failure->isVisible();
    }));
    auto *retry = failure->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr) << "a failed read offers to read again";
    click(retry);

    ASSERT_TRUE(waitUntil([&] { return sheet->findChild<QWidget *>(u"reportTotalProjects"_s); }));
    EXPECT_EQ(sheet->findChild<QWidget *>(u"reportTotalProjects"_s)
                  ->findChild<QLabel *>(u"reportStatValue"_s)
                  ->text(),
        u"12"_s);
}

} // namespace facilitiesscreentest
