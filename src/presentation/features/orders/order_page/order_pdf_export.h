#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;
struct Order;
struct Quote;
struct QuotePdfSettings;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The order's document: its own lines and figures, what its payments (its quote's deposits and
/// its invoices' payments among them) paid and what is left, under its number and sale date; no
/// validity, which is the quote's. Built by the one quote document builder.
[[nodiscard]] Quote orderDocumentOf(const Order &order);

/// The export dialog of the order's document (`orderDocumentOf` of the order read afresh) under
/// the order's title ("order_<number>.pdf"), with the chosen pricing; printed or saved from the
/// dialog. An order that cannot be read shows its failure and opens nothing.
QCoro::Task<void> exportOrderPdf(QWidget *context, state::Scope &scope, QString orderId);

/// The company's document settings read afresh; their defaults when they cannot be read.
QCoro::Task<QuotePdfSettings> readOrderPdfSettings(state::Scope &scope);
