/*
 * Turns a failed HTTP request into an exception object, held in a std::exception_ptr, with a text
 * to show and a status where one applies. fromDioException sorts by the kind of failure; an
 * answered request goes to fromAnswer, which first rewords refusals of money, then picks by
 * status, leaving 403, 404, 409 and 422 to helpers that read the body's codes and flags. Catalogue
 * texts fill in where the backend sent no message. The branches name concrete classes because
 * std::make_exception_ptr stores the static type, which a catch clause then matches.
 */
#include "core/errors/app_exception.h"

#include "core/errors/failure_texts.h"
#include "core/errors/money_refusals.h"
#include "core/utils/json/json_io.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/request_failures.h"
#include "l10n/texts/server_reachability.h"

#include "http/failure.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

using Json = nlohmann::ordered_json;

namespace {

// A field the backend sent with another type than expected reads as absent.
std::optional<QString> textField(const Json &body, const char *key)
{
    // A missing key, a null and a number all give nullopt, so callers need a single fallback; an
    // empty text counts as present.
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string())
        return std::nullopt;
    return it->get<QString>();
}

// Identifiers arrive as texts or as numbers.
std::optional<QString> idField(const Json &body, const char *key)
{
    const auto it = body.find(key);
    if (it == body.end())
        return std::nullopt;
    if (it->is_string())
        return it->get<QString>();
    // 42 becomes "42"; a number that is not an integer is kept as JSON writes it, so 4.5 gives
    // "4.5". Null, objects and lists are no identifier.
    if (it->is_number_integer())
        return QString::number(it->get<qint64>());
    if (it->is_number())
        return QString::fromStdString(it->dump());
    return std::nullopt;
}

std::optional<double> numberField(const Json &body, const char *key)
{
    const auto it = body.find(key);
    if (it == body.end() || !it->is_number())
        return std::nullopt;
    return it->get<double>();
}

// Returns a copy, so the result may outlive the body; a list under the key counts as absent.
std::optional<Json> objectField(const Json &body, const char *key)
{
    const auto it = body.find(key);
    if (it == body.end() || !it->is_object())
        return std::nullopt;
    return *it;
}

// Only an absent text moves on to the next; an empty one still wins. The order is the caller's:
// the PO number and credit limit refusals prefer `error`, validation prefers `message`.
QString firstText(std::optional<QString> first, std::optional<QString> second, QString fallback)
{
    return first ? *first : second ? *second : fallback;
}

// An absent code is unequal to any text, so a 403 without a known code ends as a plain
// ForbiddenException.
std::exception_ptr forbidden(const Json &body)
{
    const std::optional<QString> message = textField(body, "message");
    const std::optional<QString> code = textField(body, "error_code");
    if (code == u"no_company"_s)
        return std::make_exception_ptr(NoCompanyException(message));
    if (code == u"permission_denied"_s) {
        return std::make_exception_ptr(
            PermissionDeniedException(message, textField(body, "required_permission")));
    }
    if (code == u"facility_scope"_s)
        return std::make_exception_ptr(FacilityScopeException(message));
    if (code == u"not_in_company"_s)
        return std::make_exception_ptr(NotInCompanyException(message));
    return std::make_exception_ptr(ForbiddenException(message));
}

// One phrase is looked for anywhere in the message, the other must be the whole of it, so
// "Resource not found: 12" is kept. A dropped message lets the exception's constructor supply the
// catalogue's text.
std::exception_ptr notFound(const Json &body)
{
    std::optional<QString> message = textField(body, "message");
    // The backend's plain "not found" says no more than the catalogue, which says it in the
    // user's language.
    if (message
        && (message->contains(u"No query results for model"_s)
            || *message == u"Resource not found"_s))
        message.reset();
    return std::make_exception_ptr(NotFoundException(message));
}

// A quote already has its order: the failure names it, so that the page can open it.
std::optional<std::exception_ptr> orderAlreadyExists(const Json &body)
{
    const std::optional<QString> orderId = idField(body, "order_id");
    // Both are needed: without the identifier there is no order to open, and the caller goes on to
    // its other cases.
    if (textField(body, "error_code") != u"ORDER_ALREADY_EXISTS"_s || !orderId)
        return std::nullopt;
    return std::make_exception_ptr(OrderAlreadyExistsException(
        textField(body, "message").value_or(currentText(&texts::failureOrderAlreadyExists)),
        *orderId));
}

std::exception_ptr conflict(const Json &body)
{
    const std::optional<QString> message = textField(body, "message");
    const std::optional<QString> code = textField(body, "error_code");
    if (std::optional<std::exception_ptr> exists = orderAlreadyExists(body))
        return *exists;
    if (code == u"social_already_linked"_s) {
        return std::make_exception_ptr(SocialAlreadyLinkedException(
            message.value_or(currentText(&texts::failureSocialAlreadyLinked))));
    }
    if (code == u"EMAIL_BELONGS_TO_EXISTING_USER"_s) {
        // Empty objects take the place of missing levels, so the lookups below still work and
        // leave the name and the email absent.
        const Json details = objectField(body, "details").value_or(Json::object());
        const Json user = objectField(details, "existing_user").value_or(Json::object());
        return std::make_exception_ptr(EmailBelongsToExistingUserException(
            message.value_or(currentText(&texts::failureEmailHasAccount)), textField(user, "name"),
            textField(user, "email")));
    }
    // A conflict with no known code. An `existing_payment` object in the body travels with the
    // failure, and no other branch here fills it.
    return std::make_exception_ptr(
        AppException(message.value_or(currentText(&texts::failureConflict)), 409, std::nullopt,
            objectField(body, "existing_payment")));
}

// The checks run in order and the first match wins: a body with both `po_required` and
// `requires_approval` gives PoNumberRequiredException. What matches none of them becomes a
// ValidationException with the errors per field.
std::exception_ptr unprocessable(const Json &body)
{
    const std::optional<QString> message = textField(body, "message");
    const std::optional<QString> error = textField(body, "error");
    const std::optional<QString> code = textField(body, "error_code");
    const std::optional<QString> clientId = idField(body, "existing_client_id");
    // The code alone is not enough, since the exception must name the existing client.
    if (code == u"CLIENT_EMAIL_EXISTS"_s && clientId) {
        return std::make_exception_ptr(ClientEmailExistsException(
            message.value_or(currentText(&texts::failureClientEmailExists)), *clientId));
    }
    if (std::optional<std::exception_ptr> exists = orderAlreadyExists(body))
        return *exists;
    if (jsonio::isTrue(body, "po_required")) {
        return std::make_exception_ptr(PoNumberRequiredException(
            firstText(error, message, currentText(&texts::failurePoNumberRequired))));
    }
    // Both flags are needed; `deposit_required` alone goes on and, with no other flag set, ends as
    // a validation failure.
    if (jsonio::isTrue(body, "deposit_required")
        && jsonio::isTrue(body, "requires_deposit_override")) {
        return std::make_exception_ptr(DepositRequiredException(
            message.value_or(currentText(&texts::failureDepositRequired))));
    }
    if (jsonio::isTrue(body, "requires_approval")) {
        // The figures are independent: one that is missing or sent as text stays absent without
        // affecting the others.
        return std::make_exception_ptr(CreditLimitExceededException(
            firstText(error, message, currentText(&texts::creditLimitExceeded)),
            { .creditLimit = numberField(body, "credit_limit"),
                .pendingAmount = numberField(body, "pending_amount"),
                .availableCredit = numberField(body, "available_credit"),
                .orderTotal = numberField(body, "order_total") }));
    }
    return std::make_exception_ptr(
        ValidationException(firstText(message, error, currentText(&texts::failureValidationError)),
            objectField(body, "errors")));
}

// The wait a busy backend asks for: whole seconds, or the date after which to come back.
std::optional<std::chrono::seconds> retryAfterOf(const http::Response &response)
{
    const QString given = QString::fromLatin1(response.headers.value("Retry-After")).trimmed();
    if (given.isEmpty())
        return std::nullopt;
    // "120" gives 120 seconds and "-5" gives no wait. A text that is not a whole number is tried
    // as a date, and "1.5", being neither, gives nullopt.
    bool whole = false;
    const qint64 seconds = given.toLongLong(&whole);
    if (whole)
        return seconds >= 0 ? std::optional(std::chrono::seconds(seconds)) : std::nullopt;
    const QDateTime until = QDateTime::fromString(given, Qt::RFC2822Date);
    if (!until.isValid())
        return std::nullopt;
    // A date already past gives 0, not a negative wait.
    return std::chrono::seconds(std::max<qint64>(0, QDateTime::currentDateTimeUtc().secsTo(until)));
}

std::exception_ptr fromAnswer(const std::optional<http::Response> &response)
{
    const int status = response ? response->statusCode : 0;
    // Past this block there is a response and its body is an object, which the helpers and the
    // later uses of `response` rely on. A missing answer gets status 0.
    if (!response || !response->data.is_object()) {
        const QString message = AppLocalizations::current()
            ? texts::serverError(*AppLocalizations::current())
            : u"Server error"_s;
        // A busy server's page that is no JSON still says how long to wait.
        AppException failure(message, status);
        if (response)
            failure.setRetryAfter(retryAfterOf(*response));
        return std::make_exception_ptr(failure);
    }
    // A refusal of money is worded in the user's language, its figures in the document's
    // currency, on the page and under the field it is about alike.
    Json localized;
    if (const std::optional<QString> worded = moneyRefusalText(response->data)) {
        // The response is const, so the rewording is done on a copy. The field names under
        // `errors` stay, and only their messages change: two messages under one field become a
        // list holding the single new text.
        localized = response->data;
        localized["message"] = worded->toStdString();
        if (const auto errors = localized.find("errors");
            errors != localized.end() && errors->is_object()) {
            for (Json &messages : *errors)
                messages = Json::array({ worded->toStdString() });
        }
    }
    // `localized` stays null unless a refusal of money was worded, so null selects the body as it
    // arrived.
    const Json &body = localized.is_null() ? response->data : localized;
    switch (status) {
    case 400:
        return std::make_exception_ptr(BusinessRuleException(
            textField(body, "message").value_or(currentText(&texts::failureInvalidOperation))));
    case 401: {
        std::optional<QString> message = textField(body, "message");
        if (message)
            message = translateBackendText(*message);
        return std::make_exception_ptr(UnauthorizedException(message));
    }
    case 403:
        return forbidden(body);
    case 404:
        return notFound(body);
    case 409:
        return conflict(body);
    case 422:
        return unprocessable(body);
    default:
        break;
    }
    const QString message = firstText(
        textField(body, "message"), textField(body, "error"), currentText(&texts::errorOccurred));
    // Statuses without a case above, such as 429 or 503, end here. The wait has to be set before
    // make_exception_ptr, which copies the object.
    AppException failure(translateBackendText(message), status, objectField(body, "errors"));
    failure.setRetryAfter(retryAfterOf(*response));
    return std::make_exception_ptr(failure);
}

} // namespace

// `_what` is made from the member because the parameter has been moved from. Members are
// initialised in the order the class declares them, so `_message` must be declared before `_what`.
AppException::AppException(QString message, std::optional<int> statusCode,
    std::optional<Json> errors, std::optional<Json> existingPayment)
    : _message(std::move(message))
    , _statusCode(statusCode)
    , _errors(std::move(errors))
    , _existingPayment(std::move(existingPayment))
    , _what(_message.toStdString())
{ }

// The held exception is examined by throwing it again. Catching the base by reference also matches
// the classes derived from it; a null pointer, a foreign exception and an AppException without a
// status all give nullopt.
std::optional<int> failureStatus(const std::exception_ptr &failure)
{
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &exception) {
        return exception.statusCode();
    } catch (...) {
        return std::nullopt;
    }
}

// A timeout or connection failure carries no status, so failureStatus gives nullopt for it, while
// a BadResponse carries one, 0 if the answer itself is missing.
std::exception_ptr AppException::fromDioException(const http::Failure &failure)
{
    switch (failure.kind()) {
    case http::FailureKind::ConnectionTimeout:
    case http::FailureKind::SendTimeout:
        return std::make_exception_ptr(AppException(currentText(&texts::connectionTimeoutError)));
    case http::FailureKind::ReceiveTimeout:
        return std::make_exception_ptr(AppException(currentText(&texts::receiveTimeoutError)));
    case http::FailureKind::ConnectionError:
        // The network carried the request and no server took it: the server is named, not
        // the user's connection.
        return std::make_exception_ptr(AppException(currentText(
            failure.isServerSilent() ? &texts::serverNotAnswering : &texts::noInternetConnection)));
    case http::FailureKind::BadResponse:
        return fromAnswer(failure.response());
    case http::FailureKind::Cancelled:
    case http::FailureKind::Unknown:
        break;
    }
    // Cancelled and unknown failures show their own message as withoutUrlDetails leaves it, or the
    // general text when nothing is left.
    const QString own = withoutUrlDetails(failure.message());
    return std::make_exception_ptr(
        AppException(own.isEmpty() ? currentText(&texts::unexpectedErrorOccurred) : own));
}

BusinessRuleException::BusinessRuleException(QString message)
    : AppException(std::move(message), 400)
{ }

// The catalogue's text is fetched when the exception is made, so a later change of language does
// not alter it. The other constructors with an optional message work the same way.
UnauthorizedException::UnauthorizedException(std::optional<QString> message)
    : AppException(message.value_or(currentText(&texts::sessionExpiredLoginAgain)), 401)
{ }

ForbiddenException::ForbiddenException(std::optional<QString> message)
    : AppException(message.value_or(currentText(&texts::accessForbidden)), 403)
{ }

// Built on ForbiddenException, as NotInCompanyException is, so a handler for that class takes
// both; a handler for either one must stand before it.
FacilityScopeException::FacilityScopeException(std::optional<QString> message)
    : ForbiddenException(std::move(message))
{ }

NotInCompanyException::NotInCompanyException(std::optional<QString> message)
    : ForbiddenException(std::move(message))
{ }

// Built directly on AppException, like NoCompanyException, so a handler for ForbiddenException
// does not take it although the status is 403 too.
PermissionDeniedException::PermissionDeniedException(
    std::optional<QString> message, std::optional<QString> requiredPermission)
    : AppException(message.value_or(currentText(&texts::noPermissionForAction)), 403)
    , _requiredPermission(std::move(requiredPermission))
{ }

NoCompanyException::NoCompanyException(std::optional<QString> message)
    : AppException(message.value_or(currentText(&texts::needToCreateCompany)), 403)
{ }

NotFoundException::NotFoundException(std::optional<QString> message)
    : AppException(message.value_or(currentText(&texts::resourceNotFound)), 404)
{ }

SocialAlreadyLinkedException::SocialAlreadyLinkedException(QString message)
    : AppException(std::move(message), 409)
{ }

EmailBelongsToExistingUserException::EmailBelongsToExistingUserException(
    QString message, std::optional<QString> name, std::optional<QString> email)
    : AppException(std::move(message), 409)
    , _name(std::move(name))
    , _email(std::move(email))
{ }

ClientEmailExistsException::ClientEmailExistsException(QString message, QString existingClientId)
    : AppException(std::move(message), 422)
    , _existingClientId(std::move(existingClientId))
{ }

// The status comes from the caller, where the other derived classes here fix their own.
CompanyReviewRefused::CompanyReviewRefused(Reason reason, QString message, int statusCode)
    : AppException(std::move(message), statusCode)
    , _reason(reason)
{ }

OrderAlreadyExistsException::OrderAlreadyExistsException(QString message, QString orderId)
    : AppException(std::move(message), 422)
    , _orderId(std::move(orderId))
{ }

PoNumberRequiredException::PoNumberRequiredException(QString message)
    : AppException(std::move(message), 422)
{ }

DepositRequiredException::DepositRequiredException(QString message)
    : AppException(std::move(message), 422)
{ }

CreditLimitExceededException::CreditLimitExceededException(QString message, CreditFigures figures)
    : AppException(std::move(message), 422)
    , _figures(figures)
{ }

// The errors keep the JSON shape they came in, and stay absent when the body had no `errors`
// object.
ValidationException::ValidationException(QString message, std::optional<Json> errors)
    : AppException(std::move(message), 422, std::move(errors))
{ }
