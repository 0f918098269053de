#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

enum class QbTransactionType { Charge, Capture, Refund, VoidType };
enum class QbTransactionStatus { Pending, Authorized, Captured, Declined, Refunded, Voided };
enum class QbPaymentMethodType { Card, BankAccount };

inline constexpr std::array<jsonio::EnumName<QbTransactionType>, 4> kQbTransactionTypeNames { {
    { QbTransactionType::Charge, "charge" },
    { QbTransactionType::Capture, "capture" },
    { QbTransactionType::Refund, "refund" },
    { QbTransactionType::VoidType, "void" },
} };

inline constexpr std::array<jsonio::EnumName<QbTransactionStatus>, 6> kQbTransactionStatusNames { {
    { QbTransactionStatus::Pending, "pending" },
    { QbTransactionStatus::Authorized, "authorized" },
    { QbTransactionStatus::Captured, "captured" },
    { QbTransactionStatus::Declined, "declined" },
    { QbTransactionStatus::Refunded, "refunded" },
    { QbTransactionStatus::Voided, "voided" },
} };

inline constexpr std::array<jsonio::EnumName<QbPaymentMethodType>, 2> kQbPaymentMethodTypeNames { {
    { QbPaymentMethodType::Card, "card" },
    { QbPaymentMethodType::BankAccount, "bank_account" },
} };

// One charge, capture, refund or void with the gateway's answer. The text form shows only whether
// the gateway's codes, its raw answer and the idempotency key are present.
struct QbPaymentTransaction {
    QString id;
    QString companyId;
    QString paymentId;
    QString invoiceId;
    std::optional<QString> quickbooksChargeId;
    std::optional<QString> quickbooksCaptureId;
    QbTransactionType transactionType = QbTransactionType::Charge;
    QbTransactionStatus status = QbTransactionStatus::Pending;
    double amount = 0;
    // Of a refund's amount, what was the card fee given back with it; none from a processor that
    // does not say.
    std::optional<double> feeRefunded;
    QString currency = QStringLiteral("USD");
    std::optional<QbPaymentMethodType> paymentMethodType;
    std::optional<QString> lastFour;
    std::optional<QString> cardBrand;
    std::optional<QString> authCode;
    std::optional<QString> avsResult;
    std::optional<QString> cvvResult;
    std::optional<QString> declineCode;
    std::optional<QString> declineMessage;
    std::optional<OpaqueJson> rawResponse;
    std::optional<QString> idempotencyKey;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    // An amount that could not be read, written back as it arrived.
    OpaqueJson unread;

    static QbPaymentTransaction fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QbPaymentTransaction &) const = default;
};

std::size_t qHash(const QbPaymentTransaction &value, std::size_t seed = 0);
