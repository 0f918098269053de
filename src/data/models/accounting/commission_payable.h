/*
 * Three plain value records for commissions: a single payable, a per-recipient total, and a period
 * summary that holds a list of those per-recipient totals. Each reads from and writes to ordered
 * JSON, gives a text form, compares member by member and has a hash overload beside it. The
 * figures are stored as plain members, so nothing in these types keeps a total, a balance or a
 * count in step when another member changes.
 */
#pragma once

#include "core/enums/commission_type.h"
#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/team/team_member.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

enum class CommissionPayableStatus { Pending, Approved, Paid, Partial, Cancelled };

// The size is written out, so a new status needs both a row and a larger number. The compiler
// rejects a row too many, but it does not notice a status that has no row.
inline constexpr std::array<jsonio::EnumName<CommissionPayableStatus>, 5>
    kCommissionPayableStatusNames { {
        { CommissionPayableStatus::Pending, "pending" },
        { CommissionPayableStatus::Approved, "approved" },
        { CommissionPayableStatus::Paid, "paid" },
        { CommissionPayableStatus::Partial, "partial" },
        { CommissionPayableStatus::Cancelled, "cancelled" },
    } };

// An amount the company owes a team member or a client for a sale. Ids read from absent values
// are the text "null" and must never reach a request path.
struct CommissionPayable {
    QString id;
    QString companyId;
    // The three document ids are independent: the type allows none, one or several to be set.
    std::optional<QString> orderId;
    std::optional<QString> quoteId;
    std::optional<QString> invoiceId;
    // "team_member" or "client".
    QString recipientType;
    QString recipientId;
    QString recipientName;
    CommissionType commissionType = CommissionType::Inclusive;
    CommissionRateType commissionRateType = CommissionRateType::Percentage;
    // Neither value is tied to commissionRateType by the type, so code that changes the rate type
    // has to deal with both.
    std::optional<double> commissionPercentage;
    std::optional<double> commissionFixedAmount;
    double baseAmount = 0;
    double commissionAmount = 0;
    CommissionPayableStatus status = CommissionPayableStatus::Pending;
    std::optional<QString> statusLabel;
    double amountPaid = 0;
    // Stored, not worked out from commissionAmount and amountPaid: raising amountPaid from 0 to 40
    // on a commission of 100 leaves this value as it was until it is set too.
    double balanceDue = 0;
    std::optional<DateTime> paymentDate;
    std::optional<QString> paymentMethod;
    std::optional<QString> paymentReference;
    std::optional<QString> notes;
    std::optional<DateTime> approvedAt;
    std::optional<QString> approvedBy;
    std::optional<DateTime> paidAt;
    std::optional<QString> paidBy;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<OpaqueJson> order;
    std::optional<OpaqueJson> quote;
    std::optional<OpaqueJson> invoice;
    // Amounts that could not be read, written back as they arrived.
    OpaqueJson unread;

    static CommissionPayable fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Amounts compare as exact doubles, so 0.1 + 0.2 differs from 0.3, and a NaN amount makes a
    // record unequal even to itself. The unread part counts as well.
    bool operator==(const CommissionPayable &) const = default;
};

// Qt's hash containers rely on equal values giving equal hashes for the same seed, so a change to
// equality has to be checked against this function.
std::size_t qHash(const CommissionPayable &value, std::size_t seed = 0);

struct RecipientCommissionSummary {
    std::optional<QString> recipientId;
    std::optional<QString> recipientName;
    std::optional<QString> recipientType;
    double totalCommission = 0;
    double totalPaid = 0;
    double totalPending = 0;
    qint64 count = 0;
    OpaqueJson unread;

    static RecipientCommissionSummary fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const RecipientCommissionSummary &) const = default;
};

std::size_t qHash(const RecipientCommissionSummary &value, std::size_t seed = 0);

// Totals and counts by status over a period.
struct CommissionSummary {
    double totalCommission = 0;
    double totalPaid = 0;
    double totalPending = 0;
    double totalApproved = 0;
    double totalPartial = 0;
    double totalCancelled = 0;
    qint64 count = 0;
    qint64 countPending = 0;
    qint64 countApproved = 0;
    qint64 countPaid = 0;
    qint64 countPartial = 0;
    qint64 countCancelled = 0;
    // Held beside the overall totals, with no check here that the two agree.
    QList<RecipientCommissionSummary> byRecipient;
    OpaqueJson unread;

    static CommissionSummary fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CommissionSummary &) const = default;
};

std::size_t qHash(const CommissionSummary &value, std::size_t seed = 0);
