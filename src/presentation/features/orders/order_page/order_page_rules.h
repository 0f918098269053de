#pragma once

#include "data/models/quotes/order.h"

#include <QString>
#include <QStringList>

#include <optional>

/// What the page's "Record Payment" button does for an order.
enum class PaymentButtonAction {
    Hidden, // the order is paid or cancelled
    OpenInvoice, // the payment is recorded on the order's unpaid invoice
    RecordOnOrder, // the order has no invoice at all
    GenerateInvoice, // another invoice may be raised first
    ExplainNextInvoice, // the backend raises the next invoice by itself
};

struct PaymentButtonChoice {
    PaymentButtonAction action = PaymentButtonAction::Hidden;
    std::optional<QString> invoiceId; // for OpenInvoice
    bool operator==(const PaymentButtonChoice &) const = default;
};

/// Who is looking and how wide the window is, for the page's menu and its payment button.
struct OrderMenuContext {
    bool mayEdit = false; // orders.edit
    bool mayCancel = false; // orders.cancel
    bool mayCreateInvoices = false; // invoices.create
    bool mayRecordPayments = false; // payments.create
    bool quickBooksConnected = false;
    bool narrow = false; // the window is below 600 wide
};

/// The first rule that applies: hidden for a paid or cancelled order, and for a user who may not
/// record payments; the unpaid invoice; the order's own payment dialog when it has no invoice; a
/// new invoice when one may be raised (hidden for a user who may not create invoices); else the
/// hint that the next invoice follows by itself.
[[nodiscard]] PaymentButtonChoice paymentButtonChoice(
    const Order &order, const OrderMenuContext &context);

/// The values of the page's overflow menu in their order ("send_email", "share_link",
/// "export_pdf", "divider", "generate_invoice", "view_invoice", "export_qb", "cancel",
/// "cancel_delete", "delete"). Raising an invoice needs invoices.create, cancelling orders.cancel,
/// deleting orders.edit.
[[nodiscard]] QStringList orderMenuValues(const Order &order, const OrderMenuContext &context);

/// An order with money paid on it asks twice before it is cancelled.
[[nodiscard]] bool cancelAsksTwice(OrderPaymentStatus status);

/// The window width below which the page moves its quote actions into the menu.
inline constexpr int kOrderPageNarrowWidth = 600;
/// The content width from which the cards stand in two columns.
inline constexpr int kOrderPageWideWidth = 900;
