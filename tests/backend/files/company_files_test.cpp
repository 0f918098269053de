/*
 * Sends requests to a BackendProcess and checks how a company's media, file listing, storage usage
 * and public profile come back. The fixture registers one owner with one company, and the tests
 * reach that company's routes through shared path and upload helpers. Where a test needs an
 * outsider it registers a second owner, whose requests for the first company's files, media and
 * usage must end in 404.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::FilePart;
using backendtest::Json;
using backendtest::Reply;

namespace companyfilesbackendtest {

class CompanyFilesBackend : public testing::Test {
protected:
    // Members are initialised in the order they are declared, not the order written here: backend
    // has to exist before ann, and ann before company, so keep the declarations in that order.
    CompanyFilesBackend()
        : ann(backend.ownerWithCompany(u"ann@example.com"_s, u"Oak Shop"_s))
        , company(backend.companyId(ann))
    { }

    // The rest begins with a slash, or is empty to address the company itself, as the profile
    // update below does.
    QString path(const QString &rest) const { return u"/companies/"_s + company + rest; }

    // Declares image/png whatever the name and bytes are, and hands the reply back unchecked so
    // that tests can also expect a refusal.
    Reply upload(const QString &collection, const QString &name, const QByteArray &bytes,
        const QString &token)
    {
        return backend.form(path(u"/media"_s), { { u"collection"_s, collection } },
            { FilePart { u"file"_s, name, "image/png", bytes } }, token);
    }

    BackendProcess backend;
    QString ann;
    QString company;
};

TEST_F(CompanyFilesBackend, ListsMediaAndProjectFilesWithTheirSizes)
{
    // 1536 bytes is 1.5 times 1024, hence "1.50 KB". The 512 bytes added below bring the total to
    // 2048, a round "2.00 KB".
    const Reply stored = upload(u"images"_s, u"front.png"_s, QByteArray(1536, 'x'), ann);
    ASSERT_EQ(stored.status, 201) << stored.bytes.toStdString();
    const Json media = stored.data()["media"];
    EXPECT_TRUE(media["id"].is_number_integer());
    EXPECT_EQ(media["collection"], "images");
    EXPECT_EQ(media["human_size"], "1.50 KB");
    // Following the returned url proves that it leads back to the stored content, not just that a
    // record exists.
    EXPECT_EQ(backend.getUrl(QString::fromStdString(media["url"]), ann).bytes.size(), 1536);

    const std::string projectId
        = backend.json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, ann).data()["id"];
    const QString files = u"/projects/"_s + QString::fromStdString(projectId) + u"/files"_s;
    ASSERT_EQ(
        backend
            .form(files, {},
                { { u"files[]"_s, u"plan.pdf"_s, "application/pdf", QByteArray(512, 'p') } }, ann)
            .status,
        200);

    const Json listing = backend.get(path(u"/files"_s), ann).data();
    EXPECT_EQ(listing["total_files"], 2);
    EXPECT_EQ(listing["total_size"], 2048);
    EXPECT_EQ(listing["human_size"], "2.00 KB");
    EXPECT_EQ(listing["company_assets"].size(), 1u);
    // Fatal on a mismatch, because the next lines index the first project.
    ASSERT_EQ(listing["projects"].size(), 1u);
    EXPECT_EQ(listing["projects"][0]["project_title"], "Kitchen");
    EXPECT_EQ(listing["projects"][0]["total_size"], 512);
    EXPECT_EQ(listing["project_files_human"], "512 B");

    // The storage usage counts the same files; another company's usage is as absent.
    const Json usage = backend.get(path(u"/storage-usage"_s), ann).data();
    EXPECT_EQ(usage["total_bytes"], 2048);
    EXPECT_EQ(usage["total_human"], "2.00 KB");
    EXPECT_EQ(usage["media_bytes"], 1536);
    EXPECT_EQ(usage["project_files_bytes"], 512);
    EXPECT_EQ(usage["total_files"], 2);
    const QString bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Elm Shop"_s);
    EXPECT_EQ(backend.get(path(u"/storage-usage"_s), bob).status, 404);
}

TEST_F(CompanyFilesBackend, DeletesMediaOnceAndRefusesOtherCompanies)
{
    const int id = upload(u"logo"_s, u"logo.png"_s, "png", ann).data()["media"]["id"];
    const QString mediaPath = path(u"/media/"_s + QString::number(id));
    const QString bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Bob's"_s);

    // The outsider's attempts come while the media still exists, so a 404 here means refusal, not
    // absence. The owner's 200 afterwards shows that the outsider's delete removed nothing.
    EXPECT_EQ(backend.send("DELETE", mediaPath, {}, bob).status, 404);
    EXPECT_EQ(backend.get(path(u"/files"_s), bob).status, 404);
    EXPECT_EQ(upload(u"images"_s, u"x.png"_s, "x", bob).status, 404);

    EXPECT_EQ(backend.send("DELETE", mediaPath, {}, ann).status, 200);
    EXPECT_EQ(backend.send("DELETE", mediaPath, {}, ann).status, 404);
    EXPECT_TRUE(backend.get(path(u"/files"_s), ann).data()["company_assets"].empty());
}

TEST_F(CompanyFilesBackend, RefusesAnUploadWithoutFileOrWithAnUnknownCollection)
{
    // One thing is wrong at a time: first a file with an unknown collection, then a known
    // collection with no file.
    EXPECT_EQ(upload(u"secrets"_s, u"a.png"_s, "a", ann).status, 422);
    EXPECT_EQ(
        backend.form(path(u"/media"_s), { { u"collection"_s, u"images"_s } }, {}, ann).status, 422);
}

TEST_F(CompanyFilesBackend, ThePublicProfileIsReadableByAnyoneSignedInWithoutPrivateFields)
{
    // Public and private fields are filled in together, so a private field missing from the
    // profile below was held back and not merely unset.
    ASSERT_EQ(backend
                  .json("PUT", path(QString()),
                      Json { { "email", "sales@oak.example" }, { "subdomain", "oak" },
                          { "tax_id", "12-345" }, { "hourly_labor_rate", 90 } },
                      ann)
                  .status,
        200);
    const QString bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Bob's"_s);
    // The profile answers to the company's id and to the subdomain saved above.
    for (const QString &key : { company, u"oak"_s }) {
        const Reply profile = backend.get(u"/companies/"_s + key + u"/public"_s, bob);
        ASSERT_EQ(profile.status, 200) << key.toStdString();
        EXPECT_EQ(profile.data()["name"], "Oak Shop");
        EXPECT_EQ(profile.data()["email"], "sales@oak.example");
        EXPECT_FALSE(profile.data().contains("tax_id"));
        EXPECT_FALSE(profile.data().contains("hourly_labor_rate"));
    }
    EXPECT_EQ(backend.get(u"/companies/nobody/public"_s, bob).status, 404);
    // The empty token stands for a caller who is not signed in: even the public profile gives 401
    // then.
    EXPECT_EQ(backend.get(path(u"/public"_s), QString()).status, 401);
}

} // namespace companyfilesbackendtest
