/*
 * Checks the title given to a group of activity photos, and the section of the project page that
 * shows those groups. The title test calls the formatting function directly over a table of cases.
 * The widget tests put a list, or a failing read, behind the photos provider of project "p1" in
 * their own container, then build the section in a window and poll until the expected widget is
 * visible. The provider has to be overridden before the section is built, so that its first read
 * already meets the test's data.
 */
#include "presentation/features/projects/project_page/project_activity_photos_section.h"

#include "core/errors/app_exception.h"
#include "l10n/localization_scope.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/files/image_gallery_viewer.h"

#include "state/container.h"
#include "support/wait.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectactivityphotostest {

// Builds one group whose photos take their index as id: three photos are "0", "1" and "2". The
// activity id is fixed at "a1", so two groups from here in one list would share it.
ProjectActivityPhotoGroup group(
    const char *type, std::optional<QString> label, std::optional<DateTime> date, int photos = 0)
{
    ProjectActivityPhotoGroup made;
    made.activityId = u"a1"_s;
    made.type = QString::fromLatin1(type);
    made.typeLabel = std::move(label);
    made.scheduledDate = date;
    for (int i = 0; i < photos; ++i)
        made.photos.append(ActivityPhoto { .id = QString::number(i) });
    return made;
}

TEST(ActivityPhotoGroups, AreTitledByTheirTypeAndDateInTheUsersLanguage)
{
    const std::optional<DateTime> march = DateTime::parse(u"2026-03-05T12:00:00"_s);
    // A null label and an empty one both fall back to the raw type, "install", and without a date
    // the title ends there, with no dash. With both, the language decides the order and the words
    // of the date.
    const struct {
        ProjectActivityPhotoGroup group;
        const char *language;
        const char *country;
        QString title;
    } cases[] = {
        { group("install", std::nullopt, std::nullopt), "en", "US", u"install"_s },
        { group("install", u""_s, std::nullopt), "en", "US", u"install"_s },
        { group("install", u"Installation"_s, march), "en", "US",
            u"Installation — March 5, 2026"_s },
        { group("install", u"Instalação"_s, march), "pt", "BR",
            u"Instalação — 5 de março de 2026"_s },
    };
    for (const auto &c : cases)
        EXPECT_EQ(activityPhotoGroupTitle(
                      c.group, QString::fromLatin1(c.language), QString::fromLatin1(c.country)),
            c.title);
}

class ActivityPhotos : public testing::Test {
protected:
    // Call it after the provider is overridden. The window becomes the section's parent and
    // deletes it, so the raw pointer needs no cleanup.
    void show()
    {
        section = new ProjectActivityPhotosSection(container, u"p1"_s, &window);
        window.resize(600, 400);
        section->resize(600, 400);
        window.show();
    }

    // Gives null for a widget that is missing and for one that is hidden. Visibility in Qt also
    // depends on the ancestors, so nothing counts as shown before the window is.
    template <typename T> T *shown(const QString &name) const
    {
        T *found = window.findChild<T *>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    // The order of these members matters: they are destroyed from last to first, so the scope goes
    // before the window it points to, and the window takes the section with it while the container
    // still exists.
    state::Container container;
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    ProjectActivityPhotosSection *section = nullptr;
};

TEST_F(ActivityPhotos, ShowEachActivityWithItsCountOrSayThereAreNone)
{
    container.overrideWithValue(projectActivityPhotosProvider(u"p1"_s),
        QList<ProjectActivityPhotoGroup> { group("measure", u"Measure"_s, std::nullopt, 3) });
    show();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shown<QLabel>(u"activityPhotoGroupCount"_s) != nullptr; }));
    EXPECT_EQ(shown<QLabel>(u"activityPhotoGroupCount"_s)->text(), u"3"_s);
    // This count takes in hidden thumbnails too; the wait above has vouched for the count label
    // alone.
    EXPECT_EQ(window.findChildren<QWidget *>(u"activityPhotoThumbnail"_s).size(), 3);
}

// A tap on a thumbnail opens the activity's photos over the window, at the photo tapped.
TEST_F(ActivityPhotos, AThumbnailOpensTheGalleryAtItsPhoto)
{
    const ProjectActivityPhotoGroup measured = group("measure", u"Measure"_s, std::nullopt, 3);
    container.overrideWithValue(
        projectActivityPhotosProvider(u"p1"_s), QList<ProjectActivityPhotoGroup> { measured });
    show();
    // Starts at 1 because a gallery that ignored the tapped photo and opened at index 0 would
    // otherwise pass.
    for (const int tapped : { 1, 2 }) {
        QList<QWidget *> thumbnails;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            // Looked up anew on each poll, and the size is tested before at(), which must not be
            // called with an index out of range.
            thumbnails = window.findChildren<QWidget *>(u"activityPhotoThumbnail"_s);
            return thumbnails.size() == 3 && thumbnails.at(tapped)->isVisible();
        }));
        QTest::mouseClick(thumbnails.at(tapped), Qt::LeftButton);
        ImageGalleryViewer *gallery = nullptr;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return (gallery = window.findChild<ImageGalleryViewer *>()) != nullptr; }));
        EXPECT_EQ(gallery->count(), 3);
        EXPECT_EQ(gallery->currentIndex(), tapped);
        // Without this, the next round's findChild could return the gallery of the round before.
        delete gallery;
    }
}

TEST_F(ActivityPhotos, NoneSaySo)
{
    container.overrideWithValue(
        projectActivityPhotosProvider(u"p1"_s), QList<ProjectActivityPhotoGroup> {});
    show();
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return shown<QWidget>(u"projectActivityPhotosEmpty"_s) != nullptr; }));
}

// A read that failed is no "No photos": it shows its failure with a retry.
TEST_F(ActivityPhotos, AFailedReadShowsItsErrorNotNone)
{
    container.overrideWith(projectActivityPhotosProvider(u"p1"_s),
        [](state::Ref &) -> QCoro::Task<QList<ProjectActivityPhotoGroup>> {
            throw ForbiddenException(u"No access"_s);
            // Never reached, but it makes the lambda a coroutine: the exception is then kept in
            // the task and raised where the task is awaited, not thrown out of the call that
            // creates it.
            co_return {};
        });
    show();
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return shown<QWidget>(u"projectActivityPhotosError"_s) != nullptr; }));
    // Checked once the error is up, so it does not pass merely because nothing has loaded yet.
    EXPECT_FALSE(shown<QWidget>(u"projectActivityPhotosEmpty"_s));
}

} // namespace projectactivityphotostest
