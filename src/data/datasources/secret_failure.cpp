/*
 * Keeps submitted credentials out of failures whose text repeats them. `secretTextsOf` gathers the
 * longer strings from a settings JSON, and a list of such strings goes to `withoutEchoedSecrets`,
 * which checks a failure's message and errors and rebuilds it with masked text only if one of them
 * occurs.
 */
#include "data/datasources/secret_failure.h"

#include "core/errors/app_exception.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Option words ("sandbox", "live") are shorter; no credential is.
constexpr qsizetype kShortestSecret = 8;

const QString kMask = u"[REDACTED]"_s;

bool holdsAny(const QString &text, const QStringList &secrets)
{
    for (const QString &secret : secrets) {
        // Every text contains the empty string, so without this check one blank field would make
        // each failure look like an echo.
        if (!secret.isEmpty() && text.contains(secret))
            return true;
    }
    return false;
}

QString maskedText(QString text, const QStringList &secrets)
{
    for (const QString &secret : secrets) {
        if (!secret.isEmpty())
            text.replace(secret, kMask);
    }
    return text;
}

// Walks lists and objects to any depth and masks the strings in them; numbers, booleans and null
// come back unchanged.
Json maskedJson(Json value, const QStringList &secrets)
{
    if (value.is_string()) {
        return Json(
            maskedText(QString::fromStdString(value.get<std::string>()), secrets).toStdString());
    }
    if (value.is_structured()) {
        for (auto &element : value)
            element = maskedJson(std::move(element), secrets);
    }
    return value;
}

bool echoes(const AppException &failure, const QStringList &secrets)
{
    if (holdsAny(failure.message(), secrets))
        return true;
    return failure.errors() && holdsAny(QString::fromStdString(failure.errors()->dump()), secrets);
}

void collectTexts(const Json &value, QStringList &texts)
{
    if (value.is_string()) {
        const QString text = QString::fromStdString(value.get<std::string>());
        // "sandbox" has 7 characters and is left out; a text of 8 is collected.
        if (text.size() >= kShortestSecret)
            texts.append(text);
    } else if (value.is_structured()) {
        for (const Json &element : value)
            collectTexts(element, texts);
    }
}

} // namespace

std::exception_ptr withoutEchoedSecrets(std::exception_ptr failure, const QStringList &secrets)
{
    try {
        // An `exception_ptr` can be inspected only by rethrowing it. It must not be null, as
        // rethrowing a null one is undefined.
        std::rethrow_exception(failure);
    } catch (const AppException &appFailure) {
        // Nothing to hide, so the original is returned with its type and details intact.
        if (!echoes(appFailure, secrets))
            return failure;
        std::optional<Json> errors;
        if (appFailure.errors())
            errors = maskedJson(*appFailure.errors(), secrets);
        const QString message = maskedText(appFailure.message(), secrets);
        // These two are rebuilt as their own types so that handlers catching them still match.
        // Otherwise the result is an `AppException` that carries over the status code and existing
        // payment.
        if (dynamic_cast<const ValidationException *>(&appFailure))
            return std::make_exception_ptr(ValidationException(message, errors));
        if (dynamic_cast<const BusinessRuleException *>(&appFailure))
            return std::make_exception_ptr(BusinessRuleException(message));
        return std::make_exception_ptr(
            AppException(message, appFailure.statusCode(), errors, appFailure.existingPayment()));
    } catch (...) {
        // Failures that are not an `AppException` pass through unchanged.
        return failure;
    }
}

// Collects strings at any depth, in document order and with duplicates kept.
QStringList secretTextsOf(const Json &settings)
{
    QStringList texts;
    collectTexts(settings, texts);
    return texts;
}
