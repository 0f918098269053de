/*
 * Drives confirmation dialogs, responsive dialogs, dialog headers and bottom sheets with simulated
 * mouse and key input, then checks answers, sizes, positions and icons. The confirmation tests
 * share a fixture whose 1000 by 700 window hosts each dialog under an English localization scope,
 * so expected texts and widths depend on both. Child widgets are looked up by object name, which
 * ties these tests to the names the dialogs give their parts. Tables of cases hold the numbers for
 * breakpoints, sheet drags and button wrapping. Geometry is read only after the widget is shown,
 * since a layout has not placed its children before that.
 */
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_header.h"
#include "presentation/common/widgets/dialogs/responsive_dialog.h"
#include "presentation/common/widgets/status/info_banner.h"

#include "l10n/localization_scope.h"

#include "support/text_contrast.h"
#include "support/wait.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace confirmationdialogtest {

// Gives each test a fresh visible window to open dialogs on, with English texts in effect for it.
class Confirmation : public testing::Test {
protected:
    void SetUp() override
    {
        // The width decides the dialog width and the height the scroll limit checked further down,
        // so changing this size changes those expected numbers too.
        window.resize(1000, 700);
        window.show();
    }

    // Runs `act` on the dialog once it is open, then gives the answer.
    std::optional<bool> answerWith(
        ConfirmationDialogOptions options, const std::function<void(ConfirmationDialogView &)> &act)
    {
        // The dialog lives on the stack, so its answer must be read before this method returns.
        ConfirmationDialogView dialog(
            u"Delete quote?"_s, u"It cannot be undone."_s, options, &window);
        // The timer must be queued before exec(), which blocks until the dialog closes. Its zero
        // delay lets `act` run as soon as the dialog's event loop turns. Capturing by reference
        // works because exec() returns before `act` and `dialog` go out of scope. An `act` that
        // leaves the dialog open would hang the test.
        QTimer::singleShot(0, &dialog, [&] { act(dialog); });
        dialog.exec();
        return dialog.answer();
    }

    QWidget window;
    // Declared after `window` because it takes that window's address; members are destroyed in
    // reverse order, so the scope goes first.
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

TEST_F(Confirmation, ConfirmGivesTrueCancelFalseAnythingElseNone)
{
    // Builds an action for answerWith(). The name is captured by value because the action runs
    // after this outer call has ended.
    const auto click = [](const QString &name) {
        return [name](ConfirmationDialogView &dialog) {
            QTest::mouseClick(dialog.findChild<ui::Button *>(name), Qt::LeftButton);
        };
    };
    EXPECT_EQ(answerWith({}, click(u"confirmationConfirm"_s)), std::optional<bool>(true));
    EXPECT_EQ(answerWith({}, click(u"confirmationCancel"_s)), std::optional<bool>(false));
    EXPECT_EQ(answerWith({},
                  [](ConfirmationDialogView &dialog) {
                      // The click goes to the dialog widget itself near its top left corner, not
                      // to a button. It must close the dialog and leave the answer empty, which is
                      // different from the false that Cancel gives.
                      QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(3, 3));
                  }),
        std::nullopt);
    EXPECT_EQ(answerWith({},
                  [](ConfirmationDialogView &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }),
        std::nullopt);
}

struct KindCase {
    const char *name;
    bool softDelete;
    QString confirmText;
    bool destructive;
};

// Combines the window and English scope of the fixture with a parameter for the kind of question.
class ConfirmationKinds : public Confirmation, public testing::WithParamInterface<KindCase> { };

TEST_P(ConfirmationKinds, CancelComesFirstAndOnlyDeleteIsDestructive)
{
    // The confirm text and the destructive flag both come from these ready-made options; the test
    // sets neither itself.
    const ConfirmationDialogOptions options = GetParam().softDelete
        ? ConfirmationDialog::softDeleteOptions(&window)
        : ConfirmationDialog::deleteOptions(&window);
    ConfirmationDialogView dialog(u"Remove?"_s, u"Sure?"_s, options, &window);
    auto *cancel = dialog.findChild<ui::Button *>(u"confirmationCancel"_s);
    auto *confirm = dialog.findChild<ui::Button *>(u"confirmationConfirm"_s);
    EXPECT_EQ(cancel->text(), u"Cancel"_s);
    EXPECT_EQ(confirm->text(), GetParam().confirmText);
    EXPECT_EQ(confirm->isDestructive(), GetParam().destructive);
    EXPECT_FALSE(cancel->isDestructive());
    // Positions mean nothing until the layout has run, so the dialog is shown before the two
    // buttons are compared.
    dialog.show();
    // Both corners are mapped to the dialog, so the comparison holds even if the buttons have
    // different parents.
    EXPECT_LT(cancel->mapTo(&dialog, QPoint()).x(), confirm->mapTo(&dialog, QPoint()).x());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConfirmationKinds,
    testing::Values(KindCase { "delete", false, u"Delete"_s, true },
        KindCase { "archive", true, u"Archive"_s, false }),
    [](const auto &info) { return std::string(info.param.name); });

// The icon of every kind reads on the dialog in both themes, also when the theme changes while
// the question is open.
TEST_F(Confirmation, TheIconOfEveryKindReadsInTheLightAndTheDarkTheme)
{
    // Two opening themes, three types and two shown themes make twelve checks. A failure message
    // names all three values, since the loops share one test.
    for (const bool openedDark : { false, true }) {
        for (const auto type : { ConfirmationDialogType::destructive,
                 ConfirmationDialogType::warning, ConfirmationDialogType::normal }) {
            ui::applyTheme(openedDark ? ui::Theme::dark() : ui::Theme::light());
            ConfirmationDialogOptions options;
            options.type = type;
            options.iconName = u"warning_amber"_s;
            ConfirmationDialogView dialog(u"Replace the cabinet list?"_s,
                u"The 12 cabinets of Cozinha Peña are replaced."_s, options, &window);
            dialog.show();
            // The first pass keeps the theme the dialog opened in and the second switches it while
            // the dialog is visible. Opened light, for example, it is checked in light and then in
            // dark.
            for (const bool dark : { openedDark, !openedDark }) {
                ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
                testsupport::settleWindow(dialog);
                EXPECT_EQ(testsupport::unreadableIcons(&dialog), QStringList())
                    << "type " << int(type) << (openedDark ? ", opened dark" : ", opened light")
                    << (dark ? ", shown dark" : ", shown light");
            }
            dialog.hide();
        }
    }
    // The theme is shared by the whole process, so light is put back for later tests. The checks
    // above use EXPECT, which does not return early, so a failed one still reaches this line.
    ui::applyTheme(ui::Theme::light());
}

// A question of type warning still gets the plain information icon on its details; only the
// destructive type changes it. The banner's title is the same for all three.
TEST_F(Confirmation, DetailsAreAWarningOnlyForDestructiveQuestions)
{
    for (const auto type : { ConfirmationDialogType::destructive, ConfirmationDialogType::warning,
             ConfirmationDialogType::normal }) {
        ConfirmationDialogOptions options;
        options.type = type;
        options.details = u"Its invoices stay."_s;
        ConfirmationDialogView dialog(u"Delete?"_s, u"Sure?"_s, options, &window);
        auto *banner = dialog.findChild<InfoBanner *>();
        ASSERT_NE(banner, nullptr);
        const bool destructive = type == ConfirmationDialogType::destructive;
        EXPECT_EQ(banner->iconName(), destructive ? u"warning_amber"_s : u"info_outline"_s);
        EXPECT_EQ(
            banner->findChild<QLabel *>(u"infoBannerTitle"_s)->text(), u"What happens next"_s);
    }
}

struct WidthCase {
    qreal window;
    // Empty when the window is too narrow for a stepped width.
    std::optional<int> width;
};

class ResponsiveWidth : public testing::TestWithParam<WidthCase> { };

TEST_P(ResponsiveWidth, StepsAtTheBreakpoints)
{
    EXPECT_EQ(responsiveDialogContentWidth(GetParam().window), GetParam().width);
}

// Each breakpoint is tested on both sides: 599 gives no width and 600 gives 560, 899 stays at 560
// and 900 gives 700, 1199 stays at 700 and 1200 gives 800. The 2400 case shows that the width
// stops growing there. The window width doubles as the test name, so it must be unique in the
// list.
INSTANTIATE_TEST_SUITE_P(Windows, ResponsiveWidth,
    testing::Values(WidthCase { 599, std::nullopt }, WidthCase { 600, 560 }, WidthCase { 899, 560 },
        WidthCase { 900, 700 }, WidthCase { 1199, 700 }, WidthCase { 1200, 800 },
        WidthCase { 2400, 800 }),
    [](const auto &info) { return std::to_string(int(info.param.window)); });

TEST_F(Confirmation, ResponsiveDialogScrollsContentTallerThanMostOfTheWindow)
{
    auto *content = new QWidget;
    content->setMinimumHeight(2000);
    ResponsiveDialog dialog(u"Long"_s, content, &window);
    dialog.show();
    // Gives the dialog the same size as its window, so the limits below can be worked out from
    // 1000 by 700.
    dialog.resize(1000, 700);
    QCoreApplication::processEvents();
    auto *scroll = dialog.findChild<QWidget *>(u"responsiveDialogContent"_s);
    // 560 is 80 percent of the 700 px height, far less than the 2000 px the content asks for.
    EXPECT_LE(scroll->height(), 560);
    // A 1000 px window falls in the 900 to 1199 step, so the content is 700 wide and the surface
    // adds 48 around it.
    EXPECT_EQ(dialog.surface()->width(), 700 + 48);
}

} // namespace confirmationdialogtest

namespace confirmationdialogtest {

TEST(DialogHeaderClose, IsDisabledNotHiddenWhileClosingIsNotAllowed)
{
    int closes = 0;
    DialogHeader::Options options;
    options.title = u"Send quote"_s;
    options.onClose = [&] { ++closes; };
    options.closeEnabled = false;
    DialogHeader header(options);
    header.show();
    ASSERT_TRUE(header.closeButton()->isVisible());
    EXPECT_FALSE(header.closeButton()->isEnabled());
    // A disabled button ignores the click, so the callback must not run.
    QTest::mouseClick(header.closeButton(), Qt::LeftButton);
    EXPECT_EQ(closes, 0);

    options.closeEnabled = true;
    // This header shares the counter with the first one, so a total of 1 after both clicks belongs
    // to the enabled button alone.
    DialogHeader open(options);
    open.show();
    QTest::mouseClick(open.closeButton(), Qt::LeftButton);
    EXPECT_EQ(closes, 1);
}

} // namespace confirmationdialogtest

namespace confirmationdialogtest {

TEST(AppBottomSheets, OpenAtThreeQuartersUnlessToldOrAsTallAsTheirContent)
{
    QWidget window;
    window.resize(800, 800);
    window.show();
    struct Case {
        qreal share;
        bool draggable;
        int height;
    };
    // In an 800 px window a share of 0.75 gives 600 and 0.5 gives 400. A share of 0.99 would give
    // 792, but the sheet stops at 744, which leaves 56 px of the window above it.
    for (const Case c :
        { Case { 0.75, true, 600 }, Case { 0.5, true, 400 }, Case { 0.99, true, 744 } }) {
        QPointer<ui::BottomSheet> sheet
            = AppBottomSheet::build(&window, new QLabel(u"Pick a colour"_s), c.share, c.draggable);
        sheet->show();
        // The sheet is shown directly here, so the test gives it the window's size itself; its
        // surface height is measured against that.
        sheet->resize(window.size());
        QCoreApplication::processEvents();
        EXPECT_EQ(sheet->surface()->height(), c.height) << c.share;
        sheet->close();
    }
    auto *content = new QWidget;
    content->setFixedHeight(120);
    // With dragging off, the 0.75 share does not set the height: it would give 600, while the
    // surface must stay between the content's 120 and 300.
    QPointer<ui::BottomSheet> simple = AppBottomSheet::build(&window, content, 0.75, false);
    simple->show();
    simple->resize(window.size());
    QCoreApplication::processEvents();
    EXPECT_LT(simple->surface()->height(), 300);
    EXPECT_GE(simple->surface()->height(), 120);
    simple->close();
}

} // namespace confirmationdialogtest

namespace confirmationdialogtest {

// Drags the sheet's handle by `distance` pixels (down when positive) in a few mouse moves.
void dragSheetHandle(QWidget *sheet, int distance)
{
    auto *handle = sheet->findChild<QWidget *>(u"bottomSheetHandle"_s);
    // ASSERT leaves only this helper, not the test that called it, which then goes on and fails on
    // its own expectations.
    ASSERT_NE(handle, nullptr);
    // Kept in global coordinates because the handle moves as the sheet resizes. Each later point
    // is mapped back to wherever the handle is at that moment; a fixed local point would add the
    // handle's own movement to the drag.
    const QPoint start = handle->mapToGlobal(handle->rect().center());
    QTest::mousePress(handle, Qt::LeftButton, {}, handle->mapFromGlobal(start));
    // A distance of 300 moves through 75, 150, 225 and 300, so the sheet sees a gradual drag and
    // not one jump.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(handle, handle->mapFromGlobal(start + QPoint(0, distance * step / 4)));
    QTest::mouseRelease(
        handle, Qt::LeftButton, {}, handle->mapFromGlobal(start + QPoint(0, distance)));
}

struct SheetDragCase {
    const char *name;
    // Pixels the handle is pulled, negative when upwards.
    int distance;
    std::optional<qreal> share; // none: the sheet closed
    // Expected surface height, not read when the sheet closes.
    int height;
};

class AppBottomSheetDrag : public testing::TestWithParam<SheetDragCase> { };

TEST_P(AppBottomSheetDrag, ResizesWithinItsRangeAndClosesWhenPulledWellBelowIt)
{
    const SheetDragCase &c = GetParam();
    QWidget window;
    window.resize(800, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QPointer<ui::BottomSheet> sheet
        = AppBottomSheet::build(&window, new QLabel(u"Pick a colour"_s), 0.75, true);
    sheet->open();
    QCoreApplication::processEvents();
    // Every distance in the cases is worked out from this starting height, so the test stops if it
    // differs.
    ASSERT_EQ(sheet->surface()->height(), 600);

    dragSheetHandle(sheet, c.distance);
    QCoreApplication::processEvents();

    if (!c.share) {
        // A closed sheet may be already deleted or only hidden, and the QPointer lets both be
        // accepted.
        EXPECT_TRUE(sheet.isNull() || !sheet->isVisible());
        return;
    }
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(sheet->isVisible());
    // The small tolerance absorbs rounding of the height to whole pixels; a missing fraction
    // counts as 0 and fails.
    EXPECT_NEAR(sheet->heightFraction().value_or(0), *c.share, 0.002);
    EXPECT_EQ(sheet->surface()->height(), c.height);
    sheet->close();
}

// The sheet starts at 600 of 800 px. Up 100 gives 700, a share of 0.875. Up 400 stops at a share
// of 0.95, whose 760 px are cut to 744. Down 300 would leave 300 px, a share of 0.375, and ends at
// the lower limit of 0.4, or 320. Down 500 would leave only 100 px, and the sheet closes.
INSTANTIATE_TEST_SUITE_P(Distances, AppBottomSheetDrag,
    testing::Values(SheetDragCase { "upALittle", -100, 0.875, 700 },
        SheetDragCase { "upPastTheTop", -400, 0.95, 744 },
        SheetDragCase { "downALittle", 200, 0.5, 400 },
        SheetDragCase { "downJustPastTheBottom", 300, 0.4, 320 },
        SheetDragCase { "downFarPastTheBottom", 500, std::nullopt, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace confirmationdialogtest

namespace confirmationdialogtest {

struct ActionRowCase {
    const char *name;
    int windowWidth;
    QString confirmLabel;
    bool wraps;
};

class ConfirmationActionRow : public testing::TestWithParam<ActionRowCase> { };

// Cancel and the confirm action sit side by side, 16 px apart, at the right; on a dialog too
// narrow for both they stack at the right, 8 px apart, Cancel first.
TEST_P(ConfirmationActionRow, WrapsIntoARightAlignedColumnWhenTooNarrow)
{
    const ActionRowCase &c = GetParam();
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    window.resize(c.windowWidth, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ConfirmationDialogView dialog(u"Set up your company?"_s, u"It unlocks everything."_s,
        { .confirmLabel = c.confirmLabel, .cancelLabel = u"Not now, thank you"_s }, &window);
    dialog.open();
    QCoreApplication::processEvents();

    auto *cancel = dialog.findChild<ui::Button *>(u"confirmationCancel"_s);
    auto *confirm = dialog.findChild<ui::Button *>(u"confirmationConfirm"_s);
    ASSERT_TRUE(cancel && confirm);
    // Both boxes are put into the dialog's coordinates so that they can be compared with each
    // other and with the surface.
    const QRect cancelBox(cancel->mapTo(&dialog, QPoint()), cancel->size());
    const QRect confirmBox(confirm->mapTo(&dialog, QPoint()), confirm->size());
    const QRect surface = dialog.surface()->geometry();
    EXPECT_TRUE(surface.contains(cancelBox) && surface.contains(confirmBox));
    if (c.wraps) {
        // QRect::bottom() is the last row inside the box, so 1 is added to reach the first row
        // below it before the 8 px gap. The same holds for right() and the 16 px gap.
        EXPECT_EQ(confirmBox.top(), cancelBox.bottom() + 1 + 8);
        EXPECT_EQ(confirmBox.right(), cancelBox.right());
    } else {
        EXPECT_EQ(confirmBox.top(), cancelBox.top());
        EXPECT_EQ(confirmBox.left(), cancelBox.right() + 1 + 16);
    }
    // Checks the right alignment in both forms: the actions must end beyond the middle of the
    // surface.
    EXPECT_GT(confirmBox.right(), surface.center().x());
    dialog.close();
}

// The two 420 px cases differ only in the confirm label, which shows that the width of the labels
// decides the wrapping and not the window's width alone.
INSTANTIATE_TEST_SUITE_P(Widths, ConfirmationActionRow,
    testing::Values(ActionRowCase { "wideWindowShortLabel", 1000, u"Set up"_s, false },
        ActionRowCase { "narrowWindowShortLabel", 420, u"Set up"_s, false },
        ActionRowCase {
            "narrowWindowLongLabel", 420, u"Set Up Your Business and every facility"_s, true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace confirmationdialogtest
