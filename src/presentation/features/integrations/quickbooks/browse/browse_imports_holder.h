#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <qcoro/qcorotask.h>

namespace state {
class Container;
using Scope = Container;
} // namespace state

// The browse page's imports: a QuickBooks row made into the shop's own record through the
// QuickBooks commands, whose change notices reload the clients or the orders.
namespace browseimports {

/// A client named `name` made of the customer `row`, with the contact values the row has.
QCoro::Task<> importCustomer(state::Scope &scope, nlohmann::ordered_json row, QString name);
/// An order for `customerName` of `total` made of the invoice `row`, with its lines and dates.
QCoro::Task<> importInvoice(
    state::Scope &scope, nlohmann::ordered_json row, QString customerName, double total);

} // namespace browseimports
