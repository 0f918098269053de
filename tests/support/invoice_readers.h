#pragma once

#include "data/models/billing/invoice.h"
#include "document_figures/document_figures.h"
#include "l10n/app_localizations.h"
#include "presentation/features/billing/invoice_editor/invoice_editor_draft.h"
#include "presentation/features/billing/invoice_page/invoice_lines_card.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace testsupport {

/// What the readers of a stored invoice show apart from the figures rule's `figures`, one text
/// each: its lines adding up to its subtotal, the editor's subtotal and total, the page's
/// subtotal, tax and total, and in `pdfText` (the invoice's PDF read back) each line's amount,
/// the subtotal after the discount, the tax and the total. Empty when every reader agrees to the
/// cent.
inline QStringList invoiceReaderMismatches(
    const Invoice &invoice, const documentfigures::InvoiceFigures &figures, const QString &pdfText)
{
    using documentfigures::Cents;
    using documentfigures::fromCents;
    using documentfigures::toCents;
    QStringList wrong;
    const auto expect = [&wrong](const char *reader, Cents shown, Cents figured) {
        if (shown != figured)
            wrong << QStringLiteral("%1: %2 for %3")
                         .arg(QLatin1String(reader))
                         .arg(shown)
                         .arg(figured);
    };
    Cents lines = 0;
    for (const InvoiceLineItem &line : invoice.lineItems)
        lines += toCents(line.total);
    expect("stored lines", lines, figures.subtotal);
    expect("stored total", toCents(invoice.total), figures.total);

    const InvoiceEditorDraft draft = editedInvoiceDraft(invoice, QDate(2026, 1, 16));
    expect("editor subtotal", toCents(draft.subtotal()), figures.subtotal);
    expect("editor total", toCents(draft.total()), figures.total);

    const InvoicePageFormats formats;
    const std::unique_ptr<QWidget> summary(invoiceSummaryCard(
        invoice, formats, AppLocalizations(QLocale(QLocale::English)), QStringLiteral("Tax")));
    QStringList shown;
    for (const QLabel *label : summary->findChildren<QLabel *>())
        shown << label->text();
    const auto onPage = [&](const char *what, Cents cents) {
        if (!shown.contains(formats.amount(fromCents(cents), invoice.currency)))
            wrong << QStringLiteral("page %1 %2 not in %3")
                         .arg(QLatin1String(what))
                         .arg(cents)
                         .arg(shown.join(u'|'));
    };
    onPage("subtotal", figures.subtotal);
    onPage("tax", figures.tax);
    onPage("total", figures.total);

    // The digits of each amount, whichever way the document writes its sign.
    const QLocale english(QLocale::English);
    const auto inPdf = [&](const QString &what, Cents cents) {
        const QString digits = english.toString(fromCents(cents < 0 ? -cents : cents), 'f', 2);
        if (!pdfText.contains(digits))
            wrong << QStringLiteral("PDF %1 %2 missing").arg(what, digits);
    };
    for (std::size_t i = 0; i < figures.lineTotals.size(); ++i)
        inPdf(QStringLiteral("line %1").arg(i), figures.lineTotals[i]);
    // The document, as a quote's, prints the subtotal after the discount.
    inPdf(QStringLiteral("subtotal"), figures.subtotal - figures.discount);
    inPdf(QStringLiteral("tax"), figures.tax);
    inPdf(QStringLiteral("total"), figures.total);
    return wrong;
}

} // namespace testsupport
