/*
 * Uploads files through StorageService to a scripted HTTP server and checks both sides: the
 * multipart request that was sent, and the URL, path or failure message the caller receives. Each
 * test scripts the server's answer first, then awaits an upload, then reads the recorded request.
 * The token comes from a credential store backed by memory, which stays empty until signIn() is
 * called. Content types are tested alone, from file names.
 */
#include "core/services/storage_service.h"

#include "core/errors/app_exception.h"
#include "core/storage/secure_storage_service.h"

#include "support/scripted_server.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

namespace {

// The service's base address ends in /api/v1, so this is the full path under which the server sees
// an upload.
const QString kUpload = u"/api/v1/storage/upload"_s;

class StorageServiceTest : public testing::Test {
protected:
    StorageServiceTest()
    {
        credentials.attach(std::make_shared<securestorage::SecureStorage>(backend));
    }

    // Optional for a test: without it the store has no token and the upload goes out without one.
    void signIn() { awaitTask(credentials.write(u"auth_token"_s, u"t0k"_s)); }

    /// The failure's message, or empty when the upload succeeded.
    template <typename T> QString failureOf(QCoro::Task<T> task)
    {
        try {
            // Only an AppException is turned into text; an exception of another type leaves this
            // helper and fails the test.
            awaitTask(std::move(task));
        } catch (const AppException &failure) {
            return failure.message();
        }
        return {};
    }

    // Refers to the first request even after later uploads, and needs one to have arrived.
    const testsupport::RecordedRequest &upload() const { return server.requests().first(); }

    // The members build on each other in this order: the store is created first, and the service
    // takes its address from the running server and its token from the credentials.
    std::shared_ptr<securestorage::MemoryBackend> backend
        = std::make_shared<securestorage::MemoryBackend>();
    testsupport::ScriptedServer server;
    SecureStorageService credentials;
    StorageService storage { server.url(u"/api/v1"_s).toString(), credentials };
};

TEST_F(StorageServiceTest, UploadsCarryOnlyTheTokenAndAccept)
{
    signIn();
    server.script("POST", kUpload, ScriptedReply::json(201, { { "url", "https://f/1.png" } }));
    awaitTask(storage.uploadBytes("png", u"a.png"_s, u"punch"_s, "image/png"));

    EXPECT_EQ(upload().header("Authorization"), "Bearer t0k");
    EXPECT_EQ(upload().header("Accept"), "application/json");
    // Goes through every header, so an added one whose name starts with "x-", in whatever case, is
    // caught without being listed here.
    for (const auto &[name, value] : upload().headers)
        EXPECT_FALSE(name.toLower().startsWith("x-")) << name.toStdString() << " was sent";
    // Stops the test when the part is absent, since the lines below dereference the pointer.
    ASSERT_NE(upload().part(u"file"_s), nullptr);
    EXPECT_EQ(upload().part(u"file"_s)->fileName, u"a.png"_s);
    EXPECT_EQ(upload().part(u"file"_s)->contentType, "image/png");
    EXPECT_EQ(upload().part(u"folder"_s)->data, "punch");
}

// A refusal reaches the user as the backend's words, typed by its status like any other
// request's, never as the raw body of the answer.
TEST_F(StorageServiceTest, WithoutATokenTheUploadGoesBareAndARejectionIsTheBackendsRefusal)
{
    server.script("POST", kUpload,
        ScriptedReply::bytes(401, R"({"message":"Sign in again"})", "application/json"));
    try {
        awaitTask(storage.uploadBytes("x", u"a.bin"_s, u"invoices"_s));
        ADD_FAILURE() << "a refused upload succeeded";
    } catch (const UnauthorizedException &refusal) {
        EXPECT_EQ(refusal.message(), u"Sign in again"_s);
    }
    // Without a token the header is left out or empty, not sent as a bare "Bearer".
    EXPECT_TRUE(upload().header("Authorization").isEmpty());
    // The upload named no content type, so the general binary type was filled in.
    EXPECT_EQ(upload().part(u"file"_s)->contentType, "application/octet-stream");

    server.script("POST", kUpload,
        ScriptedReply::bytes(413, R"({"message":"The file is too large"})", "application/json"));
    // A second status with its own message shows that the text is taken from the body's "message"
    // and not tied to 401.
    EXPECT_EQ(failureOf(storage.uploadBytes("x", u"a.png"_s, u"punch"_s, "image/png")),
        u"The file is too large"_s);
}

struct AnswerCase {
    const char *name;
    int status;
    nlohmann::ordered_json body;
    const char *url; // empty: the upload fails
    const char *path; // empty: the path upload fails with `pathFailure`
    const char *pathFailure;
};

class StorageAnswer : public StorageServiceTest, public testing::WithParamInterface<AnswerCase> { };

TEST_P(StorageAnswer, ReadsWhereTheFileWasStored)
{
    const AnswerCase &c = GetParam();
    // Scripted once, yet it answers both uploads below, so the two methods read the same body.
    server.script("POST", kUpload, ScriptedReply::json(c.status, c.body));
    const QString url = QString::fromUtf8(c.url);
    if (url.isEmpty())
        EXPECT_THROW(awaitTask(storage.uploadBytes("x", u"a"_s, u"f"_s)), std::exception);
    else
        EXPECT_EQ(awaitTask(storage.uploadBytes("x", u"a"_s, u"f"_s)), url);

    const QString path = QString::fromUtf8(c.path);
    if (path.isEmpty())
        EXPECT_EQ(failureOf(storage.uploadBytesReturningPath("x", "image/png", u"check_1.png"_s)),
            QString::fromUtf8(c.pathFailure));
    else
        EXPECT_EQ(awaitTask(storage.uploadBytesReturningPath("x", "image/png", u"c.png"_s)), path);
}

// The URL is looked for in "data" first and then at the top level: "dataWithoutUrl" finds only an
// id inside "data" and falls back to "u3". An empty path counts as no path, and the number 4 is
// not accepted as a URL. Under status 500 the "u5" in the body is ignored, and since there is no
// "message", the general text is reported.
INSTANTIATE_TEST_SUITE_P(Answers, StorageAnswer,
    testing::Values(AnswerCase { "urlInData", 201,
                        { { "data", { { "url", "u1" }, { "path", "p1" } } } }, "u1", "p1", "" },
        AnswerCase { "urlAtTopLevel", 200,
            { { "data", nullptr }, { "url", "u2" }, { "path", "p2" } }, "u2", "p2", "" },
        AnswerCase { "dataWithoutUrl", 200, { { "data", { { "id", 1 } } }, { "url", "u3" } }, "u3",
            "", "Upload response has no path" },
        AnswerCase { "emptyPath", 200, { { "url", "u4" }, { "path", "" } }, "u4", "",
            "Upload response has no path" },
        AnswerCase { "urlNotText", 200, { { "url", 4 } }, "", "", "Upload response has no path" },
        AnswerCase { "rejected", 500, { { "url", "u5" } }, "", "", "An error occurred" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StorageServiceTest, CheckPhotosGoToTheirFolder)
{
    server.script("POST", kUpload, ScriptedReply::json(200, { { "path", "checks/1.png" } }));
    // The caller passes no folder; this method chooses it.
    awaitTask(storage.uploadBytesReturningPath("x", "image/png", u"check_1.png"_s));
    EXPECT_EQ(upload().part(u"folder"_s)->data, "check_photos");
}

TEST_F(StorageServiceTest, ProfileImagesStreamTheFileWithTheirOptions)
{
    testsupport::TemporaryDataFolder folder;
    const QString photo = folder.filePath(u"me.JPG"_s);
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
    // Closed before the upload so that the buffered bytes are on disk when the service reads the
    // file.
    file.close();
    server.script("POST", kUpload, ScriptedReply::json(200, { { "url", "u" } }));

    EXPECT_EQ(awaitTask(storage.uploadImage(u"42.jpg"_s, photo)), u"u"_s);
    EXPECT_EQ(upload().part(u"file"_s)->data, "jpeg");
    // The type is found although the photo's extension is in capitals.
    EXPECT_EQ(upload().part(u"file"_s)->contentType, "image/jpeg");
    EXPECT_EQ(upload().part(u"folder"_s)->data, "user_profiles");
    // The options travel as one JSON part with its numbers as strings. The text is compared byte
    // for byte, so the key order counts as well.
    EXPECT_EQ(upload().part(u"metadata"_s)->data,
        R"({"maxWidth":"512","maxHeight":"512","quality":"85"})");
}

// An empty expectation means that the extension has no known type.
struct ContentTypeCase {
    const char *path;
    const char *expected;
};

class StorageContentType : public testing::TestWithParam<ContentTypeCase> { };

TEST_P(StorageContentType, FollowsTheExtensionInAnyCase)
{
    EXPECT_EQ(StorageService::contentTypeOf(QString::fromUtf8(GetParam().path)),
        QByteArray(GetParam().expected));
}

// The files need not exist, as only the name is looked at. In "/tmp/a.b/noextension" the dot
// belongs to the folder, so it must not be taken for an extension.
INSTANTIATE_TEST_SUITE_P(Extensions, StorageContentType,
    testing::Values(ContentTypeCase { "/tmp/scan.PDF", "application/pdf" },
        ContentTypeCase { "/tmp/notes.txt", "" },
        ContentTypeCase { "/tmp/sheet.xlsx",
            "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet" },
        ContentTypeCase { "/tmp/a.b/noextension", "" }));

} // namespace
