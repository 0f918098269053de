/*
 * Declares the records that tie a quote, an order or a payment to its QuickBooks counterpart,
 * together with the sync status they share. Each is a plain value that is read with fromJson, can
 * be compared and hashed, and is written back with toJson. Optional members keep an absent value
 * apart from an empty one. The status names stand beside the enum because the field tables read
 * and write the status through them.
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

// Sent as text, never as a number, so the order of the enumerators does not reach the backend.
enum class QuickBooksMappingSyncStatus { Synced, Pending, Conflict, NeedsUpdate, Converted };

// The backend's spelling of each status. A new enumerator needs a pair here and a larger size; a
// sixth pair with the size left at 5 does not compile.
inline constexpr std::array<jsonio::EnumName<QuickBooksMappingSyncStatus>, 5>
    kQuickBooksMappingSyncStatusNames { {
        { QuickBooksMappingSyncStatus::Synced, "synced" },
        { QuickBooksMappingSyncStatus::Pending, "pending" },
        { QuickBooksMappingSyncStatus::Conflict, "conflict" },
        { QuickBooksMappingSyncStatus::NeedsUpdate, "needs_update" },
        { QuickBooksMappingSyncStatus::Converted, "converted" },
    } };

// A quote linked to a QuickBooks estimate.
struct QuickBooksEstimateMapping {
    QString id;
    QString companyId;
    QString quoteId;
    QString quickbooksEstimateId;
    std::optional<QString> quickbooksDocNumber;
    // The version token QuickBooks keeps for the record.
    std::optional<QString> syncToken;
    // Starts as Synced, the same value the field table gives as fallback.
    QuickBooksMappingSyncStatus syncStatus = QuickBooksMappingSyncStatus::Synced;
    // The QuickBooks invoice the estimate became.
    std::optional<QString> quickbooksInvoiceId;
    // The QuickBooks record as an uninterpreted JSON object.
    std::optional<OpaqueJson> quickbooksData;
    std::optional<DateTime> lastSyncedAt;
    // Independent of syncStatus: nothing here keeps the date, the invoice id and the status
    // Converted in step, so whoever sets one must see to the others.
    std::optional<DateTime> convertedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static QuickBooksEstimateMapping fromJson(const nlohmann::ordered_json &json);
    // Only the forward declaration of the JSON type is included here, so a source file that calls
    // this needs the full nlohmann header.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Compares every member, so two mappings of the same quote differ as soon as their sync token
    // or a date does. Compare the ids to ask whether they are the same mapping.
    bool operator==(const QuickBooksEstimateMapping &) const = default;
};

std::size_t qHash(const QuickBooksEstimateMapping &value, std::size_t seed = 0);

// An order linked to a QuickBooks invoice.
struct QuickBooksInvoiceMapping {
    QString id;
    QString companyId;
    QString orderId;
    // Required here, unlike the optional member of the same name in the estimate mapping.
    QString quickbooksInvoiceId;
    std::optional<QString> quickbooksDocNumber;
    std::optional<QString> syncToken;
    QuickBooksMappingSyncStatus syncStatus = QuickBooksMappingSyncStatus::Synced;
    std::optional<OpaqueJson> quickbooksData;
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static QuickBooksInvoiceMapping fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuickBooksInvoiceMapping &) const = default;
};

std::size_t qHash(const QuickBooksInvoiceMapping &value, std::size_t seed = 0);

// The payment as the backend embeds it in a payment mapping.
struct PaymentNested {
    QString id;
    QString invoiceId;
    // Also 0 when the backend's amount could not be read; unread then holds what arrived.
    double amount = 0;
    QString paymentMethod;
    // Not optional, unlike the dates of the mappings: a payment is read with its date.
    DateTime paymentDate;
    QString status;
    // An amount that could not be read, written back as it arrived.
    OpaqueJson unread;

    static PaymentNested fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Includes unread, so two payments that both show 0 are unequal if their unreadable amounts
    // differ.
    bool operator==(const PaymentNested &) const = default;
};

std::size_t qHash(const PaymentNested &value, std::size_t seed = 0);

// A payment linked to a QuickBooks payment.
struct QuickBooksPaymentMapping {
    QString id;
    QString companyId;
    QString paymentId;
    QString quickbooksPaymentId;
    std::optional<QString> syncToken;
    QuickBooksMappingSyncStatus syncStatus = QuickBooksMappingSyncStatus::Synced;
    std::optional<OpaqueJson> quickbooksData;
    std::optional<DateTime> lastSyncedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    // Empty when the backend sent the mapping alone. Check it before use and rely on paymentId for
    // the link.
    std::optional<PaymentNested> payment;

    static QuickBooksPaymentMapping fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuickBooksPaymentMapping &) const = default;
};

std::size_t qHash(const QuickBooksPaymentMapping &value, std::size_t seed = 0);
