#pragma once

#include "core/enums/commission_type.h"
#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/billing/invoice.h"
#include "data/models/identity/user.h"
#include "data/models/projects/project.h"
#include "data/models/quotes/quote_deposit_payment.h"
#include "data/models/shared_record.h"
#include "data/models/team/team_member.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

// The order's life state.
enum class OrderStatus { Active, Completed, Cancelled, OnHold };

inline constexpr std::array<jsonio::EnumName<OrderStatus>, 4> kOrderStatusNames { {
    { OrderStatus::Active, "active" },
    { OrderStatus::Completed, "completed" },
    { OrderStatus::Cancelled, "cancelled" },
    { OrderStatus::OnHold, "on_hold" },
} };

// How far the order is paid.
enum class OrderPaymentStatus { Unpaid, Partial, Paid, Refunded };

inline constexpr std::array<jsonio::EnumName<OrderPaymentStatus>, 4> kOrderPaymentStatusNames { {
    { OrderPaymentStatus::Unpaid, "unpaid" },
    { OrderPaymentStatus::Partial, "partial" },
    { OrderPaymentStatus::Paid, "paid" },
    { OrderPaymentStatus::Refunded, "refunded" },
} };

// The order's export to QuickBooks.
enum class QuickBooksStatus { NotExported, Exported, NeedsAttention, Disabled };

inline constexpr std::array<jsonio::EnumName<QuickBooksStatus>, 4> kQuickBooksStatusNames { {
    { QuickBooksStatus::NotExported, "not_exported" },
    { QuickBooksStatus::Exported, "exported" },
    { QuickBooksStatus::NeedsAttention, "needs_attention" },
    { QuickBooksStatus::Disabled, "disabled" },
} };

// The colours (opaque 0xAARRGGBB) and icon names the order screens show for each state.
quint32 orderStatusColor(OrderStatus status);
quint32 orderPaymentStatusColor(OrderPaymentStatus status);
QString orderPaymentStatusIcon(OrderPaymentStatus status);
quint32 quickBooksStatusColor(QuickBooksStatus status);
// For summaries that carry the payment status as plain text: the colour of the state whose wire
// name equals the text exactly, or nothing so that the caller picks its own.
std::optional<quint32> orderPaymentStatusColorOf(QStringView status);

// The quote an order was made from, as an order reply embeds it.
struct QuoteSummary {
    QString id;
    std::optional<QString> number;
    QString status = QStringLiteral("draft");
    QString currency = QStringLiteral("USD");
    double subtotal = 0;
    double tax = 0;
    double total = 0;
    std::optional<DateTime> validUntil;
    std::optional<DateTime> sentAt;
    std::optional<DateTime> acceptedAt;
    std::optional<DateTime> createdAt;
    bool depositRequired = false;
    bool depositPaid = false;
    std::optional<double> depositPercentage;
    std::optional<double> depositAmount;
    // What is still due of the deposit, as the backend counts it; none when it does not say.
    std::optional<double> depositDue;
    // Amounts that arrived in a form the record could not read, written back as they came.
    OpaqueJson unread;

    static QuoteSummary fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuoteSummary &) const = default;
};

std::size_t qHash(const QuoteSummary &value, std::size_t seed = 0);

// One payment recorded against an order.
struct PaymentRecord {
    QString id;
    double amount = 0;
    QString method = QStringLiteral("cash");
    std::optional<QString> reference;
    // The backend's own texts, not read as date-times.
    QString date;
    std::optional<QString> recordedAt;
    bool isDeposit = false;
    std::optional<qint64> installmentNumber;
    bool viaQuickBooks = false;
    // Amounts that arrived in a form the record could not read, written back as they came.
    OpaqueJson unread;

    static PaymentRecord fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const PaymentRecord &) const = default;
};

std::size_t qHash(const PaymentRecord &value, std::size_t seed = 0);

// The company's order for a project, made on the backend from an accepted quote.
struct Order {
    QString id;
    QString companyId;
    std::optional<qint64> createdBy;
    QString projectId;
    std::optional<QString> quoteId;
    std::optional<QString> number;
    std::optional<QString> name;
    QString currency = QStringLiteral("USD");
    double subtotal = 0;
    double tax = 0;
    double discountAmount = 0;
    double total = 0;
    OrderPaymentStatus paymentStatus = OrderPaymentStatus::Unpaid;
    double amountPaid = 0;
    double balanceDue = 0;
    std::optional<DateTime> paymentDueDate;
    std::optional<QList<PaymentRecord>> payments;
    std::optional<QuoteDepositPayment> quoteDepositPayment;
    QuickBooksStatus quickbooksStatus = QuickBooksStatus::NotExported;
    std::optional<QString> quickbooksId;
    std::optional<DateTime> quickbooksExportedAt;
    std::optional<QString> quickbooksError;
    std::optional<DateTime> saleDate;
    std::optional<QString> priceList;
    std::optional<QString> salesperson;
    std::optional<QList<OpaqueJson>> lineItems;
    std::optional<double> sqft;
    std::optional<QString> notes;
    std::optional<QString> poNumber;
    std::optional<OpaqueJson> drawingSnapshot;
    std::optional<QString> leadName;
    std::optional<QString> accountName;
    QString billToType = QStringLiteral("client");
    std::optional<QString> billToAccountId;
    std::optional<OpaqueJson> billToAccount;
    std::optional<QString> paymentTerms;
    bool depositRequired = false;
    std::optional<double> depositPercentage;
    std::optional<double> depositAmount;
    std::optional<qint64> installmentsCount;
    std::optional<QString> taxAllocationStrategy;
    std::optional<QString> effectiveTaxAllocationStrategy;
    std::optional<QString> invoiceDisplayMode;
    OrderStatus status = OrderStatus::Active;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    bool commissionEnabled = false;
    std::optional<CommissionType> commissionType;
    std::optional<CommissionRateType> commissionRateType;
    std::optional<double> commissionPercentage;
    std::optional<double> commissionFixedAmount;
    std::optional<double> commissionAmount;
    bool commissionVisibleToCustomer = false;
    std::optional<QString> commissionRecipientType;
    std::optional<QString> commissionRecipientId;
    std::optional<QList<OpaqueJson>> commissionPerItem;
    // The embedded records, large beside the order's own members, are shared by its copies.
    SharedRecord<Project> project;
    std::optional<QuoteSummary> quoteSummary;
    SharedRecord<Invoice> invoice;
    QList<Invoice> invoices;
    SharedRecord<User> creator;
    // Amounts that arrived in a form the record could not read, written back as they came.
    OpaqueJson unread;

    // The order's invoices: the list when it has any, else the single invoice of the older form.
    [[nodiscard]] QList<Invoice> relatedInvoices() const;
    // The related invoices that are not cancelled, in their order.
    [[nodiscard]] QList<Invoice> activeInvoices() const;
    // Tax on the last invoice: the user makes only the first invoice, the backend the others.
    [[nodiscard]] bool isMultiInvoiceBilling() const;
    [[nodiscard]] bool canCreateInvoice() const;
    // The first active invoice, not paid, that still has more than 0.01 outstanding.
    [[nodiscard]] std::optional<Invoice> unpaidInvoiceForPayment() const;

    static Order fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const Order &) const = default;
};

std::size_t qHash(const Order &value, std::size_t seed = 0);

struct OrderMonthStats {
    qint64 orders = 0;
    double revenue = 0;
    // Amounts that arrived in a form the record could not read, written back as they came.
    OpaqueJson unread;

    static OrderMonthStats fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const OrderMonthStats &) const = default;
};

std::size_t qHash(const OrderMonthStats &value, std::size_t seed = 0);

// The company's order figures shown above the orders list.
struct OrderStats {
    qint64 totalOrders = 0;
    double totalRevenue = 0;
    qint64 unpaidCount = 0;
    double unpaidAmount = 0;
    qint64 needsExport = 0;
    qint64 needsAttention = 0;
    std::optional<OrderMonthStats> thisMonth;
    // Amounts that arrived in a form the record could not read, written back as they came.
    OpaqueJson unread;

    static OrderStats fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const OrderStats &) const = default;
};

std::size_t qHash(const OrderStats &value, std::size_t seed = 0);
