/*
 * Takes the QuickBooks connection through its life over the backend's HTTP interface: a state is
 * issued to a user, spent by allowing or denying on the consent page, and the outcome read back
 * from /quickbooks/status. The tests start unconnected and call connect where they need a
 * connection. setClock and setFaults change the time and the service's behaviour as the backend
 * meets them. Refusals are mostly followed by another read, so that a test shows what stayed
 * unchanged as well as what was answered.
 */
#include "quickbooks_shop.h"

#include "support/outside_program.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace quickbookstest {

namespace {

using QuickBooksConnection = QuickBooksShop;

// The state is percent-encoded so that it reaches the page unchanged as one query value, whatever
// characters it holds.
QString pagePath(const QString &state)
{
    return u"/quickbooks-consent?state="_s + QString::fromLatin1(QUrl::toPercentEncoding(state));
}

TEST_F(QuickBooksConnection, TheConsentRoundTripConnectsAndLeadsBackToTheApplication)
{
    // The starting point: without it, the "connected" read after Allow would not show that the
    // consent caused it.
    EXPECT_EQ(get(u"/quickbooks/status"_s).data()["connected"], false);
    const Json address = get(u"/quickbooks/auth-url?platform=web"_s).data()["authorization_url"];
    ASSERT_TRUE(address.is_string());
    // The address to authorize at must lie on the backend's own host and port, where the consent
    // page is served.
    EXPECT_TRUE(QString::fromStdString(address.get<std::string>())
                    .startsWith(QUrl(backend.baseUrl()).adjusted(QUrl::RemovePath).toString()))
        << address.get<std::string>();
    // A fresh state of Ann's, used for the page, for Allow and then for the repeated attempts at
    // the end.
    const QString state = newState(ann);

    // The page and its Allow as a browser has them, by curl: no session, a form post.
    const testsupport::ProgramRun page
        = testsupport::runProgram(u"curl"_s, { u"-s"_s, backend.baseUrl() + pagePath(state) });
    ASSERT_EQ(page.exitCode, 0) << page.err.toStdString();
    // The company's name holds an ampersand and angle brackets, so it must appear escaped; written
    // raw, "<Cabinetry>" would be read as a tag.
    EXPECT_TRUE(page.out.contains(u"Oak &amp; Ash &lt;Cabinetry&gt;"_s)) << page.out.toStdString();
    // The form's actions are relative, so the browser resolves them against the page's own
    // address, whatever host or prefix that has.
    EXPECT_TRUE(page.out.contains(u"action=\"quickbooks-consent/allow\""_s));
    EXPECT_TRUE(page.out.contains(u"action=\"quickbooks-consent/deny\""_s));
    const testsupport::ProgramRun allowed = testsupport::runProgram(u"curl"_s,
        { u"-s"_s, u"-i"_s, u"--data-urlencode"_s, u"state="_s + state,
            backend.baseUrl() + u"/quickbooks-consent/allow"_s });
    ASSERT_EQ(allowed.exitCode, 0) << allowed.err.toStdString();
    // With -i curl prints the headers before the body, so the output opens with the status line.
    // curl does not follow the redirect here, which leaves the application's address to be read
    // from the header.
    ASSERT_TRUE(allowed.out.startsWith(u"HTTP/1.1 303"_s)) << allowed.out.toStdString();
    const qsizetype at = allowed.out.indexOf(u"Location: "_s);
    ASSERT_GE(at, 0);
    // "Location: " is 10 characters long, so the value starts at `at + 10` and runs up to the
    // carriage return that ends the header line.
    const QString location = allowed.out.mid(at + 10, allowed.out.indexOf(u'\r', at) - at - 10);
    const Json status = get(u"/quickbooks/status"_s).data();
    EXPECT_EQ(status["isActive"], true);
    EXPECT_EQ(status["connected"], true);
    EXPECT_TRUE(status["tokenExpiresAt"].is_string());
    EXPECT_TRUE(status["refreshTokenExpiresAt"].is_string());
    // The realm in the link must be the one the status now reports, so the application and the
    // backend agree on which QuickBooks company was connected.
    EXPECT_EQ(location.toStdString(),
        "torvanel://quickbooks?quickbooks_connected=true&realm_id=" + text(status["realmId"]));
    // Of the keys containing "token", only booleans such as refresh_token_expired and expiry times
    // such as tokenExpiresAt may be shown; any other value under such a key fails.
    for (const auto &[key, value] : status.items())
        EXPECT_FALSE(key.find("token") != std::string::npos && !value.is_boolean()
            && key.find("ExpiresAt") == std::string::npos)
            << key;

    // A state is good once.
    EXPECT_EQ(backend.send("GET", pagePath(state)).status, 400);
    // Allow has spent the state, so neither answer can be given with it again, nor can the page be
    // opened.
    EXPECT_EQ(decide("allow", state).status, 400);
    EXPECT_EQ(decide("deny", state).status, 400);
    // Neither the state nor its secret part is ever written to the log.
    const QByteArray log = backend.log();
    // The whole state and the part after its first dot are looked for separately, since a log line
    // could hold the secret without the company in front.
    EXPECT_FALSE(log.contains(state.toUtf8()));
    EXPECT_FALSE(log.contains(state.section(u'.', 1).toUtf8()));
    // Shows that the consent requests were logged at all; with an empty log the two checks above
    // would pass without meaning anything.
    EXPECT_TRUE(log.contains("/quickbooks-consent"));
}

TEST_F(QuickBooksConnection, DenyLeadsBackWithoutConnecting)
{
    const QString state = newState(ann);
    const Reply denied = decide("deny", state);
    EXPECT_EQ(denied.status, 303);
    // The refusal travels back in the same application link as a success, told apart by its
    // parameter.
    EXPECT_EQ(denied.location, "torvanel://quickbooks?quickbooks_error=access_denied");
    EXPECT_EQ(get(u"/quickbooks/status"_s).data()["connected"], false);
    // Denying spends the state as well: a later Allow with it gets 400 and leaves the company
    // unconnected.
    EXPECT_EQ(decide("allow", state).status, 400);
    EXPECT_EQ(get(u"/quickbooks/status"_s).data()["connected"], false);
}

TEST_F(QuickBooksConnection, ALateForeignOrUnknownStateIsRefused)
{
    // Two states of the same age: one is tried when too old, the other is kept unused for the
    // moment just before the limit.
    const QString late = newState(ann);
    const QString onTime = newState(ann);
    // Another company's state, with Ann's company put in front of its secret.
    const QString borrowed = backend.companyId(ann) + u'.' + newState(bob).section(u'.', 1);
    setClock(u"2027-03-01T09:10:00Z"_s);
    struct Case {
        const char *name;
        QString state;
    };
    // A state reads as a company, a dot and a secret. "abc" has no dot, so it names no company,
    // while the unknown one has the right form but was never issued.
    for (const Case &refused :
        { Case { "ten minutes old", late }, Case { "unknown", u"1.0123456789abcdef"_s },
            Case { "no company", u"abc"_s }, Case { "another company's secret", borrowed } }) {
        SCOPED_TRACE(refused.name);
        EXPECT_EQ(backend.send("GET", pagePath(refused.state)).status, 400);
        EXPECT_EQ(decide("allow", refused.state).status, 400);
    }
    // One second decides: at 09:10:00 a state counts as ten minutes old and is refused, at
    // 09:09:59 it still opens the page. Ten minutes is thus the first age that is too old.
    setClock(u"2027-03-01T09:09:59Z"_s);
    EXPECT_EQ(backend.send("GET", pagePath(onTime)).status, 200);
    // Opening the page connects nothing, and neither of the two companies mixed in the borrowed
    // state was connected by it.
    EXPECT_EQ(get(u"/quickbooks/status"_s).data()["connected"], false);
    EXPECT_EQ(get(u"/quickbooks/status"_s, bob).data()["connected"], false);
}

TEST_F(QuickBooksConnection, AllowNeedsTheRightStillWhenItIsPressed)
{
    const QString ada = backend.memberOf(ann, u"ada@example.com"_s, u"admin"_s);
    const QString member
        = u"/companies/"_s + backend.companyId(ann) + u"/team/"_s + backend.userId(ada);
    // Ann, the owner, sets this one permission on Ada's membership; the status is returned so that
    // each change can be asserted before the test goes on.
    const auto grant = [&](bool given) {
        return backend
            .json("PUT", member,
                Json { { "permissions", { { "integrations.manage_quickbooks", given } } } }, ann)
            .status;
    };
    ASSERT_EQ(grant(true), 200);
    // The state is asked for while Ada has the right, and the right is withdrawn only afterwards,
    // which is the gap this test is about.
    const QString state = newState(ada);
    ASSERT_FALSE(state.isEmpty());
    ASSERT_EQ(grant(false), 200);
    // The answer is 403 and not the 400 of a bad state: the state is still good, but its user may
    // no longer connect.
    EXPECT_EQ(decide("allow", state).status, 403);
    EXPECT_EQ(get(u"/quickbooks/status"_s).data()["connected"], false);
}

TEST_F(QuickBooksConnection, AfterADisconnectEveryPathIsNotFound)
{
    connect(ann);
    // Kept from before the disconnect, to be compared with the realm after connecting again.
    const std::string realm = text(get(u"/quickbooks/status"_s).data()["realmId"]);
    ASSERT_EQ(post(u"/quickbooks/disconnect"_s).status, 200);
    EXPECT_EQ(get(u"/quickbooks/status"_s).data()["connected"], false);
    struct Case {
        QByteArray method;
        QString path;
    };
    // Reads, sync runs and a single client's sync are all covered, and so is disconnecting itself:
    // a second disconnect finds nothing to end and answers 404 like the rest.
    for (const Case &path : { Case { "GET", u"/quickbooks/sync-history"_s },
             Case { "GET", u"/quickbooks/export-queue"_s },
             Case { "GET", u"/quickbooks/pending-changes"_s },
             Case { "GET", u"/quickbooks/mappings/customers"_s },
             Case { "POST", u"/quickbooks/sync-all"_s },
             Case { "POST", u"/quickbooks/disconnect"_s },
             Case { "POST",
                 u"/clients/"_s + QString::fromStdString(lena) + u"/quickbooks/sync"_s } }) {
        SCOPED_TRACE(path.path.toStdString());
        const Reply reply = backend.json(path.method, path.path, Json::object(), ann);
        EXPECT_EQ(reply.status, 404);
        EXPECT_EQ(reply.json["error_code"], "not_found");
    }
    // Connecting again finds the same QuickBooks company.
    connect(ann);
    EXPECT_EQ(text(get(u"/quickbooks/status"_s).data()["realmId"]), realm);
    EXPECT_EQ(get(u"/quickbooks/sync-history"_s).status, 200);
}

TEST_F(QuickBooksConnection, SettingsAreStoredAndShownWithTheConnection)
{
    connect(ann);
    // Sends only some of the settings. The one left out, sync_customers_on_connect, must still be
    // shown below with its value, so a save changes just the keys it names.
    const Reply saved = backend.json("PUT", u"/quickbooks/settings"_s,
        Json { { "auto_sync_enabled", true }, { "auto_sync_interval", 120 },
            { "auto_export_invoices", true }, { "max_retry_attempts", 5 } },
        ann);
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
    const Json settings = get(u"/quickbooks/status"_s).data()["syncSettings"];
    EXPECT_EQ(settings["auto_sync_enabled"], true);
    EXPECT_EQ(settings["auto_sync_interval"], 120);
    EXPECT_EQ(settings["auto_export_invoices"], true);
    EXPECT_EQ(settings["max_retry_attempts"], 5);
    EXPECT_EQ(settings["sync_customers_on_connect"], true);

    struct Case {
        const char *name;
        Json body;
        const char *field;
    };
    // Each body breaks one rule: a number outside the offered choices, a value of the wrong type,
    // or a key that does not exist. Text is not converted to a number or a flag, and the error is
    // filed under the key that was sent.
    for (const Case &refused : {
             Case { "an interval not offered", { { "auto_sync_interval", 45 } },
                 "auto_sync_interval" },
             Case { "attempts not offered", { { "max_retry_attempts", 4 } }, "max_retry_attempts" },
             Case {
                 "an interval as text", { { "auto_sync_interval", "60" } }, "auto_sync_interval" },
             Case { "a flag as text", { { "auto_sync_enabled", "yes" } }, "auto_sync_enabled" },
             Case { "an unknown key", { { "sync_vendors", true } }, "sync_vendors" },
         }) {
        SCOPED_TRACE(refused.name);
        const Reply reply = backend.json("PUT", u"/quickbooks/settings"_s, refused.body, ann);
        EXPECT_EQ(reply.status, 422);
        EXPECT_TRUE(reply.json["errors"].contains(refused.field)) << reply.bytes.toStdString();
    }
    // Compares the whole settings object with the one read after the good save, so a refused body
    // that was stored even in part would show.
    EXPECT_EQ(get(u"/quickbooks/status"_s).data()["syncSettings"], settings);
}

TEST_F(QuickBooksConnection, AFaultIsAnsweredAsTheServiceRefusesAndChangesNothing)
{
    connect(ann);
    struct Case {
        const char *fault;
        QByteArray method;
        QString path;
        int status;
        const char *code;
    };
    // The fault decides the answer, whatever the path or method: 502 when the service cannot be
    // reached, 429 when it limits the rate, 409 when the user must authorize again. The "expired"
    // rows come last because the status read after the loop needs that fault still set.
    for (const Case &fault : {
             Case {
                 "unreachable", "POST", u"/quickbooks/sync-all"_s, 502, "quickbooks_unreachable" },
             Case { "unreachable", "GET", u"/quickbooks/export-queue"_s, 502,
                 "quickbooks_unreachable" },
             Case { "rate_limited", "POST", u"/quickbooks/sync-customers"_s, 429, "rate_limited" },
             Case { "rate_limited", "GET", u"/quickbooks/sync-preview"_s, 429, "rate_limited" },
             Case { "expired", "POST", u"/quickbooks/sync-all"_s, 409, "reauthorization_required" },
             Case {
                 "expired", "POST", u"/quickbooks/bulk-export"_s, 409, "reauthorization_required" },
         }) {
        SCOPED_TRACE(std::string(fault.fault) + " " + fault.path.toStdString());
        // A fault is given as its name on a line of its own and stays set until the next call.
        setFaults(QByteArray(fault.fault) + '\n');
        const Json body = fault.path.endsWith(u"bulk-export")
            ? Json { { "order_ids", Json::array() } }
            : Json::object();
        const Reply reply = backend.json(fault.method, fault.path, body, ann);
        EXPECT_EQ(reply.status, fault.status) << reply.bytes.toStdString();
        EXPECT_EQ(reply.json["error_code"], fault.code);
    }
    // Expired, the connection says so, and nothing was run.
    EXPECT_EQ(get(u"/quickbooks/status"_s).data()["refresh_token_expired"], true);
    // Clearing the fault also clears the expired flag, so the flag follows the service's present
    // state and needs no new consent here.
    setFaults({});
    EXPECT_EQ(get(u"/quickbooks/status"_s).data()["refresh_token_expired"], false);
    // The refused syncs left no entry in the history, and no client was made from the QuickBooks
    // customer.
    EXPECT_EQ(get(u"/quickbooks/sync-history"_s).data()["total"], 0);
    EXPECT_EQ(clientNamed("Harbor View Condos"), "");
}

TEST_F(QuickBooksConnection, EveryPathAsksItsRight)
{
    connect(ann);
    // Bob is connected too, so that his 404s at the end are about whose record it is and not about
    // a missing connection.
    connect(bob);
    // Finance reads and exports, the admin exports, sales does neither; only the owner manages.
    const QString fin = backend.memberOf(ann, u"fin@example.com"_s, u"finance"_s);
    const QString ada = backend.memberOf(ann, u"ada@example.com"_s, u"admin"_s);
    const QString sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
    const Json none = Json::object();
    const Json noOrders { { "order_ids", Json::array() } };
    struct Case {
        QByteArray method;
        QString path;
        Json body;
        // The status expected for each role, in the order in which the requests are sent below.
        int owner, finance, admin, sales;
    };
    const QString client = QString::fromStdString(lena);
    // An empty list of orders lets the export paths answer 200 without any order to export.
    // Retrying 999999, which does not exist, shows the order of the checks: those who may export
    // get 404, while sales gets 403, so the right is asked before the record is looked up.
    for (const Case &row : {
             Case { "GET", u"/quickbooks/status"_s, none, 200, 200, 403, 403 },
             Case { "GET", u"/quickbooks/sync-history"_s, none, 200, 200, 403, 403 },
             Case { "GET", u"/quickbooks/sync-summary"_s, none, 200, 200, 403, 403 },
             Case { "GET", u"/quickbooks/export-queue"_s, none, 200, 200, 403, 403 },
             Case { "GET", u"/quickbooks/pending-changes"_s, none, 200, 200, 403, 403 },
             Case { "GET", u"/quickbooks/mappings/products"_s, none, 200, 200, 403, 403 },
             Case { "GET", u"/quickbooks/tax-codes"_s, none, 200, 200, 403, 403 },
             Case { "GET", u"/quickbooks/auth-url"_s, none, 200, 403, 403, 403 },
             Case { "PUT", u"/quickbooks/settings"_s, none, 200, 403, 403, 403 },
             Case { "POST", u"/quickbooks/sync-products"_s, none, 200, 403, 403, 403 },
             Case { "POST", u"/quickbooks/import-updates"_s, none, 200, 403, 403, 403 },
             Case { "POST", u"/clients/"_s + client + u"/quickbooks/sync"_s, none, 200, 403, 403,
                 403 },
             Case { "POST", u"/quickbooks/sync-execute"_s,
                 { { "operations", { "export_orders" } }, { "order_ids", Json::array() } }, 200,
                 403, 403, 403 },
             Case { "POST", u"/quickbooks/bulk-export"_s, noOrders, 200, 200, 200, 403 },
             Case { "POST", u"/quickbooks/retry/999999"_s, none, 404, 404, 404, 403 },
         }) {
        SCOPED_TRACE(row.method.toStdString() + " " + row.path.toStdString());
        // The owner goes first, and the others repeat the same request, so a row's answers must
        // not depend on the request having been made before.
        EXPECT_EQ(backend.json(row.method, row.path, row.body, ann).status, row.owner);
        EXPECT_EQ(backend.json(row.method, row.path, row.body, fin).status, row.finance);
        EXPECT_EQ(backend.json(row.method, row.path, row.body, ada).status, row.admin);
        EXPECT_EQ(backend.json(row.method, row.path, row.body, sam).status, row.sales);
    }
    // Another company's records are not found.
    const Json annsChange = get(u"/quickbooks/pending-changes"_s).data()["pending_changes"][0];
    // Without a pending change there would be no id to put in the path, and Bob's 404 below would
    // say nothing about whose change it is.
    ASSERT_TRUE(annsChange.is_object());
    EXPECT_EQ(post(u"/quickbooks/pending-changes/"_s
                      + QString::fromStdString(text(annsChange["id"])) + u"/approve"_s,
                  none, bob)
                  .status,
        404);
    // Ann's own sync of this client answered 200 in the table, so the client exists and can be
    // synced; only the company asking is different.
    EXPECT_EQ(post(u"/clients/"_s + client + u"/quickbooks/sync"_s, none, bob).status, 404);
    EXPECT_EQ(
        backend.json("PUT", u"/quickbooks/customers/"_s + client + u"/sync"_s, none, bob).status,
        404);
}

} // namespace

} // namespace quickbookstest
