/*
 * Exercises what appears on top of a page: dialogs, bottom sheets, popup menus, snack bars,
 * tooltips and inline messages. Dialogs, sheets and menus block in a loop of their own, so the
 * tests queue their clicks and keys on a timer before entering it and check the result once it
 * returns. The Overlays fixture starts from a window of 1000 by 700, a size that several expected
 * widths rest on. Snack bars delete themselves, so they are held in QPointer and their end is
 * awaited.
 */
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/inline_message.h"
#include "ui/list_tile.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"
#include "ui/surface_frame.h"
#include "ui/theme_controller.h"
#include "ui/tooltip.h"

#include "ui_test_host.h"

#include "support/wait.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs `action` once the modal loop of `dialog` has started, then returns exec()'s result.
int execWhile(QDialog &dialog, std::function<void()> action)
{
    // Queued before exec() because nothing after that call runs until the dialog closes. The zero
    // timer fires once the dialog's loop turns. Capturing by reference is sound as this function
    // stays in exec() meanwhile, but the action has to close the dialog or the call does not
    // return.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        action();
    });
    return dialog.exec();
}

// Sets just the two fields the tests vary and leaves the others at their defaults. An empty action
// text means no action button.
ui::SnackBar::Options options(QString action, std::chrono::milliseconds duration)
{
    ui::SnackBar::Options o;
    o.actionLabel = std::move(action);
    o.duration = duration;
    return o;
}

} // namespace

// A window width and the greatest dialog width expected for it. The least width is 400 in every
// case, even for a window of 300.
struct ConstraintCase {
    const char *name;
    qreal window;
    int maxWidth;
};

class DialogConstraints : public testing::TestWithParam<ConstraintCase> { };

TEST_P(DialogConstraints, FollowTheWindowWidth)
{
    const auto c = ui::dialogConstraintsFor(GetParam().window);
    EXPECT_EQ(c.minWidth, 400);
    EXPECT_EQ(c.maxWidth, GetParam().maxWidth);
}

// The limit is 70 % of the window, kept between 560 and 1120. A window of 1000 gives 700; 700
// would give 490 and is raised to 560; 1600 gives exactly 1120, and 2000 would give 1400 and is
// held at 1120.
INSTANTIATE_TEST_SUITE_P(Widths, DialogConstraints,
    testing::Values(ConstraintCase { "phone", 300, 560 }, ConstraintCase { "narrow", 700, 560 },
        ConstraintCase { "wide", 1000, 700 }, ConstraintCase { "atTheCap", 1600, 1120 },
        ConstraintCase { "huge", 2000, 1120 }),
    [](const auto &info) { return std::string(info.param.name); });

class Overlays : public UiTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before place() and window are used.
        UiTest::SetUp();
        place(new QWidget);
        window->resize(1000, 700);
    }
};

TEST_F(Overlays, DialogClosesWithItsActionsEscapeOrAClickOutside)
{
    // One dialog is run three times, so closing it must leave it fit to be opened again.
    ui::Dialog dialog(u"Delete?"_s, window.get());
    auto *confirm
        = dialog.addAction(u"Delete"_s, ui::Dialog::ActionRole::Destructive, QDialog::Accepted);
    EXPECT_TRUE(confirm->isDestructive());
    EXPECT_EQ(
        execWhile(dialog, [&] { QTest::mouseClick(confirm, Qt::LeftButton); }), QDialog::Accepted);
    EXPECT_EQ(
        execWhile(dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); }), QDialog::Rejected);
    // The overlay covers the window and the card sits in its middle, so (5, 5) falls on the scrim.
    // The result is Dismissed, which lets a caller tell a click outside from Escape's Rejected.
    EXPECT_EQ(
        execWhile(dialog, [&] { QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(5, 5)); }),
        ui::ModalOverlay::Dismissed);
}

TEST_F(Overlays, DialogWidthFollowsTheWindowAsItResizes)
{
    ui::Dialog dialog(u"A title"_s, window.get());
    // A single word of 400 letters has no place to wrap, so it presses against the upper limit,
    // 700 for this window, instead of settling at some smaller width.
    dialog.setMessage(QString(400, u'x'));
    dialog.show();
    QApplication::processEvents();
    EXPECT_GE(dialog.surface()->width(), 400);
    EXPECT_LE(dialog.surface()->width(), 700);
    EXPECT_EQ(dialog.surface()->geometry().center().x(), dialog.rect().center().x());

    // No theme is applied again: the dialog's own geometry takes the new window width.
    window->resize(700, 700);
    // The test resizes the overlay itself, and the card must narrow from that alone. For 700 the
    // limit is 560, as 70 % would be only 490.
    dialog.resize(window->size());
    QApplication::processEvents();
    EXPECT_LE(dialog.surface()->width(), 560);
    EXPECT_GE(dialog.surface()->width(), 400);
}

// A dialog of no window is a window of its own: never larger than the screen, whose controls
// would lie off it.
TEST_F(Overlays, ADialogOfNoWindowFitsTheScreen)
{
    ui::Dialog dialog(u"A title"_s);
    // The content insists on 1200 pixels, more than the dialog's usual limits, to press it against
    // the edge of a small screen.
    auto *wide = new QLabel(QString(300, u'x'));
    wide->setMinimumWidth(1200);
    dialog.contentLayout()->addWidget(wide);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The available area leaves out what the desktop reserves, such as a taskbar.
    const QRect area = dialog.screen()->availableGeometry();
    EXPECT_LE(dialog.width(), area.width());
    EXPECT_LE(dialog.height(), area.height());
}

TEST_F(Overlays, OpenDialogFollowsAThemeSwitch)
{
    ui::Dialog dialog(u"Settings"_s, window.get());
    dialog.show();
    auto *card = dialog.findChild<ui::SurfaceFrame *>(u"dialogSurface"_s);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->fillColor(), ui::Theme::light().colors.surfaceContainerHigh);
    // Switched while the dialog is open: the card that is already there must change colour without
    // being built again.
    ui::applyTheme(ui::Theme::dark());
    EXPECT_EQ(card->fillColor(), ui::Theme::dark().colors.surfaceContainerHigh);
}

TEST_F(Overlays, BottomSheetTakesItsShareAndClosesByDragOrClickOutside)
{
    ui::BottomSheet sheet(window.get());
    sheet.contentLayout()->addWidget(new ui::ListTile(u"Share"_s));
    sheet.setHeightFraction(0.75);
    sheet.show();
    QApplication::processEvents();
    // The share is taken of the overlay's height and cut to whole pixels: 0.75 of 700 is 525. The
    // next check pins the sheet to the foot of the window.
    EXPECT_EQ(sheet.surface()->height(), int(sheet.height() * 0.75));
    EXPECT_EQ(sheet.surface()->geometry().bottom(), sheet.rect().bottom());
    // Hidden first, so that exec() below opens it anew as a modal window.
    sheet.hide();
    EXPECT_EQ(
        execWhile(sheet, [&] { QTest::mouseClick(&sheet, Qt::LeftButton, {}, QPoint(5, 5)); }),
        ui::ModalOverlay::Dismissed);
    auto *handle = sheet.findChild<QWidget *>(u"bottomSheetHandle"_s);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(execWhile(sheet,
                  [&] {
                      // A drag 195 pixels down, in the handle's own coordinates. No move event is
                      // sent between press and release, so the distance must be judged from where
                      // the button is let go.
                      QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(10, 5));
                      QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(10, 200));
                  }),
        ui::ModalOverlay::Dismissed);
}

TEST_F(Overlays, ABottomSheetStaysInsideTheWindowAndScrollsWhatIsTallerThanTheRoomLeft)
{
    // A few participants fit as they are; forty of them, as a large team's picker lists, scroll.
    for (const int tiles : { 3, 40 }) {
        SCOPED_TRACE(tiles);
        ui::BottomSheet sheet(window.get());
        for (int i = 0; i < tiles; ++i)
            sheet.contentLayout()->addWidget(new ui::ListTile(u"Participant %1"_s.arg(i)));
        sheet.show();
        // Lets the layouts settle; the geometry read below would otherwise be from before they
        // ran.
        QApplication::processEvents();
        const QRect surface = sheet.surface()->geometry();
        EXPECT_TRUE(sheet.rect().contains(surface));
        auto *scroll = sheet.findChild<QScrollArea *>(u"bottomSheetScroll"_s);
        ASSERT_NE(scroll, nullptr);
        // A scroll bar has a range above zero just when the content is taller than the view.
        const bool scrolls = scroll->verticalScrollBar()->maximum() > 0;
        EXPECT_EQ(scrolls, tiles == 40);
        // Whole when it fits: the sheet as tall as its content.
        if (!scrolls)
            EXPECT_EQ(scroll->viewport()->height(), scroll->widget()->sizeHint().height());
        sheet.hide();
    }
}

TEST_F(Overlays, DialogAndSheetDrawTheWindowBehindThemUnderTheScrim)
{
    // Without a compositor a translucent window shows black where it is not painted: the
    // overlays are opaque and carry the window's own picture under the scrim.
    window->setAutoFillBackground(true);
    // A strong red that is easy to recognise through the scrim. The palette's colour is painted
    // only because the window fills its own background.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0xE0, 0x20, 0x20));
    window->setPalette(palette);
    ui::Dialog dialog(u"A title"_s, window.get());
    ui::BottomSheet sheet(window.get());
    sheet.contentLayout()->addWidget(new ui::ListTile(u"Share"_s));
    // The casts give both pointers one type, which the braced list needs for its elements.
    for (ui::ModalOverlay *overlay :
        { static_cast<ui::ModalOverlay *>(&dialog), static_cast<ui::ModalOverlay *>(&sheet) }) {
        SCOPED_TRACE(overlay->metaObject()->className());
        overlay->show();
        QApplication::processEvents();
        // Near the corner lies only the scrim over the window's picture. Plain black would have a
        // red of 0 and an uncovered window 224, so a red between 120 and 224 means the picture is
        // there and dimmed. Green starts at 32 and can only get darker.
        const QColor behind = pixel(overlay, QPoint(5, 5));
        EXPECT_EQ(behind.alpha(), 255);
        EXPECT_GT(behind.red(), 120);
        EXPECT_LT(behind.red(), 0xE0); // dimmed by the scrim
        EXPECT_LT(behind.green(), 40);
        overlay->hide();
    }
}

TEST_F(Overlays, TheWindowBehindAnOverlayFollowsAThemeSwitch)
{
    window->setAutoFillBackground(true);
    const auto fillWithSurface = [this] {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, ui::theme().colors.surface);
        window->setPalette(palette);
    };
    // The signal reports changes only, so the first colour has to be set by hand.
    fillWithSurface();
    // Passing the window as context ends the connection when the window goes, so the lambda cannot
    // run on a window that no longer exists.
    QObject::connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged,
        window.get(), fillWithSurface);
    ui::BottomSheet sheet(window.get());
    sheet.show();
    QApplication::processEvents();
    const int light = pixel(&sheet, QPoint(5, 5)).lightness();
    ui::applyTheme(ui::Theme::dark());
    // Waited for rather than checked at once, since the overlay shows a picture of the window and
    // may take it again a little later. Lightness runs from 0 to 255, so a drop of more than 100
    // cannot be a rounding difference.
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return pixel(&sheet, QPoint(5, 5)).lightness() < light - 100; }));
}

TEST_F(Overlays, PopupMenuOpensInsideItsWindow)
{
    struct Case {
        const char *name;
        QPoint at; // in the window
    };
    // Inside the screen, so that only the window's edges keep the menu in.
    window->setGeometry(QRect(40, 40, 600, 400));
    QApplication::processEvents();
    // In a window of 600 by 400 these points leave 10 pixels to the right, 10 below, and 5 both
    // ways, too little for a menu of two entries to open there without being moved.
    const Case cases[] = {
        { "pastTheRightEdge", QPoint(590, 10) },
        { "pastTheBottom", QPoint(10, 390) },
        { "pastTheCorner", QPoint(595, 395) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ui::PopupMenu menu(window.get());
        menu.addItem(u"edit"_s, u"Edit the entry"_s, 1);
        menu.addItem(u"delete"_s, u"Delete"_s, 2);
        // Starts out invalid, so the isValid() check below also proves that the timer ran while
        // the menu was open.
        QRect placed;
        // choose() blocks until the menu closes, so the position is read from inside its loop, and
        // closing the menu is what lets the call return.
        QTimer::singleShot(0, &menu, [&] {
            placed = menu.geometry();
            menu.close();
        });
        // The menu is placed in screen coordinates, while the cases are given within the window.
        menu.choose(window->mapToGlobal(c.at));
        ASSERT_TRUE(placed.isValid());
        EXPECT_TRUE(window->geometry().contains(placed))
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    }
}

TEST_F(Overlays, SnackBarReplacesTheOneOnScreen)
{
    // A QPointer turns null when its object is deleted, which makes it possible to see a snack bar
    // go.
    QPointer<ui::SnackBar> first = ui::SnackBar::show(window.get(), u"Saved"_s);
    QSignalSpy firstClosed(first.data(), &ui::SnackBar::closed);
    QPointer<ui::SnackBar> second = ui::SnackBar::show(window.get(), u"Failed"_s);
    // The old bar reports its closing within the second show() call, while its deletion comes
    // later and is waited for at the end.
    EXPECT_EQ(firstClosed.count(), 1);
    EXPECT_EQ(ui::SnackBar::current(window.get()), second.data());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->backgroundColor(), ui::theme().colors.inverseSurface);
    EXPECT_LE(second->geometry().bottom(),
        window->height() - ui::theme().components.snackBar.margins.bottom());
    EXPECT_TRUE(testsupport::waitUntil([&] { return first.isNull(); }));
}

TEST_F(Overlays, SnackBarClosesAfterItsDurationUnlessItMustStay)
{
    // Null here means deleted and not merely hidden. The limit of 2000 ms leaves plenty of room
    // around the 50 ms duration.
    QPointer<ui::SnackBar> brief = ui::SnackBar::show(window.get(), u"Saved"_s, options({}, 50ms));
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return brief.isNull(); }, std::chrono::milliseconds(2000)));
    // A duration of zero switches the timeout off: the bar stays until its action is used or
    // another bar replaces it.
    QPointer<ui::SnackBar> staying
        = ui::SnackBar::show(window.get(), u"Deleted"_s, options(u"Undo"_s, 0ms));
    // It must stay: a bounded wait, far past a zero duration.
    ASSERT_TRUE(testsupport::holdsFor([&] { return !staying.isNull(); }, 50ms));
    QSignalSpy action(staying.data(), &ui::SnackBar::actionTriggered);
    QTest::mouseClick(staying->findChild<ui::Button *>(u"snackBarAction"_s), Qt::LeftButton);
    EXPECT_EQ(action.count(), 1);
    // No wait here: using the action must end the bar's turn at once, even if the object itself
    // goes later.
    EXPECT_EQ(ui::SnackBar::current(window.get()), nullptr);
}

TEST_F(Overlays, APanelThatHostsSnackBarsShowsThoseFromInsideItAtItsOwnFoot)
{
    window->resize(900, 600);
    auto *page = new QWidget(window.get());
    page->setGeometry(0, 0, 500, 600);
    auto *panel = new QWidget(window.get());
    panel->setGeometry(500, 0, 400, 600);
    // From here on the panel is the host for messages raised anywhere inside it, and keeps its own
    // bar apart from the window's.
    ui::SnackBar::hostWithin(panel);
    // Two levels below the panel, so the host is found only by walking up through the parents, not
    // by looking at the direct one.
    auto *field = new QWidget(new QWidget(panel));
    window->show();

    QPointer<ui::SnackBar> inside = ui::SnackBar::show(field, u"Ticket created"_s);
    QPointer<ui::SnackBar> outside = ui::SnackBar::show(page, u"Saved"_s);
    EXPECT_EQ(inside->parentWidget(), panel);
    EXPECT_TRUE(panel->rect().contains(inside->geometry())) << "it fits inside the panel";
    EXPECT_EQ(outside->parentWidget(), window.get());
    EXPECT_FALSE(inside.isNull()) << "a message outside the panel leaves the panel's own";
    // current() looks up the host in the same way, so any widget inside the panel finds the
    // panel's bar and one on the page finds the window's.
    EXPECT_EQ(ui::SnackBar::current(field), inside.data());
    EXPECT_EQ(ui::SnackBar::current(page), outside.data());

    // Raised on the host itself, it replaces the bar in the panel and leaves the window's alone.
    QPointer<ui::SnackBar> next = ui::SnackBar::show(panel, u"Error"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return inside.isNull(); }));
    EXPECT_EQ(ui::SnackBar::current(field), next.data());
    EXPECT_FALSE(outside.isNull());
}

TEST_F(Overlays, SnackBarWithoutAWindowShowsNothing)
{
    // A widget may be gone by the time its message is ready, so null gives null back instead of
    // failing.
    EXPECT_EQ(ui::SnackBar::show(nullptr, u"Saved"_s), nullptr);
}

TEST_F(Overlays, PopupMenuColoursItsEntries)
{
    ui::PopupMenu menu(window.get());
    QAction *plain = menu.addItem(u"edit"_s, u"Edit"_s, 1);
    QAction *tinted = menu.addItem(u"star"_s, u"Star"_s, 2, QColor(0xB2, 0x7F, 0x1B));
    QAction *danger = menu.addDestructiveItem(u"delete"_s, u"Delete"_s, 3);
    EXPECT_EQ(menu.itemColor(plain), ui::theme().colors.onSurface);
    EXPECT_EQ(menu.itemColor(tinted), QColor(0xB2, 0x7F, 0x1B));
    EXPECT_EQ(menu.itemColor(danger), ui::theme().colors.error);
    // The destructive entry has no fixed colour: it is read from the current theme, so it changes
    // in a menu that is already built.
    ui::applyTheme(ui::Theme::dark());
    EXPECT_EQ(menu.itemColor(danger), ui::Theme::dark().colors.error);
}

TEST_F(Overlays, APopupMenuWhoseOwnerGoesWhileItIsOpenStillGivesTheChoice)
{
    // A page rebuilt by a reload while its row's menu is open deletes the row the menu opened
    // for; the menu itself lives on the caller's stack.
    auto *row = new QWidget(window.get());
    ui::PopupMenu menu(row);
    menu.addItem(u"edit"_s, u"Edit"_s, 1);
    menu.addItem(u"delete"_s, u"Delete"_s, 3);
    // The delay lets the menu open first. The row is then deleted before any key is pressed, so
    // the choice is made while the menu has no owner.
    QTimer::singleShot(50, &menu, [&menu, row] {
        delete row;
        // With nothing marked at first, one Down reaches Edit and the next reaches Delete, whose
        // value is 3.
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    const auto chosen = menu.choose(window->mapToGlobal(QPoint(20, 20)));
    // The owner is tracked and reads as null once deleted, so callers can check it after choose()
    // before touching the row.
    EXPECT_EQ(menu.owner(), nullptr);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->toInt(), 3);
}

TEST_F(Overlays, PopupMenuReturnsTheChosenValue)
{
    ui::PopupMenu menu(window.get());
    menu.addItem(u"edit"_s, u"Edit"_s, 1);
    menu.addItem(u"delete"_s, u"Delete"_s, 3);
    QTimer::singleShot(50, &menu, [&] {
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    const auto chosen = menu.choose(window->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->toInt(), 3);
    // The same menu is opened again. Escape gives an empty result, distinct from any value an
    // entry may carry.
    QTimer::singleShot(50, &menu, [&] { QTest::keyClick(&menu, Qt::Key_Escape); });
    EXPECT_FALSE(menu.choose(window->mapToGlobal(QPoint(20, 20))).has_value());
}

TEST_F(Overlays, TooltipShowsForKeyboardFocusAndHidesOnLeaving)
{
    auto *target = place(new ui::Button(u"Export"_s));
    auto *other = place(new ui::Button(u"Other"_s));
    // Attached to the button, which then shows and hides it without further calls from the test.
    ui::Tooltip *tip = ui::Tooltip::attach(target, u"Export as PDF"_s);
    // The reason matters: this focus counts as coming from the keyboard, which is what brings the
    // tooltip up without a pointer.
    target->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return tip->isVisible(); }, std::chrono::milliseconds(2000)));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(tip->isVisible());
}

// A tooltip shown by the keyboard's focus, in a page taller than its view: whatever carries its
// target away under it takes the tooltip down, where it would float over another control.
struct TooltipMoveCase {
    const char *name;
    // A plain function pointer is enough, since the lambdas in the list capture nothing and
    // receive both widgets as arguments.
    void (*carry)(QScrollArea &page, QWidget &above);
};

// GoogleTest finds this by overload and prints the case's name in its messages; without it the
// struct would show as raw bytes.
void PrintTo(const TooltipMoveCase &c, std::ostream *out)
{
    *out << c.name;
}

// Takes the parameter through WithParamInterface because TestWithParam would bring in
// testing::Test a second time beside the fixture's.
class TooltipLeavingTarget : public UiTest, public testing::WithParamInterface<TooltipMoveCase> { };

TEST_P(TooltipLeavingTarget, GoesWithIt)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto *above = new QWidget;
    above->setFixedHeight(60);
    // A hidden widget takes no room in the layout, so showing it later pushes the button down by
    // its 60 pixels and the spacing.
    above->hide();
    column->addWidget(above);
    auto *target = new ui::Button(u"Size"_s);
    column->addWidget(target);
    auto *tall = new QWidget;
    // Makes the page taller than its view; otherwise there would be nothing to scroll.
    tall->setMinimumHeight(1200);
    column->addWidget(tall);
    auto *page = place(new QScrollArea);
    page->setWidgetResizable(true);
    page->setWidget(content);
    // Lays the page out before the tooltip appears, so that a late first layout is not mistaken
    // for the movement under test.
    QApplication::processEvents();
    ui::Tooltip *tip = ui::Tooltip::attach(target, u"10"_s);
    target->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(testsupport::waitUntil([&] { return tip->isVisible(); }, 2000ms));

    GetParam().carry(*page, *above);
    QApplication::processEvents();
    EXPECT_FALSE(tip->isVisible());
    // The button still has the focus, so the tooltip went because its target moved and not because
    // the focus did.
    EXPECT_TRUE(target->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Ways, TooltipLeavingTarget,
    testing::Values(
        TooltipMoveCase { "ThePageScrolls",
            [](QScrollArea &page, QWidget &) { page.verticalScrollBar()->setValue(120); } },
        TooltipMoveCase { "ARowComesAbove", [](QScrollArea &, QWidget &above) { above.show(); } }),
    [](const auto &info) { return std::string(info.param.name); });

// A tooltip of a button at an edge of the screen (the collapsed sidebar's, at its left) lies
// wholly on the screen: under its button, or above it at the screen's foot.
struct TooltipEdgeCase {
    const char *name;
    // The screen edges the button touches, combined as flags; along an axis without a flag it
    // stays at the centre.
    Qt::Edges edges;
};

class TooltipAtTheScreensEdge : public UiTest,
                                public testing::WithParamInterface<TooltipEdgeCase> { };

TEST_P(TooltipAtTheScreensEdge, StaysOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize button(40, 40);
    QPoint at = area.center();
    if (GetParam().edges & Qt::LeftEdge)
        at.setX(area.left());
    // right() is the last column inside the area, hence the 1. On an area from 0 to 1919 a button
    // 40 wide starts at 1880 and ends exactly at 1919.
    if (GetParam().edges & Qt::RightEdge)
        at.setX(area.right() + 1 - button.width());
    if (GetParam().edges & Qt::BottomEdge)
        at.setY(area.bottom() + 1 - button.height());
    // Without a frame the window's geometry is just the button's, with no title bar to shift it
    // away from the edge.
    QWidget holder(nullptr, Qt::FramelessWindowHint);
    holder.setGeometry(QRect(at, button));
    auto *target = new QWidget(&holder);
    target->setGeometry(holder.rect());
    holder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    // Much wider than the 40 pixels of the button, so a tooltip centred under it would run off the
    // screen at the left or right.
    ui::Tooltip *tip = ui::Tooltip::attach(target, u"Dashboard, pipeline and today's work"_s);
    tip->showNow();
    ASSERT_TRUE(tip->isVisible());
    const QRect shown = tip->geometry();
    EXPECT_TRUE(area.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width();
    // At the foot there is no room below, so the tooltip must end above the button; elsewhere it
    // must start below it. The strict comparisons also rule out that it covers the button.
    if (GetParam().edges & Qt::BottomEdge)
        EXPECT_LT(shown.bottom(), holder.geometry().top());
    else
        EXPECT_GT(shown.top(), holder.geometry().bottom());
}

INSTANTIATE_TEST_SUITE_P(Edges, TooltipAtTheScreensEdge,
    testing::Values(TooltipEdgeCase { "left", Qt::LeftEdge },
        TooltipEdgeCase { "right", Qt::RightEdge },
        TooltipEdgeCase { "bottomLeft", Qt::BottomEdge | Qt::LeftEdge }),
    [](const auto &info) { return std::string(info.param.name); });

// One widget is reused for both kinds of message, so what the error brought in has to go when the
// plain message replaces it.
TEST_F(Overlays, InlineMessageOffersItsRecoveringAction)
{
    auto *message = place(new ui::InlineMessage);
    QSignalSpy retry(message, &ui::InlineMessage::actionTriggered);
    message->showError(u"Could not load the clients"_s, u"Retry"_s);
    QApplication::processEvents();
    EXPECT_EQ(message->containerColor(), ui::theme().colors.errorContainer);
    EXPECT_EQ(message->contentColor(), ui::theme().colors.onErrorContainer);
    auto *action = message->findChild<ui::Button *>(u"inlineMessageAction"_s);
    ASSERT_TRUE(action->isVisible());
    QTest::mouseClick(action, Qt::LeftButton);
    EXPECT_EQ(retry.count(), 1);
    message->showMessage(ui::InlineMessage::Kind::Info, u"Nothing here yet"_s);
    // No action text was given this time, so the button left from the error must be hidden, or
    // Retry would stand beside a message with nothing to retry.
    EXPECT_FALSE(action->isVisible());
}

// The sheet rounds every menu, the ones Qt builds itself (a text field's) included: the
// corners outside the rounding show what is under the menu, not black.
TEST_F(Overlays, AMenuShowsThroughBeyondItsRoundedCorners)
{
    auto *field = place(new QLineEdit);
    // Qt leaves this menu to the caller to delete, so it is held in a unique_ptr.
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    menu->popup(field->mapToGlobal(QPoint(4, 4)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    const QImage shown = menu->grab().toImage();
    // The very corner must be fully transparent and the middle fully opaque: rounding cuts the
    // corners out without making the menu itself see-through.
    EXPECT_EQ(shown.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2).alpha(), 255);
    menu->close();
}
