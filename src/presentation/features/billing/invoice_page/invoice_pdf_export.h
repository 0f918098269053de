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

/// Whether an invoice's document starts with its prices shown: as the project's newest quote
/// shows them, or, without such a quote, as the settings show price details.
[[nodiscard]] bool invoiceShowsPrices(
    const QuotePdfSettings &settings, const std::optional<QList<Quote>> &projectQuotes);

/// What the user asked of the invoice's PDF: to look at it, or to have the file.
enum class InvoicePdfIntent { view, download };

/// From a desktop's width, opens the export dialog for the invoice: the document rebuilt beside
/// the options as they change, printed from memory or saved where the user chooses. Narrower,
/// asks the options alone, builds the document behind a progress notice and shows it in the
/// preview (to view) or saves it where the user chooses (to download).
QCoro::Task<void> exportInvoicePdf(
    QWidget *context, state::Scope &scope, QString invoiceId, InvoicePdfIntent intent);
