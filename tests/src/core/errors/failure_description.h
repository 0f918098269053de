/*
 * Turns a stored exception into comparable text by rethrowing it and reading it in catch handlers.
 * describe first gets the type name and its special fields from typeAndExtras, then rethrows the
 * same pointer to append the status, message and optional JSON that AppException offers. The
 * pointer must hold an exception, since std::rethrow_exception has no defined behaviour on null.
 */
#pragma once

// One line that names a typed failure and every fact it carries, so that tables of cases can
// compare whole outcomes.

#include "core/errors/app_exception.h"

#include <QString>

#include <exception>

// The quotes keep a present but empty text, shown as "", apart from a missing one, shown as a bare
// dash.
inline QString optionalText(const std::optional<QString> &text)
{
    return text ? u'"' + *text + u'"' : QStringLiteral("-");
}

inline QString optionalNumber(std::optional<double> number)
{
    // QString::number gives six significant digits by default: 1234.5 stays 1234.5, but 1234567
    // becomes 1.23457e+06, so amounts that differ further right compare equal.
    return number ? QString::number(*number) : QStringLiteral("-");
}

inline QString typeAndExtras(const std::exception_ptr &failure)
{
    // The first matching handler wins, and a handler for a base class takes its subclasses too. A
    // subclass therefore has to stand above its base, and AppException below the specific types.
    try {
        std::rethrow_exception(failure);
    } catch (const FacilityScopeException &) {
        return QStringLiteral("FacilityScope");
    } catch (const NotInCompanyException &) {
        return QStringLiteral("NotInCompany");
    } catch (const ForbiddenException &) {
        return QStringLiteral("Forbidden");
    } catch (const PermissionDeniedException &e) {
        return QStringLiteral("PermissionDenied required=") + optionalText(e.requiredPermission());
    } catch (const BusinessRuleException &) {
        return QStringLiteral("BusinessRule");
    } catch (const UnauthorizedException &) {
        return QStringLiteral("Unauthorized");
    } catch (const NoCompanyException &) {
        return QStringLiteral("NoCompany");
    } catch (const NotFoundException &) {
        return QStringLiteral("NotFound");
    } catch (const SocialAlreadyLinkedException &) {
        return QStringLiteral("SocialAlreadyLinked");
    } catch (const EmailBelongsToExistingUserException &e) {
        return QStringLiteral("EmailBelongsToExistingUser name=") + optionalText(e.name())
            + QStringLiteral(" email=") + optionalText(e.email());
    } catch (const ClientEmailExistsException &e) {
        return QStringLiteral("ClientEmailExists client=") + e.existingClientId();
    } catch (const OrderAlreadyExistsException &e) {
        return QStringLiteral("OrderAlreadyExists order=") + e.orderId();
    } catch (const PoNumberRequiredException &) {
        return QStringLiteral("PoNumberRequired");
    } catch (const DepositRequiredException &) {
        return QStringLiteral("DepositRequired");
    } catch (const CreditLimitExceededException &e) {
        // The order is limit/pending/available/total, and a dash holds the place of an absent
        // amount: 1000, none, 250 and 400 give 1000/-/250/400.
        return QStringLiteral("CreditLimitExceeded ") + optionalNumber(e.creditLimit()) + u'/'
            + optionalNumber(e.pendingAmount()) + u'/' + optionalNumber(e.availableCredit()) + u'/'
            + optionalNumber(e.orderTotal());
    } catch (const ValidationException &) {
        return QStringLiteral("Validation");
    } catch (const AppException &) {
        return QStringLiteral("AppException");
    } catch (...) {
        return QStringLiteral("not an AppException");
    }
}

/// "Type[ extras] | status | message[ | errors=...][ | payment=...]".
inline QString describe(const std::exception_ptr &failure)
{
    QString line = typeAndExtras(failure);
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &e) {
        // A NotFoundException with status 404 and the message "Order 7 is gone" reads: NotFound |
        // 404 | Order 7 is gone.
        line += QStringLiteral(" | ")
            + (e.statusCode() ? QString::number(*e.statusCode()) : QStringLiteral("-"))
            + QStringLiteral(" | ") + e.message();
        if (e.errors())
            line += QStringLiteral(" | errors=") + QString::fromStdString(e.errors()->dump());
        if (e.existingPayment())
            line += QStringLiteral(" | payment=")
                + QString::fromStdString(e.existingPayment()->dump());
    } catch (...) {
        return line; // not an AppException: the type alone describes it
    }
    return line;
}
