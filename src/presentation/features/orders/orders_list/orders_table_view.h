#pragma once

#include "data/models/quotes/order.h"
#include "presentation/common/tables/listed_rows.h"
#include "presentation/features/orders/shared/order_list_formats.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class VirtualTable;
struct VirtualTableCell;

/// The listed orders as one table row each, in the list's order: the selection box, the order,
/// its client and project, its status, total, payment status, balance and creation date, and
/// its actions button. Only the rows in view are built.
class OrdersTableView : public QWidget {
    Q_OBJECT
public:
    OrdersTableView(ListedRows<Order> orders, OrderListFormats formats, QStringList selectedIds,
        QWidget *parent = nullptr);

    [[nodiscard]] VirtualTable *table() const { return _table; }

signals:
    void orderOpened(const Order &order);
    void orderMenuRequested(const Order &order, const QPoint &globalPosition);
    /// A row's box was ticked or cleared.
    void checkChanged(const QString &orderId, bool checked);
    /// The header's box was ticked or cleared.
    void allChecked(bool checked);

private:
    [[nodiscard]] QList<VirtualTableCell> cells(int row) const;

    ListedRows<Order> _orders;
    OrderListFormats _formats;
    QStringList _selected;
    VirtualTable *_table = nullptr;
};
