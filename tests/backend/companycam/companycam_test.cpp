/*
 * Exercises the CompanyCam connection as the backend offers it: connecting by consent page or
 * access token, searching projects, linking them to jobs and pulling their photos into a job's
 * files. The steps build on each other, since searching needs a connection and pulling needs a
 * link as well, and a step taken too early answers 409. Small helpers send requests as the first
 * company's owner unless told otherwise, and most tests read the state again after a refusal to
 * show that nothing changed. A second company and members with fewer rights show where access
 * ends.
 */
#include "backend_process.h"
#include "consent_page.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

// Gives an id or name as bare text whether it came as a text or a number: both "7" and 7 become 7,
// where dumping a text would keep its quotes.
std::string textOf(const Json &value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Puts an id between two fixed pieces of a path, so that "/companycam/projects/", "12" and "/link"
// give "/companycam/projects/12/link".
QString jobPath(const char *start, const std::string &id, const char *end = "")
{
    return QString::fromLatin1(start) + QString::fromStdString(id) + QString::fromLatin1(end);
}

// A personal access token as the service issues them.
const std::string kToken = "ccpat_7Qm2xK9vLr4T8wZp1sNd6Hf3";

// Ann's cabinet shop with two jobs and a salesperson who sees jobs but changes neither them nor
// the company; Bob's shop beside it with a job of its own.
class CompanyCamStandIn : public testing::Test {
protected:
    void SetUp() override
    {
        // The ampersand and angle brackets in this name let the consent page's escaping be
        // checked.
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak & Ash <Cabinetry>"_s);
        bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Birch Kitchens"_s);
        sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
        millerJob = job(ann, "Miller kitchen, 14 cabinets");
        okaforJob = job(ann, "Okafor pantry");
        bobsJob = job(bob, "Birch showroom");
    }

    std::string job(const QString &who, const char *title)
    {
        // The address, city and state return later, joined with commas, as the address of a
        // CompanyCam project made from a job.
        const Reply made = backend.json("POST", u"/projects"_s,
            Json { { "title", title }, { "address", "1420 Alder Lane" }, { "city", "Portland" },
                { "state", "OR" } },
            who);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return textOf(made.data()["id"]);
    }

    // An empty token means the first company's owner; a default argument cannot refer to the
    // member that holds hers.
    Reply get(const QString &where, const QString &who = {})
    {
        return backend.get(where, who.isEmpty() ? ann : who);
    }
    // Sends an empty object unless a body is given, so routes that take no members still receive
    // valid JSON.
    Reply send(const QByteArray &method, const QString &where, const Json &body = Json::object(),
        const QString &who = {})
    {
        return backend.json(method, where, body, who.isEmpty() ? ann : who);
    }

    // Asks the auth-url route for a consent address on this user's behalf and takes the state out
    // of it; the tests ask again for each new attempt.
    QString newState(const QString &who)
    {
        return backendtest::consentState(backend, u"/companycam/auth-url"_s, "url", who);
    }
    // Passes no user token: the state alone tells the backend whose company is being decided on.
    Reply decide(const char *decision, const QString &state)
    {
        return backendtest::decideConsent(backend, "companycam", decision, state);
    }
    // The assertion ends only this helper when it fails; the calling test carries on and then
    // fails at whatever needed the connection.
    void connect(const QString &who = {})
    {
        const Reply connected = send(
            "POST", u"/companycam/connect-token"_s, Json { { "access_token", kToken } }, who);
        ASSERT_EQ(connected.status, 200) << connected.bytes.toStdString();
    }
    Json status(const QString &who = {}) { return get(u"/companycam/status"_s, who).data(); }
    // The CompanyCam project of that name, as a search finds it.
    Json found(const char *name, const QString &who = {})
    {
        // An empty query lists all the projects, and the name must then match exactly, capitals
        // included.
        for (const Json &project : get(u"/companycam/projects?query="_s, who).data()) {
            if (project["name"] == name)
                return project;
        }
        ADD_FAILURE() << "no CompanyCam project " << name;
        return Json::object();
    }
    Json files(const std::string &jobId)
    {
        return get(jobPath("/projects/", jobId, "/files")).data()["files"];
    }

    BackendProcess backend;
    QString ann, bob, sam;
    std::string millerJob, okaforJob, bobsJob;
};

TEST_F(CompanyCamStandIn, TheConsentPageConnectsTheCompanyWithAOneUseState)
{
    // Read before anything is connected, to show that the consent route is on offer while there is
    // no company name yet.
    const Json before = status();
    EXPECT_EQ(before["connected"], false);
    EXPECT_EQ(before["cc_company_name"], nullptr);
    EXPECT_EQ(before["oauth_available"], true);
    // Every company may use it, connected or not.
    for (const QString &who : { ann, bob })
        EXPECT_EQ(get(u"/auth/user"_s, who).data()["user"]["company"]["available_integrations"],
            Json::array({ "companycam" }));

    // The denied state is kept for the end of the test, where it must turn out to be used up as
    // well.
    const QString denied = newState(ann);
    const Reply deny = decide("deny", denied);
    EXPECT_EQ(deny.status, 303);
    EXPECT_EQ(deny.location, "torvanel://settings/companycam?companycam_error=access_denied");
    EXPECT_EQ(status()["connected"], false);

    const QString state = newState(ann);
    // The state is percent-encoded because it may hold characters with a meaning of their own in a
    // query.
    const Reply page = backend.send("GET",
        u"/companycam-consent?state="_s + QString::fromLatin1(QUrl::toPercentEncoding(state)));
    ASSERT_EQ(page.status, 200) << page.bytes.toStdString();
    // The company's name has to appear escaped, since the raw one contains markup characters.
    EXPECT_TRUE(page.bytes.contains("Oak &amp; Ash &lt;Cabinetry&gt;")) << page.bytes.toStdString();
    EXPECT_TRUE(page.bytes.contains("action=\"companycam-consent/allow\""));
    EXPECT_TRUE(page.bytes.contains("action=\"companycam-consent/deny\""));
    const Reply allow = decide("allow", state);
    EXPECT_EQ(allow.status, 303) << allow.bytes.toStdString();
    EXPECT_EQ(allow.location, "torvanel://settings/companycam?companycam_connected=true");
    // Compares the whole object, so an extra member in the status would fail too.
    EXPECT_EQ(status(),
        Json({ { "connected", true }, { "cc_company_name", "Oak & Ash <Cabinetry>" },
            { "oauth_available", true } }));
    EXPECT_EQ(status(bob)["connected"], false);

    // A state is good once, and a denied one too.
    for (const QString &used : { state, denied }) {
        // Pressing a button with a used state and opening the page with it are both refused.
        EXPECT_EQ(decide("allow", used).status, 400);
        EXPECT_EQ(backend
                      .send("GET",
                          u"/companycam-consent?state="_s
                              + QString::fromLatin1(QUrl::toPercentEncoding(used)))
                      .status,
            400);
    }
    // Takes what follows the state's first dot, as "b" in "a.b", and makes sure this part never
    // reached the log.
    EXPECT_FALSE(backend.log().contains(state.section(u'.', 1).toUtf8()));
}

TEST_F(CompanyCamStandIn, AllowNeedsTheCompanysSettingsRightStillWhenItIsPressed)
{
    const QString ada = backend.memberOf(ann, u"ada@example.com"_s, u"admin"_s);
    // The state has to be made while Ada may still edit the company; the right is taken from her
    // afterwards.
    const QString state = newState(ada);
    ASSERT_FALSE(state.isEmpty());
    const QString member
        = u"/companies/"_s + backend.companyId(ann) + u"/team/"_s + backend.userId(ada);
    ASSERT_EQ(
        send("PUT", member, Json { { "permissions", { { "company.edit", false } } } }).status, 200);
    // The right is looked up again when the button is pressed, so a state made earlier does not
    // carry it along.
    EXPECT_EQ(decide("allow", state).status, 403);
    EXPECT_EQ(status()["connected"], false);
}

TEST_F(CompanyCamStandIn, OnlyATokenOfItsFormConnectsAndItIsNeverShownOrLogged)
{
    struct Case {
        const char *name;
        std::string token;
    };
    // The lengths tried are 19 characters, which is too short, and 256, which is too long. The
    // others fail on a character: a blank or an angle bracket.
    for (const Case &refused : { Case { "empty", "" }, Case { "too short", kToken.substr(0, 19) },
             Case { "with a blank", "ccpat_7Qm2xK9v Lr4T8wZp1sNd6Hf3" },
             Case { "with markup", "ccpat_<script>7Qm2xK9vLr4T8wZp1" },
             Case { "too long", std::string(256, 'a') } }) {
        SCOPED_TRACE(refused.name);
        const Reply reply = send(
            "POST", u"/companycam/connect-token"_s, Json { { "access_token", refused.token } });
        EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
        EXPECT_TRUE(reply.json["errors"].contains("access_token"));
        // An empty text is found in any answer, so checking that the token is not repeated makes
        // sense only for the others.
        if (!refused.token.empty())
            EXPECT_FALSE(reply.bytes.contains(QByteArray::fromStdString(refused.token)));
        EXPECT_EQ(status()["connected"], false);
    }
    // A missing token is refused like a malformed one.
    EXPECT_EQ(send("POST", u"/companycam/connect-token"_s, Json::object()).status, 422);

    const Reply connected
        = send("POST", u"/companycam/connect-token"_s, Json { { "access_token", kToken } });
    ASSERT_EQ(connected.status, 200) << connected.bytes.toStdString();
    EXPECT_EQ(connected.data()["connected"], true);
    const QByteArray token = QByteArray::fromStdString(kToken);
    EXPECT_FALSE(connected.bytes.contains(token));
    EXPECT_FALSE(get(u"/companycam/status"_s).bytes.contains(token));
    EXPECT_FALSE(backend.log().contains(token));
    // The prefix alone must be missing as well, which also covers a shortened token and the
    // refused ones sent above.
    EXPECT_FALSE(backend.log().contains("ccpat_"));
    // Nothing the stand-in keeps holds the token itself, only its hash.
    QDirIterator kept(backend.dataFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (kept.hasNext()) {
        QFile file(kept.next());
        // A file that cannot be opened has to stop the test, because reading it would give nothing
        // and the check below would pass.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        EXPECT_FALSE(file.readAll().contains(token)) << file.fileName().toStdString();
    }

    const Reply disconnected = send("POST", u"/companycam/disconnect"_s);
    EXPECT_EQ(disconnected.status, 200) << disconnected.bytes.toStdString();
    EXPECT_EQ(status()["connected"], false);
    EXPECT_EQ(status()["cc_company_name"], nullptr);
    // The search answers 409 again, as it does for a company that never connected.
    EXPECT_EQ(get(u"/companycam/projects?query="_s).status, 409);
}

TEST_F(CompanyCamStandIn, ConnectingAndDisconnectingNeedTheCompanysSettingsRight)
{
    // A salesperson may see whether the company is connected; starting or ending the connection is
    // what needs the right.
    EXPECT_EQ(get(u"/companycam/status"_s, sam).status, 200);
    EXPECT_EQ(get(u"/companycam/auth-url"_s, sam).status, 403);
    EXPECT_EQ(send("POST", u"/companycam/connect-token"_s, Json { { "access_token", kToken } }, sam)
                  .status,
        403);
    EXPECT_EQ(status()["connected"], false);
    // Connected by the owner first, so that the refused disconnect has something it could have
    // ended.
    connect();
    EXPECT_EQ(send("POST", u"/companycam/disconnect"_s, Json::object(), sam).status, 403);
    EXPECT_EQ(status()["connected"], true);
}

// Bodies of another shape are refused naming the member, and change nothing: no connection
// from a token beside a key the route does not take, no link to an id that is no id.
TEST_F(CompanyCamStandIn, BodiesOfAnotherShapeAreRefusedAndChangeNothing)
{
    const QString link = jobPath("/companycam/projects/", millerJob, "/link");
    const QString pull = jobPath("/companycam/projects/", millerJob, "/pull-photos");
    struct Case {
        const char *name;
        const char *method;
        QString path;
        Json body;
        const char *member;
    };
    // These run before any connection exists, so a body that was refused but still acted on would
    // show up as connected. The second row's token is valid, which leaves the unknown key as the
    // only reason to refuse it.
    const Case before[] = {
        { "token of another kind", "POST", u"/companycam/connect-token"_s,
            Json { { "access_token", 123456789012345678 } }, "access_token" },
        { "token beside an unknown key", "POST", u"/companycam/connect-token"_s,
            Json { { "access_token", kToken }, { "cc_company_name", "Someone else" } },
            "cc_company_name" },
    };
    for (const Case &c : before) {
        SCOPED_TRACE(c.name);
        const Reply reply = send(c.method, c.path, c.body);
        EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
        EXPECT_TRUE(reply.json["errors"].contains(c.member)) << reply.bytes.toStdString();
        // The valid token in the second row must not be repeated in the refusal.
        EXPECT_FALSE(reply.bytes.contains(QByteArray::fromStdString(kToken)));
        EXPECT_EQ(status()["connected"], false);
    }

    // The rows that follow need a connection and a link to lose, and the project's id for their
    // bodies, so both are set up here.
    connect();
    const Json miller = found("Miller Kitchen Remodel");
    ASSERT_EQ(send("POST", link, Json { { "companycam_project_id", miller["id"] } }).status, 200);
    // An id that would be accepted alone is refused inside a list, beside an unknown key, or in
    // the body of a DELETE, which takes none.
    const Case after[] = {
        { "link to a flag", "POST", link, Json { { "companycam_project_id", true } },
            "companycam_project_id" },
        { "link to no id", "POST", link, Json { { "companycam_project_id", -3 } },
            "companycam_project_id" },
        { "link to a list", "POST", link,
            Json { { "companycam_project_id", Json::array({ miller["id"] }) } },
            "companycam_project_id" },
        { "link beside an unknown key", "POST", link,
            Json { { "companycam_project_id", miller["id"] }, { "project_id", "1" } },
            "project_id" },
        { "unlink with a body", "DELETE", link, Json { { "companycam_project_id", miller["id"] } },
            "companycam_project_id" },
        { "pull with a body", "POST", pull, Json { { "limit", 2 } }, "limit" },
        { "disconnect with a body", "POST", u"/companycam/disconnect"_s,
            Json { { "keep_links", false } }, "keep_links" },
    };
    for (const Case &c : after) {
        SCOPED_TRACE(c.name);
        const Reply reply = send(c.method, c.path, c.body);
        EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
        EXPECT_EQ(status()["connected"], true);
        // The link is read again after each refusal: no row may have moved or removed it, not even
        // the unlink.
        EXPECT_EQ(get(link).data()["companycam_project_id"], miller["id"]);
    }
    // The refused pull must have brought no photos either.
    EXPECT_EQ(files(millerJob).size(), 0u);
}

TEST_F(CompanyCamStandIn, ProjectsAreFoundByNameOrAddressInAnyCase)
{
    EXPECT_EQ(get(u"/companycam/projects?query=kitchen"_s).status, 409);
    connect();
    struct Case {
        const char *query;
        std::vector<std::string> names;
    };
    // Queries go into the address as written, so "%20boise%20" arrives with blanks around it,
    // which are ignored. That row matches by the address "310 Birch St, Boise, ID 83702", as its
    // project's name has no Boise in it. The empty query gives the whole list, and the order
    // counts.
    for (const Case &search : {
             Case { "",
                 { "Miller Kitchen Remodel", "Okafor Pantry Built-ins", "Chen Bathroom Vanity",
                     "Alvarez Laundry Cabinets" } },
             Case { "KITCHEN", { "Miller Kitchen Remodel" } },
             Case { "%20boise%20", { "Chen Bathroom Vanity" } },
             Case { "cabinets", { "Alvarez Laundry Cabinets" } },
             Case { "countertop", {} },
         }) {
        SCOPED_TRACE(search.query);
        const Reply reply
            = get(u"/companycam/projects?query="_s + QString::fromLatin1(search.query));
        ASSERT_EQ(reply.status, 200) << reply.bytes.toStdString();
        std::vector<std::string> names;
        for (const Json &project : reply.data())
            names.push_back(textOf(project["name"]));
        EXPECT_EQ(names, search.names);
    }
    const Json chen = found("Chen Bathroom Vanity");
    EXPECT_TRUE(chen["id"].is_string());
    EXPECT_EQ(chen["address"], "310 Birch St, Boise, ID 83702");
    // A project without an address has null here, not an empty text.
    EXPECT_EQ(found("Alvarez Laundry Cabinets")["address"], nullptr);
    // Each company has its own.
    connect(bob);
    // Both companies see a project of this name, but under different ids, so an id from one is of
    // no use to the other.
    EXPECT_NE(found("Chen Bathroom Vanity", bob)["id"], chen["id"]);
}

TEST_F(CompanyCamStandIn, AJobIsLinkedToAFoundOrANewProjectAndUnlinked)
{
    connect();
    const QString link = jobPath("/companycam/projects/", millerJob, "/link");
    // The whole object is compared: a job without a link has no "companycam_project" member at
    // all.
    EXPECT_EQ(get(link).data(), Json({ { "companycam_project_id", nullptr } }));

    const Json miller = found("Miller Kitchen Remodel");
    ASSERT_EQ(send("POST", link, Json { { "companycam_project_id", miller["id"] } }).status, 200);
    EXPECT_EQ(get(link).data()["companycam_project_id"], miller["id"]);
    // The link names the project it leads to, as the search shows it.
    EXPECT_EQ(get(link).data()["companycam_project"], miller);
    EXPECT_EQ(
        get(jobPath("/companycam/projects/", okaforJob, "/link")).data()["companycam_project_id"],
        nullptr);

    // Bob's project is none of Ann's.
    const Json bobs = (connect(bob), found("Okafor Pantry Built-ins", bob));
    // Bob's company must be connected before his project can be looked up, hence the comma
    // expression above. An id nobody has, another company's id and a text that is no id are all
    // answered alike, and the earlier link stays.
    for (const Json &unknown : { Json("999999"), bobs["id"], Json("abc") }) {
        SCOPED_TRACE(unknown.dump());
        EXPECT_EQ(send("POST", link, Json { { "companycam_project_id", unknown } }).status, 422);
        EXPECT_EQ(get(link).data()["companycam_project_id"], miller["id"]);
    }

    // Without an id a CompanyCam project is made for the job, named and placed as the job is.
    const QString okaforLink = jobPath("/companycam/projects/", okaforJob, "/link");
    // The empty body is what asks for a new project; there is no separate route for it.
    ASSERT_EQ(send("POST", okaforLink).status, 200);
    const Json made = found("Okafor pantry");
    // Built from the job's address, city and state, separated by commas.
    EXPECT_EQ(made["address"], "1420 Alder Lane, Portland, OR");
    EXPECT_EQ(get(okaforLink).data()["companycam_project_id"], made["id"]);

    ASSERT_EQ(send("DELETE", link).status, 200);
    EXPECT_EQ(get(link).data()["companycam_project_id"], nullptr);
    // Unlinking one job leaves the other job's link in place.
    EXPECT_EQ(get(okaforLink).data()["companycam_project_id"], made["id"]);
}

TEST_F(CompanyCamStandIn, AnotherCompanysOrAnUnknownJobIsNotFound)
{
    connect();
    connect(bob);
    const Json miller = found("Miller Kitchen Remodel");
    // Both companies are connected and the project id sent is a real one, so the 404 can only be
    // about the job: another company's, one that does not exist, or a text that is no id.
    for (const std::string &jobId : { bobsJob, std::string("999999"), std::string("abc") }) {
        SCOPED_TRACE(jobId);
        const QString link = jobPath("/companycam/projects/", jobId, "/link");
        EXPECT_EQ(get(link).status, 404);
        EXPECT_EQ(
            send("POST", link, Json { { "companycam_project_id", miller["id"] } }).status, 404);
        EXPECT_EQ(send("DELETE", link).status, 404);
        EXPECT_EQ(
            send("POST", jobPath("/companycam/projects/", jobId, "/pull-photos")).status, 404);
    }
    // Asked as Bob, to see that the attempts on his job left it without a link.
    EXPECT_EQ(get(jobPath("/companycam/projects/", bobsJob, "/link"), bob)
                  .data()["companycam_project_id"],
        nullptr);
}

TEST_F(CompanyCamStandIn, LinkingAndPullingNeedTheJobsRights)
{
    connect();
    const QString link = jobPath("/companycam/projects/", millerJob, "/link");
    const Json miller = found("Miller Kitchen Remodel");
    ASSERT_EQ(send("POST", link, Json { { "companycam_project_id", miller["id"] } }).status, 200);

    // The salesperson sees the job and its link but changes neither.
    EXPECT_EQ(get(link, sam).status, 200);
    EXPECT_EQ(get(u"/companycam/projects?query=miller"_s, sam).status, 200);
    // From someone with the right, this empty body would make a new project and link it.
    EXPECT_EQ(send("POST", link, Json::object(), sam).status, 403);
    EXPECT_EQ(send("DELETE", link, Json::object(), sam).status, 403);
    EXPECT_EQ(send("POST", jobPath("/companycam/projects/", millerJob, "/pull-photos"),
                  Json::object(), sam)
                  .status,
        403);
    EXPECT_EQ(files(millerJob).size(), 0u);
    // A member who sees no jobs reads neither the projects nor a job's link.
    const QString mia = backend.memberOf(ann, u"mia@example.com"_s, u"member"_s);
    // Unlike the salesperson, this member is refused even the reading of projects and links.
    EXPECT_EQ(get(u"/companycam/projects?query="_s, mia).status, 403);
    EXPECT_EQ(get(link, mia).status, 403);
    // Read once more as the owner: the refused unlink and the refused new link have changed
    // nothing.
    EXPECT_EQ(get(link).data()["companycam_project_id"], miller["id"]);
}

TEST_F(CompanyCamStandIn, PulledPhotosAreImagesInTheJobsFilesBroughtOnce)
{
    connect();
    const QString pull = jobPath("/companycam/projects/", millerJob, "/pull-photos");
    // The company is connected but the job has no link yet, so there is nothing to pull from.
    EXPECT_EQ(send("POST", pull).status, 409);
    const QString link = jobPath("/companycam/projects/", millerJob, "/link");
    ASSERT_EQ(send("POST", link,
                  Json { { "companycam_project_id", found("Miller Kitchen Remodel")["id"] } })
                  .status,
        200);

    const Reply first = send("POST", pull);
    ASSERT_EQ(first.status, 200) << first.bytes.toStdString();
    EXPECT_EQ(first.data(), Json({ { "imported", 3 } }));
    // A second pull finds the same three photos already brought and adds none.
    EXPECT_EQ(send("POST", pull).data(), Json({ { "imported", 0 } }));
    Json pulled = files(millerJob);
    ASSERT_EQ(pulled.size(), 3u);
    // The photos go to the linked job only, not to the company's other job.
    EXPECT_EQ(files(okaforJob).size(), 0u);

    // Reading the images needs ImageMagick's identify. Without it the rest of the test still runs,
    // and only the look into the bytes is left out.
    const bool identifies = !QStandardPaths::findExecutable(u"identify"_s).isEmpty();
    testsupport::TemporaryDataFolder saved;
    for (const Json &file : pulled) {
        SCOPED_TRACE(textOf(file["name"]));
        EXPECT_EQ(file["mime_type"], "image/jpeg");
        EXPECT_EQ(file["is_image"], true);
        EXPECT_TRUE(
            QString::fromStdString(textOf(file["name"])).startsWith(u"Miller Kitchen Remodel"_s));
        // Fetched with an empty token, so the file's address has to work without a session.
        const Reply bytes = backend.getUrl(QString::fromStdString(textOf(file["url"])), {});
        ASSERT_EQ(bytes.status, 200);
        if (!identifies)
            continue;
        const QString stored
            = saved.write(QString::fromStdString(textOf(file["id"])) + u".jpg"_s, bytes.bytes);
        // The format prints the image type, width and height, so a photo of 96 by 72 pixels gives
        // "JPEG 96 72".
        const testsupport::ProgramRun read
            = testsupport::runProgram(u"identify"_s, { u"-format"_s, u"%m %w %h"_s, stored });
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        EXPECT_EQ(read.out.trimmed(), u"JPEG 96 72"_s);
    }

    // Linked to another CompanyCam project, the job brings that one's photos beside the others;
    // back on the first, nothing comes twice.
    ASSERT_EQ(send("POST", link,
                  Json { { "companycam_project_id", found("Okafor Pantry Built-ins")["id"] } })
                  .status,
        200);
    // The second project brings two photos, which with the three from before makes the five files
    // counted below.
    EXPECT_EQ(send("POST", pull).data()["imported"], 2);
    ASSERT_EQ(send("POST", link,
                  Json { { "companycam_project_id", found("Miller Kitchen Remodel")["id"] } })
                  .status,
        200);
    // The photos already brought are remembered across the change of link, so going back to the
    // first project adds nothing.
    EXPECT_EQ(send("POST", pull).data()["imported"], 0);
    EXPECT_EQ(files(millerJob).size(), 5u);
    // A job linked to a project made for it has no photos yet.
    ASSERT_EQ(send("POST", jobPath("/companycam/projects/", okaforJob, "/link")).status, 200);
    EXPECT_EQ(send("POST", jobPath("/companycam/projects/", okaforJob, "/pull-photos"))
                  .data()["imported"],
        0);
    // Comes last so that the checks above have run by the time the test is marked as skipped.
    if (!identifies)
        GTEST_SKIP() << "ImageMagick's identify is not installed; the photos' bytes were not read";
}

} // namespace
