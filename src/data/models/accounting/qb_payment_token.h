#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

class AppClock;

enum class QbTokenType { Card, BankAccount };
enum class BankAccountType { Checking, Savings };

inline constexpr std::array<jsonio::EnumName<QbTokenType>, 2> kQbTokenTypeNames { {
    { QbTokenType::Card, "card" },
    { QbTokenType::BankAccount, "bank_account" },
} };

inline constexpr std::array<jsonio::EnumName<BankAccountType>, 2> kBankAccountTypeNames { {
    { BankAccountType::Checking, "CHECKING" },
    { BankAccountType::Savings, "SAVINGS" },
} };

// A client's saved payment method: a tokenised card or bank account. It holds the last four
// digits only, never a whole card or account number.
struct QbPaymentToken {
    QString id;
    QString companyId;
    QString clientId;
    std::optional<QString> quickbooksCustomerId;
    QbTokenType tokenType = QbTokenType::Card;
    QString lastFour;
    std::optional<QString> cardBrand;
    // 1 to 12.
    std::optional<qint64> expiryMonth;
    // With all its digits, such as 2027.
    std::optional<qint64> expiryYear;
    std::optional<QString> bankName;
    std::optional<BankAccountType> accountType;
    QString gateway = QStringLiteral("quickbooks");
    bool isDefault = false;
    // A bank account waits for verification while false.
    bool isVerified = true;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static QbPaymentToken fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QbPaymentToken &) const = default;

    // A card is expired from 00:00 local time on the first day after its expiry month.
    [[nodiscard]] bool isExpired(const AppClock &clock) const;
    // "03/27" for a card with both expiry values; nothing otherwise.
    [[nodiscard]] std::optional<QString> formattedExpiry() const;
    // "VISA ending in 1234", "Bank Checking ending in 6789".
    [[nodiscard]] QString displayName() const;
    [[nodiscard]] bool canBeUsed(const AppClock &clock) const;
    // ARGB.
    [[nodiscard]] quint32 statusColor(const AppClock &clock) const;
    // English in every language; empty for a usable method that is not the default.
    [[nodiscard]] QString statusText(const AppClock &clock) const;
};

std::size_t qHash(const QbPaymentToken &value, std::size_t seed = 0);
