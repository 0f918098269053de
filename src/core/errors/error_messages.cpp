/*
 * Turns a caught failure into text for the user, or into a yes or no on whether it refuses the
 * user's rights. The public functions that take a failure rethrow it and let the catch clauses
 * choose by type; a failed request is first converted to its AppException and then goes through
 * the same choice. Permission labels come from the caller or from one lookup shared by the whole
 * process.
 */
#include "core/errors/error_messages.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/utils/json/json_failures.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/request_failures.h"

#include "http/failure.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kExceptionPrefix = u"Exception: ";

// Fragments must stay in lower case, because the message is lowered before the search. A match
// anywhere counts: "Forbidden for this role" is replaced as a whole.
const std::array<QStringView, 5> kGenericForbiddenFragments { u"this action is unauthorized",
    u"access forbidden", u"forbidden", u"unauthorized", u"auth.forbidden" };

bool isGenericForbidden(const QString &message, const AppLocalizations &l10n)
{
    const QString lower = message.toLower();
    for (QStringView fragment : kGenericForbiddenFragments) {
        if (lower.contains(fragment))
            return true;
    }
    // The catalogue's own texts are compared whole and with their letter case; in a language other
    // than English the fragments above would usually miss them.
    return message == texts::accessForbidden(l10n) || message == texts::accessDeniedMessage(l10n);
}

QString forbiddenUserMessage(const ForbiddenException &failure, const AppLocalizations &l10n)
{
    const QString message = failure.message().trimmed();
    if (message.isEmpty() || isGenericForbidden(message, l10n))
        return texts::accessDeniedMessage(l10n);
    return message;
}

// Explains an AppException; rethrows anything else for the caller to handle.
QString appExceptionUserMessage(const std::exception_ptr &failure, const AppLocalizations &l10n,
    const PermissionLabelOf &labelOf)
{
    // The handlers run from derived to base: with AppException first, the other two would never be
    // reached. PermissionDeniedException does not derive from ForbiddenException, so it needs its
    // own handler, while the facility and company exceptions land in the forbidden one.
    try {
        std::rethrow_exception(failure);
    } catch (const PermissionDeniedException &denied) {
        return permissionDeniedUserMessage(l10n, denied.requiredPermission(), labelOf);
    } catch (const ForbiddenException &forbidden) {
        return forbiddenUserMessage(forbidden, l10n);
    } catch (const AppException &other) {
        return other.message();
    }
}

PermissionLabelOf &registeredLabels()
{
    // Built on the first call, so a registration made during static initialisation finds it ready
    // whatever order the files are initialised in.
    static PermissionLabelOf labelOf;
    return labelOf;
}

} // namespace

PermissionLabelRegistration::PermissionLabelRegistration(PermissionLabelOf labelOf)
{
    registeredLabels() = std::move(labelOf);
}

QString friendlyErrorMessage(const std::exception_ptr &failure)
{
    // The failure must not be null, since rethrowing a null pointer is undefined. AppException
    // derives from std::exception and so has to be caught before it.
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &appFailure) {
        return appFailure.message();
    } catch (const http::Failure &httpFailure) {
        return friendlyErrorMessage(AppException::fromDioException(httpFailure));
    } catch (const JsonReadError &) {
        // A reply the records cannot read says nothing the user can act on in its own words.
        return currentText(&texts::failureUnreadableAnswer);
    } catch (const std::exception &other) {
        QString text = QString::fromUtf8(other.what());
        // Only one leading prefix goes: "Exception: Exception: x" becomes "Exception: x".
        if (text.startsWith(kExceptionPrefix))
            text.remove(0, kExceptionPrefix.size());
        return text;
    } catch (...) {
        // A failure of no known type has no text of its own.
        return currentText(&texts::errorOccurred);
    }
}

QString apiErrorUserMessage(const std::exception_ptr &failure, const AppLocalizations &l10n,
    const PermissionLabelOf &givenLabels)
{
    // An empty std::function counts as false. If no lookup was registered either, the empty one is
    // passed on and the raw key is shown.
    const PermissionLabelOf &permissionLabelForKey = givenLabels ? givenLabels : registeredLabels();
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &) {
        return appExceptionUserMessage(failure, l10n, permissionLabelForKey);
    } catch (const http::Failure &httpFailure) {
        return appExceptionUserMessage(
            AppException::fromDioException(httpFailure), l10n, permissionLabelForKey);
    } catch (...) {
        // Any other failure gets the general text.
        return texts::errorOccurred(l10n);
    }
}

QString permissionDeniedUserMessage(const AppLocalizations &l10n,
    const std::optional<QString> &requiredPermission,
    const PermissionLabelOf &permissionLabelForKey)
{
    if (!requiredPermission || requiredPermission->isEmpty())
        return texts::permissionDeniedMessage(l10n) + u' ' + texts::accessDeniedHint(l10n);
    const QString label = permissionLabelForKey ? permissionLabelForKey(l10n, *requiredPermission)
                                                : *requiredPermission;
    return texts::permissionDeniedRequiredMessage(l10n, label);
}

bool isRefusal(const std::exception_ptr &failure)
{
    try {
        // Null is allowed here: nothing is thrown and the final return answers false.
        if (failure)
            std::rethrow_exception(failure);
    } catch (const ForbiddenException &) {
        return true;
    } catch (const PermissionDeniedException &) {
        return true;
    } catch (const http::Failure &httpFailure) {
        return isRefusal(AppException::fromDioException(httpFailure));
    } catch (...) {
        // Any other failure may pass.
        return false;
    }
    return false;
}
