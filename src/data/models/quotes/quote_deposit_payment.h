#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// A deposit payment that the backend opened for a quote: still open on the quote, already paid
// on the order made from it.
struct QuoteDepositPayment {
    QString id;
    std::optional<QString> number;
    double amount = 0;
    QString status = QStringLiteral("pending");
    std::optional<QString> paymentMethod;
    // As the backend wrote it; not read as a date.
    std::optional<QString> paymentDate;
    std::optional<QString> description;
    std::optional<QString> notes;
    bool isDeposit = true;
    std::optional<QString> paymentUrl;
    std::optional<DateTime> createdAt;
    OpaqueJson unread;

    // Waiting for the client to pay; the status is compared exactly.
    [[nodiscard]] bool isPending() const;

    static QuoteDepositPayment fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuoteDepositPayment &) const = default;
};

std::size_t qHash(const QuoteDepositPayment &value, std::size_t seed = 0);
