/*
 * Opens the picture gallery over a plain window and checks that its page index, sliding pages,
 * arrows, thumbnail strip and title stay in step. The simpler tests use pictures that cannot load,
 * as they need only layout and index; GallerySwipe serves real PNGs, because a drag has to land on
 * a loaded picture's view. Widgets are found by object name, so a renamed one breaks the lookups.
 * Slides are moved to their end by setting the animation's time, and what settles after layout or
 * loading is polled with waitUntil.
 */
#include "presentation/common/files/image_gallery_viewer.h"
#include "presentation/common/media/swipe_dismiss_zoomable.h"
#include "presentation/common/widgets/sliding_pages.h"

#include "l10n/localization_scope.h"

#include "../../../core/theme/app_theme_for_tests.h"

#include "state/container.h"
#include "ui/theme.h"

#include "support/png_bytes.h"
#include "support/render_folder.h"
#include "support/scripted_server.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QGraphicsView>
#include <QLabel>
#include <QPointingDevice>
#include <QTest>
#include <QVariantAnimation>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace imagegalleryviewertest {

ProjectFile picture(const QString &id)
{
    ProjectFile file;
    file.id = id;
    file.name = id + u".png"_s;
    file.isImage = true;
    // Nothing listens there: each page shows its broken picture.
    file.url = u"http://127.0.0.1:9/"_s + file.name;
    return file;
}

// `opened` goes into files.at(), so it has to stay below `images`.
struct ArrowCase {
    int images;
    int opened;
    bool previous;
    bool next;
};

class GalleryArrows : public testing::TestWithParam<ArrowCase> { };

TEST_P(GalleryArrows, ShowOnlyWhereThereIsAPictureToGoToAndStandOverThePicturesAtTheEdges)
{
    const ArrowCase c = GetParam();
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    state::Container container;
    window.resize(900, 600);
    window.show();
    QList<ProjectFile> files;
    for (int i = 0; i < c.images; ++i)
        files.append(picture(u"p%1"_s.arg(i)));
    auto *gallery = ImageGalleryViewer::open(container, &window, files.at(c.opened), files);
    ASSERT_TRUE(testsupport::waitUntil([&] { return gallery->isVisible(); }));
    EXPECT_EQ(gallery->currentIndex(), c.opened);
    auto *previous = gallery->findChild<QAbstractButton *>(u"galleryPrevious"_s);
    auto *next = gallery->findChild<QAbstractButton *>(u"galleryNext"_s);
    ASSERT_TRUE(previous && next);
    EXPECT_EQ(previous->isVisible(), c.previous);
    EXPECT_EQ(next->isVisible(), c.next);
    QWidget *stage = previous->parentWidget();
    // QRect::right() is the last pixel inside, x + width - 1, so a 12 pixel margin on the right
    // reads as width - 13: in a stage 900 wide the button ends at pixel 887, and 888 to 899 stay
    // free.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return previous->x() == 12 && next->geometry().right() == stage->width() - 13
            && previous->geometry().center().y() == stage->rect().center().y();
    })) << previous->x()
        << " " << next->geometry().right() << " of " << stage->width();
    EXPECT_EQ(gallery->findChild<QWidget *>(u"galleryThumbnails"_s)->isVisible(), c.images > 1);
    if (c.previous && c.next)
        window.grab().save(testsupport::renderFolder() + u"/file_gallery_arrows.png"_s);
    if (c.next) {
        next->click();
        EXPECT_EQ(gallery->currentIndex(), c.opened + 1);
        EXPECT_TRUE(previous->isVisible());
        auto *pages = gallery->findChild<SlidingPages *>(u"galleryPages"_s);
        ASSERT_TRUE(pages);
        // The index checked above changes with the click, while the pages are still sliding, so
        // currentIndex() says nothing about the slide having ended.
        EXPECT_EQ(pages->slide()->state(), QAbstractAnimation::Running);
        EXPECT_EQ(pages->slide()->duration(), 300);
        pages->slide()->setCurrentTime(300);
        EXPECT_EQ(pages->page(c.opened + 1)->geometry(), pages->rect());
        EXPECT_FALSE(pages->page(c.opened)->isVisible());
        gallery->findChild<QAbstractButton *>(u"galleryThumbnail0"_s)->click();
        EXPECT_EQ(gallery->currentIndex(), 0);
        // endValue() is the slide's target, 0.0 for the first picture. The current value would not
        // do, as the slide has only just started.
        EXPECT_EQ(pages->slide()->endValue().toReal(), 0.0);
    }
}

TEST(GalleryThumbnails, AStripWiderThanTheWindowScrollsToThePictureOnScreen)
{
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    state::Container container;
    window.resize(600, 500);
    window.show();
    QList<ProjectFile> files;
    // Thirty thumbnails of 56 pixels need at least 30 * 56 = 1680 pixels against a window of 600,
    // so the last one starts out of view.
    for (int i = 0; i < 30; ++i)
        files.append(picture(u"p%1"_s.arg(i)));
    auto *gallery = ImageGalleryViewer::open(container, &window, files.first(), files);
    ASSERT_TRUE(testsupport::waitUntil([&] { return gallery->isVisible(); }));
    auto *strip = gallery->findChild<QWidget *>(u"galleryThumbnails"_s);
    ASSERT_TRUE(strip);
    QWidget *last = gallery->findChild<QWidget *>(u"galleryThumbnail29"_s);
    // The rectangle is mapped anew on each call, because scrolling moves it. contains() wants all
    // of it, so a half visible thumbnail does not count.
    const auto inView = [&] {
        const QRect shown(last->mapTo(strip, QPoint()), last->size());
        return strip->rect().contains(shown);
    };
    // At its full content width the strip would contain the last thumbnail from the start, and
    // inView() would say nothing about scrolling.
    EXPECT_TRUE(testsupport::waitUntil([&] { return strip->width() <= window.width(); }));
    EXPECT_FALSE(inView());
    gallery->showPage(29);
    EXPECT_TRUE(testsupport::waitUntil(inView));
}

/// Three loaded pictures from a scripted server, the gallery open on the first.
class GallerySwipe : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(900, 600);
        window.show();
        QList<ProjectFile> files;
        for (const QString &name : { u"red"_s, u"green"_s, u"blue"_s }) {
            server.script("GET", u"/"_s + name + u".png"_s,
                testsupport::ScriptedReply::bytes(
                    200, testsupport::filledPng(QColor(name), QSize(40, 30)), "image/png"));
            ProjectFile file = picture(name);
            file.url = server.url(u"/"_s + name + u".png"_s).toString();
            files.append(file);
        }
        gallery = ImageGalleryViewer::open(container, &window, files.first(), files);
        pages = gallery->findChild<SlidingPages *>(u"galleryPages"_s);
        ASSERT_TRUE(pages);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return shownPicture(0) && shownPicture(0)->isVisible(); }));
    }

    // Null while the page holds no SwipeDismissZoomable, so callers wait for one before they drag
    // or zoom.
    SwipeDismissZoomable *shownPicture(int index) const
    {
        return pages->page(index)->findChild<SwipeDismissZoomable *>();
    }

    QString title() const
    {
        return gallery->findChild<QLabel *>(u"imagePreviewTitle"_s)->text() + u" "_s
            + gallery->findChild<QLabel *>(u"imagePreviewPosition"_s)->text();
    }

    /// Drags the picture on screen with the mouse, in steps, as far as `by`.
    void dragPicture(QPoint by)
    {
        QWidget *surface
            = shownPicture(gallery->currentIndex())->findChild<QGraphicsView *>()->viewport();
        // The pointer's way is on the screen; the picture may move under it.
        const QPoint start = surface->mapTo(&window, surface->rect().center());
        // Maps again for each event: once the page has moved 30 pixels left, the same window point
        // lies 30 pixels further right on the surface.
        const auto at = [&](QPoint onWindow) { return surface->mapFrom(&window, onWindow); };
        QTest::mousePress(surface, Qt::LeftButton, {}, at(start));
        // For (-300, 20) the moves land at (-30, 2), (-60, 4) and so on. Multiplying before
        // dividing keeps rounding errors from adding up over the steps.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(surface, at(start + by * step / 10));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, at(start + by));
        // Ends a slide begun by the release, so that the next step of a test meets the pages at
        // rest.
        pages->slide()->setCurrentTime(pages->slide()->duration());
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    state::Container container;
    testsupport::ScriptedServer server;
    ImageGalleryViewer *gallery = nullptr;
    SlidingPages *pages = nullptr;
};

TEST_F(GallerySwipe, ASidewaysDragTurnsThePictureAndTheTitleAndArrowsFollow)
{
    dragPicture({ -300, 20 });
    EXPECT_EQ(gallery->currentIndex(), 1);
    EXPECT_EQ(title(), u"green.png 2 / 3"_s);
    EXPECT_TRUE(gallery->findChild<QAbstractButton *>(u"galleryPrevious"_s)->isVisible());
    EXPECT_TRUE(gallery->findChild<QAbstractButton *>(u"galleryThumbnail1"_s)->isChecked());
    // SetUp waits for the first picture only. The next drag starts on picture 1, and dragPicture()
    // uses it without a null check.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return shownPicture(1) && shownPicture(1)->isVisible(); }));
    dragPicture({ 300, 0 });
    EXPECT_EQ(gallery->currentIndex(), 0);
    EXPECT_FALSE(gallery->findChild<QAbstractButton *>(u"galleryPrevious"_s)->isVisible());
    // A vertical swipe still closes the gallery.
    dragPicture({ 0, 200 });
    EXPECT_TRUE(testsupport::waitUntil([&] { return !gallery->isVisible(); }));
}

TEST_F(GallerySwipe, HalfWayTheTwoPicturesShareTheWindow)
{
    testsupport::applyAppTheme(false);
    QWidget *surface = shownPicture(0)->findChild<QGraphicsView *>()->viewport();
    const QPoint start = surface->mapTo(&window, surface->rect().center());
    const auto at = [&](QPoint onWindow) { return surface->mapFrom(&window, onWindow); };
    QTest::mousePress(surface, Qt::LeftButton, {}, at(start));
    // The whole-number division comes first: a width of 900 gives 45 a step and 450 after ten,
    // exactly half. A width that is no multiple of 20 would stop short, 910 at 450 instead of 455,
    // and the checks against width() / 2 would fail.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(surface, at(start - QPoint(pages->width() / 20 * step, 0)));
    // right() is inclusive: a 900 wide page at x = -450 ends at pixel 449, so + 1 gives 450, which
    // is where page 1 must begin.
    EXPECT_EQ(pages->page(0)->geometry().right() + 1, pages->width() / 2);
    EXPECT_EQ(pages->page(1)->x(), pages->width() / 2);
    EXPECT_TRUE(pages->page(1)->isVisible());
    window.grab().save(testsupport::renderFolder() + u"/file_gallery_swiping.png"_s);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, at(start - QPoint(pages->width() / 2, 0)));
    // The slide is not run to its end here, so the release itself has to set the index.
    EXPECT_EQ(gallery->currentIndex(), 1);
    ui::applyTheme(ui::Theme::light());
}

TEST_F(GallerySwipe, AZoomedPicturePansAndSwipesAgainOnceZoomedOut)
{
    // Doubling and then halving gives 2 * 0.5 = 1, the scale at which a sideways drag turns the
    // page again instead of panning.
    shownPicture(0)->zoomBy(2);
    dragPicture({ -300, 0 });
    EXPECT_EQ(gallery->currentIndex(), 0);
    shownPicture(0)->zoomBy(0.5);
    dragPicture({ -300, 0 });
    EXPECT_EQ(gallery->currentIndex(), 1);
}

TEST_F(GallerySwipe, AFingerTurnsThePicturesToo)
{
    QPointingDevice *screen = QTest::createTouchDevice();
    QWidget *surface = shownPicture(0)->findChild<QGraphicsView *>()->viewport();
    const QPoint start = surface->mapTo(&window, surface->rect().center());
    // Each touchEvent() temporary sends its event when it is destroyed at the end of the
    // statement, so press, moves and release arrive one by one. The points are in the window's
    // coordinates and need no mapping to the moving surface.
    QTest::touchEvent(&window, screen).press(0, start);
    for (int step = 1; step <= 10; ++step)
        QTest::touchEvent(&window, screen).move(0, start - QPoint(30 * step, 0));
    QTest::touchEvent(&window, screen).release(0, start - QPoint(300, 0));
    EXPECT_EQ(gallery->currentIndex(), 1);
    EXPECT_TRUE(gallery->isVisible());
}

TEST(GalleryThumbnails, TheBlackPageShowsAroundAndBetweenThemInTheLightTheme)
{
    testsupport::applyAppTheme(false);
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    state::Container container;
    window.resize(600, 500);
    window.show();
    const QList<ProjectFile> files { picture(u"a"_s), picture(u"b"_s) };
    auto *gallery = ImageGalleryViewer::open(container, &window, files.first(), files);
    ASSERT_TRUE(testsupport::waitUntil([&] { return gallery->isVisible(); }));
    auto *strip = gallery->findChild<QWidget *>(u"galleryThumbnails"_s);
    auto *first = gallery->findChild<QWidget *>(u"galleryThumbnail0"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return first->width() == 56; }));
    const QImage shown = gallery->grab().toImage();
    // Both points count from the first thumbnail's corner: x = -4 lies just left of it, and x = 60
    // in the gap after its pixels 0 to 55. A gap narrower than 5 pixels would put the second point
    // on the next thumbnail.
    const QPoint inset = strip->mapTo(gallery, first->mapTo(strip, QPoint(-4, 28)));
    const QPoint between = strip->mapTo(gallery, first->mapTo(strip, QPoint(60, 28)));
    EXPECT_EQ(shown.pixelColor(inset), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(between), QColor(Qt::black));
    ui::applyTheme(ui::Theme::light());
}

// First, middle, last and only picture. The middle case is the one with both arrows, so it alone
// writes the rendered image.
INSTANTIATE_TEST_SUITE_P(Places, GalleryArrows,
    testing::Values(ArrowCase { 3, 0, false, true }, ArrowCase { 3, 1, true, true },
        ArrowCase { 3, 2, true, false }, ArrowCase { 1, 0, false, false }));

} // namespace imagegalleryviewertest
