#pragma once

#include "data/models/quotes/order.h"

#include <QList>
#include <QString>

#include <optional>

/// The first order, in list order, that may be invoiced now: not cancelled, allowed to take an
/// invoice and holding no active one.
std::optional<QString> orderToInvoice(const QList<Order> &orders);
