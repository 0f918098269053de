/*
 * Tests activity photos from three sides: the card that groups them into before, after and during
 * sections, the gallery with its paging and deleting, and boundedPicture, which writes a reduced
 * copy of a picked picture. The gallery tests share a fixture that opens the gallery over a shown
 * window and records the ids its delete callback receives. Deleting passes through a confirmation
 * and a coroutine, so those tests wait for the outcome before they check it. The picture tests
 * write real files into a temporary folder and read the copy back.
 */
#include "presentation/features/calendar/activity_detail/activity_photo_gallery.h"
#include "presentation/features/calendar/activity_detail/activity_photos_card.h"

#include "core/services/image_picker_service.h"
#include "l10n/localization_scope.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

#include <memory>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace activityphotostest {

// Ids run from "1" to count, so the photo at index 2 has id "3". The first photo alone has a
// caption, which the single-photo title test relies on. A count of 0 gives an empty list.
QList<ActivityPhoto> photos(int count)
{
    QList<ActivityPhoto> made;
    for (int each = 1; each <= count; ++each) {
        made.append(ActivityPhoto::fromJson(Json { { "id", std::to_string(each) },
            { "activity_id", "7" }, { "type", "after" }, { "path", "p.jpg" }, { "uploaded_by", 1 },
            { "caption", each == 1 ? "Sink wall" : "" } }));
    }
    return made;
}

QStringList sectionsOf(QWidget *card)
{
    QStringList names;
    // The underscore in the pattern keeps photosEmpty and photosAdd_before out. findChildren
    // follows the widget tree, so the comparison covers the order of the sections too.
    for (QWidget *child : card->findChildren<QWidget *>(QRegularExpression(u"^photos_"_s)))
        names.append(child->objectName());
    return names;
}

TEST(ActivityPhotosCard, ShowsBeforeAndAfterAlwaysDuringWhenItHasPhotosAndEditsOnlyWhenAllowed)
{
    struct Case {
        const char *name;
        ActivityPhotoGroups groups;
        bool editable;
        QStringList sections;
        int tiles;
        int empty; // sections saying "No photos"
    };
    // An empty "during" list counts like a missing one and gets no section. In the third case
    // "before" is the one empty section, and 2 + 1 photos make the 3 tiles.
    const QList<Case> cases {
        { "nothing yet", {}, true, { u"photos_before"_s, u"photos_after"_s }, 0, 2 },
        { "an empty during", { { u"during"_s, {} } }, true,
            { u"photos_before"_s, u"photos_after"_s }, 0, 2 },
        { "during photos", { { u"during"_s, photos(2) }, { u"after"_s, photos(1) } }, true,
            { u"photos_before"_s, u"photos_after"_s, u"photos_during"_s }, 3, 1 },
        { "a cancelled activity", { { u"after"_s, photos(2) } }, false,
            { u"photos_before"_s, u"photos_after"_s }, 2, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The card has no parent widget, so the unique_ptr owns it and frees it at the end of the
        // round.
        const std::unique_ptr<ActivityPhotosCard> card(new ActivityPhotosCard({ .groups = c.groups,
            .editable = c.editable,
            .onAdd = [](QString) {},
            .onDelete = [](QString) -> QCoro::Task<bool> { co_return true; } }));
        EXPECT_EQ(sectionsOf(card.get()), c.sections);
        EXPECT_EQ(
            card->findChildren<QWidget *>(QRegularExpression(u"^photoTile_"_s)).size(), c.tiles);
        EXPECT_EQ(card->findChildren<QWidget *>(u"photosEmpty"_s).size(), c.empty);
        EXPECT_EQ(card->findChild<QWidget *>(u"photosAdd_before"_s) != nullptr, c.editable);
        // One delete button per tile when editing is allowed, and none otherwise, even though the
        // cancelled activity shows two photos.
        EXPECT_EQ(card->findChildren<QWidget *>(u"photoDelete"_s).size(), c.editable ? c.tiles : 0);
    }
}

class ActivityPhotoGalleryTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        new LocalizationScope(&window, QLocale(QLocale::English));
        window.show();
        // In Qt a child counts as visible just when its ancestors are shown too, so the visibility
        // checks in the tests need this window up first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // `refused`: the deletion does not go through.
    ActivityPhotoGallery *open(int count, int start, bool deletable, bool refused = false)
    {
        // Left default-constructed when photos may not be deleted; the arrow-key test expects no
        // galleryDelete button in that case.
        ActivityPhotoGallery::Delete onDelete;
        if (deletable)
            onDelete = [this, refused](QString id) -> QCoro::Task<bool> {
                // The attempt is recorded in both outcomes, the deletion just when granted. That
                // gives a refusal something to wait for, as it changes nothing on screen.
                if (!refused)
                    deleted.append(id);
                asked.append(id);
                co_return !refused;
            };
        return ActivityPhotoGallery::open(&window, photos(count), start, onDelete);
    }

    void confirmDelete()
    {
        QTest::mouseClick(window.findChild<QAbstractButton *>(u"galleryDelete"_s), Qt::LeftButton);
        QAbstractButton *confirm = nullptr;
        // The confirmation may appear some time after the click, so it is polled for. A failed
        // assertion here leaves this helper, not the test that called it.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            confirm = window.findChild<QAbstractButton *>(u"confirmationConfirm"_s);
            return confirm && confirm->isVisible();
        }));
        QTest::mouseClick(confirm, Qt::LeftButton);
    }

    QWidget window;
    QStringList deleted;
    QStringList asked;
};

TEST_F(ActivityPhotoGalleryTest, TheArrowKeysTurnThePagesUpToEitherEnd)
{
    // Indexes count from 0 and the title from 1, so index 4 is the last of five.
    QPointer<ActivityPhotoGallery> gallery = open(5, 4, false);
    EXPECT_EQ(gallery->title(), u"5 / 5"_s);
    QTest::keyClick(gallery, Qt::Key_Right);
    EXPECT_EQ(gallery->currentIndex(), 4);
    QTest::keyClick(gallery, Qt::Key_Left);
    // The index need not have changed yet when the key click returns, so the turn is waited for.
    ASSERT_TRUE(testsupport::waitUntil([&] { return gallery->currentIndex() == 3; }));
    EXPECT_EQ(gallery->title(), u"4 / 5"_s);
    // A held arrow's repeats turn nothing and go no further than the gallery.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    // sendEvent delivers the event before it returns, so acceptance and index can be read without
    // waiting.
    QCoreApplication::sendEvent(gallery, &held);
    EXPECT_TRUE(held.isAccepted());
    EXPECT_EQ(gallery->currentIndex(), 3);
    EXPECT_EQ(gallery->findChild<QWidget *>(u"galleryDelete"_s), nullptr);
    EXPECT_TRUE(gallery->findChild<QWidget *>(u"galleryThumbnails"_s)->isVisible());
}

TEST_F(ActivityPhotoGalleryTest, OnePhotoIsTitledByItsCaptionWithoutArrowsOrStrip)
{
    QPointer<ActivityPhotoGallery> gallery = open(1, 0, true);
    EXPECT_EQ(gallery->title(), u"Sink wall"_s);
    EXPECT_FALSE(gallery->findChild<QWidget *>(u"galleryPrevious"_s)->isVisible());
    EXPECT_FALSE(gallery->findChild<QWidget *>(u"galleryNext"_s)->isVisible());
    EXPECT_FALSE(gallery->findChild<QWidget *>(u"galleryThumbnails"_s)->isVisible());
    // Deleting the only photo closes the gallery.
    confirmDelete();
    // The gallery may be destroyed or just hidden on closing; the QPointer turns null in the first
    // case, so either one counts.
    ASSERT_TRUE(testsupport::waitUntil([&] { return !gallery || !gallery->isVisible(); }));
    EXPECT_EQ(deleted, QStringList { u"1"_s });
}

TEST_F(ActivityPhotoGalleryTest, DeletingTheLastOfThreeShowsTheNewLast)
{
    QPointer<ActivityPhotoGallery> gallery = open(3, 2, true);
    confirmDelete();
    ASSERT_TRUE(testsupport::waitUntil([&] { return gallery->count() == 2; }));
    EXPECT_EQ(deleted, QStringList { u"3"_s });
    // With two photos left index 2 no longer exists, so the gallery steps back to 1.
    EXPECT_EQ(gallery->currentIndex(), 1);
    EXPECT_EQ(gallery->title(), u"2 / 2"_s);
    gallery->close();
}

// A deletion that did not go through (its failure told by the page) leaves the photo where it
// was, in the list and on screen.
TEST_F(ActivityPhotoGalleryTest, ADeletionThatFailedKeepsThePhoto)
{
    // A refusal treated as a success would shorten the list in the first round and close the
    // gallery in the second.
    for (const int count : { 3, 1 }) {
        SCOPED_TRACE(count);
        // One fixture serves both rounds, so the id from the first must go before a size of 1 can
        // mean this round's attempt.
        asked.clear();
        QPointer<ActivityPhotoGallery> gallery = open(count, count - 1, true, true);
        confirmDelete();
        ASSERT_TRUE(testsupport::waitUntil([&] { return asked.size() == 1; }));
        // The id is recorded before the callback returns its false, so the gallery gets a turn of
        // the event loop to act on the answer before it is checked.
        QCoreApplication::processEvents();
        ASSERT_TRUE(gallery && gallery->isVisible());
        EXPECT_EQ(gallery->count(), count);
        EXPECT_EQ(gallery->currentIndex(), count - 1);
        gallery->close();
    }
}

// A picked picture goes up at most 1920 px a side as JPEG, named as the picture, in a folder of
// the user's own; one within the limits is still re-encoded when a quality is asked.
TEST(BoundedPicture, ReducesAndReencodesWithinTheLimits)
{
    QTemporaryDir folder;
    struct Case {
        const char *name;
        QSize size;
        QSize shown;
    };
    // One factor scales both sides, set by the longer one: 1920 / 4000 = 0.48 gives 1920 x 1440,
    // and 1920 / 2400 = 0.8 gives 800 x 1920. The small one is not enlarged.
    for (const Case &c : { Case { "a wide one", QSize(4000, 3000), QSize(1920, 1440) },
             Case { "a tall one", QSize(1000, 2400), QSize(800, 1920) },
             Case { "a small one", QSize(640, 480), QSize(640, 480) } }) {
        SCOPED_TRACE(c.name);
        QImage picture(c.size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString path = folder.filePath(u"kitchen.png"_s);
        ASSERT_TRUE(picture.save(path, "PNG"));
        const std::optional<QString> copy
            = boundedPicture(path, { 1920, 1920, 85 }, folder.filePath(u"copies"_s));
        ASSERT_TRUE(copy.has_value());
        EXPECT_TRUE(copy->endsWith(u"/kitchen.jpg"_s)) << copy->toStdString();
        EXPECT_TRUE(copy->startsWith(folder.filePath(u"copies"_s)));
        QImageReader reader(*copy);
        // The reader is asked because a name ending in .jpg says nothing about how the bytes are
        // encoded.
        EXPECT_EQ(reader.format(), "jpeg");
        EXPECT_EQ(reader.size(), c.shown);
    }
    // Plain text under a .png name has to yield no copy. Closing the file puts the text on disk
    // before it is read.
    const QString text = folder.filePath(u"notes.png"_s);
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    EXPECT_FALSE(boundedPicture(text, { 1920, 1920, 85 }, folder.path()).has_value());
}

// A transparent picture (a logo on no background) keeps its alpha as PNG: as JPEG it would lie
// on black.
TEST(BoundedPicture, ATransparentPictureStaysPngWithItsAlpha)
{
    QTemporaryDir folder;
    QImage logo(3000, 1000, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so the background must be filled before the block
    // is drawn.
    logo.fill(Qt::transparent);
    // The limit of 1500 halves the 3000 x 1000 logo, so this block ends up at x 500 to 999 and y
    // 200 to 299.
    for (int x = 1000; x < 2000; ++x)
        for (int y = 400; y < 600; ++y)
            logo.setPixel(x, y, qRgba(0x1F, 0x4E, 0x79, 0xFF));
    const QString path = folder.filePath(u"logo.png"_s);
    ASSERT_TRUE(logo.save(path, "PNG"));
    const std::optional<QString> copy
        = boundedPicture(path, { 1500, 1500, 85 }, folder.filePath(u"copies"_s));
    ASSERT_TRUE(copy.has_value());
    EXPECT_TRUE(copy->endsWith(u"/logo.png"_s)) << copy->toStdString();
    QImageReader reader(*copy);
    EXPECT_EQ(reader.format(), "png");
    const QImage read = reader.read();
    EXPECT_EQ(read.size(), QSize(1500, 500));
    EXPECT_TRUE(read.hasAlphaChannel());
    EXPECT_EQ(qAlpha(read.pixel(10, 10)), 0);
    // The middle of the halved block, far enough from its edges that smoothing cannot mix in the
    // background, so the colour can be compared exactly.
    EXPECT_EQ(read.pixel(750, 250), qRgba(0x1F, 0x4E, 0x79, 0xFF));
}

} // namespace activityphotostest
