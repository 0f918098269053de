/*
 * Runs sendDesignToClient against a scripted HTTP server and checks the requests it makes, the
 * count it returns and the ids it leaves remembered. A send lists the project's files, uploads the
 * images, makes each created file visible to the client and then deletes the earlier images in one
 * bulk call. The fixture scripts a reply for each of these routes and can refuse one of them, so
 * one set-up serves the full run and a failure at each step. SentDesignImages, kept in a
 * preferences file, carries the ids from one send to the next and so limits what may be deleted.
 */
#include "presentation/features/layout/three_d/send_design_to_client.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/storage/preferences_source.h"
#include "data/datasources/files/project_files_datasource.h"
#include "data/models/files/project_file.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/features/layout/three_d/sent_design_images.h"

#include "prefs/preferences.h"
#include "support/temporary_data_folder.h"

#include "../../../../core/network/network_fixture.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace senddesigntest {

Json fileJson(const char *id, const char *name)
{
    return Json { { "id", id }, { "name", name }, { "original_name", name },
        { "url", std::string("https://files.example/") + id } };
}

// Two earlier design images (one deep in a folder), a photo rendering, a file whose name only
// starts like one, a file of the client's, and a file the user stored under a design image's
// name.
Json listing()
{
    // Folder f2 sits inside f1, so file 3 is found only by walking the folders to their full
    // depth.
    const Json inner { { "id", "f2" }, { "name", "Old" },
        { "files", Json::array({ fileJson("3", "Kitchen design – wall 1.png") }) },
        { "children", Json::array() } };
    const Json outer { { "id", "f1" }, { "name", "Design" },
        { "files", Json::array({ fileJson("4", "Kitchen design – photoreal 1.png") }) },
        { "children", Json::array({ inner }) } };
    return Json { { "data",
        { { "files",
              Json::array({ fileJson("1", "Kitchen design – plan.png"),
                  fileJson("2", "Kitchen design plan.png"), fileJson("5", "contract.pdf"),
                  fileJson("6", "Kitchen design – my sketch.png") }) },
            { "folders", Json::array({ outer }) } } } };
}

// The names match files 10 and 11 of scriptSend's default upload reply, in this order. The second
// is also the name of the earlier file 1, so a name alone does not tell a new image from an old
// one.
QList<layout::DesignImage> images()
{
    return { { .bytes = "png-1", .name = u"Kitchen design – 3D view.png"_s },
        { .bytes = "png-2", .name = u"Kitchen design – plan.png"_s } };
}

class SendDesignToClient : public nettest::SharedClientTest {
protected:
    // Scripts the four requests of a send; the one of `failing` (method and path) is refused.
    void scriptSend(const std::pair<QByteArray, QString> &failing = {},
        const Json &created = Json::array({ fileJson("10", "Kitchen design – 3D view.png"),
            fileJson("11", "Kitchen design – plan.png") }))
    {
        const std::pair<QByteArray, QString> listed { "GET", u"/api/v1/projects/P/files"_s };
        const std::pair<QByteArray, QString> upload { "POST", u"/api/v1/projects/P/files"_s };
        // The star stands for the file id, so one script answers the PUT for 10 and the one for
        // 11.
        const std::pair<QByteArray, QString> visible { "PUT", u"/api/v1/projects/P/files/*"_s };
        const std::pair<QByteArray, QString> removal { "POST",
            u"/api/v1/projects/P/files/bulk-delete"_s };
        const std::pair<std::pair<QByteArray, QString>, Json> replies[] = {
            { listed, listing() },
            { upload, Json { { "data", { { "files", created } } } } },
            { visible, Json { { "data", fileJson("10", "x.png") } } },
            { removal, Json { { "success", true } } },
        };
        // The default `failing` is a pair of empty strings that equals no route, so each reply is
        // a 200. Listing and upload share a path, which is why the method is compared too: POST on
        // /files refuses the upload and leaves the listing alone.
        for (const auto &[route, body] : replies) {
            server.script(route.first, route.second,
                route == failing
                    ? ScriptedReply::json(422, Json { { "message", "Storage is full" } })
                    : ScriptedReply::json(200, body));
        }
    }

    [[nodiscard]] QStringList requestLines() const
    {
        QStringList lines;
        for (const testsupport::RecordedRequest &request : server.requests())
            lines.append(QString::fromLatin1(request.method) + u' ' + request.path);
        return lines;
    }

    // What the earlier send left: "1" and "3" are still there, "9" was removed since.
    SentDesignImages sentBefore() const
    {
        // Seeds the ids only while the store has no entry for P, so a call made after a send would
        // return what that send wrote instead of putting 1, 3 and 9 back.
        const SentDesignImages sent(prefs);
        if (!store.contains(u"sent_design_images/P"_s))
            sent.remember(u"P"_s, { u"1"_s, u"3"_s, u"9"_s });
        return sent;
    }

    // The order of these members matters: files is built from api, and store from folder. They are
    // destroyed in reverse, so the folder outlives the store whose file it holds.
    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    LayoutHolder files { { .files = std::make_shared<ProjectFilesDataSource>(api) } };
    testsupport::TemporaryDataFolder folder;
    prefs::Preferences store { folder.filePath(u"prefs.ini"_s) };
    // The callback returns a reference into this fixture, so the source must not be used once the
    // fixture is gone.
    std::shared_ptr<PreferencesSource> prefs
        = std::make_shared<PreferencesSource>([this]() -> prefs::Preferences & { return store; });
};

TEST_F(SendDesignToClient, UploadsShowsEachNewImageThenRemovesOnlyEarlierDesignImages)
{
    scriptSend();
    // The result counts the files the upload created, not the images passed in: 2 here and 0 in
    // the next test, with the same two images.
    EXPECT_EQ(awaitTask(sendDesignToClient(files, u"P"_s, images(), sentBefore())), 2);
    // The PUTs need the ids from the upload's reply. The deletion comes last, so a send that stops
    // early leaves the earlier images in place.
    EXPECT_EQ(requestLines(),
        QStringList({ u"GET /api/v1/projects/P/files"_s, u"POST /api/v1/projects/P/files"_s,
            u"PUT /api/v1/projects/P/files/10"_s, u"PUT /api/v1/projects/P/files/11"_s,
            u"POST /api/v1/projects/P/files/bulk-delete"_s }));
    EXPECT_EQ(server.requests()[2].json(), (Json { { "client_visible", true } }));
    // The user's own "Kitchen design – my sketch.png" is not one the send made: it stays.
    EXPECT_EQ(server.requests()[4].json(), (Json { { "file_ids", Json::array({ "1", "3" }) } }));
    EXPECT_EQ(SentDesignImages(prefs).of(u"P"_s), (QStringList { u"10"_s, u"11"_s }));
}

TEST_F(SendDesignToClient, AnUploadThatCreatedNothingLeavesTheEarlierImagesInThePortal)
{
    // An empty list of created files is a success with nothing to show: the send ends after two
    // requests, without an exception and without a deletion.
    scriptSend({}, Json::array());
    EXPECT_EQ(awaitTask(sendDesignToClient(files, u"P"_s, images(), sentBefore())), 0);
    EXPECT_EQ(requestLines(),
        QStringList({ u"GET /api/v1/projects/P/files"_s, u"POST /api/v1/projects/P/files"_s }));
}

struct FailingStep {
    // Names the test instance, and the test body compares it with "removal", so the two must be
    // changed together.
    const char *name;
    QByteArray method;
    // Must equal a route of scriptSend to the letter, star included, or nothing is refused.
    QString path;
    qsizetype requestsMade; // including the one refused
};

class SendDesignFailure : public SendDesignToClient,
                          public testing::WithParamInterface<FailingStep> { };

TEST_P(SendDesignFailure, EndsTheSendWithTheFailureAndRemovesNothingBeforeTheLastStep)
{
    const FailingStep &step = GetParam();
    scriptSend({ step.method, step.path });
    EXPECT_THROW(
        awaitTask(sendDesignToClient(files, u"P"_s, images(), sentBefore())), AppException);
    EXPECT_EQ(server.requests().size(), step.requestsMade);
    // The server records a request even when it refuses it, so this tells whether the deletion was
    // asked for, not whether it worked.
    const bool deleted = requestLines().contains(u"POST /api/v1/projects/P/files/bulk-delete"_s);
    EXPECT_EQ(deleted, QByteArrayView(step.name) == "removal");
    // A failed removal leaves both sets remembered, for the next send to remove the old one.
    if (deleted)
        EXPECT_EQ(
            SentDesignImages(prefs).of(u"P"_s), (QStringList { u"10"_s, u"11"_s, u"1"_s, u"3"_s }));
}

// The visibility step stops at 3 because the first refused PUT ends the send, while the removal is
// reached only after both PUTs, as request 5.
INSTANTIATE_TEST_SUITE_P(Steps, SendDesignFailure,
    testing::Values(FailingStep { "listing", "GET", u"/api/v1/projects/P/files"_s, 1 },
        FailingStep { "upload", "POST", u"/api/v1/projects/P/files"_s, 2 },
        FailingStep { "visibility", "PUT", u"/api/v1/projects/P/files/*"_s, 3 },
        FailingStep { "removal", "POST", u"/api/v1/projects/P/files/bulk-delete"_s, 5 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DesignImageNames, OnlyTheSendsOwnImagesCountAsEarlierOnes)
{
    // The dash must be the long one with its spaces and the case must match. A photoreal name has
    // the right start and is still left out, since renderings are not part of what a send
    // replaces.
    const std::pair<QString, bool> cases[] = {
        { u"Kitchen design – plan.png"_s, true },
        { u"Kitchen design – island seating side.png"_s, true },
        { u"Kitchen design – photoreal 2.png"_s, false },
        { u"Kitchen design plan.png"_s, false },
        { u"Kitchen design - plan.png"_s, false },
        { u"kitchen design – plan.png"_s, false },
    };
    for (const auto &[name, earlier] : cases)
        EXPECT_EQ(isEarlierDesignImage(name), earlier) << name.toStdString();
}

} // namespace senddesigntest
