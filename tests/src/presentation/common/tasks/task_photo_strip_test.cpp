/*
 * Puts a strip without photos and a strip with two into one window, then clicks a thumbnail and
 * follows the full photo page from its opening until the back button removes it.
 */
#include "presentation/common/tasks/task_photo_strip.h"

#include "l10n/localization_scope.h"

#include "support/wait.h"

#include "ui/buttons/icon_button.h"

#include <QDialog>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace taskphotostriptest {

TEST(TaskPhotoStripView, TakesNoSpaceWithoutPhotosAndShowsAPhotoOverTheWindow)
{
    QWidget window;
    LocalizationScope language { &window, QLocale(u"en_US"_s) };
    auto *column = new QVBoxLayout(&window);
    auto *empty = new TaskPhotoStrip({}, 56, &window);
    const TaskPhoto photo { .id = u"1"_s,
        .url = u"http://127.0.0.1:9/full.jpg"_s,
        .thumbUrl = u"http://127.0.0.1:9/thumb.jpg"_s };
    // The same photo goes in twice and still gives two thumbnails, so entries are not merged by
    // id.
    auto *strip = new TaskPhotoStrip({ photo, photo }, 56, &window);
    column->addWidget(empty);
    column->addWidget(strip);
    window.resize(400, 300);
    window.show();
    // Showing a window shows its children too unless they were hidden explicitly, so the empty
    // strip has to hide itself.
    EXPECT_FALSE(empty->isVisible());
    const auto thumbnails = strip->findChildren<QWidget *>(u"taskPhotoThumbnail"_s);
    ASSERT_EQ(thumbnails.size(), 2);
    EXPECT_EQ(thumbnails[0]->size(), QSize(56, 56));

    QTest::mouseClick(thumbnails[1], Qt::LeftButton);
    auto *page = window.findChild<QDialog *>(u"taskPhotoPage"_s);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([page] { return page->isVisible(); }));
    QTest::mouseClick(page->findChild<ui::IconButton *>(u"taskPhotoBack"_s), Qt::LeftButton);
    // Waits until the page has left the object tree; a page that was merely hidden would still be
    // found.
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return window.findChild<QDialog *>(u"taskPhotoPage"_s) == nullptr; }));
}

} // namespace taskphotostriptest
