#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/billing/invoice_line_item.h"
#include "data/models/billing/payment_plan.h"
#include "data/models/identity/user.h"
#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

class AppClock;

enum class InvoiceStatus { Draft, Sent, PartiallyPaid, Paid, Overdue, Cancelled };

inline constexpr std::array<jsonio::EnumName<InvoiceStatus>, 6> kInvoiceStatusNames { {
    { InvoiceStatus::Draft, "draft" },
    { InvoiceStatus::Sent, "sent" },
    { InvoiceStatus::PartiallyPaid, "partially_paid" },
    { InvoiceStatus::Paid, "paid" },
    { InvoiceStatus::Overdue, "overdue" },
    { InvoiceStatus::Cancelled, "cancelled" },
} };

// 0xAARRGGBB of a status: grey, blue, amber, green, orange, red.
std::uint32_t invoiceStatusColor(InvoiceStatus status);

// The company's bill to a client or business account.
struct Invoice {
    QString id;
    QString companyId;
    std::optional<QString> clientId;
    std::optional<QString> clientName;
    std::optional<QString> clientEmail;
    std::optional<QString> clientAvatarUrl;
    // "client" or "account".
    QString billToType = QStringLiteral("client");
    std::optional<QString> billToAccountId;
    std::optional<OpaqueJson> billToAccount;
    std::optional<QString> accountName;
    std::optional<QString> projectId;
    std::optional<QString> projectName;
    std::optional<QString> projectCode;
    std::optional<KanbanStage> projectKanbanStage;
    std::optional<QString> projectStageLabel;
    std::optional<QString> orderId;
    std::optional<QString> orderNumber;
    std::optional<QString> salespersonName;
    std::optional<qint64> sequenceNumber;
    // "deposit", "progress" or "final".
    std::optional<QString> invoiceType;
    std::optional<double> parentOrderTotal;
    QString invoiceNumber;
    std::optional<QString> poNumber;
    DateTime issueDate;
    DateTime dueDate;
    double subtotal = 0;
    double tax = 0;
    double discountAmount = 0;
    double total = 0;
    // The prices hold the tax (an invoice of a tax-inclusive order): the total does not add it.
    bool taxInclusive = false;
    QString currency;
    InvoiceStatus status = InvoiceStatus::Draft;
    QList<InvoiceLineItem> lineItems;
    std::optional<QString> notes;
    std::optional<QString> terms;
    // Objects with "name", "url" and "mime_type" (or "file_name" and "file_url").
    QList<OpaqueJson> attachments;
    std::optional<DateTime> sentAt;
    std::optional<DateTime> paidAt;
    std::optional<DateTime> firstViewedAt;
    std::optional<DateTime> lastViewedAt;
    qint64 viewCount = 0;
    DateTime createdAt;
    DateTime updatedAt;
    std::optional<DateTime> deletedAt;
    double totalPaid = 0;
    // As the backend sent it; screens use balanceDue().
    double balanceDueRaw = 0;
    std::optional<bool> isOverdueRaw;
    std::optional<PaymentPlan> paymentPlan;
    std::optional<QString> paymentUrl;
    std::optional<QString> quickbooksInvoiceId;
    std::optional<QString> quickbooksSyncStatus;
    std::optional<DateTime> quickbooksLastSyncedAt;
    bool hasGatewayPayments = false;
    std::optional<qint64> createdBy;
    std::optional<User> creator;
    // "manual", or "quickbooks" for an invoice imported from QuickBooks.
    QString source = QStringLiteral("manual");
    // Amounts that could not be read, written back as they arrived.
    OpaqueJson unread;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] Invoice copyWith(const std::function<void(Invoice &)> &edit) const;
    static Invoice fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const Invoice &) const = default;

    // The balance the backend sent when positive or after payments, else the
    // whole total.
    [[nodiscard]] double balanceDue() const;
    // The earliest due date of an instalment not yet paid, else the invoice's
    // own.
    [[nodiscard]] DateTime governingDueDate() const;
    // Whole days of 24 hours since the governing due date; negative while it lies
    // ahead.
    [[nodiscard]] qint64 daysOverdue(const AppClock &clock) const;
    [[nodiscard]] bool isOverdue(const AppClock &clock) const;
    [[nodiscard]] bool isOverpaid() const;
    // Issued but never e-mailed to the client.
    [[nodiscard]] bool isIssuedNotSent() const;
    [[nodiscard]] bool isSyncedToQuickBooks() const;
    [[nodiscard]] bool hasFailedQuickBooksSync() const;
    // Lives in QuickBooks and is tied to no project here.
    [[nodiscard]] bool isQuickBooksOnly() const;
    // 0xAARRGGBB: purple when overpaid, else the status's colour.
    [[nodiscard]] std::uint32_t statusColor() const;
    // The stage's colour, else grey.
    [[nodiscard]] std::uint32_t projectStageColor() const;
};

std::size_t qHash(const Invoice &value, std::size_t seed = 0);
