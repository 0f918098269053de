#pragma once

#include <QList>
#include <QString>

class AppLocalizations;
struct Order;

/// One entry of an order's actions menu: the value it answers when picked.
struct OrderMenuEntry {
    QString value;
    QString label;
    QString icon;
    bool destructive = false;
    bool operator==(const OrderMenuEntry &) const = default;
};

/// The menu of an order in the list, as card and row offer it: "open" always; unless the
/// order is cancelled, its invoice ("view_invoice", or "generate_invoice" while it has none,
/// for those who may create invoices) and, with QuickBooks connected, "export_qb"; last
/// "delete" for those who may edit orders, while no money is on the order.
QList<OrderMenuEntry> orderMenuEntries(const Order &order, bool mayDelete, bool mayCreateInvoice,
    bool quickBooksConnected, const AppLocalizations &l10n);

/// The parts of an order's card, in their order: "payment", "quickbooks" with QuickBooks
/// connected, "invoice" unless the order is cancelled, "code" when its project has one,
/// "area" when it has an area.
QStringList orderCardChips(const Order &order, bool quickBooksConnected);

/// The invoice chip's text: the invoice's status, or its number where the status would read
/// the same as the order's payment status; "No invoice generated" without one.
QString orderInvoiceChipText(const Order &order, const AppLocalizations &l10n);
