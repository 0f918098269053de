#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

enum class PaymentStatus { Pending, Completed, Failed, Refunded, PartiallyRefunded };

inline constexpr std::array<jsonio::EnumName<PaymentStatus>, 5> kPaymentStatusNames { {
    { PaymentStatus::Pending, "pending" },
    { PaymentStatus::Completed, "completed" },
    { PaymentStatus::Failed, "failed" },
    { PaymentStatus::Refunded, "refunded" },
    { PaymentStatus::PartiallyRefunded, "partially_refunded" },
} };

// Money received from, or refunded to, a client.
struct Payment {
    QString id;
    QString companyId;
    std::optional<QString> invoiceId;
    std::optional<QString> projectId;
    std::optional<QString> quoteId;
    std::optional<QString> appliedToInvoiceId;
    std::optional<QString> clientId;
    double amount = 0;
    double refundedAmount = 0;
    double surchargeAmount = 0;
    /// The currency of what it pays (its invoice's, order's or quote's); none from an older run.
    std::optional<QString> currency;
    QString paymentMethod;
    std::optional<OpaqueJson> paymentMethodDetails;
    std::optional<QString> checkPhotoUrl;
    std::optional<QString> transactionId;
    std::optional<QString> referenceNumber;
    DateTime paymentDate;
    PaymentStatus status = PaymentStatus::Pending;
    std::optional<QString> gateway;
    std::optional<OpaqueJson> gatewayResponse;
    std::optional<QString> notes;
    std::optional<QString> description;
    std::optional<QString> processedBy;
    std::optional<QString> projectCode;
    std::optional<QString> projectName;
    std::optional<QString> clientName;
    std::optional<QString> clientAvatarUrl;
    std::optional<QString> quickbooksPaymentId;
    std::optional<DateTime> quickbooksSyncedAt;
    bool isAppliedDeposit = false;
    bool isDeposit = false;
    std::optional<QString> depositPaymentUrl;
    DateTime createdAt;
    DateTime updatedAt;
    QString source = QStringLiteral("manual");
    std::optional<OpaqueJson> related;
    // Amounts that could not be read, written back as they arrived.
    OpaqueJson unread;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] Payment copyWith(const std::function<void(Payment &)> &edit) const;
    static Payment fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const Payment &) const = default;

    // "Pending", "Completed", ...: English in every language.
    [[nodiscard]] QString statusLabel() const;
    // Imported from QuickBooks and tied to no project here.
    [[nodiscard]] bool isQuickBooksOnly() const;
};

std::size_t qHash(const Payment &value, std::size_t seed = 0);
