/*
 * Uploads photos to a task in two ways and reads the task back after each. The accepted path goes
 * through the client's task datasource, then fetches a stored file to compare its bytes. The
 * refused path posts raw multipart forms, so that it can send what the datasource might not, and
 * runs once for each row of a table.
 */
#include "live_client.h"

#include "data/datasources/calendar/task_datasource.h"
#include "data/models/calendar/task.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::FilePart;
using backendtest::Json;
using testsupport::awaitTask;

namespace taskphotostest {

// This QByteArray constructor stops at the first zero byte, so neither constant may contain one.
const QByteArray kJpeg("\xFF\xD8\xFF\xE0 a small picture");
const QByteArray kPng("\x89PNG\r\n\x1A\n the rest");

class TaskPhotosLive : public backendtest::LiveClientTest {
protected:
    QString newTask(const QString &token)
    {
        const Json task
            = backend.json("POST", u"/tasks"_s, Json { { "title", "Fix the hinge" } }, token)
                  .data();
        return QString::fromStdString(task["id"].get<std::string>());
    }
};

TEST_F(TaskPhotosLive, PhotosAreStoredAndListedOnTheTask)
{
    TaskDatasource tasks(live);
    const QString task = newTask(ownerToken);
    Task withPhotos = awaitTask(tasks.uploadPhotos(task,
        { http::FormFile::fromBytes(kJpeg, u"a.jpg"_s),
            http::FormFile::fromBytes(kPng, u"b.png"_s, "image/png") }));
    ASSERT_EQ(withPhotos.photos.size(), 2);
    EXPECT_EQ(withPhotos.photos[0].name, u"a.jpg"_s);
    EXPECT_NE(withPhotos.photos[0].id, withPhotos.photos[1].id);

    withPhotos
        = awaitTask(tasks.uploadPhotos(task, { http::FormFile::fromBytes(kJpeg, u"c.jpg"_s) }));
    EXPECT_EQ(awaitTask(tasks.getTask(task)).photos.size(), 3);

    // The path is cut from the full address because the backend helper is given paths, as in its
    // other calls here.
    const QString url = withPhotos.photos[2].url;
    const QString served = url.mid(url.indexOf(u"/storage/"_s));
    EXPECT_EQ(backend.get(served, ownerToken).bytes, kJpeg);
}

struct Refusal {
    const char *name;
    QList<FilePart> files;
    bool asOtherCompany;
    int status;
};

class TaskPhotoRefusals : public TaskPhotosLive, public ::testing::WithParamInterface<Refusal> { };

TEST_P(TaskPhotoRefusals, AreAnsweredAndAddNothing)
{
    const Refusal &refusal = GetParam();
    const QString task = newTask(ownerToken);
    const QString token = refusal.asOtherCompany
        ? backend.ownerWithCompany(u"bob@other.test"_s, u"Pine Works"_s)
        : ownerToken;
    // The note field goes with each case, so NoPhoto still posts a form that has a field in it.
    EXPECT_EQ(backend
                  .form(u"/tasks/"_s + task + u"/photos"_s, { { u"note"_s, u"x"_s } },
                      refusal.files, token)
                  .status,
        refusal.status);
    // Read with the owner's token even when Bob sent the upload; a task without a photos member
    // counts as having none.
    EXPECT_TRUE(
        backend.get(u"/tasks/"_s + task, ownerToken).data().value("photos", Json::array()).empty());
}

// NotAPicture claims a JPEG name and type over script text, so the content must decide.
// OnePictureAndOneScript must store nothing, not even its good picture.
INSTANTIATE_TEST_SUITE_P(TaskPhotos, TaskPhotoRefusals,
    ::testing::Values(Refusal { "NoPhoto", {}, false, 422 },
        Refusal { "NotAPicture",
            { FilePart { u"photos[]"_s, u"a.jpg"_s, "image/jpeg", "<script>x</script>" } }, false,
            422 },
        Refusal { "OnePictureAndOneScript",
            { FilePart { u"photos[]"_s, u"a.jpg"_s, "image/jpeg", kJpeg },
                FilePart { u"photos[]"_s, u"b.html"_s, "text/html", "<html>" } },
            false, 422 },
        Refusal { "OtherCompanysTask",
            { FilePart { u"photos[]"_s, u"a.jpg"_s, "image/jpeg", kJpeg } }, true, 404 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace taskphotostest
