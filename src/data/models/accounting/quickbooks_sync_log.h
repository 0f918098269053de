/*
 * Declares one entry of the QuickBooks sync log and the enums for its kind, direction and outcome.
 * Each enum has a table of backend names next to it, and reading and writing go through these
 * tables. Extending an enum therefore means changing the enumerators, the pairs and the array size
 * together.
 */
#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

// The kind of record the step dealt with. Numeric values are never sent, so the enumerators may be
// reordered.
enum class QuickBooksSyncType {
    Invoice,
    Order,
    Customer,
    Product,
    Payment,
    Estimate,
    Vendor,
    PaymentMethod,
    TaxRate
};
// Export and Import are the only directions; a step belongs to exactly one.
enum class QuickBooksSyncDirection { Export, Import };
enum class QuickBooksSyncStatus { Pending, Success, Failed };

// Two names are more than the enumerator in lower case: PaymentMethod is "payment_method" and
// TaxRate is "tax_rate". The spelling must stay exact, because it is used for reading and writing
// alike.
inline constexpr std::array<jsonio::EnumName<QuickBooksSyncType>, 9> kQuickBooksSyncTypeNames { {
    { QuickBooksSyncType::Invoice, "invoice" },
    { QuickBooksSyncType::Order, "order" },
    { QuickBooksSyncType::Customer, "customer" },
    { QuickBooksSyncType::Product, "product" },
    { QuickBooksSyncType::Payment, "payment" },
    { QuickBooksSyncType::Estimate, "estimate" },
    { QuickBooksSyncType::Vendor, "vendor" },
    { QuickBooksSyncType::PaymentMethod, "payment_method" },
    { QuickBooksSyncType::TaxRate, "tax_rate" },
} };

inline constexpr std::array<jsonio::EnumName<QuickBooksSyncDirection>, 2>
    kQuickBooksSyncDirectionNames { {
        { QuickBooksSyncDirection::Export, "export" },
        { QuickBooksSyncDirection::Import, "import" },
    } };

// Pending, Success and Failed form a set of their own, apart from the status of a mapping, which
// knows conflicts and conversions.
inline constexpr std::array<jsonio::EnumName<QuickBooksSyncStatus>, 3> kQuickBooksSyncStatusNames {
    {
        { QuickBooksSyncStatus::Pending, "pending" },
        { QuickBooksSyncStatus::Success, "success" },
        { QuickBooksSyncStatus::Failed, "failed" },
    }
};

// One step of synchronisation with QuickBooks.
struct QuickBooksSyncLog {
    QString id;
    QString companyId;
    // The initial values of the three enums only fill an entry built in code; the field table has
    // no fallback for them.
    QuickBooksSyncType syncType = QuickBooksSyncType::Invoice;
    QuickBooksSyncDirection direction = QuickBooksSyncDirection::Export;
    // The record's id here and in QuickBooks.
    std::optional<QString> localId;
    std::optional<QString> quickbooksId;
    QuickBooksSyncStatus status = QuickBooksSyncStatus::Pending;
    // Separate from status: nothing here ties a message to Failed, so test the status to learn the
    // outcome.
    std::optional<QString> errorMessage;
    std::optional<OpaqueJson> data;
    // Not optional: an entry is read with its time.
    DateTime createdAt;

    static QuickBooksSyncLog fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuickBooksSyncLog &) const = default;
};

std::size_t qHash(const QuickBooksSyncLog &value, std::size_t seed = 0);
