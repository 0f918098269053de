#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <chrono>
#include <exception>
#include <optional>
#include <string>

namespace http {
class Failure;
}

/// A failure the application expects and can explain: the text for the user and the facts that
/// callers act on. Data sources turn every failed request into one of these, once.
class AppException : public std::exception {
public:
    explicit AppException(QString message, std::optional<int> statusCode = std::nullopt,
        std::optional<nlohmann::ordered_json> errors = std::nullopt,
        std::optional<nlohmann::ordered_json> existingPayment = std::nullopt);

    /// The typed failure for a failed request, ready to be rethrown.
    static std::exception_ptr fromDioException(const http::Failure &failure);

    [[nodiscard]] const QString &message() const { return _message; }
    [[nodiscard]] std::optional<int> statusCode() const { return _statusCode; }
    /// The backend's field errors (field name to messages).
    [[nodiscard]] const std::optional<nlohmann::ordered_json> &errors() const { return _errors; }
    /// The payment that a conflicting payment request collided with.
    [[nodiscard]] const std::optional<nlohmann::ordered_json> &existingPayment() const
    {
        return _existingPayment;
    }
    /// How long the backend asked to be left before the request is made again (its
    /// `Retry-After`), when it said.
    [[nodiscard]] std::optional<std::chrono::seconds> retryAfter() const { return _retryAfter; }
    void setRetryAfter(std::optional<std::chrono::seconds> wait) { _retryAfter = wait; }
    [[nodiscard]] const char *what() const noexcept override { return _what.c_str(); }

private:
    QString _message;
    std::optional<int> _statusCode;
    std::optional<std::chrono::seconds> _retryAfter;
    std::optional<nlohmann::ordered_json> _errors;
    std::optional<nlohmann::ordered_json> _existingPayment;
    std::string _what;
};

/// The backend's status of a failure that is an `AppException` with one; none for any other,
/// and for no failure.
[[nodiscard]] std::optional<int> failureStatus(const std::exception_ptr &failure);

class BusinessRuleException : public AppException {
public:
    explicit BusinessRuleException(QString message);
};

class UnauthorizedException : public AppException {
public:
    explicit UnauthorizedException(std::optional<QString> message = std::nullopt);
};

class ForbiddenException : public AppException {
public:
    explicit ForbiddenException(std::optional<QString> message = std::nullopt);
};

/// The record lies outside the facilities the user may see.
class FacilityScopeException : public ForbiddenException {
public:
    explicit FacilityScopeException(std::optional<QString> message = std::nullopt);
};

class NotInCompanyException : public ForbiddenException {
public:
    explicit NotInCompanyException(std::optional<QString> message = std::nullopt);
};

class PermissionDeniedException : public AppException {
public:
    explicit PermissionDeniedException(std::optional<QString> message = std::nullopt,
        std::optional<QString> requiredPermission = std::nullopt);

    /// The permission key the action needs, when the backend named it.
    [[nodiscard]] const std::optional<QString> &requiredPermission() const
    {
        return _requiredPermission;
    }

private:
    std::optional<QString> _requiredPermission;
};

class NoCompanyException : public AppException {
public:
    explicit NoCompanyException(std::optional<QString> message = std::nullopt);
};

class NotFoundException : public AppException {
public:
    explicit NotFoundException(std::optional<QString> message = std::nullopt);
};

class SocialAlreadyLinkedException : public AppException {
public:
    explicit SocialAlreadyLinkedException(QString message);
};

class EmailBelongsToExistingUserException : public AppException {
public:
    EmailBelongsToExistingUserException(
        QString message, std::optional<QString> name, std::optional<QString> email);

    [[nodiscard]] const std::optional<QString> &name() const { return _name; }
    [[nodiscard]] const std::optional<QString> &email() const { return _email; }

private:
    std::optional<QString> _name;
    std::optional<QString> _email;
};

class ClientEmailExistsException : public AppException {
public:
    ClientEmailExistsException(QString message, QString existingClientId);

    [[nodiscard]] const QString &existingClientId() const { return _existingClientId; }

private:
    QString _existingClientId;
};

/// A review of a company that the backend refused for whom it is of: the writer's own company,
/// or a company the writer has reviewed already. Told by the reply's `error_code`; the message
/// is the backend's.
class CompanyReviewRefused : public AppException {
public:
    enum class Reason { ownCompany, alreadyReviewed };

    CompanyReviewRefused(Reason reason, QString message, int statusCode);

    [[nodiscard]] Reason reason() const { return _reason; }

private:
    Reason _reason;
};

class OrderAlreadyExistsException : public AppException {
public:
    OrderAlreadyExistsException(QString message, QString orderId);

    [[nodiscard]] const QString &orderId() const { return _orderId; }

private:
    QString _orderId;
};

class PoNumberRequiredException : public AppException {
public:
    explicit PoNumberRequiredException(QString message);
};

class DepositRequiredException : public AppException {
public:
    explicit DepositRequiredException(QString message);
};

/// The figures of an order that would exceed the client's credit limit.
struct CreditFigures {
    std::optional<double> creditLimit;
    std::optional<double> pendingAmount;
    std::optional<double> availableCredit;
    std::optional<double> orderTotal;
};

class CreditLimitExceededException : public AppException {
public:
    CreditLimitExceededException(QString message, CreditFigures figures);

    [[nodiscard]] std::optional<double> creditLimit() const { return _figures.creditLimit; }
    [[nodiscard]] std::optional<double> pendingAmount() const { return _figures.pendingAmount; }
    [[nodiscard]] std::optional<double> availableCredit() const { return _figures.availableCredit; }
    [[nodiscard]] std::optional<double> orderTotal() const { return _figures.orderTotal; }

private:
    CreditFigures _figures;
};

class ValidationException : public AppException {
public:
    ValidationException(QString message, std::optional<nlohmann::ordered_json> errors);
};
