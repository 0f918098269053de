#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// The number of rows of each severity.
struct QbReconciliationCounts {
    qint64 inSync = 0;
    qint64 warning = 0;
    qint64 error = 0;

    static QbReconciliationCounts fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QbReconciliationCounts &) const = default;
};

std::size_t qHash(const QbReconciliationCounts &value, std::size_t seed = 0);

// One local document and its QuickBooks counterpart, with the backend's verdict as text.
struct QbReconciliationRow {
    // "quote", "order", "invoice" or "payment".
    QString entity;
    QString localId;
    QString localNumber;
    double localAmount = 0;
    std::optional<double> localBalance;
    std::optional<QString> quickbooksId;
    std::optional<QString> quickbooksDocNumber;
    std::optional<double> quickbooksAmount;
    std::optional<double> quickbooksBalance;
    QString status = QStringLiteral("in_sync");
    QString severity = QStringLiteral("in_sync");
    // "unchanged", "inbound" (changed in QuickBooks) or "outbound" (changed here).
    QString direction = QStringLiteral("unchanged");
    std::optional<OpaqueJson> detail;
    // Amounts that could not be read, written back as they arrived.
    OpaqueJson unread;

    static QbReconciliationRow fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QbReconciliationRow &) const = default;

    // Only the severity decides.
    [[nodiscard]] bool matches() const;
};

std::size_t qHash(const QbReconciliationRow &value, std::size_t seed = 0);

// A document that exists in QuickBooks.
struct QbOnlyRow {
    // "Estimate", "SalesReceipt", "Payment", "Invoice", ...
    QString qbEntity;
    QString quickbooksId;
    std::optional<QString> docNumber;
    // As the backend sends it, never parsed.
    std::optional<QString> txnDate;
    double amount = 0;
    std::optional<double> balance;
    std::optional<QString> status;
    bool voided = false;
    // Already linked to a record here.
    bool inApp = false;
    std::optional<QString> localEntity;
    std::optional<QString> localId;
    std::optional<QString> localNumber;
    OpaqueJson unread;

    static QbOnlyRow fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QbOnlyRow &) const = default;

    // The entity the import of this document sends: "salesreceipt" for "SalesReceipt".
    [[nodiscard]] QString importEntity() const;
};

std::size_t qHash(const QbOnlyRow &value, std::size_t seed = 0);

// The result of checking one project's documents against QuickBooks.
struct QbReconciliation {
    bool connected = false;
    std::optional<DateTime> checkedAt;
    // The rows then hold only this side.
    bool quickbooksUnreachable = false;
    QbReconciliationCounts counts;
    QList<QbReconciliationRow> rows;
    QList<QbOnlyRow> quickbooksOnly;

    static QbReconciliation fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QbReconciliation &) const = default;
};

std::size_t qHash(const QbReconciliation &value, std::size_t seed = 0);

// The QuickBooks documents of the customer linked to a project.
struct QbCustomerDocs {
    bool connected = false;
    bool clientLinked = false;
    bool quickbooksUnreachable = false;
    QList<QbOnlyRow> documents;

    static QbCustomerDocs fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QbCustomerDocs &) const = default;
};

std::size_t qHash(const QbCustomerDocs &value, std::size_t seed = 0);
