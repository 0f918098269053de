// The project and participant sheets of the create dialog in a small window (900 × 500), also
// when the window shrinks to it while they are open: each stands inside the window and shows all
// of itself, light and dark, in the three languages: build/ui-renders/activity-sheet-*.png.
#include "../screens/calendar_screen_fixture.h"

#include "presentation/common/calendar/forms/create_activity_dialog.h"

#include "ui/bottom_sheet.h"

#include "support/render_folder.h"
#include "support/sheet_cut_off.h"
#include "support/wait.h"

#include <QPointer>
#include <QScrollArea>

namespace activitysheetsfittest {

using namespace Qt::StringLiterals;

class ActivitySheetsFit : public calendarscreentest::CalendarScreenTest,
                          public testing::WithParamInterface<const char *> { };

TEST_P(ActivitySheetsFit, ProjectAndParticipantSheetsStayInsideASmallWindow)
{
    signIn();
    openCalendar(QLocale(QString::fromLatin1(GetParam())));
    window->resize(1280, 720);
    testsupport::settleLayouts();
    auto *add = waitForChild<QAbstractButton>(u"calendarNewActivity"_s);
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton);
    auto *dialog = waitForChild<CreateActivityDialog>(u"createActivityDialog"_s);
    ASSERT_NE(dialog, nullptr);

    const struct {
        const char *opener;
        const char *sheet;
        const char *file;
    } sheets[] = {
        { "searchableDropdownField", "searchableSheet", "project" },
        { "addParticipantsButton", "participantPickerSheet", "participants" },
    };
    for (const auto &s : sheets) {
        SCOPED_TRACE(s.sheet);
        // The form builds its fields anew after a change: the opener is looked up once the
        // dialog has settled, after its scrolling too.
        const QString openerName = QString::fromLatin1(s.opener);
        testsupport::settleLayouts();
        auto *opener = waitForChild<QWidget>(openerName);
        ASSERT_NE(opener, nullptr);
        if (auto *scroll = dialog->findChild<QScrollArea *>())
            scroll->ensureWidgetVisible(opener);
        testsupport::settleLayouts();
        opener = waitForChild<QWidget>(openerName);
        ASSERT_NE(opener, nullptr);
        QTest::mouseClick(opener, Qt::LeftButton, {}, QPoint(opener->width() / 2, 8));
        auto *sheet = waitForChild<ui::BottomSheet>(QString::fromLatin1(s.sheet));
        ASSERT_NE(sheet, nullptr);
        window->resize(900, 500);
        testsupport::settleLayouts();
        EXPECT_EQ(testsupport::sheetCutOff(*sheet, *sheet->surface(), *window), QStringList());
        renderOverlay(sheet,
            u"activity-sheet-%1-900x500-%2"_s.arg(
                QString::fromLatin1(s.file), QString::fromLatin1(GetParam())));
        const QPointer<ui::BottomSheet> open(sheet);
        sheet->reject();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !open || !open->isVisible(); }));
        window->resize(1280, 720);
    }
}

// The activity's quick view, as tall as its content up to most of the window, keeps to the window
// opened in a short one and when the window shrinks under it.
TEST_P(ActivitySheetsFit, TheQuickViewStaysInsideAShortWindow)
{
    signIn();
    const QString id = addActivity(1, u"09:00"_s, 90);
    WeekGridCanvas *canvas = openCalendar(QLocale(QString::fromLatin1(GetParam())));
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvasShowing(id), nullptr);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, openingPointOf(canvas, id));
    auto *sheet = waitForChild<ui::BottomSheet>(u"activityQuickViewSheet"_s);
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(waitForChild<QAbstractButton>(u"quickViewDetails"_s), nullptr);
    for (const QSize size : { QSize(1600, 900), QSize(900, 500), QSize(900, 420) }) {
        SCOPED_TRACE(size.height());
        window->resize(size);
        testsupport::settleLayouts();
        EXPECT_EQ(testsupport::sheetCutOff(*sheet, *sheet->surface(), *window), QStringList());
    }
    renderOverlay(sheet, u"activity-sheet-quick-view-900x420-"_s + QString::fromLatin1(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, ActivitySheetsFit, testing::Values("en", "pt_BR", "es"));

} // namespace activitysheetsfittest
