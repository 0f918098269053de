#include "backend_process.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::FilePart;
using backendtest::Json;
using backendtest::Reply;

namespace {

class Uploads : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Ann's"_s);
        bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Bob's"_s);
    }

    Reply upload(const QString &fileName, const QByteArray &bytes, const QString &folder,
        const QString &token)
    {
        return backend.form(u"/storage/upload"_s, { { u"folder"_s, folder } },
            { FilePart { u"file"_s, fileName, "image/png", bytes } }, token);
    }

    BackendProcess backend;
    QString ann;
    QString bob;
};

TEST_F(Uploads, AStoredFileIsServedToItsCompanyOnly)
{
    const QByteArray bytes("\x89PNG\r\n\x1a\n-image-bytes", 20);
    const Reply reply = upload(u"logo.png"_s, bytes, u"company_pdf_logos"_s, ann);
    ASSERT_EQ(reply.status, 201) << reply.bytes.toStdString();
    const QString url = QString::fromStdString(reply.data()["url"]);
    EXPECT_EQ(reply.json["url"], reply.data()["url"]);
    EXPECT_TRUE(QString::fromStdString(reply.data()["path"]).startsWith(u"company_pdf_logos/"_s));
    EXPECT_TRUE(url.startsWith(backend.baseUrl() + u"/storage/files/"_s));

    const Reply served = backend.getUrl(url, ann);
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.bytes, bytes);
    EXPECT_EQ(backend.getUrl(url, bob).status, 404);
    EXPECT_EQ(backend.getUrl(url, QString()).status, 401);
}

TEST_F(Uploads, NamesFromTheRequestNeverBecomePaths)
{
    const Reply reply = upload(u"../../escape.png"_s, "bytes", u"logos"_s, ann);
    ASSERT_EQ(reply.status, 201);
    QStringList stored;
    QDirIterator files(backend.dataFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        stored.append(QFileInfo(files.next()).fileName());
    EXPECT_FALSE(stored.contains(u"escape.png"_s));
    EXPECT_FALSE(QFileInfo::exists(QDir(backend.dataFolder()).filePath(u"../escape.png"_s)));
    EXPECT_TRUE(QDir(backend.dataFolder() + u"/uploads"_s).entryList(QDir::Files).size() == 1);

    EXPECT_EQ(upload(u"a.png"_s, "bytes", u"../outside"_s, ann).status, 422);
    for (const QString &name :
        { u"..%2Fbackend.sqlite3"_s, u"backend.sqlite3"_s, u"%2E%2E%2F%2E%2E%2Fetc%2Fpasswd"_s }) {
        EXPECT_EQ(backend.get(u"/storage/files/"_s + name, ann).status, 404) << name.toStdString();
    }
}

TEST_F(Uploads, AFormWithoutAFileIsRefused)
{
    const Reply reply
        = backend.form(u"/storage/upload"_s, { { u"folder"_s, u"logos"_s } }, {}, ann);
    EXPECT_EQ(reply.status, 422);
    EXPECT_TRUE(reply.json["errors"].contains("file"));
    EXPECT_EQ(
        backend.json("POST", u"/storage/upload"_s, Json { { "file", "x" } }, ann).status, 422);
}

TEST_F(Uploads, APictureIsStoredAsTheKindItsBytesName)
{
    struct Case {
        const char *name;
        QByteArray declared;
        QByteArray bytes;
        const char *stored;
    };
    const QList<Case> cases {
        { "jpeg", "application/octet-stream", QByteArray("\xff\xd8\xff\xe0-jfif", 9),
            "image/jpeg" },
        { "png", "", QByteArray("\x89PNG\r\n\x1a\n-png", 12), "image/png" },
        { "webp", "application/octet-stream", QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16),
            "image/webp" },
        { "short riff", "application/octet-stream", QByteArray("RIFF"),
            "application/octet-stream" },
        { "pdf", "application/pdf", QByteArray("%PDF-1.7"), "application/pdf" },
        { "no type", "", QByteArray("plain bytes"), "application/octet-stream" },
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        const Reply reply = backend.form(u"/storage/upload"_s, { { u"folder"_s, u"notes"_s } },
            { FilePart { u"file"_s, u"upload"_s, each.declared, each.bytes } }, ann);
        ASSERT_EQ(reply.status, 201) << reply.bytes.toStdString();
        EXPECT_EQ(reply.data()["mime_type"], each.stored);
    }
}

// A logo is a picture, named and typed by its bytes whatever its sender calls it; anything else
// sent as one is refused before it is stored.
TEST_F(Uploads, ALogoIsAPictureNamedByItsBytes)
{
    const QByteArray webp("RIFF\x10\0\0\0WEBPVP8 ", 16);
    const Reply logo = upload(u"logo.png"_s, webp, u"company_pdf_logos"_s, ann);
    ASSERT_EQ(logo.status, 201) << logo.bytes.toStdString();
    EXPECT_TRUE(QString::fromStdString(logo.data()["url"]).endsWith(u".webp"_s));
    EXPECT_EQ(logo.data()["mime_type"], "image/webp");

    const qsizetype before
        = QDir(backend.dataFolder() + u"/uploads"_s).entryList(QDir::Files).size();
    const Reply notAPicture = upload(u"logo.png"_s, "%PDF-1.7", u"company_pdf_logos"_s, ann);
    EXPECT_EQ(notAPicture.status, 422);
    EXPECT_TRUE(notAPicture.json["errors"].contains("file")) << notAPicture.bytes.toStdString();
    const Reply companyLogo
        = backend.form(u"/companies/"_s + backend.companyId(ann), { { u"_method"_s, u"PUT"_s } },
            { FilePart { u"logo"_s, u"logo.png"_s, "image/png", "<svg onload=x>" } }, ann);
    EXPECT_EQ(companyLogo.status, 422);
    EXPECT_TRUE(companyLogo.json["errors"].contains("logo")) << companyLogo.bytes.toStdString();
    EXPECT_EQ(QDir(backend.dataFolder() + u"/uploads"_s).entryList(QDir::Files).size(), before);
}

// Behind a relay the files are reached at the public origin, which their addresses name.
TEST(UploadsBehindARelay, AStoredFilesAddressNamesThePublicOrigin)
{
    BackendProcess relayed(QString(), { u"--public-origin"_s, u"https://shop.test"_s });
    const QString ann = relayed.ownerWithCompany(u"ann@example.com"_s, u"Ann's"_s);
    const Reply reply
        = relayed.form(u"/storage/upload"_s, { { u"folder"_s, u"company_pdf_logos"_s } },
            { FilePart {
                u"file"_s, u"logo.png"_s, "image/png", QByteArray("\x89PNG\r\n\x1a\n-png", 12) } },
            ann);
    ASSERT_EQ(reply.status, 201) << reply.bytes.toStdString();
    EXPECT_TRUE(QString::fromStdString(reply.data()["url"])
                    .startsWith(u"https://shop.test/api/v1/storage/files/"_s))
        << reply.data()["url"];
}

} // namespace
