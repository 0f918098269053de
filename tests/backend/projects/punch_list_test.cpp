/*
 * Runs the punch-list endpoints of a backend, partly through PunchDataSource and partly through
 * raw HTTP requests. Tests make their own projects with newProject, so the item counts and
 * positions they check don't depend on what another test left behind. Raw requests are used where
 * a status code, a stored photo or the fixed_at field has to be seen. The parameterised suite
 * sends one refused request per row and then reads the list again as the owner to show that
 * nothing changed.
 */
#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/projects/punch_datasource.h"
#include "data/models/projects/punch_item.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace punchlisttest {

class PunchListLive : public backendtest::LiveClientTest {
protected:
    // Expects the backend to answer the id as a JSON string; get would throw a type error on a
    // number and end the test there.
    QString newProject(const QString &token)
    {
        const Json created
            = backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, token)
                  .data();
        return QString::fromStdString(created["id"].get<std::string>());
    }

    // Has no trailing slash, so a caller adds "/" and an id to reach one item: project 12 gives
    // "/projects/12/punch-items", and item 5 is that path plus "/5".
    QString items(const QString &project) { return u"/projects/"_s + project + u"/punch-items"_s; }
};

// The steps build on each other: closing, reopening and removing all act on the first item, while
// the second stays as the one that must survive.
TEST_F(PunchListLive, AnItemIsAddedClosedWithItsFixReopenedAndRemoved)
{
    PunchDataSource punch(apiClient());
    const QString project = newProject(ownerToken);
    awaitTask(punch.add(project, u"Door rubs"_s, u"Sink base"_s));
    awaitTask(punch.add(project, u"Scratch on filler"_s));

    QList<PunchItem> listed = awaitTask(punch.list(project));
    // Stops the test on a wrong count, because the lines below index both entries.
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].description, u"Door rubs"_s);
    EXPECT_EQ(listed[0].location, u"Sink base"_s);
    EXPECT_TRUE(listed[0].isOpen());
    // A location left out in add must come back as no value, not as an empty string.
    EXPECT_EQ(listed[1].location, std::nullopt);

    const QString door = listed[0].id;
    awaitTask(punch.close(project, door, u"Hinge adjusted"_s, u"/storage/files/fix.jpg"_s));
    // The list is fetched again after each change, so the checks see what the backend kept. Index
    // 0 also requires the closed item to stay listed in its old place.
    PunchItem closed = awaitTask(punch.list(project))[0];
    EXPECT_FALSE(closed.isOpen());
    EXPECT_EQ(closed.fixNote, u"Hinge adjusted"_s);
    EXPECT_EQ(closed.fixPhotoUrl, u"/storage/files/fix.jpg"_s);
    EXPECT_TRUE(
        backend.get(items(project) + u"/"_s + door, ownerToken).data()["fixed_at"].is_string());

    awaitTask(punch.reopen(project, door));
    EXPECT_TRUE(awaitTask(punch.list(project))[0].isOpen());
    // Reopening has to clear the time that closing set: fixed_at goes from a string back to null.
    EXPECT_TRUE(
        backend.get(items(project) + u"/"_s + door, ownerToken).data()["fixed_at"].is_null());

    awaitTask(punch.remove(project, door));
    listed = awaitTask(punch.list(project));
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].description, u"Scratch on filler"_s);
}

TEST_F(PunchListLive, DeletingAnItemRemovesItsStoredPhotos)
{
    const QString project = newProject(ownerToken);
    // Sends the same name and bytes on each call, yet the test needs three separate files. If
    // equal uploads shared one URL, deleting the item would take the kept file too.
    const auto upload = [this] {
        const backendtest::Reply stored
            = backend.form(u"/storage/upload"_s, { { u"folder"_s, u"punch"_s } },
                { backendtest::FilePart {
                    u"file"_s, u"door.jpg"_s, "image/jpeg", QByteArray("\xff\xd8\xff-jpeg") } },
                ownerToken);
        return stored.json["url"].get<std::string>();
    };
    // The first photo goes on the item at creation and the second with its fix; the third is
    // attached to nothing.
    const std::string before = upload();
    const std::string after = upload();
    const std::string kept = upload();
    const Json item
        = backend
              .json("POST", items(project),
                  Json { { "description", "Door rubs" }, { "photo_url", before } }, ownerToken)
              .data();
    const QString itemPath
        = items(project) + u"/"_s + QString::fromStdString(item["id"].get<std::string>());
    backend.json(
        "PUT", itemPath, Json { { "status", "done" }, { "fix_photo_url", after } }, ownerToken);

    // Must succeed before the photos are looked at, since the 404s below are meant to be the
    // result of this delete.
    ASSERT_EQ(backend.send("DELETE", itemPath, {}, ownerToken).status, 200);
    EXPECT_EQ(backend.getUrl(QString::fromStdString(before), ownerToken).status, 404);
    EXPECT_EQ(backend.getUrl(QString::fromStdString(after), ownerToken).status, 404);
    // The unattached upload is the control: it still answers, so the 404s above come from the
    // delete and not from URLs that never worked.
    EXPECT_EQ(backend.getUrl(QString::fromStdString(kept), ownerToken).status, 200);
}

TEST_F(PunchListLive, AnotherProjectsItemsStayApart)
{
    PunchDataSource punch(apiClient());
    const QString first = newProject(ownerToken);
    const QString second = newProject(ownerToken);
    awaitTask(punch.add(first, u"Door rubs"_s));
    EXPECT_TRUE(awaitTask(punch.list(second)).isEmpty());
    const QString item = awaitTask(punch.list(first))[0].id;
    // The item exists and the same owner holds both projects, so the 404 has to come from asking
    // for it under the wrong project.
    EXPECT_EQ(
        backend
            .json("PUT", items(second) + u"/"_s + item, Json { { "status", "done" } }, ownerToken)
            .status,
        404);
    EXPECT_TRUE(awaitTask(punch.list(first))[0].isOpen());
}

struct Refusal {
    const char *name;
    QByteArray method;
    // Appended to the item path of Ann's project; "{item}" stands for an existing item.
    const char *suffix;
    Json body;
    // When true, the request is sent with the token of another company's owner.
    bool asOtherCompany;
    int status;
};

class PunchListRefusals : public PunchListLive, public ::testing::WithParamInterface<Refusal> { };

TEST_P(PunchListRefusals, AreAnsweredAndChangeNothing)
{
    const Refusal &refusal = GetParam();
    const QString project = newProject(ownerToken);
    const Json item
        = backend.json("POST", items(project), Json { { "description", "Door rubs" } }, ownerToken)
              .data();
    const QString itemId = QString::fromStdString(item["id"].get<std::string>());
    const QString token = refusal.asOtherCompany
        ? backend.ownerWithCompany(u"bob@other.test"_s, u"Pine Works"_s)
        : ownerToken;
    QString path = items(project) + QString::fromUtf8(refusal.suffix);
    // A suffix without the placeholder, such as "/987654", passes through unchanged.
    path.replace(u"{item}"_s, itemId);

    EXPECT_EQ(backend.json(refusal.method, path, refusal.body, token).status, refusal.status);
    const Json after = backend.get(items(project), ownerToken).data()["items"];
    // Exactly one item shows both that a refused POST added nothing and that a refused DELETE
    // removed nothing.
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]["description"], "Door rubs");
    EXPECT_EQ(after[0]["status"], "open");
}

// The owner's malformed requests expect 422, while an unknown item and all requests from the other
// company expect 404. Names become part of the test names, so they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PunchList, PunchListRefusals,
    ::testing::Values(Refusal { "NoDescription", "POST", "", Json::object(), false, 422 },
        Refusal { "BlankDescription", "POST", "", Json { { "description", "  " } }, false, 422 },
        Refusal { "UnknownStatus", "PUT", "/{item}", Json { { "status", "fixed" } }, false, 422 },
        Refusal { "UnknownItem", "PUT", "/987654", Json { { "status", "done" } }, false, 404 },
        Refusal { "OtherCompanyLists", "GET", "", Json::object(), true, 404 },
        Refusal { "OtherCompanyAdds", "POST", "", Json { { "description", "X" } }, true, 404 },
        Refusal {
            "OtherCompanyCloses", "PUT", "/{item}", Json { { "status", "done" } }, true, 404 },
        Refusal { "OtherCompanyDeletes", "DELETE", "/{item}", Json::object(), true, 404 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace punchlisttest
