#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct Invoice;
struct Quote;
struct QuotePdfSettings;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The pricing an invoice's export starts with: the company's default when the project's newest
/// quote shows its prices (or, without such a quote, when the settings show price details),
/// else the total only.
[[nodiscard]] QString invoiceExportPricing(
    const QuotePdfSettings &settings, const std::optional<QList<Quote>> &projectQuotes);

/// Opens the export dialog for the invoice: the document rebuilt beside the options as they
/// change, printed from memory or saved where the user chooses.
QCoro::Task<void> exportInvoicePdf(QWidget *context, state::Scope &scope, QString invoiceId);
