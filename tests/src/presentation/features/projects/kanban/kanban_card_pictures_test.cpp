/*
 * Asks a picture cache for thumbnails that its loader cannot fetch, and checks when a failure
 * turns into an offer to retry. A view is a snapshot, so each test asks again after the cache has
 * signalled a change.
 */
#include "presentation/common/projects/kanban_card/kanban_card_pictures.h"

#include "ui/network_image_loader.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kanbancardpicturestest {

using Status = KanbanThumbnailView::Status;

// A loader without a network client fails every address on the next turn of the event loop.
TEST(KanbanCardPicturesCacheTest, AFailedThumbnailOffersARetryThatLoadsAgain)
{
    ui::NetworkImageLoader loader(nullptr, nullptr, QSize(64, 64));
    KanbanCardPicturesCache pictures(loader);
    QSignalSpy changed(&pictures, &KanbanCardPicturesCache::changed);
    const QString url = u"https://pictures.test/drawing.png"_s;

    // Asking is what starts the load. The failure arrives only once the event loop runs, so the
    // first view is still loading.
    EXPECT_EQ(pictures.thumbnail(url).status, Status::Loading);
    ASSERT_TRUE(changed.wait(1000));
    KanbanThumbnailView view = pictures.thumbnail(url);
    EXPECT_EQ(view.status, Status::Failed);
    EXPECT_TRUE(view.showRetry);

    pictures.retry(url);
    EXPECT_EQ(pictures.attempt(url), 1);
    view = pictures.thumbnail(url);
    EXPECT_EQ(view.status, Status::Loading) << "the cached failure is forgotten";
    EXPECT_FALSE(view.showRetry);
    ASSERT_TRUE(changed.wait(1000));
    EXPECT_TRUE(pictures.thumbnail(url).showRetry) << "a second failure brings the pill back";
}

TEST(KanbanCardPicturesCacheTest, AnEarlierFailureShowsThePillFromTheNextFrame)
{
    ui::NetworkImageLoader loader(nullptr, nullptr, QSize(64, 64));
    QSignalSpy failed(&loader, &ui::NetworkImageLoader::failed);
    const QString url = u"https://pictures.test/other.png"_s;
    // The load fails before the cache exists, so the cache cannot have heard the signal and must
    // learn of the failure from the loader.
    loader.load(url, QUrl(url));
    ASSERT_TRUE(failed.wait(1000));
    KanbanCardPicturesCache pictures(loader);
    QSignalSpy changed(&pictures, &KanbanCardPicturesCache::changed);
    const KanbanThumbnailView first = pictures.thumbnail(url);
    EXPECT_EQ(first.status, Status::Failed);
    // The first view reports the failure without the pill; the change signalled afterwards is what
    // prompts the next look, which has it.
    EXPECT_FALSE(first.showRetry);
    ASSERT_TRUE(changed.wait(1000));
    EXPECT_TRUE(pictures.thumbnail(url).showRetry);
}

} // namespace kanbancardpicturestest
