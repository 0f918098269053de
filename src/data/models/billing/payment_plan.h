#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

enum class PaymentPlanFrequency { Weekly, Biweekly, Monthly, Custom };
enum class PaymentPlanStatus { Active, Completed, Cancelled };
enum class InstallmentStatus { Pending, Paid, Overdue };

inline constexpr std::array<jsonio::EnumName<PaymentPlanFrequency>, 4> kPaymentPlanFrequencyNames {
    {
        { PaymentPlanFrequency::Weekly, "weekly" },
        { PaymentPlanFrequency::Biweekly, "biweekly" },
        { PaymentPlanFrequency::Monthly, "monthly" },
        { PaymentPlanFrequency::Custom, "custom" },
    }
};

inline constexpr std::array<jsonio::EnumName<PaymentPlanStatus>, 3> kPaymentPlanStatusNames { {
    { PaymentPlanStatus::Active, "active" },
    { PaymentPlanStatus::Completed, "completed" },
    { PaymentPlanStatus::Cancelled, "cancelled" },
} };

inline constexpr std::array<jsonio::EnumName<InstallmentStatus>, 3> kInstallmentStatusNames { {
    { InstallmentStatus::Pending, "pending" },
    { InstallmentStatus::Paid, "paid" },
    { InstallmentStatus::Overdue, "overdue" },
} };

// One instalment of a payment plan. Ids read from absent values are the text "null".
struct Installment {
    QString id;
    QString paymentPlanId;
    std::optional<QString> invoiceId;
    qint64 installmentNumber = 0;
    DateTime dueDate;
    double amount = 0;
    InstallmentStatus status = InstallmentStatus::Pending;
    std::optional<QString> paymentId;
    // What the linked payments cover of the amount; below it the instalment is partly paid.
    double paidAmount = 0;
    std::optional<QStringList> paymentIds;
    DateTime createdAt;
    DateTime updatedAt;
    // An amount that could not be read, written back as it arrived.
    OpaqueJson unread;

    /// What is still owed on it, in whole cents: nothing once it is paid.
    [[nodiscard]] double amountLeft() const;
    /// Every payment linked to it, the latest one too.
    [[nodiscard]] QStringList linkedPaymentIds() const;
    // A copy with the fields that `edit` sets.
    [[nodiscard]] Installment copyWith(const std::function<void(Installment &)> &edit) const;
    static Installment fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const Installment &) const = default;
};

std::size_t qHash(const Installment &value, std::size_t seed = 0);

// An invoice's balance split into instalments, in the order the backend sent them.
struct PaymentPlan {
    QString id;
    QString invoiceId;
    qint64 totalInstallments = 0;
    double installmentAmount = 0;
    PaymentPlanFrequency frequency = PaymentPlanFrequency::Monthly;
    DateTime startDate;
    PaymentPlanStatus status = PaymentPlanStatus::Active;
    QList<Installment> installments;
    DateTime createdAt;
    DateTime updatedAt;
    OpaqueJson unread;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] PaymentPlan copyWith(const std::function<void(PaymentPlan &)> &edit) const;
    static PaymentPlan fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const PaymentPlan &) const = default;
};

std::size_t qHash(const PaymentPlan &value, std::size_t seed = 0);
