/*
 * Runs the backend as a process over a data folder, stops it, then opens its SQLite file directly
 * to look for secrets that were handed in or out. The first test starts with a new folder; the
 * second writes clear secrets and wide file modes into a used one and starts the program over it
 * again. Both end with the same two searches, one through the stored values and one through the
 * file modes. The process must be stopped before the file is read or changed.
 */
#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::FilePart;
using backendtest::Json;
using backendtest::Reply;

namespace storedsecretstest {

// These values are unusual enough that a substring match in the database points to the secret
// itself.
const std::string kSmtpPassword = "smtp-Pa55word-oak-771";
const std::string kGatewaySecret = "sk_live_gateway_secret_5150";
const std::string kCardNumber = "4242424242424242";
const std::string kCvv = "987";

// The token of a link: what follows its last slash.
std::string tokenOf(const std::string &link)
{
    // With no slash in the link, rfind gives npos, adding one wraps to zero, and the whole text is
    // returned.
    return link.substr(link.rfind('/') + 1);
}

// Publishes a 3D link of a new project; gives the project's share path and the link's address.
std::pair<QString, std::string> publishedLayout(BackendProcess &backend, const QString &user)
{
    const std::string project
        = backend.json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, user).data()["id"];
    const QString path = u"/projects/"_s + QString::fromStdString(project) + u"/layout/share"_s;
    const Reply published = backend.json("POST", path,
        Json { { "scene", { { "walls", Json::array() } } }, { "expires_in_days", 30 } }, user);
    // An ASSERT cannot be used in a function that returns a value, so a failure here is recorded
    // with the reply's body and the function goes on.
    EXPECT_EQ(published.status, 200) << published.bytes.toStdString();
    // The path serves again later, when the owner reads the share's state from it.
    return { path, published.data()["share"]["url"] };
}

// Shares a new quote's PDF; gives the link.
std::string sharedQuotePdf(BackendProcess &backend, const QString &user)
{
    const std::string quote
        = backend.json("POST", u"/quotes"_s, Json { { "status", "draft" } }, user).data()["id"];
    const Reply shared
        = backend.form(u"/quotes/"_s + QString::fromStdString(quote) + u"/share-pdf"_s, {},
            { FilePart { u"pdf"_s, u"quote.pdf"_s, "application/pdf", "%PDF-1.4 quote" } }, user);
    EXPECT_EQ(shared.status, 201) << shared.bytes.toStdString();
    return shared.data()["url"];
}

// Every text and blob value of every table of the database in `folder`, one string each.
std::vector<std::string> storedValues(const QString &folder)
{
    sqlite3 *db = nullptr;
    const QByteArray path = QDir(folder).filePath(u"backend.sqlite3"_s).toUtf8();
    // Read-only mode without the create flag makes a missing database an error instead of a new,
    // empty file that would hold no secrets.
    EXPECT_EQ(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::vector<std::string> tables;
    sqlite3_stmt *list = nullptr;
    // Table names come from the schema, so a table added later is searched without a change here.
    sqlite3_prepare_v2(
        db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    std::vector<std::string> values;
    for (const std::string &table : tables) {
        sqlite3_stmt *rows = nullptr;
        // The quotes make the name an identifier even if it holds characters that SQL would
        // otherwise refuse.
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\"").c_str(), -1, &rows, nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(rows); ++column) {
                // The type is asked before the value is fetched, because fetching may convert it.
                // Numbers and nulls are skipped.
                const int type = sqlite3_column_type(rows, column);
                if (type != SQLITE_TEXT && type != SQLITE_BLOB)
                    continue;
                const auto *bytes = static_cast<const char *>(sqlite3_column_blob(rows, column));
                // The explicit length keeps values that contain zero bytes whole; building from
                // the pointer alone would cut them at the first one.
                values.emplace_back(bytes, std::size_t(sqlite3_column_bytes(rows, column)));
            }
        }
        // Each statement is finalized before sqlite3_close, which refuses to close a connection
        // that still has one.
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return values;
}

// The secrets among `secrets` that some stored value holds in clear.
std::vector<std::string> foundInClear(
    const QString &folder, const std::vector<std::string> &secrets)
{
    const std::vector<std::string> values = storedValues(folder);
    std::vector<std::string> found;
    for (const std::string &secret : secrets) {
        // A secret counts wherever it stands inside a value, such as within JSON or at the end of
        // an address. An empty secret is found in any value, so an empty token handed out fails
        // the test too.
        if (std::any_of(values.begin(), values.end(),
                [&](const std::string &value) { return value.find(secret) != std::string::npos; }))
            found.push_back(secret);
    }
    // Returning the secrets and not a flag lets a failed comparison print which ones were found.
    return found;
}

// The files and folders under `folder` (itself included) whose mode is not the private one.
std::vector<std::string> notPrivate(const QString &folder)
{
    std::vector<std::string> open;
    auto check = [&](const QString &path) {
        struct stat info { };
        // lstat looks at a link itself and not at its target. A path that cannot be examined is
        // passed over.
        if (lstat(QFile::encodeName(path).constData(), &info) != 0)
            return;
        // Folders need the execute bit to be entered, hence 0700 for them and 0600 for everything
        // else.
        const mode_t expected = S_ISDIR(info.st_mode) ? 0700 : 0600;
        // The mode is printed in decimal: a file left at 0644 is reported as 420.
        if ((info.st_mode & 0777) != expected)
            open.push_back(path.toStdString() + " " + std::to_string(info.st_mode & 0777));
    };
    // The iterator yields only what lies below the folder, so the folder itself is checked first.
    check(folder);
    // Hidden entries are included, so a file whose name starts with a dot is checked as well.
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (entries.hasNext())
        check(entries.next());
    return open;
}

// A shop's day with every kind of secret: a mail server and a gateway set up, a card typed
// where it does not belong, an API token, a portal link, a calendar feed, a 3D link, a quote's
// PDF link, an invoice's payment link, a lead source and an invitation.
// Gives the plain secrets handed out.
std::vector<std::string> runTheShop(BackendProcess &backend)
{
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    const QString oak = backend.companyId(ann);
    // Bob joins before the company's mail goes through its server, which is nowhere here.
    const QString bob = backend.memberOf(ann, u"bob@example.com"_s, u"member"_s);
    const QString invitation = backend.invitationToken(u"bob@example.com"_s);
    EXPECT_EQ(backend
                  .json("PUT", u"/companies/"_s + oak + u"/settings/email-template/smtp"_s,
                      Json { { "host", "smtp.oak.test" }, { "port", 587 }, { "username", "mailer" },
                          { "password", kSmtpPassword }, { "from_email", "office@oak.test" } },
                      ann)
                  .status,
        200);
    EXPECT_EQ(backend
                  .json("PUT", u"/payment-gateways/stripe"_s,
                      Json { { "credentials", { { "secret_key", kGatewaySecret } } } }, ann)
                  .status,
        200);
    const Reply card = backend.json("POST", u"/payments"_s,
        Json { { "amount", 10 }, { "payment_method", "credit_card" },
            { "payment_date", "2026-06-01" }, { "card_number", kCardNumber }, { "cvv", kCvv } },
        ann);
    // The payment is refused for carrying card data. The reply must not repeat the number, and the
    // list read next must show that no payment was kept.
    EXPECT_EQ(card.status, 422);
    EXPECT_FALSE(card.bytes.contains(QByteArray::fromStdString(kCardNumber)));
    EXPECT_TRUE(backend.get(u"/payments"_s, ann).data().empty());

    // The card's code is searched for by its quoted field name, since three digits could turn up
    // by chance inside some other stored value.
    std::vector<std::string> handedOut { kSmtpPassword, kGatewaySecret, kCardNumber, "\"cvv\"" };
    handedOut.push_back(backend.json("POST", u"/api-tokens"_s, Json { { "name", "Zapier" } }, ann)
                            .data()["plain_token"]);
    const std::string client
        = backend.json("POST", u"/clients"_s, Json { { "name", "Tom" } }, ann).data()["id"];
    const std::string portal
        = backend
              .send("POST",
                  u"/clients/"_s + QString::fromStdString(client) + u"/generate-magic-link"_s, {},
                  ann)
              .data()["url"];
    handedOut.push_back(portal.substr(portal.rfind('/') + 1));
    const std::string feed = backend.send("POST", u"/calendar-feed"_s, {}, ann).data()["url"];
    // Takes only the 64 characters after the last slash. If more followed in the address and were
    // kept, a stored token without that ending would go unnoticed.
    handedOut.push_back(feed.substr(feed.rfind('/') + 1, 64));
    handedOut.push_back(tokenOf(publishedLayout(backend, ann).second));
    handedOut.push_back(tokenOf(sharedQuotePdf(backend, ann)));
    const std::string invoice
        = backend.json("POST", u"/invoices"_s, Json { { "status", "sent" }, { "total", 80 } }, ann)
              .data()["id"];
    handedOut.push_back(tokenOf(
        backend
            .send("POST", u"/invoices/"_s + QString::fromStdString(invoice) + u"/payment-link"_s,
                {}, ann)
            .data()["url"]));
    handedOut.push_back(
        tokenOf(backend.json("POST", u"/lead-sources"_s, Json { { "name", "Site" } }, ann)
                    .data()["endpoint_url"]));
    handedOut.push_back(invitation.toStdString());
    handedOut.push_back(bob.toStdString());
    // This adds no secret to the list; it puts an uploaded file through the program before the
    // file modes are checked. The length of 13 counts eight bytes up to the line feed and five for
    // "-logo".
    EXPECT_EQ(backend
                  .form(u"/storage/upload"_s, { { u"folder"_s, u"logos"_s } },
                      { FilePart { u"file"_s, u"logo.png"_s, "image/png",
                          QByteArray("\x89PNG\r\n\x1a\n-logo", 13) } },
                      ann)
                  .status,
        201);
    return handedOut;
}

// Whoever reads the data file (a backup, another account of the machine) finds no password,
// token, card or gateway secret in it, and the folder is this account's alone.
TEST(StoredSecrets, TheDataFileHoldsNoSecretInClearAndTheFolderIsPrivate)
{
    testsupport::TemporaryDataFolder parent;
    // The folder is a child of the temporary one and is not created by the test, so the modes
    // checked later are not the test's own.
    const QString folder = parent.filePath(u"shop"_s);
    std::vector<std::string> handedOut;
    {
        BackendProcess backend(folder);
        handedOut = runTheShop(backend);
        // Stopped first, so that nothing is still writing when the database is opened.
        backend.stop();
    }
    EXPECT_EQ(foundInClear(folder, handedOut), std::vector<std::string>());
    // The key file lies in the same folder, so the next check demands mode 0600 of it too.
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(u"backend.key"_s)));
    EXPECT_EQ(notPrivate(folder), std::vector<std::string>());
}

// A data folder of an older run, with secrets kept in clear and files any account could read,
// is sealed and closed when the program starts over it.
TEST(StoredSecrets, AnOlderRunsClearSecretsAreSealedAndItsFilesClosedAtStart)
{
    testsupport::TemporaryDataFolder parent;
    const QString folder = parent.filePath(u"shop"_s);
    QString oak;
    std::pair<QString, std::string> layout;
    std::string leadAddress;
    std::string pdfLink;
    {
        BackendProcess backend(folder);
        const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        oak = backend.companyId(ann);
        layout = publishedLayout(backend, ann);
        leadAddress = backend.json("POST", u"/lead-sources"_s, Json { { "name", "Site" } }, ann)
                          .data()["endpoint_url"];
        pdfLink = sharedQuotePdf(backend, ann);
        // These two requests exist to create the stored documents. The UPDATE statements below
        // change only rows that are there, and would do nothing without them.
        backend.json("PUT", u"/companies/"_s + oak + u"/settings/email-template/smtp"_s,
            Json { { "host", "smtp.oak.test" }, { "password", "replaced below" },
                { "from_email", "office@oak.test" } },
            ann);
        backend.json("PUT", u"/payment-gateways/stripe"_s,
            Json { { "credentials", { { "secret_key", "replaced below" } } } }, ann);
        backend.stop();
    }
    {
        sqlite3 *db = nullptr;
        const QByteArray path = QDir(folder).filePath(u"backend.sqlite3"_s).toUtf8();
        ASSERT_EQ(sqlite3_open(path.constData(), &db), SQLITE_OK);
        // Puts the mail password, the gateway credentials and the three link addresses back in
        // clear. json() stores the credentials as an object and not as quoted text. The last
        // statement removes the three links' rows from the secrets table, so the clear addresses
        // are what the restarted program has to work from there.
        const std::string clear = "UPDATE documents SET data = '{\"password\":\"" + kSmtpPassword
            + "\"}' WHERE name = 'secrets/smtp-password'; UPDATE documents SET data = "
              "json_set(data, '$.credentials', json('{\"secret_key\":\""
            + kGatewaySecret
            + "\"}')) WHERE name = 'gateways/stripe'; UPDATE records SET data = json_set(data, "
              "'$.url', '"
            + layout.second
            + "') WHERE collection = 'layout-shares'; UPDATE records SET data = json_set(data, "
              "'$.endpoint_url', '"
            + leadAddress
            + "') WHERE collection = 'lead-sources'; UPDATE records SET data = json_set(data, "
              "'$.pdf_share.url', '"
            + pdfLink
            + "') WHERE collection = 'quotes'; DELETE FROM secrets WHERE kind IN "
              "('layout-share', 'lead_source', 'quote-pdf');";
        // One call runs all the statements in turn and stops at the first that fails, which ends
        // the test here.
        ASSERT_EQ(sqlite3_exec(db, clear.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // Opens the file and its folder to reading by other accounts; the start has to bring them
        // back to 0600 and 0700.
        chmod(path.constData(), 0644);
        chmod(QFile::encodeName(folder).constData(), 0755);
    }
    const std::string layoutToken = tokenOf(layout.second);
    const std::string leadToken = tokenOf(leadAddress);
    const std::string pdfToken = tokenOf(pdfLink);
    // Proves that the three tokens and the mail password can be found before the restart. Without
    // this, the empty result at the end could mean that they were never written.
    ASSERT_EQ(foundInClear(folder, { kSmtpPassword, layoutToken, leadToken, pdfToken }).size(), 4u)
        << "the fixture holds them";

    // Starts over the altered folder; everything from here on checks what that start made of it.
    BackendProcess restarted(folder);
    // Signs in again with the password the account was set up with. QString copies the characters
    // while the temporary string behind c_str() still exists.
    const QString ann
        = restarted
              .json("POST", u"/auth/login"_s,
                  Json { { "email", "ann@example.com" }, { "password", "secret-pass" } })
              .data()["token"]
              .get<std::string>()
              .c_str();
    const Reply gateways = restarted.get(u"/payment-gateways"_s, ann);
    // The credentials set above must still be known after the start, and the reply shows that as a
    // flag.
    EXPECT_EQ(gateways.data()[0]["has_credentials"], true);
    const std::string link = layout.second;
    // Cutting the link at its path drops the old host and port, so the request goes to wherever
    // the new process listens. It is sent without a user, as a visitor would open it.
    EXPECT_EQ(
        restarted.get(QString::fromStdString(link.substr(link.find("/share/layout/"))), {}).status,
        200);
    // The link still works for whoever has it, but the owner can no longer read its address back,
    // since it is not kept in clear.
    EXPECT_TRUE(restarted.get(layout.first, ann).data()["share"]["url"].is_null());
    // The lead source behaves the same way: its old address still accepts a lead, while the list
    // shows null for it.
    EXPECT_EQ(
        restarted
            .json("POST",
                QString::fromStdString(leadAddress.substr(leadAddress.find("/lead-sources/hook/"))),
                Json { { "name", "Ana" } })
            .status,
        201);
    EXPECT_TRUE(restarted.get(u"/lead-sources"_s, ann).data()[0]["endpoint_url"].is_null());
    EXPECT_EQ(
        restarted.get(QString::fromStdString(pdfLink.substr(pdfLink.find("/quote-links/pdf/"))), {})
            .status,
        200);
    restarted.stop();
    // The search runs again after the second stop, now with the gateway secret as well, and must
    // find none of the five.
    EXPECT_EQ(
        foundInClear(folder, { kSmtpPassword, kGatewaySecret, layoutToken, leadToken, pdfToken }),
        std::vector<std::string>());
    EXPECT_EQ(notPrivate(folder), std::vector<std::string>());
}

} // namespace storedsecretstest
