/*
 * Follows a failed HTTP request from the client's exception to the typed application failure and
 * the text a user reads. Tables of hand-built failures go through AppException::fromDioException,
 * and describe() flattens the result into one line so that type, status, message and extra facts
 * are compared together. The same mapping is repeated with the Portuguese catalogue installed. The
 * last fixture sends real requests to a scripted server, which checks that the client throws
 * failures the mapping can read.
 */
#include "core/errors/app_exception.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "src/core/errors/failure_description.h"

#include "http/client.h"
#include "http/failure.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::ScriptedServer;

namespace {

// A failure of the HTTP client as it throws them: `body` is JSON text, or any other text the
// server sent; null means no response at all.
struct FailureCase {
    // Becomes the test name through nameOf, so it must be unique within its table and made of
    // letters, digits or underscores.
    const char *name;
    http::FailureKind kind;
    // Only used when there is a body: without one no response is built, and the expected text
    // shows "-" in place of a status.
    int status;
    const char *body;
    const char *ownMessage;
    const char *expected; // describe() of the mapped failure
};

// Builds the exception from a row without any network. A null `body` pointer gives a failure
// without a response, while the text "null" gives a response whose data is JSON null; the mapping
// has to cope with both.
http::Failure failureOf(const FailureCase &c)
{
    std::optional<http::Response> response;
    if (c.body) {
        response.emplace();
        response->statusCode = c.status;
        // Parsing text that is not JSON would throw, so accept() tests it first. An HTML page such
        // as "<html>Bad gateway</html>" is then stored as a JSON string, in the same form as a
        // body that was a quoted string to begin with.
        response->data = nlohmann::ordered_json::accept(c.body)
            ? nlohmann::ordered_json::parse(c.body)
            : nlohmann::ordered_json(c.body);
    }
    // The request options are left at their defaults, so an address can reach the mapping only
    // through the failure's own message.
    return http::Failure(
        c.kind, QString::fromUtf8(c.ownMessage), http::RequestOptions {}, std::move(response));
}

// Shared by the tables built on FailureCase, so that a failing row is reported by its name and not
// by its index.
std::string nameOf(const testing::TestParamInfo<FailureCase> &info)
{
    return info.param.name;
}

using enum http::FailureKind;

// Two tables run through this one test: Transport for failures without a response and Answers for
// responses the server did send.
class FailureMapping : public testing::TestWithParam<FailureCase> { };

TEST_P(FailureMapping, GivesTheTypedFailureWithItsFacts)
{
    const FailureCase &c = GetParam();
    // describe() gives the parts in a fixed order, separated by bars: the type with its own
    // fields, the status or "-", the message, then errors or payment if the failure carries them.
    // A field that is missing shows as "-".
    EXPECT_EQ(
        describe(AppException::fromDioException(failureOf(c))), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Transport, FailureMapping,
    testing::Values(FailureCase { "connectTimeout", ConnectionTimeout, 0, nullptr, "took too long",
                        "AppException | - | Connection timeout. Please check your internet." },
        FailureCase { "sendTimeoutIsAConnectionTimeout", SendTimeout, 0, nullptr, "slow",
            "AppException | - | Connection timeout. Please check your internet." },
        FailureCase { "receiveTimeout", ReceiveTimeout, 0, nullptr, "slow",
            "AppException | - | The server is taking too long to respond. Please try "
            "again." },
        FailureCase { "noConnection", ConnectionError, 0, nullptr, "refused",
            "AppException | - | No internet connection" },
        FailureCase { "cancelledKeepsItsText", Cancelled, 0, nullptr, "Left the screen",
            "AppException | - | Left the screen" },
        FailureCase { "unknownWithoutText", Unknown, 0, nullptr, "",
            "AppException | - | An unexpected error occurred" },
        FailureCase { "tokenInAQuotedUrlIsCut", Unknown, 0, nullptr,
            "Error transferring https://api.test/api/v1/invitations/tok3n-secret/"
            "accept?sig=abc - server replied: Gone",
            "AppException | - | Error transferring https://api.test - server replied: "
            "Gone" }),
    nameOf);

// What callers act on: the backend's status of an expected failure, nothing of another kind.
TEST(FailureStatus, IsTheStatusOfAnExpectedFailureOnly)
{
    // A failure has a status only if it is an AppException that was given one: the plain "Offline"
    // has none, and neither has a std::runtime_error. The null pointer in the last row must yield
    // no status too, because rethrowing it is not allowed.
    const QList<std::pair<std::exception_ptr, std::optional<int>>> cases {
        { std::make_exception_ptr(NotFoundException()), 404 },
        { std::make_exception_ptr(AppException(u"Conflict"_s, 409)), 409 },
        { std::make_exception_ptr(AppException(u"Offline"_s)), std::nullopt },
        { std::make_exception_ptr(std::runtime_error("other")), std::nullopt },
        { std::exception_ptr(), std::nullopt },
    };
    for (const auto &[failure, status] : cases)
        EXPECT_EQ(failureStatus(failure), status);
}

// Built by serverSilent instead of failureOf, because a table row can choose only the kind and has
// no way to ask for this variant. The message "refused" is the same as in the noConnection row,
// yet the result blames the server and not the user's connection.
TEST(FailureMapping, AServerThatDoesNotAnswerIsNamedNotTheConnection)
{
    const http::Failure silent = http::Failure::serverSilent(u"refused"_s, {});
    EXPECT_EQ(describe(AppException::fromDioException(silent)),
        u"AppException | - | The server does not answer. Check that it is running, then try "
        u"again."_s);
}

// The status picks the group and the body refines it. Flags count only as real booleans, so
// "po_required":"true" stays a plain validation failure, and a deposit needs both of its flags.
// Special types need their facts: CLIENT_EMAIL_EXISTS without an id is plain validation too. A
// fact of the wrong type is dropped, not fatal: a pending amount of "x" shows as "-" in
// 5000/-/1200.5/1500. The text normally comes from `message` before `error`, except for a missing
// PO number. An empty `errors` list is left out, while an object with an empty entry is kept.
INSTANTIATE_TEST_SUITE_P(Answers, FailureMapping,
    testing::Values(FailureCase { "listBody", BadResponse, 500, R"([1,2])", "",
                        "AppException | 500 | Server error" },
        FailureCase { "plainTextBody", BadResponse, 502, "<html>Bad gateway</html>", "",
            "AppException | 502 | Server error" },
        FailureCase { "noBody", BadResponse, 500, "null", "", "AppException | 500 | Server error" },
        FailureCase { "badRequestDefault", BadResponse, 400, R"({})", "",
            "BusinessRule | 400 | Invalid operation" },
        FailureCase { "badRequestMessage", BadResponse, 400, R"({"message":"Stage is locked"})", "",
            "BusinessRule | 400 | Stage is locked" },
        FailureCase { "messageOfAnotherTypeIsAbsent", BadResponse, 400, R"({"message":12})", "",
            "BusinessRule | 400 | Invalid operation" },
        FailureCase { "unauthorizedDefault", BadResponse, 401, R"({"success":false})", "",
            "Unauthorized | 401 | Session expired. Please login again." },
        FailureCase { "noCompany", BadResponse, 403, R"({"error_code":"no_company"})", "",
            "NoCompany | 403 | You need to create a company first" },
        FailureCase { "permissionDenied", BadResponse, 403,
            R"({"error_code":"permission_denied","message":"Nope",
                        "required_permission":"crm.view_clients"})",
            "", "PermissionDenied required=\"crm.view_clients\" | 403 | Nope" },
        FailureCase { "permissionDeniedWithoutKey", BadResponse, 403,
            R"({"error_code":"permission_denied"})", "",
            "PermissionDenied required=- | 403 | You do not have permission to perform "
            "this action" },
        FailureCase { "facilityScope", BadResponse, 403,
            R"({"error_code":"facility_scope","message":"Other facility"})", "",
            "FacilityScope | 403 | Other facility" },
        FailureCase { "notInCompany", BadResponse, 403, R"({"error_code":"not_in_company"})", "",
            "NotInCompany | 403 | Access forbidden" },
        FailureCase { "otherForbidden", BadResponse, 403, R"({"error_code":"suspended"})", "",
            "Forbidden | 403 | Access forbidden" },
        FailureCase { "modelNotFoundTextHidden", BadResponse, 404,
            R"({"message":"No query results for model [App\\Models\\Quote] 12"})", "",
            "NotFound | 404 | Resource not found" },
        FailureCase { "notFoundMessage", BadResponse, 404, R"({"message":"Quote was deleted"})", "",
            "NotFound | 404 | Quote was deleted" },
        FailureCase { "socialLinked", BadResponse, 409, R"({"error_code":"social_already_linked"})",
            "", "SocialAlreadyLinked | 409 | Already linked to another account" },
        FailureCase { "emailOfExistingUser", BadResponse, 409,
            R"({"error_code":"EMAIL_BELONGS_TO_EXISTING_USER",
                        "details":{"existing_user":{"name":"Ana","email":"ana@shop.test"}}})",
            "",
            "EmailBelongsToExistingUser name=\"Ana\" email=\"ana@shop.test\" | 409 | "
            "E-mail already has an account" },
        FailureCase { "emailOfExistingUserWithoutDetails", BadResponse, 409,
            R"({"error_code":"EMAIL_BELONGS_TO_EXISTING_USER","message":"Taken",
                        "details":"none"})",
            "", "EmailBelongsToExistingUser name=- email=- | 409 | Taken" },
        FailureCase { "conflictKeepsThePayment", BadResponse, 409,
            R"({"existing_payment":{"id":"p1"},"errors":{"a":["b"]}})", "",
            "AppException | 409 | Conflict | payment={\"id\":\"p1\"}" },
        FailureCase { "clientEmailExistsNumericId", BadResponse, 422,
            R"({"error_code":"CLIENT_EMAIL_EXISTS","existing_client_id":15})", "",
            "ClientEmailExists client=15 | 422 | Client e-mail already exists" },
        FailureCase { "clientEmailExistsWithoutId", BadResponse, 422,
            R"({"error_code":"CLIENT_EMAIL_EXISTS","message":"Exists"})", "",
            "Validation | 422 | Exists" },
        FailureCase { "orderExists", BadResponse, 422,
            R"({"error_code":"ORDER_ALREADY_EXISTS","order_id":"o-9","message":"Has one"})", "",
            "OrderAlreadyExists order=o-9 | 422 | Has one" },
        FailureCase { "poRequiredTakesError", BadResponse, 422,
            R"({"po_required":true,"error":"PO needed","message":"Invalid"})", "",
            "PoNumberRequired | 422 | PO needed" },
        FailureCase { "poRequiredMustBeTrueItself", BadResponse, 422,
            R"({"po_required":"true","error":"PO needed","message":"Invalid"})", "",
            "Validation | 422 | Invalid" },
        FailureCase { "depositWithoutOverride", BadResponse, 422,
            R"({"deposit_required":true,"message":"Deposit"})", "", "Validation | 422 | Deposit" },
        FailureCase { "depositRequired", BadResponse, 422,
            R"({"deposit_required":true,"requires_deposit_override":true})", "",
            "DepositRequired | 422 | Collect the quote deposit before creating an order." },
        FailureCase { "creditLimit", BadResponse, 422,
            R"({"requires_approval":true,"credit_limit":5000,"pending_amount":"x",
                        "available_credit":1200.5,"order_total":1500})",
            "", "CreditLimitExceeded 5000/-/1200.5/1500 | 422 | Credit limit exceeded" },
        FailureCase { "validationKeepsErrors", BadResponse, 422,
            R"({"message":"Check the form","error":"Invalid","errors":{"name":["Required"]}})", "",
            "Validation | 422 | Check the form | errors={\"name\":[\"Required\"]}" },
        FailureCase { "validationDefault", BadResponse, 422, R"({"errors":[]})", "",
            "Validation | 422 | Validation error" },
        FailureCase { "serverErrorWithoutCatalogueKeepsText", BadResponse, 500,
            R"({"message":"network unreachable","errors":{"x":[]}})", "",
            "AppException | 500 | network unreachable | errors={\"x\":[]}" },
        FailureCase { "otherStatusTakesError", BadResponse, 418, R"({"error":"Teapot"})", "",
            "AppException | 418 | Teapot" },
        FailureCase { "otherStatusDefault", BadResponse, 503, R"({})", "",
            "AppException | 503 | An error occurred" }),
    nameOf);

// With the application's catalogue installed, defaults and known backend texts follow its
// language.
class FailureMappingInPortuguese : public testing::TestWithParam<FailureCase> {
protected:
    // Must stay declared before `scope`: members are built in this order and destroyed in reverse,
    // so the widget exists for as long as the scope that was given its address.
    QWidget root;
    // Holding the scope in the fixture puts the Portuguese catalogue in place before the test body
    // runs. GoogleTest builds a new fixture for each row, so no row depends on an earlier one.
    LocalizationScope scope { &root, QLocale(QLocale::Portuguese, QLocale::Brazil) };
};

// The steps are the same as in FailureMapping; only the fixture differs, so any change in the text
// is due to the installed catalogue.
TEST_P(FailureMappingInPortuguese, TranslatesDefaultsAndKnownBackendTexts)
{
    const FailureCase &c = GetParam();
    EXPECT_EQ(
        describe(AppException::fromDioException(failureOf(c))), QString::fromUtf8(c.expected));
}

// Known texts are translated by content and letter case counts, so the capitalised e-mail sentence
// stays English. "too many requests on this connection" also mentions a connection but gets the
// text about too many attempts, which makes the order of the rules matter. A 400 keeps the
// server's words. An existing order is reported as 422 even when the answer was a 409. For the
// closed quote the sentence is replaced in `errors` as well as in the message, since both can be
// shown.
INSTANTIATE_TEST_SUITE_P(Catalogue, FailureMappingInPortuguese,
    testing::Values(
        FailureCase { "networkText", BadResponse, 500, R"({"message":"network unreachable"})", "",
            "AppException | 500 | Erro de conexão. Verifique sua internet" },
        FailureCase { "firstRuleWins", BadResponse, 500,
            R"({"error":"too many requests on this connection"})", "",
            "AppException | 500 | Muitas tentativas. Tente novamente mais tarde." },
        FailureCase { "matchingKeepsLetterCase", BadResponse, 500,
            R"({"message":"The Email Address Is Already In Use"})", "",
            "AppException | 500 | The Email Address Is Already In Use" },
        FailureCase { "genericEnglishText", BadResponse, 500, R"({"message":"An error occurred"})",
            "", "AppException | 500 | Ocorreu um erro" },
        FailureCase { "plainNotFound", BadResponse, 404,
            R"({"message":"Resource not found","error_code":"not_found"})", "",
            "NotFound | 404 | Recurso não encontrado" },
        FailureCase { "notFoundSayingWhat", BadResponse, 404,
            R"({"message":"QuickBooks is not connected.","error_code":"not_found"})", "",
            "NotFound | 404 | QuickBooks is not connected." },
        FailureCase { "badRequestIsNotTranslated", BadResponse, 400,
            R"({"message":"wrong password"})", "", "BusinessRule | 400 | wrong password" },
        FailureCase { "serverErrorText", BadResponse, 500, R"("oops")", "",
            "AppException | 500 | Erro do Servidor" },
        FailureCase { "defaultMessage", BadResponse, 401, R"({})", "",
            "Unauthorized | 401 | Sessão expirada. Faça login novamente." },
        FailureCase { "refusedSignIn", BadResponse, 401,
            R"({"error":"invalid_credentials","message":"Invalid email or password."})", "",
            "Unauthorized | 401 | E-mail ou senha inválidos." },
        FailureCase { "timeout", ReceiveTimeout, 0, nullptr, "",
            "AppException | - | O servidor está demorando muito para responder. Tente "
            "novamente." },
        // Refusals told by their code are worded from the catalogue, never in the server's
        // English; an order that exists is named whichever status the refusal comes with.
        FailureCase { "orderExistsRefused", BadResponse, 422,
            R"({"error_code":"ORDER_ALREADY_EXISTS","order_id":"o-9",
                "message":"An order already exists for this quote."})",
            "", "OrderAlreadyExists order=o-9 | 422 | O pedido já existe" },
        FailureCase { "orderExistsInConflict", BadResponse, 409,
            R"({"error_code":"ORDER_ALREADY_EXISTS","order_id":"o-9",
                "message":"An order already exists for this quote."})",
            "", "OrderAlreadyExists order=o-9 | 422 | O pedido já existe" },
        FailureCase { "depositOnClosedQuote", BadResponse, 422,
            R"({"error_code":"quote_closed",
                "message":"A deposit cannot be recorded on this quote.",
                "errors":{"quote":["A deposit cannot be recorded on this quote."]}})",
            "",
            "Validation | 422 | Este orçamento foi substituído, recusado ou excluído: não recebe "
            "pagamentos. | errors={\"quote\":[\"Este orçamento foi substituído, recusado ou "
            "excluído: não recebe pagamentos.\"]}" }),
    nameOf);

// The answer as the backend sends it, through the real client.
struct WireCase {
    const char *name;
    int status;
    nlohmann::ordered_json body;
    // The two expectations differ on purpose: this one is the mapped failure, which keeps the
    // server's "Forbidden", and the next is the sentence for the user, which names the missing
    // permission.
    const char *described;
    const char *snackBar;
};

// Also the base of a TEST_F below. That test runs without a row, so it must not call GetParam, and
// nothing in this fixture may call it either.
class FailureFromTheWire : public testing::TestWithParam<WireCase> {
protected:
    FailureFromTheWire()
    {
        // A reference, not a copy: the assignments below have to change the client's own options
        // to take effect.
        http::BaseOptions &base = client.options();
        // The base address ends in /api/v1, so a request for "/clients/7" arrives as
        // "/api/v1/clients/7", which is the path the tests script. The address is asked from the
        // server, so no port is fixed here.
        base.baseUrl = server.url(u"/api/v1"_s).toString();
        // Limits each phase of a request to five seconds, so an answer that does not come ends in
        // a timeout failure instead of a hanging test.
        base.connectTimeout = base.sendTimeout = base.receiveTimeout = 5s;
    }

    // Declared before the client and therefore destroyed after it, so the server outlives the
    // client that talks to it.
    ScriptedServer server;
    http::Client client;
};

TEST_P(FailureFromTheWire, MapsWhatTheClientThrows)
{
    const WireCase &c = GetParam();
    // The reply has to be in place before the request is sent. The path is the full one with the
    // /api/v1 prefix, unlike the path given to the client.
    server.script("GET", u"/api/v1/clients/7"_s, ScriptedReply::json(c.status, c.body));
    // Stays null if the request succeeds, which the assertion after the try block turns into a
    // readable failure. Only http::Failure is caught; any other exception leaves the body and
    // fails the test.
    std::exception_ptr mapped;
    try {
        awaitTask(client.get(u"/clients/7"_s));
    } catch (const http::Failure &failure) {
        mapped = AppException::fromDioException(failure);
    }
    ASSERT_TRUE(mapped) << "the request did not fail";
    EXPECT_EQ(describe(mapped), QString::fromUtf8(c.described));
    // Stands in for the application's permission labels: the one key in the table gets a readable
    // name, any other key comes back unchanged.
    const PermissionLabelOf labels = [](const AppLocalizations &, const QString &key) {
        return key == u"crm.view_clients"_s ? u"View clients"_s : key;
    };
    // The English catalogue is passed in directly, so this check needs no LocalizationScope,
    // unlike the Portuguese fixture.
    EXPECT_EQ(apiErrorUserMessage(mapped, AppLocalizations(u"en"_s), labels),
        QString::fromUtf8(c.snackBar));
}

// A busy server's own page, no JSON, still says how long to wait before asking again.
TEST_F(FailureFromTheWire, ABusyPageThatIsNoJsonKeepsItsWait)
{
    // A hand-made reply, because the JSON helper could not send an HTML page. The wait stands only
    // in the header, so it has to survive although the body has nothing the mapping can read.
    ScriptedReply busy = ScriptedReply::bytes(
        503, QByteArray("<html><body>Service Unavailable</body></html>"), "text/html");
    busy.headers.append(qMakePair(QByteArray("Retry-After"), QByteArray("120")));
    server.script("GET", u"/api/v1/clients/7"_s, busy);
    std::exception_ptr mapped;
    try {
        awaitTask(client.get(u"/clients/7"_s));
    } catch (const http::Failure &failure) {
        mapped = AppException::fromDioException(failure);
    }
    // Has to stop the test here: std::rethrow_exception must not be given a null pointer.
    ASSERT_TRUE(mapped) << "the request did not fail";
    // The wait is read from the typed exception, so the pointer has to be thrown again to reach
    // it. "120" in the header must arrive as 120 seconds. A failure of another type would pass
    // this handler and fail the test, so the checks cannot be skipped unnoticed.
    try {
        std::rethrow_exception(mapped);
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.statusCode(), 503);
        EXPECT_EQ(failure.retryAfter(), std::optional(std::chrono::seconds(120)));
    }
}

// The nested braces become JSON by their shape: a list of pairs that each start with a string is
// an object, while { "x" } is an array, hence errors={"name":["x"]}. The first row is reworded for
// the user, with "crm.view_clients" shown as "View clients"; the second passes the server's
// message through unchanged.
INSTANTIATE_TEST_SUITE_P(ScriptedServer, FailureFromTheWire,
    testing::Values(
        WireCase { "permissionDenied", 403,
            { { "success", false }, { "message", "Forbidden" },
                { "error_code", "permission_denied" },
                { "required_permission", "crm.view_clients" } },
            "PermissionDenied required=\"crm.view_clients\" | 403 | Forbidden",
            "Missing permission: \"View clients\". Ask your company administrator to enable "
            "it under Settings → Team." },
        WireCase { "validation", 422,
            { { "success", false }, { "message", "Name is required" },
                { "errors", { { "name", { "x" } } } } },
            "Validation | 422 | Name is required | errors={\"name\":[\"x\"]}",
            "Name is required" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
