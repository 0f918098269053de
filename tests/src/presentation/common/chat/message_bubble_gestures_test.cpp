/*
 * Drives chat message bubbles with synthetic mouse and touch input and checks what the gestures
 * cause: a sideways drag replies, a still touch copies, a click on a picture opens a full-window
 * page that a downward swipe or its back button closes. Fixtures place a bubble in a real window
 * and give it a hand-moved clock, so a hold's length passes by advancing the clock and not by
 * sleeping. Row and page animations run in real time and are waited for with waitUntil. Picture
 * tests add a scripted server, so both a served picture and a 404 can be shown.
 */
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/chat/bubble/bubble_gestures.h"
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/files/image_preview_screen.h"
#include "presentation/common/media/swipe_dismiss_zoomable.h"
#include "presentation/common/widgets/press_and_hold.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include "support/png_bytes.h"
#include "support/scripted_server.h"
#include "support/wait.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointingDevice>
#include <QTest>
#include <QUuid>
#include <QVariantAnimation>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace messagebubblegesturestest {

// Builds a message dated 09:41 on the day that show() takes as now, so the bubbles carry a stamp
// of the same day on whatever date the tests run.
Message chatMessage(const QString &content, MessageType type = MessageType::Text)
{
    Message message;
    message.id = u"77"_s;
    message.senderUserId = u"2"_s;
    message.content = content;
    message.type = type;
    message.createdAt = DateTime::fromQDateTime(QDateTime(QDate(2026, 3, 10), QTime(9, 41)));
    return message;
}

// The window is declared first because the scope takes its address and the bubbles become its
// children. Members are destroyed in reverse order, so the window outlives the scope and deletes
// the bubbles still in it.
class BubbleFixture : public testing::Test {
protected:
    // Overwrites args.clock and args.now, so a value a test sets for either is lost. The window
    // owns the returned bubble. Bubbles from repeated calls lie at the same place, the later above
    // the earlier.
    MessageBubble *show(MessageBubble::Args args)
    {
        args.clock = clock;
        args.now = QDateTime(QDate(2026, 3, 10), QTime(15, 0));
        auto *bubble = new MessageBubble(std::move(args), l10n, &window);
        window.resize(700, 500);
        bubble->setGeometry(0, 0, 700, bubble->sizeHint().height());
        bubble->show();
        window.show();
        return bubble;
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    const AppLocalizations l10n { u"en"_s, u"US"_s };
    // Starts at the same moment as args.now. That value is a fixed copy, so advancing this clock
    // moves holds on but not the bubble's idea of today.
    std::shared_ptr<ManualClock> clock
        = std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 10), QTime(15, 0)));
};

// One drag and its outcome. A positive x in path is a move to the right, and offset has the same
// sign.
struct SwipeCase {
    const char *name;
    bool isMe;
    /// Where the pointer goes, step by step, from where it was pressed.
    QList<QPoint> path;
    /// The row's offset when the pointer stops.
    int offset;
    // How often onReply must have run by the time the button is released.
    int replies;
};

class SwipeToReply : public BubbleFixture, public testing::WithParamInterface<SwipeCase> { };

// Checks the row while the pointer is still down, the reply count just after release, and the rest
// position once the row has sprung back.
TEST_P(SwipeToReply, TheRowFollowsTowardsTheMiddleAndRepliesOnceItReachedTheDistance)
{
    const SwipeCase &c = GetParam();
    int replies = 0;
    MessageBubble *bubble = show({ .message = chatMessage(u"2 tall units, 349.50 each"_s),
        .isMe = c.isMe,
        .senderName = u"Sara Sales"_s,
        .onReply = [&] { ++replies; } });
    auto *text = bubble->findChild<QLabel *>(u"messageText"_s);
    // The pointer's way is on the window; the text moves under it.
    const QPoint start = text->mapTo(&window, text->rect().center());
    // Mapped anew for each event, because the label moves with the row. With the row already at
    // 30, the window point start + 70 is only 40 from the label's centre; sending 70 as a local
    // point would count the row's own shift a second time.
    const auto under = [&](QPoint onWindow) { return text->mapFrom(&window, onWindow); };
    // Taken before the press, as the reference for both the shift during the drag and the exact
    // return at the end.
    const QPoint bubbleAt = bubble->bubble()->mapTo(bubble, QPoint(0, 0));
    QTest::mousePress(text, Qt::LeftButton, {}, under(start));
    for (const QPoint &step : c.path) {
        QTest::mouseMove(text, under(start + step));
        // Lets pending moves of the row take effect, since the next local point is worked out from
        // where the label is then.
        QApplication::processEvents();
    }
    EXPECT_EQ(qRound(bubble->gestures()->offset()), c.offset);
    // The bubble itself moved along with the pointer.
    EXPECT_EQ(bubble->bubble()->mapTo(bubble, QPoint(0, 0)).x() - bubbleAt.x(), c.offset);
    // The cue shows in either direction once the row is more than 10 away: it is visible at 20 and
    // at -75 and hidden at 0.
    EXPECT_EQ(bubble->gestures()->cue()->isVisible(), std::abs(c.offset) > 10);
    // Released at the last point of the path, so the release adds no travel of its own.
    QTest::mouseRelease(text, Qt::LeftButton, {}, under(start + c.path.last()));
    // Read before the row is back, so the reply must not depend on the return animation.
    EXPECT_EQ(replies, c.replies);
    // The return takes time. The comparison with 0 is exact, so the animation has to end on 0 and
    // not merely near it.
    ASSERT_TRUE(waitUntil([&] { return bubble->gestures()->offset() == 0; }));
    EXPECT_FALSE(bubble->gestures()->cue()->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(bubble->bubble()->mapTo(bubble, QPoint(0, 0)), bubbleAt);
}

// A drag of 40 does not reply and one of 65 does, so the distance lies between them. The 65 that
// is pulled back to 20 shows that reaching it once is enough. A pull of 180 is held at 100. In the
// last case the first step, 2 across and 30 down, settles the drag as vertical, so the later 70
// across moves nothing.
INSTANTIATE_TEST_SUITE_P(Drags, SwipeToReply,
    testing::Values(SwipeCase { "ShortDragSpringsBack", false, { { 20, 0 }, { 40, 2 } }, 40, 0 },
        SwipeCase { "PastTheDistanceReplies", false, { { 30, 0 }, { 70, 3 } }, 70, 1 },
        SwipeCase { "PulledBackBeforeReleaseStillReplies", false,
            { { 30, 0 }, { 65, 0 }, { 20, 0 } }, 20, 1 },
        SwipeCase { "HeldAtTheLimit", false, { { 60, 0 }, { 180, 0 } }, 100, 1 },
        SwipeCase { "OwnMessageToTheLeft", true, { { -30, 0 }, { -75, 0 } }, -75, 1 },
        SwipeCase { "OwnMessageToTheRightStays", true, { { 30, 0 }, { 90, 0 } }, 0, 0 },
        SwipeCase { "OthersToTheLeftStays", false, { { -30, 0 }, { -90, 0 } }, 0, 0 },
        SwipeCase { "VerticalDragDoesNothing", false, { { 2, 30 }, { 70, 90 } }, 0, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

// The picture box takes both clicks and drags. Its 80 px pull is past the reply distance, and the
// release that ends it must not count as a click too.
TEST_F(BubbleFixture, ADraggedPictureRepliesInsteadOfOpening)
{
    int replies = 0;
    Message picture = chatMessage(QString(), MessageType::Image);
    // Nothing here waits for this picture to load; the box has to take the drag whatever it is
    // showing.
    picture.mediaUrl = u"http://127.0.0.1:9/door.png"_s;
    MessageBubble *bubble = show({ .message = picture, .onReply = [&] { ++replies; } });
    auto *box = bubble->findChild<QWidget *>(u"bubblePicture"_s);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(20, 100));
    QTest::mouseMove(box, QPoint(60, 100));
    QTest::mouseMove(box, QPoint(100, 100));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(replies, 1);
    // No wait is needed: openFrom() finds the page straight after a click, so one opened by this
    // release would be here already.
    EXPECT_EQ(window.findChild<ImagePreviewScreen *>(), nullptr);
}

// copies stands for two expectations: that the press starts a hold, and that the clipboard ends up
// with content.
struct LongPressCase {
    const char *name;
    MessageType type;
    QString content;
    bool withReply;
    bool copies;
};

class LongPress : public BubbleFixture, public testing::WithParamInterface<LongPressCase> { };

TEST_P(LongPress, ATouchHeldStillCopiesATextAndNeverReplies)
{
    const LongPressCase &c = GetParam();
    // A known text beforehand makes an untouched clipboard recognisable, also in the case whose
    // content is empty.
    QGuiApplication::clipboard()->setText(u"before"_s);
    int replies = 0;
    MessageBubble::Args args { .message = chatMessage(c.content, c.type) };
    // Left unset otherwise, so copying is tried both with and without the reply gesture on the
    // same bubble.
    if (c.withReply)
        args.onReply = [&] { ++replies; };
    MessageBubble *bubble = show(std::move(args));
    // Static, so the cases of this test share one registered touch device instead of adding one
    // each.
    static QPointingDevice *screen = QTest::createTouchDevice();
    QWidget *surface = bubble->bubble();
    const QPoint at = surface->mapTo(&window, QPoint(12, 12));
    // The temporary sequence sends its event when it is destroyed at the end of the statement, so
    // the press has been delivered before the next line runs. The point is in window coordinates,
    // hence the mapping above.
    QTest::touchEvent(&window, screen).press(0, at);
    // gestures() is tested for null first; a bubble without it counts as having no hold pending.
    const bool pending = bubble->gestures() && bubble->gestures()->holdPending();
    EXPECT_EQ(pending, c.copies);
    if (c.copies) {
        // Moves the clock by exactly the hold time while the finger is still down, so the copy
        // must come from the hold and not from the release.
        clock->advance(PressAndHold::kHoldMs);
        ASSERT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == c.content; }));
    }
    QTest::touchEvent(&window, screen).release(0, at);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copies ? c.content : u"before"_s);
    EXPECT_EQ(replies, 0);
}

// An empty text starts no hold even with a reply set, and a picture's caption is not taken for
// text to copy.
INSTANTIATE_TEST_SUITE_P(Messages, LongPress,
    testing::Values(
        LongPressCase { "Text", MessageType::Text, u"Hinges: 24 × 3.75"_s, false, true },
        LongPressCase { "TextWithReply", MessageType::Text, u"Hinges: 24 × 3.75"_s, true, true },
        LongPressCase { "EmptyText", MessageType::Text, QString(), true, false },
        LongPressCase { "PictureWithCaption", MessageType::Image, u"oak"_s, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

// Two ways not to copy: a mouse press never arms the hold, and a touch that ends before the hold
// time disarms it.
TEST_F(BubbleFixture, AMouseHeldDownOrATouchLiftedEarlyCopiesNothing)
{
    QGuiApplication::clipboard()->setText(u"before"_s);
    MessageBubble *bubble = show({ .message = chatMessage(u"Drawer fronts, 12 pcs"_s) });
    auto *text = bubble->findChild<QLabel *>(u"messageText"_s);
    QTest::mousePress(text, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(bubble->gestures()->holdPending());
    QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(5, 5));

    static QPointingDevice *screen = QTest::createTouchDevice();
    const QPoint at = text->mapTo(&window, QPoint(5, 5));
    QTest::touchEvent(&window, screen).press(0, at);
    EXPECT_TRUE(bubble->gestures()->holdPending());
    // Stops 100 ms short of the hold time, so the hold is still armed when the finger lifts.
    clock->advance(PressAndHold::kHoldMs - 100);
    QTest::touchEvent(&window, screen).release(0, at);
    EXPECT_FALSE(bubble->gestures()->holdPending());
    // Goes well past the missing 100 ms; a hold left running after the release would copy now.
    clock->advance(1000);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
}

/// A picture message whose picture the scripted server serves.
class FullImage : public BubbleFixture {
protected:
    // The served picture is one solid colour, so a single pixel tells whether it is drawn, at
    // whatever scale. The second address answers 404 to bring up the error look.
    void SetUp() override
    {
        server.script("GET", door,
            testsupport::ScriptedReply::bytes(200,
                testsupport::filledPng(QColor(0x8B, 0x5A, 0x2B), QSize(400, 300)), "image/png"));
        server.script("GET", gone, testsupport::ScriptedReply::bytes(404, "missing", "text/plain"));
    }

    MessageBubble *pictureBubble(const QString &path)
    {
        Message picture = chatMessage(QString(), MessageType::Image);
        picture.mediaUrl = server.url(path).toString();
        return show({ .message = picture, .onReply = [] {} });
    }

    // Returns null if the click opened nothing. The page itself is there at once, but its zoomable
    // part appears only with the picture, so that is waited for. A wait that runs out is not
    // reported here; the page is returned all the same.
    ImagePreviewScreen *openFrom(MessageBubble *bubble)
    {
        auto *box = bubble->findChild<QWidget *>(u"bubblePicture"_s);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        auto *page = window.findChild<ImagePreviewScreen *>();
        if (page)
            waitUntil([&] { return page->findChild<SwipeDismissZoomable *>() != nullptr; });
        return page;
    }

    // The page must already hold its zoomable part, which is used without a null check. The move
    // is cut into ten steps, so 110 goes 11, 22 and so on up to 110, as a real drag would rather
    // than one jump.
    static void swipeDown(ImagePreviewScreen *page, int distance)
    {
        QWidget *surface
            = page->findChild<SwipeDismissZoomable *>()->findChild<QGraphicsView *>()->viewport();
        // The pointer's way is on the page; the picture follows it.
        const QPoint start = surface->mapTo(page, surface->rect().center() - QPoint(0, 100));
        const auto under = [&](QPoint onPage) { return surface->mapFrom(page, onPage); };
        QTest::mousePress(surface, Qt::LeftButton, {}, under(start));
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(surface, under(start + QPoint(0, distance * step / 10)));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, under(start + QPoint(0, distance)));
    }

    testsupport::ScriptedServer server;
    // Addresses of their own: the pictures' cache outlives each test.
    const QString door = u"/door-%1.png"_s.arg(QUuid::createUuid().toString(QUuid::Id128));
    const QString gone = u"/gone-%1.png"_s.arg(QUuid::createUuid().toString(QUuid::Id128));
};

TEST_F(FullImage, TheBoxShowsTheLoaderThenThePictureOrTheErrorLook)
{
    MessageBubble *loaded = pictureBubble(door);
    auto *box = loaded->findChild<QWidget *>(u"bubblePicture"_s);
    auto *loader = box->findChild<QWidget *>(u"bubblePictureLoader"_s);
    ASSERT_TRUE(loader->isVisible());
    // Half way through its cycle the mark is drawn in the middle of the box.
    loader->findChild<LottieLoader *>()->animation()->setCurrentTime(800);
    const QImage loading = box->grab().toImage();
    // A point beside the mark serves as the background colour, so the count below needs no
    // knowledge of the mark's own colours.
    const QColor fill = loading.pixelColor(20, 100);
    int marked = 0;
    const QRect mark = loader->geometry();
    // QRect::bottom() and right() are the last row and column inside the rectangle, so the loops
    // include them.
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x)
            marked += loading.pixelColor(x, y) != fill;
    EXPECT_GT(marked, 50);
    ASSERT_TRUE(waitUntil([&] { return !loader->isVisible(); }));
    EXPECT_EQ(box->grab().toImage().pixelColor(125, 100), QColor(0x8B, 0x5A, 0x2B));

    MessageBubble *failed = pictureBubble(gone);
    auto *failedBox = failed->findChild<QWidget *>(u"bubblePicture"_s);
    auto *failedLoader = failedBox->findChild<QWidget *>(u"bubblePictureLoader"_s);
    // The loader goes away on failure as well, so its absence alone says nothing about success;
    // the fill colour checked next does.
    ASSERT_TRUE(waitUntil([&] { return !failedLoader->isVisible(); }));
    EXPECT_EQ(failedBox->grab().toImage().pixelColor(20, 100), ui::theme().colors.errorContainer);
}

// zoom is the factor given to zoomBy() before the swipe, with 1 leaving the fit as it is. distance
// is how far down the pointer goes.
struct DismissCase {
    const char *name;
    qreal zoom;
    int distance;
    bool closes;
};

class FullImageSwipe : public FullImage, public testing::WithParamInterface<DismissCase> { };

TEST_P(FullImageSwipe, AClickOpensThePictureAndAFarEnoughSwipeWhileNotZoomedClosesIt)
{
    const DismissCase &c = GetParam();
    ImagePreviewScreen *page = openFrom(pictureBubble(door));
    ASSERT_NE(page, nullptr);
    // Turns null when the page is destroyed, so closing is checked as deletion and not just as
    // hiding, without touching a dead pointer.
    QPointer<ImagePreviewScreen> alive(page);
    auto *zoomable = page->findChild<SwipeDismissZoomable *>();
    ASSERT_NE(zoomable, nullptr);
    EXPECT_EQ(page->geometry(), window.rect());
    // The picture is fitted to the height; black shows beside it.
    const QImage shown = page->grab().toImage();
    // At 500 high, the 400 by 300 picture is at most 667 wide in the 700 wide page. That leaves at
    // least 16 px on each side, so x = 5 lies beside it.
    EXPECT_EQ(shown.pixelColor(5, shown.height() / 2), QColor(Qt::black));
    const auto *bar = page->findChild<ui::IconButton *>(u"imagePreviewBack"_s)->parentWidget();
    EXPECT_EQ(shown.pixelColor(5, bar->geometry().bottom() + 2), QColor(Qt::black));
    zoomable->zoomBy(c.zoom);
    swipeDown(page, c.distance);
    // Closing takes turns of the event loop and is waited for; a page that stays is checked right
    // after the release.
    if (c.closes)
        ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }));
    else
        EXPECT_TRUE(alive && alive->isVisible());
}

// 100 leaves the page open and 110 closes it, which pins the distance to that range. The zoomed
// case swipes 160, far enough otherwise, so the zoom alone keeps the page open.
INSTANTIATE_TEST_SUITE_P(Swipes, FullImageSwipe,
    testing::Values(DismissCase { "ShortOfTheDistance", 1, 100, false },
        DismissCase { "AtTheDistance", 1, 110, true },
        DismissCase { "ZoomedIn", 1.25, 160, false }),
    [](const auto &info) { return std::string(info.param.name); });

// Zooming is clamped at both ends: halving from the fit stays at 1, and ten doublings, which would
// make 1024, stop at 4.
TEST_F(FullImage, ThePageNeverShrinksThePictureBelowItsFitAndItsBackButtonClosesIt)
{
    ImagePreviewScreen *page = openFrom(pictureBubble(door));
    ASSERT_NE(page, nullptr);
    auto *zoomable = page->findChild<SwipeDismissZoomable *>();
    zoomable->zoomBy(0.5);
    EXPECT_DOUBLE_EQ(zoomable->scale(), 1);
    for (int i = 0; i < 10; ++i)
        zoomable->zoomBy(2);
    EXPECT_DOUBLE_EQ(zoomable->scale(), 4);
    QPointer<ImagePreviewScreen> alive(page);
    QTest::mouseClick(page->findChild<ui::IconButton *>(u"imagePreviewBack"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }));
}

} // namespace messagebubblegesturestest
