/*
 * Checks that secrets the backend hands out or takes in do not leak: API tokens, webhook secrets,
 * mail passwords, gateway keys, portal links, calendar feeds and layout shares. The tests create a
 * secret over HTTP, then look for it in later answers, in the logs or in the files of the data
 * folder. Others use the value after it was revoked or its portal was closed, or try it from
 * another company or as a member without the right. Most build on one fixture with two companies
 * and a backend of its own for each test.
 */
#include "backend_process.h"

#include "support/mail_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Ann owns "Oak" with Bob as a plain member; Cat owns "Elm".
class Secrets : public testing::Test {
protected:
    // Ann's token is needed to add Bob and to ask for Oak's id, so she is created first.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        bob = backend.memberOf(ann, u"bob@example.com"_s, u"member"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        oak = backend.companyId(ann);
    }

    // Whether any file the program keeps (database, its journal, uploads) holds `secret`.
    bool storedAnywhere(const std::string &secret)
    {
        // The search is for the exact bytes, so it finds a value kept in clear inside any file
        // format, but not one that was hashed or encrypted.
        const QByteArray needle = QByteArray::fromStdString(secret);
        const QStringList files = QDir(backend.dataFolder()).entryList(QDir::Files);
        return std::any_of(files.begin(), files.end(), [&](const QString &name) {
            // The listing gives bare file names, so each has to be joined to the folder again.
            QFile file(QDir(backend.dataFolder()).filePath(name));
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(needle);
        });
    }

    // The backend is new for each test, which is why tests can expect lists to be empty.
    BackendProcess backend;
    // The first three are tokens for requests; oak is the company's id for use in paths.
    QString ann, bob, cat, oak;
};

TEST_F(Secrets, AnApiTokenIsShownOnceAndKeptOnlyAsAHash)
{
    // The answer to this request carries the token in clear as plain_token, beside the record that
    // later listings are made of.
    const Reply created = backend.json("POST", u"/api-tokens"_s,
        Json { { "name", "Zapier" }, { "permissions", { "clients:read" } },
            { "expires_in_days", 30 } },
        ann);
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    const std::string plain = created.data()["plain_token"];
    EXPECT_GE(plain.size(), 40u);
    // A second token, asked for with a name only, shows that the value differs from one to the
    // next.
    const std::string other
        = backend.json("POST", u"/api-tokens"_s, Json { { "name", "Other" } }, ann)
              .data()["plain_token"];
    EXPECT_NE(plain, other);
    // From here on the clear value must be gone, both from the list its owner reads and from the
    // files on disk.
    EXPECT_FALSE(
        backend.get(u"/api-tokens"_s, ann).bytes.contains(QByteArray::fromStdString(plain)));
    EXPECT_FALSE(storedAnywhere(plain));
    // The 30 days asked for have become a date of expiry.
    EXPECT_FALSE(created.data()["token"]["expires_at"].is_null());

    const QString id = QString::fromStdString(created.data()["token"]["id"].get<std::string>());
    // Tried before Ann's own call, while the token is still active, so the 404 comes from Cat
    // being in another company.
    EXPECT_EQ(backend.send("POST", u"/api-tokens/"_s + id + u"/revoke"_s, {}, cat).status, 404);
    const Reply revoked = backend.send("POST", u"/api-tokens/"_s + id + u"/revoke"_s, {}, ann);
    EXPECT_EQ(revoked.data()["is_active"], false);
}

// One token request sent by Bob, together with the answer it must get.
struct ScopeRightCase {
    const char *name;
    Json permissions; // of the token asked for; empty for full access
    const char *refusedRight; // the right named by the 403, or "" when the token is made
};

// Takes over the companies and users of Secrets and adds a parameter, so its cases run under a
// suite name of their own.
class TokenScopeRights : public Secrets, public testing::WithParamInterface<ScopeRightCase> { };

// Bob may edit the company and read projects, but not clients: a token grants nothing he lacks.
TEST_P(TokenScopeRights, ATokenOnlyCarriesRightsItsMakerHolds)
{
    const ScopeRightCase &c = GetParam();
    // Ann sets Bob's rights before he asks, as a plain member could not make tokens at all.
    const Reply granted
        = backend.json("PUT", u"/companies/"_s + oak + u"/team/"_s + backend.userId(bob),
            Json { { "permissions",
                { { "company.edit", true }, { "projects.view", true },
                    { "crm.view_clients", false } } } },
            ann);
    ASSERT_EQ(granted.status, 200) << granted.bytes.toStdString();
    Json body { { "name", "Integração Açores" } };
    // Leaving the member out asks for full access, so an empty list in the table is a marker and
    // is not sent.
    if (!c.permissions.empty())
        body["permissions"] = c.permissions;
    const Reply made = backend.json("POST", u"/api-tokens"_s, body, bob);
    // Compared as a string, because comparing the char pointers would compare addresses.
    if (std::string(c.refusedRight).empty()) {
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return;
    }
    EXPECT_EQ(made.status, 403) << made.bytes.toStdString();
    EXPECT_EQ(made.json.value("required_permission", std::string()), c.refusedRight);
    // Read with Ann's token, since she may see the company's tokens; an empty list means that the
    // refusal came before anything was stored.
    EXPECT_TRUE(backend.get(u"/api-tokens"_s, ann).data().empty()) << "nothing is made";
    // Sends the same body again as the owner, which proves that it was well formed and that only
    // Bob's rights stood in the way.
    EXPECT_EQ(backend.json("POST", u"/api-tokens"_s, body, ann).status, 201)
        << "the owner holds every scope's right";
}

// In the second row projects:read is held and clients:read is not, so one missing right is enough
// to refuse the whole token. Full access is refused by naming that same right.
INSTANTIATE_TEST_SUITE_P(Cases, TokenScopeRights,
    testing::Values(ScopeRightCase { "HeldScope", Json::array({ "projects:read" }), "" },
        ScopeRightCase {
            "ScopeNotHeld", Json::array({ "projects:read", "clients:read" }), "crm.view_clients" },
        ScopeRightCase { "FullAccessNotHeld", Json::array(), "crm.view_clients" }),
    [](const auto &info) { return std::string(info.param.name); });

// A POST body that must be refused, and the member that the errors must name. The path serves for
// the listing as well.
struct RefusedCase {
    const char *name;
    const char *path;
    Json body;
    const char *field;
};

// Reuses the users of Secrets; each row gets its own backend, so no row sees what another one
// left.
class RefusedSecrets : public Secrets, public testing::WithParamInterface<RefusedCase> { };

TEST_P(RefusedSecrets, NameTheFieldAndStoreNothing)
{
    const RefusedCase &c = GetParam();
    const QString path = QString::fromUtf8(c.path);
    const Reply reply = backend.json("POST", path, c.body, ann);
    EXPECT_EQ(reply.status, 422);
    EXPECT_TRUE(reply.json["errors"].contains(c.field)) << reply.bytes.toStdString();
    // The list starts out empty, so a single stored record would show here.
    EXPECT_TRUE(backend.get(path, ann).data().empty());
    // Bob gets 403 for the same faulty body, not 422: the right is judged before the content.
    EXPECT_EQ(backend.json("POST", path, c.body, bob).status, 403);
}

// Each body has a single fault and is otherwise complete, so the named member can only be the one
// meant. An expiry of 0 days is refused, whereas leaving the expiry out is allowed. Events must be
// a list of known names, not one name as text.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedSecrets,
    testing::Values(
        RefusedCase { "TokenWithoutName", "/api-tokens", Json { { "name", "" } }, "name" },
        RefusedCase { "TokenWithUnknownScope", "/api-tokens",
            Json { { "name", "x" }, { "permissions", { "everything" } } }, "permissions" },
        RefusedCase { "TokenForever", "/api-tokens",
            Json { { "name", "x" }, { "expires_in_days", 0 } }, "expires_in_days" },
        RefusedCase { "HookToFtp", "/webhooks",
            Json { { "name", "x" }, { "url", "ftp://example.com" },
                { "events", { "quote.approved" } } },
            "url" },
        RefusedCase { "HookToNowhere", "/webhooks",
            Json {
                { "name", "x" }, { "url", "not an address" }, { "events", { "quote.approved" } } },
            "url" },
        RefusedCase { "HookWithEventsNotAList", "/webhooks",
            Json { { "name", "x" }, { "url", "https://example.com/h" },
                { "events", "quote.approved" } },
            "events" },
        RefusedCase { "HookWithUnknownEvent", "/webhooks",
            Json { { "name", "x" }, { "url", "https://example.com/h" },
                { "events", { "moon.landed" } } },
            "events" }),
    [](const auto &info) { return std::string(info.param.name); });

// The secret is given in the answers to creation and to rotation, and nowhere else that is looked
// at here.
TEST_F(Secrets, AWebhookSecretIsShownOnceAndRotated)
{
    const Reply created = backend.json("POST", u"/webhooks"_s,
        Json { { "name", "ERP" }, { "url", "https://erp.example.com/hook" },
            { "events", { "order.created" } } },
        ann);
    ASSERT_EQ(created.status, 201);
    const std::string first = created.data()["secret"];
    const QString id = QString::fromStdString(created.data()["id"].get<std::string>());
    // Rotation answers with the new secret, which must differ from the first.
    const std::string second
        = backend.send("POST", u"/webhooks/"_s + id + u"/rotate-secret"_s, {}, ann)
              .data()["secret"];
    EXPECT_NE(first, second);
    // Listed after the rotation, so that the old and the new secret are both looked for.
    const QByteArray listed = backend.get(u"/webhooks"_s, ann).bytes;
    EXPECT_FALSE(listed.contains(QByteArray::fromStdString(first)));
    EXPECT_FALSE(listed.contains(QByteArray::fromStdString(second)));
    // A replaced secret must not linger in clear on disk any more than the current one.
    EXPECT_FALSE(storedAnywhere(first));
    EXPECT_FALSE(storedAnywhere(second));
    // Another company gets 404, as if the webhook did not exist, for rotating it and for testing
    // it.
    EXPECT_EQ(
        backend.send("POST", u"/webhooks/"_s + id + u"/rotate-secret"_s, {}, cat).status, 404);
    EXPECT_EQ(backend.send("POST", u"/webhooks/"_s + id + u"/test"_s, {}, cat).status, 404);
}

// A change of a webhook sets the members it gives and keeps the others; each is checked as on
// creation.
TEST_F(Secrets, AWebhookChangeSetsOnlyWhatItGives)
{
    const Reply created = backend.json("POST", u"/webhooks"_s,
        Json { { "name", "ERP" }, { "url", "https://erp.example.com/hook" },
            { "events", { "order.created", "invoice.created" } } },
        ann);
    ASSERT_EQ(created.status, 201);
    const QString path
        = u"/webhooks/"_s + QString::fromStdString(created.data()["id"].get<std::string>());
    // Only the name is sent; the address and the events below must still be those given on
    // creation.
    const Reply renamed = backend.json("PUT", path, Json { { "name", "ERP Ipê" } }, ann);
    ASSERT_EQ(renamed.status, 200) << renamed.bytes.toStdString();
    EXPECT_EQ(renamed.data()["name"], "ERP Ipê");
    EXPECT_EQ(renamed.data()["url"], "https://erp.example.com/hook");
    // Two plain strings in braces make a JSON array; braces become an object only when each
    // element is itself a pair that starts with a string.
    EXPECT_EQ(renamed.data()["events"], Json({ "order.created", "invoice.created" }));
    // An empty list counts as a given value and clears the events, unlike a list that is left out.
    const Reply unsubscribed
        = backend.json("PATCH", path, Json { { "events", Json::array() } }, ann);
    ASSERT_EQ(unsubscribed.status, 200);
    EXPECT_EQ(unsubscribed.data()["events"], Json::array());
    EXPECT_EQ(unsubscribed.data()["name"], "ERP Ipê");
    // The first three break the rules that hold on creation; the last tries to choose the secret
    // itself, which a caller may not do.
    for (const Json &refused :
        { Json { { "url", "ftp://erp.example.com" } }, Json { { "name", "" } },
            Json { { "events", { "order.shipped.twice" } } }, Json { { "secret", "mine" } } }) {
        // Prints the body with a failure, as the four share one check.
        SCOPED_TRACE(refused.dump());
        EXPECT_EQ(backend.json("PUT", path, refused, ann).status, 422);
    }
    // The body is a valid one, so the 404 is due to Cat's company alone.
    EXPECT_EQ(backend.json("PUT", path, Json { { "name", "Elm's" } }, cat).status, 404);
}

TEST_F(Secrets, MailServerPasswordsAndGatewayCredentialsAreNeverGivenBack)
{
    const std::string password = "hunter2-mail-password";
    const Reply saved
        = backend.json("PUT", u"/companies/"_s + oak + u"/settings/email-template/smtp"_s,
            Json { { "host", "smtp.example.com" }, { "port", 587 }, { "username", "shop" },
                { "password", password }, { "from_email", "office@example.com" } },
            ann);
    ASSERT_EQ(saved.status, 200);
    // This flag is how a client learns that a password is stored, without seeing it.
    EXPECT_EQ(saved.data()["smtp"]["password_set"], true);
    EXPECT_FALSE(saved.bytes.contains(QByteArray::fromStdString(password)));
    EXPECT_FALSE(backend.get(u"/companies/"_s + oak + u"/settings/email-template"_s, ann)
                     .bytes.contains(QByteArray::fromStdString(password)));
    // Bob may not write here, whatever the body holds.
    EXPECT_EQ(backend
                  .json("PUT", u"/companies/"_s + oak + u"/settings/email-template/smtp"_s,
                      Json { { "host", "x" } }, bob)
                  .status,
        403);

    // Ends in a word that is easy to search for, so that a partly shown key is found as well as a
    // whole one.
    const std::string key = "sk_live_51abcdefSECRET";
    const Reply gateway = backend.json("POST", u"/payment-gateways/stripe"_s,
        Json { { "credentials", { { "secret_key", key } } }, { "environment", "production" } },
        ann);
    ASSERT_EQ(gateway.status, 200);
    EXPECT_EQ(gateway.data()["is_configured"], true);
    const QByteArray listed = backend.get(u"/payment-gateways"_s, ann).bytes;
    EXPECT_FALSE(listed.contains(QByteArray::fromStdString(key)));
    // A hint shows the last four characters of a key, here CRET, and so passes; showing six or
    // more from the end would fail.
    EXPECT_FALSE(listed.contains("SECRET"));
    const Reply tested
        = backend.json("POST", u"/payment-gateways/stripe/test"_s, Json::object(), ann);
    EXPECT_EQ(tested.status, 200);
    // The test uses the stored key, as none is sent, and its answer must not repeat it.
    EXPECT_FALSE(tested.bytes.contains("SECRET"));
    // A gateway name that the backend does not know gives 404.
    EXPECT_EQ(backend.json("POST", u"/payment-gateways/bitpay"_s, Json::object(), ann).status, 404);
}

TEST_F(Secrets, LinksAreRandomExpiringAndStayInTheirCompany)
{
    const std::string client
        = backend
              .json("POST", u"/clients"_s,
                  Json { { "name", "Tom" }, { "email", "tom@example.com" } }, ann)
              .data()["id"];
    // A client without an e-mail address, for the mailing that has to fail below.
    const std::string silent
        = backend.json("POST", u"/clients"_s, Json { { "name", "Mute" } }, ann).data()["id"];
    const Json magic
        = backend
              .send("POST",
                  u"/clients/"_s + QString::fromStdString(client) + u"/generate-magic-link"_s, {},
                  ann)
              .data();
    EXPECT_FALSE(magic["url"].get<std::string>().empty());
    EXPECT_FALSE(magic["expires_at"].is_null());
    // Ann has the right and the client exists, but there is no address to send to, hence 422.
    EXPECT_EQ(backend
                  .send("POST",
                      u"/clients/"_s + QString::fromStdString(silent) + u"/send-magic-link-email"_s,
                      {}, ann)
                  .status,
        422);
    // The same request that worked for Ann gives 404 to another company's owner.
    EXPECT_EQ(backend
                  .send("POST",
                      u"/clients/"_s + QString::fromStdString(client) + u"/generate-magic-link"_s,
                      {}, cat)
                  .status,
        404);

    // The feed's address is kept sealed, never in clear.
    const Json feed = backend.send("POST", u"/calendar-feed"_s, {}, ann).data();
    ASSERT_TRUE(feed["url"].is_string());
    const std::string url = feed["url"];
    // Searches the files for what follows the last slash, at most 64 characters of it, and not for
    // the whole address, so a token stored apart from its address is found too.
    EXPECT_FALSE(storedAnywhere(url.substr(url.rfind('/') + 1, 64)));
}

// A portal link is mailed once: the e-mail log, which every member reads, keeps the mail with
// the link's token masked, so a member refused the portal link cannot take it from there.
TEST_F(Secrets, TheEMailLogMasksTheLinksItMailed)
{
    const std::string client
        = backend
              .json("POST", u"/clients"_s,
                  Json { { "name", "Tom" }, { "email", "tom@example.com" } }, ann)
              .data()["id"];
    // Mails the link, which sets off all that is checked below: the program's log, the mail in the
    // outbox and the entry in the e-mail log.
    ASSERT_EQ(backend
                  .send("POST",
                      u"/clients/"_s + QString::fromStdString(client) + u"/send-magic-link-email"_s,
                      {}, ann)
                  .status,
        200);
    // The program's log keeps the link masked too; the mail itself carries it.
    EXPECT_TRUE(QString::fromUtf8(backend.log()).contains(u"/portal/magic/[token]"_s));
    const auto mailed = testsupport::mailsTo(backend.dataFolder() + u"/outbox"_s, {});
    // The last mail is read next, which an empty list does not have.
    ASSERT_FALSE(mailed.isEmpty());
    const qsizetype at = mailed.back().html.lastIndexOf(u"/portal/magic/"_s);
    ASSERT_GE(at, 0);
    // "/portal/magic/" is 14 characters long, so the token begins 14 past the match, and 64
    // characters are taken from there.
    const std::string token = mailed.back().html.mid(at + 14, 64).toStdString();
    const Reply entries = backend.get(u"/email-logs"_s, ann);
    ASSERT_EQ(entries.status, 200);
    const Json mails = entries.data();
    // Other mails may be in the log, so the entry is found by its type; the check after it guards
    // against using the end of the list.
    const auto mail = std::find_if(mails.begin(), mails.end(),
        [](const Json &entry) { return entry["type"] == "magic_link"; });
    ASSERT_NE(mail, mails.end());
    const std::string body = (*mail)["body_html"];
    EXPECT_NE(body.find("/portal/magic/[token]"), std::string::npos) << body;
    // Looks through the whole answer, not only the body of this entry, so that no other member can
    // carry the token either.
    EXPECT_FALSE(entries.bytes.contains(QByteArray::fromStdString(token)));
    // Opened without a user's token, as the link alone grants entry. It also proves that the right
    // text was cut out of the mail; a wrong piece would have made the check above pass for
    // nothing.
    EXPECT_EQ(backend.get(u"/portal/magic/"_s + QString::fromStdString(token), {}).status, 200)
        << "the mailed link itself works";
}

// One way to end a client's portal links: the action called on the client and the body it takes.
struct PortalEnd {
    const char *name;
    const char *action; // after /clients/{id}/
    Json body;
};

class PortalLinksEnd : public Secrets, public testing::WithParamInterface<PortalEnd> { };

// Turning the portal off, or deactivating the client, ends its links for good: turning it on
// again or reactivating the client does not bring an old link back.
TEST_P(PortalLinksEnd, WhenThePortalIsTurnedOffOrTheClientDeactivated)
{
    const QString client = QString::fromStdString(
        backend.json("POST", u"/clients"_s, Json { { "name", "Tom" } }, ann).data()["id"]);
    const std::string url
        = backend.send("POST", u"/clients/"_s + client + u"/generate-magic-link"_s, {}, ann)
              .data()["url"];
    // Drops the first 7 characters, so that "/api/v1/portal/magic/x" becomes "/portal/magic/x",
    // the form in which paths are given to the backend helper.
    const QString path = QString::fromStdString(url).mid(7); // after /api/v1
    // The link must work first, or the 404 below would prove nothing.
    ASSERT_EQ(backend.get(path, {}).status, 200);

    ASSERT_EQ(
        backend
            .json("POST", u"/clients/"_s + client + u'/' + GetParam().action, GetParam().body, ann)
            .status,
        200);
    EXPECT_EQ(backend.get(path, {}).status, 404);
    // Both ways back are tried in both cases, whichever applies. Their answers are not looked at,
    // since only the link counts.
    backend.json(
        "POST", u"/clients/"_s + client + u"/portal-access"_s, Json { { "enabled", true } }, ann);
    backend.json("POST", u"/clients/"_s + client + u"/reactivate"_s, Json::object(), ann);
    EXPECT_EQ(backend.get(path, {}).status, 404);
}

// The first case uses the same action with which the test later turns the portal on again, only
// with the switch off.
INSTANTIATE_TEST_SUITE_P(Cases, PortalLinksEnd,
    testing::Values(PortalEnd { "PortalOff", "portal-access", Json { { "enabled", false } } },
        PortalEnd { "Deactivated", "deactivate", Json { { "reason", "Moved away" } } }),
    [](const auto &info) { return std::string(info.param.name); });

// The request log names the paths asked for with their tokens masked.
TEST_F(Secrets, TheRequestLogMasksTheTokensOfOpenedLinks)
{
    const std::string client
        = backend.json("POST", u"/clients"_s, Json { { "name", "Tom" } }, ann).data()["id"];
    const std::string url
        = backend
              .send("POST",
                  u"/clients/"_s + QString::fromStdString(client) + u"/generate-magic-link"_s, {},
                  ann)
              .data()["url"];
    // Opening the link is what writes the request into the log, so it has to happen before the log
    // is read.
    ASSERT_EQ(backend.get(QString::fromStdString(url).mid(7), {}).status, 200);
    const std::string token = url.substr(url.rfind('/') + 1);
    const QByteArray log = backend.log();
    // Expects the line with its status, which shows that the request was logged and only its token
    // replaced. Without this the check below would also pass on an empty log.
    EXPECT_TRUE(log.contains("GET /api/v1/portal/magic/[token] 200"));
    EXPECT_FALSE(log.contains(QByteArray::fromStdString(token)));
}

// The preview address starts with the configured origin whatever Host the request names.
TEST(PortalPreview, TakesItsAddressFromTheConfiguredOriginNeverFromTheHostHeader)
{
    // Does not use the Secrets fixture, because the origin has to be given when the backend is
    // started.
    BackendProcess backend { QString(),
        QStringList { u"--public-origin"_s, u"https://portal.oak.test"_s } };
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    backend.json("POST", u"/clients"_s, Json { { "name", "Tom" } }, ann);
    // Sends a foreign Host header along with an otherwise ordinary request by the owner.
    const Reply preview = backend.json("POST",
        u"/companies/"_s + backend.companyId(ann) + u"/portal-preview-token"_s, Json::object(), ann,
        { { "Host", "evil.example" } });
    ASSERT_EQ(preview.status, 200) << preview.bytes.toStdString();
    const std::string url = preview.data()["url"];
    // Compares the scheme, the host and the path together, so an address built from the header
    // would fail at once.
    EXPECT_TRUE(url.starts_with("https://portal.oak.test/portal/preview/")) << url;
}

// A revoked 3D link stays revoked, whatever its record is later changed to.
TEST_F(Secrets, ARevokedLayoutShareNeverAnswersAgain)
{
    const QString project = QString::fromStdString(
        backend.json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, ann).data()["id"]);
    const QString sharePath = u"/projects/"_s + project + u"/layout/share"_s;
    // Publishes a scene with no walls, which is enough to get a link.
    const Reply published = backend.json("POST", sharePath,
        Json { { "scene", { { "walls", Json::array() } } }, { "expires_in_days", 30 } }, ann);
    ASSERT_EQ(published.status, 200) << published.bytes.toStdString();
    const std::string url = published.data()["share"]["url"];
    const QString link = QString::fromStdString(url.substr(url.find("/share/layout/")));
    ASSERT_EQ(backend.get(link, {}).status, 200);
    // The id is needed for the change below; the project is new and has one share, so the first
    // entry is the right one.
    const std::string shareId
        = backend.get(u"/layout-shares?project_id="_s + project, ann).data()[0]["id"];

    ASSERT_EQ(backend.send("DELETE", sharePath, {}, ann).status, 200);
    // A revoked link answers 410, gone for good, and not 404 as the closed portal links do.
    EXPECT_EQ(backend.get(link, {}).status, 410);
    // Tries to undo the revocation through the share's record. Its answer is not checked; what
    // matters is that the link stays at 410 afterwards.
    backend.json("PATCH", u"/layout-shares/"_s + QString::fromStdString(shareId),
        Json { { "revoked", false } }, ann);
    EXPECT_EQ(backend.get(link, {}).status, 410);
}

} // namespace
