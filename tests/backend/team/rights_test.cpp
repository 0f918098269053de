/*
 * Tests who may do what on the backend. A table of routes is tried as a plain member, who must be
 * refused with the name of the missing permission, and as the owner, who must get past that check.
 * Further tests follow an access request from refusal to approval, and open the back office to an
 * operator named when the backend starts. The last group writes requests straight to a socket to
 * see how odd paths are answered without a sign-in. Each test on Rights gets a backend of its own,
 * while the path tests share one.
 */
#include "backend_process.h"

#include "support/wait.h"

#include <QTcpSocket>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Ann owns "Oak"; Bob joined it as a plain member; both may be signed in.
class Rights : public testing::Test {
protected:
    // The order is fixed by what each step needs: the invitation takes the company's id, and
    // accepting it takes both the mailed token and Bob's own. Afterwards Bob has what the member
    // role gives and nothing more.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        oak = QString::fromStdString(
            backend.get(u"/auth/user"_s, ann).data()["user"]["company"]["id"].get<std::string>());
        bob = backend.registerUser(u"bob@example.com"_s);
        backend.json("POST", u"/companies/"_s + oak + u"/team"_s,
            Json { { "email", "bob@example.com" }, { "role", "member" } }, ann);
        backend.send("POST",
            u"/invitations/"_s + backend.invitationToken(u"bob@example.com"_s) + u"/accept"_s, {},
            bob);
    }

    // The operator is named by address at start, before any account with it exists; the back
    // office test registers that account itself.
    BackendProcess backend { QString(), QStringList { u"--operator"_s, u"ops@example.com"_s } };
    QString ann, bob, oak;
};

struct GuardCase {
    const char *name;
    const char *method;
    const char *path; // "{project}", "{client}" and "{company}" are filled in
    // Compared with required_permission in the refusal, so a route guarded by a different right
    // fails its case even though it answers 403.
    const char *permission;
};

class Guards : public Rights, public testing::WithParamInterface<GuardCase> { };

TEST_P(Guards, RefuseAMemberWithoutThePermissionAndLetTheOwnerThrough)
{
    const GuardCase &c = GetParam();
    // The project and the client are made for each case, whether or not its path names them, so
    // the same steps serve the whole table.
    const std::string project
        = backend.json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, ann).data()["id"];
    const Json client
        = backend.json("POST", u"/clients"_s, Json { { "name", "Ash" } }, ann).data()["id"];
    QString path = QString::fromUtf8(c.path);
    path.replace(u"{project}"_s, QString::fromStdString(project)).replace(u"{company}"_s, oak);
    // Works for a numeric id and a text id alike: dump() writes the number 12 as 12 and puts
    // quotes around a text, which are then removed. A path without placeholders passes through
    // unchanged.
    path.replace(u"{client}"_s, QString::fromStdString(client.dump()).remove(u'"'));
    // QByteArrayView compares characters, where two plain char pointers would compare addresses.
    // The body is valid JSON but is not made to fit each route, so the permission has to be
    // checked before the fields are.
    const QByteArray body
        = c.method == QByteArrayView("GET") || c.method == QByteArrayView("DELETE")
        ? QByteArray()
        : QByteArray("{\"name\":\"x\"}");

    // Bob goes first, because the owner's call may really carry out the action, such as deleting
    // the project.
    const Reply refused = backend.send(c.method, path, body, bob);
    EXPECT_EQ(refused.status, 403);
    // The default turns a missing key into an empty string, so the test reports a plain mismatch
    // instead of an exception.
    EXPECT_EQ(refused.json.value("error_code", std::string()), "permission_denied");
    EXPECT_EQ(refused.json.value("required_permission", std::string()), c.permission);
    // A refusal must also have no effect: in the DeleteProject case this shows that the project
    // survived Bob's attempt.
    EXPECT_EQ(backend.get(u"/projects/"_s + QString::fromStdString(project), ann).status, 200);
    // Any other status will do for the owner. A 404 for a missing record or a 422 for an unfit
    // body still means that the permission check was passed.
    EXPECT_NE(backend.send(c.method, path, body, ann).status, 403);
}

// Paths with 999999 name records the test does not create. Bob must still get 403 and not 404, so
// a route has to check the permission before it looks for the record. The first field becomes part
// of the test's name, so it must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Guards,
    testing::Values(
        GuardCase { "DeleteProject", "DELETE", "/projects/{project}", "projects.delete" },
        GuardCase { "DeleteQuote", "DELETE", "/quotes/999999", "crm.delete_quotes" },
        GuardCase { "EditCompany", "PUT", "/companies/{company}", "company.edit" },
        GuardCase { "InviteToTeam", "POST", "/companies/{company}/team", "team.invite" },
        GuardCase { "SeePrices", "POST", "/catalog/price", "pricing.view_prices" },
        GuardCase { "SeeCosts", "GET", "/catalog/labor-rates", "pricing.view_costs" },
        GuardCase { "CompareLines", "POST", "/catalog/price-compare", "pricing.view_prices" },
        GuardCase {
            "SavePricingOnAQuote", "PUT", "/quotes/999999/catalog-pricing", "pricing.view_prices" },
        GuardCase {
            "PriceStarterByRun", "POST", "/catalog/starter/rates", "pricing.manage_price_lists" },
        GuardCase { "PriceALineByRun", "POST", "/catalog/lines/999999/rates",
            "pricing.manage_price_lists" },
        GuardCase { "SeeMultipliers", "GET", "/catalog/multipliers", "pricing.view_costs" },
        GuardCase { "ListAccounts", "GET", "/accounts", "crm.view_clients" },
        GuardCase { "SeeAnAccount", "GET", "/accounts/999999", "crm.view_clients" },
        GuardCase { "CreateAccount", "POST", "/accounts", "crm.create_clients" },
        GuardCase { "EditAccount", "PUT", "/accounts/999999", "crm.edit_clients" },
        GuardCase { "PatchAccount", "PATCH", "/accounts/999999", "crm.edit_clients" },
        GuardCase {
            "AddAnAccountContact", "POST", "/accounts/999999/contacts", "crm.edit_clients" },
        GuardCase {
            "EditAnAccountContact", "PUT", "/accounts/999999/contacts/999999", "crm.edit_clients" },
        GuardCase { "ChangeReviewSettings", "PUT", "/client-reviews/settings", "company.edit" },
        GuardCase { "AddTaxRate", "POST", "/companies/{company}/tax-rates", "company.edit" },
        GuardCase { "ChangeInvoiceSettings", "PUT", "/companies/{company}/settings/invoice",
            "company.edit" },
        GuardCase { "ApplyStateBaseRate", "POST", "/companies/{company}/tax-rates-state-base",
            "company.edit" },
        GuardCase { "EditTaxRate", "PUT", "/companies/{company}/tax-rates/999999", "company.edit" },
        GuardCase {
            "DeleteTaxRate", "DELETE", "/companies/{company}/tax-rates/999999", "company.edit" },
        GuardCase { "AddDocumentTemplate", "POST", "/companies/{company}/document-templates",
            "company.edit" },
        GuardCase { "EditDocumentTemplate", "PUT", "/companies/{company}/document-templates/999999",
            "company.edit" },
        GuardCase {
            "EditCompanyMedia", "PUT", "/companies/{company}/media/999999", "company.edit" },
        GuardCase {
            "SeeSavedCards", "GET", "/quickbooks/payments/methods/{client}", "payments.view" },
        GuardCase { "ListEstimates", "GET", "/project-estimates", "projects.view" },
        GuardCase {
            "MakeAnEstimate", "POST", "/projects/{project}/estimates", "crm.create_quotes" },
        GuardCase { "EditAnEstimate", "PUT", "/project-estimates/999999", "crm.edit_quotes" },
        GuardCase { "PatchAnEstimate", "PATCH", "/project-estimates/999999", "crm.edit_quotes" },
        GuardCase {
            "DeleteAnEstimate", "DELETE", "/project-estimates/999999", "crm.delete_quotes" },
        GuardCase {
            "AcceptAnEstimate", "POST", "/project-estimates/999999/accept", "crm.edit_quotes" },
        GuardCase { "SendAnEstimate", "POST", "/project-estimates/999999/send", "crm.send_quotes" },
        GuardCase { "CreateClient", "POST", "/clients", "crm.create_clients" },
        GuardCase { "DeleteClient", "DELETE", "/clients/{client}", "crm.delete_clients" },
        GuardCase { "LockClient", "POST", "/clients/{client}/lock", "crm.edit_clients" },
        GuardCase { "UnlockClient", "POST", "/clients/{client}/unlock", "crm.edit_clients" },
        GuardCase {
            "ReactivateClient", "POST", "/clients/{client}/reactivate", "crm.edit_clients" },
        GuardCase {
            "RemoveCreditLimit", "DELETE", "/clients/{client}/credit-limit", "crm.edit_clients" },
        GuardCase {
            "RequirePurchaseOrders", "POST", "/clients/{client}/po-required", "crm.edit_clients" },
        GuardCase {
            "OpenThePortal", "POST", "/clients/{client}/portal-access", "crm.edit_clients" },
        GuardCase { "MakeThePortalLink", "POST", "/clients/{client}/generate-magic-link",
            "crm.edit_clients" },
        GuardCase { "MailThePortalLink", "POST", "/clients/{client}/send-magic-link-email",
            "crm.edit_clients" },
        GuardCase {
            "DeactivateClient", "POST", "/clients/{client}/deactivate", "crm.edit_clients" },
        GuardCase {
            "PurgeAClientFromTheTrash", "DELETE", "/trash/clients/999999", "crm.delete_clients" },
        GuardCase {
            "PurgeAProjectFromTheTrash", "DELETE", "/trash/projects/999999", "projects.delete" },
        GuardCase {
            "PurgeAQuoteFromTheTrash", "DELETE", "/trash/quotes/999999", "crm.delete_quotes" },
        GuardCase { "RecordADeposit", "POST", "/quotes/999999/record-deposit", "payments.create" },
        GuardCase {
            "PayAnEstimate", "POST", "/project-estimates/999999/payments", "payments.create" },
        GuardCase { "ListPayments", "GET", "/payments", "payments.view" },
        GuardCase { "RecordPayment", "POST", "/payments", "payments.create" },
        GuardCase { "EditPayment", "PUT", "/payments/999999", "payments.create" },
        GuardCase { "DeletePayment", "DELETE", "/payments/999999", "payments.create" },
        GuardCase { "PatchPayment", "PATCH", "/payments/999999", "payments.create" },
        GuardCase {
            "RecordAnOrderPayment", "POST", "/orders/999999/record-payment", "payments.create" },
        GuardCase { "MarkAnInstallmentPaid", "POST", "/installments/999999/link-payment",
            "payments.manage_plans" },
        GuardCase { "RefundPayment", "POST", "/payments/999999/refund", "payments.refund" },
        GuardCase {
            "SendPaymentLink", "POST", "/projects/{project}/send-payment-link", "payments.create" },
        GuardCase { "ImportFromQuickBooks", "POST", "/projects/{project}/quickbooks/import",
            "integrations.manage_quickbooks" },
        GuardCase { "SyncWithQuickBooks", "POST", "/projects/{project}/quickbooks/sync/invoices",
            "integrations.manage_quickbooks" }),
    [](const auto &info) { return std::string(info.param.name); });

// Follows one right from refusal to use: the delete that gives 403 at the start gives 200 at the
// end with the same token, so an approval takes effect without a new sign-in.
TEST_F(Rights, AnApprovedAccessRequestGrantsThePermission)
{
    const std::string project
        = backend.json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, ann).data()["id"];
    const QString path = u"/projects/"_s + QString::fromStdString(project);
    ASSERT_EQ(backend.send("DELETE", path, {}, bob).status, 403);
    EXPECT_EQ(
        backend.json("POST", u"/access-requests"_s, Json { { "permission", "x.y" } }, bob).status,
        422);
    EXPECT_EQ(
        backend.json("POST", u"/access-requests"_s, Json { { "permission", "team.view" } }, bob)
            .status,
        422); // already held
    ASSERT_EQ(
        backend
            .json("POST", u"/access-requests"_s, Json { { "permission", "projects.delete" } }, bob)
            .status,
        201);
    // The request just made is expected first in Ann's list. The notification carries the id that
    // the decision needs, so she can decide from it without another lookup.
    const Json asked = backend.get(u"/notifications"_s, ann).data()[0]["data"];
    EXPECT_EQ(asked["accessRequestStatus"], "pending");
    const QString decide
        = u"/access-requests/"_s + QString::fromStdString(asked["accessRequestId"]) + u"/decide"_s;

    // Bob may not approve his own request. This attempt and the malformed one come before the
    // valid decision and must leave the request open, or Ann's approval would meet the 409 below.
    EXPECT_EQ(backend.json("POST", decide, Json { { "approve", true } }, bob).status, 403);
    // The text yes is not a boolean and is refused instead of being read as true.
    EXPECT_EQ(backend.json("POST", decide, Json { { "approve", "yes" } }, ann).status, 422);
    ASSERT_EQ(backend.json("POST", decide, Json { { "approve", true } }, ann).status, 200);
    // A decision is final: a second one is a conflict, even from the same person and with the
    // opposite answer.
    EXPECT_EQ(backend.json("POST", decide, Json { { "approve", false } }, ann).status, 409);
    // The status changes inside the notification Ann already has, so the entry no longer shows the
    // request as pending.
    EXPECT_EQ(
        backend.get(u"/notifications"_s, ann).data()[0]["data"]["accessRequestStatus"], "approved");
    EXPECT_EQ(backend.get(u"/notifications"_s, bob).data()[0]["type"], "access_request_decided");
    EXPECT_EQ(backend.send("DELETE", path, {}, bob).status, 200);
}

TEST_F(Rights, TheBackOfficeIsOpenToOperatorsOnly)
{
    // Owning a company does not open the back office; its access is separate from company rights.
    EXPECT_EQ(backend.get(u"/admin/dashboard"_s, ann).status, 403);
    const QString ops = backend.registerUser(u"ops@example.com"_s);
    backend.verifyEmail(u"ops@example.com"_s, ops);
    const Reply dashboard = backend.get(u"/admin/dashboard"_s, ops);
    ASSERT_EQ(dashboard.status, 200);
    // One company in all, since the operator's account was registered without one.
    EXPECT_EQ(dashboard.data()["metrics"]["companies"]["total"], 1);
    // The letters oa are a fragment of Oak in another case, so the search has to match parts of a
    // name and ignore case.
    const Reply companies = backend.get(u"/admin/companies?search=oa"_s, ops);
    ASSERT_EQ(companies.data().size(), 1u);
    // Two are counted, Ann and Bob, so the owner is included in the number.
    EXPECT_EQ(companies.data()[0]["team_members_count"], 2);
    EXPECT_EQ(backend.get(u"/admin/companies/"_s + oak, ops).data()["company"]["name"], "Oak");
    EXPECT_EQ(backend.get(u"/admin/users?search=bob"_s, ops).json["meta"]["total"], 1);
    EXPECT_EQ(backend.send("POST", u"/admin/users/1/impersonate"_s, {}, ann).status, 403);
}

// Starts a backend without the operator option that Rights passes, so there is no address that
// could open the back office.
TEST(BackOffice, IsClosedWhenNoOperatorIsNamed)
{
    BackendProcess backend;
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    EXPECT_EQ(backend.get(u"/admin/dashboard"_s, ann).status, 403);
    EXPECT_EQ(backend.get(u"/admin/companies"_s, ann).status, 403);
}

// Sends the path exactly as given, since a client that tidies URLs could resolve the dots before
// the backend sees them. No token goes along. Returns the first line of the answer, or an empty
// array if there is no connection within 5 s, which equals none of the expected lines.
QByteArray rawStatusLine(BackendProcess &backend, const QByteArray &path)
{
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, QUrl(backend.baseUrl()).port());
    if (!socket.waitForConnected(5000))
        return {};
    socket.write("GET " + path + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
    // Each turn gives the socket up to 50 ms to read. The wait goes on until a whole line has come
    // or the connection is gone, so a status line that arrives in pieces is not cut short.
    testsupport::waitUntil([&] {
        socket.waitForReadyRead(50);
        return socket.canReadLine() || socket.state() != QAbstractSocket::ConnectedState;
    });
    // readLine() keeps the line end, so without trimmed() no answer would equal the text in the
    // table.
    return socket.readLine().trimmed();
}

struct PathCase {
    const char *name;
    QByteArray path;
    QByteArray statusLine;
};

// One process serves all the cases, which works because they send GET requests without a token and
// so do not build on one another. SetUpTestSuite() runs before the first case, so shared is set by
// the time a test reads it.
class OddPaths : public testing::TestWithParam<PathCase> {
protected:
    static void SetUpTestSuite() { shared = new BackendProcess(); }
    static void TearDownTestSuite() { delete shared; }
    static inline BackendProcess *shared = nullptr;
};

TEST_P(OddPaths, AreRefusedBeforeAnyRoute)
{
    EXPECT_EQ(rawStatusLine(*shared, GetParam().path), GetParam().statusLine);
}

// 400 means that the path itself was refused; 401 means that it passed and the request stopped for
// want of a sign-in. So %2e%2E must count as two dots in either letter case, while a..b is an
// ordinary name, because its dots do not fill the whole segment.
INSTANTIATE_TEST_SUITE_P(Cases, OddPaths,
    testing::Values(
        PathCase { "DotDot", "/api/v1/clients/../companies", "HTTP/1.1 400 Bad Request" },
        PathCase { "Dot", "/api/v1/./clients", "HTTP/1.1 400 Bad Request" },
        PathCase { "EncodedDotDot", "/api/v1/clients/%2e%2E/x", "HTTP/1.1 400 Bad Request" },
        PathCase { "EncodedDot", "/api/v1/clients/%2E", "HTTP/1.1 400 Bad Request" },
        PathCase { "DoubleSlash", "/api/v1//clients", "HTTP/1.1 400 Bad Request" },
        PathCase { "TrailingSlash", "/api/v1/clients/", "HTTP/1.1 400 Bad Request" },
        PathCase { "DotsInAName", "/api/v1/clients/a..b", "HTTP/1.1 401 Unauthorized" },
        PathCase { "Plain", "/api/v1/clients", "HTTP/1.1 401 Unauthorized" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
