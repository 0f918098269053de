#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;
struct QuotePdfSettings;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The export dialog of the order's document: its source quote's lines and figures under the
/// order's title and number ("order_<number>.pdf"), built by the one quote document builder with
/// the chosen pricing; printed or saved from the dialog. A quote that cannot be read shows its
/// failure and opens nothing.
QCoro::Task<void> exportOrderQuotePdf(
    QWidget *context, state::Scope &scope, QString quoteId, QString orderNumber);

/// The company's document settings read afresh; their defaults when they cannot be read.
QCoro::Task<QuotePdfSettings> readOrderPdfSettings(state::Scope &scope);
