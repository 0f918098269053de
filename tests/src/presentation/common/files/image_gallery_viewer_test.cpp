#include "presentation/common/files/image_gallery_viewer.h"
#include "presentation/common/widgets/sliding_pages.h"

#include "l10n/localization_scope.h"

#include "state/container.h"

#include "support/render_folder.h"
#include "support/wait.h"

#include <QAbstractButton>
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
        EXPECT_EQ(pages->slide()->state(), QAbstractAnimation::Running);
        EXPECT_EQ(pages->slide()->duration(), 300);
        pages->slide()->setCurrentTime(300);
        EXPECT_EQ(pages->page(c.opened + 1)->geometry(), pages->rect());
        EXPECT_FALSE(pages->page(c.opened)->isVisible());
        gallery->findChild<QAbstractButton *>(u"galleryThumbnail0"_s)->click();
        EXPECT_EQ(gallery->currentIndex(), 0);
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
    for (int i = 0; i < 30; ++i)
        files.append(picture(u"p%1"_s.arg(i)));
    auto *gallery = ImageGalleryViewer::open(container, &window, files.first(), files);
    ASSERT_TRUE(testsupport::waitUntil([&] { return gallery->isVisible(); }));
    auto *strip = gallery->findChild<QWidget *>(u"galleryThumbnails"_s);
    ASSERT_TRUE(strip);
    QWidget *last = gallery->findChild<QWidget *>(u"galleryThumbnail29"_s);
    const auto inView = [&] {
        const QRect shown(last->mapTo(strip, QPoint()), last->size());
        return strip->rect().contains(shown);
    };
    EXPECT_TRUE(testsupport::waitUntil([&] { return strip->width() <= window.width(); }));
    EXPECT_FALSE(inView());
    gallery->showPage(29);
    EXPECT_TRUE(testsupport::waitUntil(inView));
}

INSTANTIATE_TEST_SUITE_P(Places, GalleryArrows,
    testing::Values(ArrowCase { 3, 0, false, true }, ArrowCase { 3, 1, true, true },
        ArrowCase { 3, 2, true, false }, ArrowCase { 1, 0, false, false }));

} // namespace imagegalleryviewertest
