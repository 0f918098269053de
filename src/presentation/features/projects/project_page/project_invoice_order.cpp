/*
 * Scans the orders once and returns the id of the first match; an empty list or no match gives
 * nullopt.
 */
#include "presentation/features/projects/project_page/project_invoice_order.h"

std::optional<QString> orderToInvoice(const QList<Order> &orders)
{
    for (const Order &order : orders) {
        if (order.status != OrderStatus::Cancelled && order.canCreateInvoice()
            && order.activeInvoices().isEmpty())
            return order.id;
    }
    return std::nullopt;
}
