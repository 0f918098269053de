#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Sends the project's quotes, orders, invoices and payments to QuickBooks, one kind after the
/// other, stopping at the first failure; once all four went, checks the project again and shows
/// what each kind did.
QCoro::Task<void> syncAllBillingSections(QWidget *context, state::Scope &scope, QString projectId);
