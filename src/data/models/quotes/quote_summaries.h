#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// What hangs on a quote, as flat copies of the backend's data: its statuses stay plain texts.

// One opening of the quote by its recipient.
struct QuoteView {
    std::optional<QString> id;
    std::optional<QString> source;
    std::optional<QString> ipAddress;
    std::optional<DateTime> viewedAt;

    static QuoteView fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuoteView &) const = default;
};

std::size_t qHash(const QuoteView &value, std::size_t seed = 0);

// An order made from the quote.
struct OrderSummary {
    QString id;
    std::optional<QString> number;
    std::optional<QString> name;
    QString currency = QStringLiteral("USD");
    double total = 0;
    QString paymentStatus = QStringLiteral("unpaid");
    double amountPaid = 0;
    double balanceDue = 0;
    QString status = QStringLiteral("active");
    std::optional<DateTime> saleDate;
    std::optional<DateTime> createdAt;
    OpaqueJson unread;

    static OrderSummary fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const OrderSummary &) const = default;
};

std::size_t qHash(const OrderSummary &value, std::size_t seed = 0);

// A payment received on the quote; no order while it is not applied to one.
struct PaymentSummary {
    std::optional<QString> id;
    double amount = 0;
    double refundedAmount = 0;
    QString method = QStringLiteral("cash");
    std::optional<QString> reference;
    std::optional<DateTime> paymentDate;
    // As the backend wrote it; not read as a date.
    std::optional<QString> recordedAt;
    std::optional<QString> orderId;
    std::optional<QString> orderNumber;
    OpaqueJson unread;

    static PaymentSummary fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const PaymentSummary &) const = default;
};

std::size_t qHash(const PaymentSummary &value, std::size_t seed = 0);

// A contract tied to the quote.
struct ContractSummary {
    QString id;
    std::optional<QString> number;
    QString title;
    QString status = QStringLiteral("draft");
    std::optional<DateTime> sentAt;
    std::optional<DateTime> signedAt;
    std::optional<QString> signedByName;
    bool hasSignedPdf = false;
    std::optional<DateTime> createdAt;

    static ContractSummary fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ContractSummary &) const = default;
};

std::size_t qHash(const ContractSummary &value, std::size_t seed = 0);
