#pragma once

#include "data/models/quotes/order.h"
#include "presentation/features/orders/shared/order_list_formats.h"

#include <QWidget>

class AppLocalizations;

/// The company's order figures above the list: this month's revenue and orders, the unpaid
/// orders and their amount and, with QuickBooks connected, the orders to export and those
/// whose export failed.
class OrdersStatsHeader : public QWidget {
    Q_OBJECT
public:
    OrdersStatsHeader(const AppLocalizations &l10n, const OrderStats &stats,
        const OrderListFormats &formats, bool quickBooksConnected, QWidget *parent = nullptr);
};

/// The figures shown, by their keys: "month", "unpaid", then "export" and "attention" with
/// QuickBooks connected, the last only while some export needs attention.
QStringList orderStatsItems(const OrderStats &stats, bool quickBooksConnected);
