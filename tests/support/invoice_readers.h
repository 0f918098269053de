#pragma once

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "data/models/billing/invoice.h"
#include "document_figures/document_figures.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/features/billing/invoice_editor/invoice_editor_screen.h"
#include "presentation/features/billing/invoice_page/invoice_lines_card.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_document.h"

#include "support/outside_program.h"
#include "support/seeded_documents.h"
#include "support/shown_amounts.h"
#include "support/shown_child.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "state/container.h"

#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace testsupport {

/// What the readers of a stored invoice show apart from the figures rule's `figures`, with
/// `paid` paid on it: the stored lines adding up to its subtotal; the invoice editor opened on
/// it in `editor`, each line's price as stored and its total, the subtotal, tax, discount and
/// total; the page's summary card in the user's `formats`, by its rows' labels; and in `pdfText`
/// (its PDF read back with `pdftotext -layout`) each line in order, then each labelled line of the
/// totals. Empty when every reader agrees to the cent.
inline QStringList invoiceReaderMismatches(const Invoice &invoice,
    const documentfigures::InvoiceFigures &figures, documentfigures::Cents paid,
    const QWidget &editor, const InvoicePageFormats &formats, const QString &pdfText)
{
    using documentfigures::Cents;
    using documentfigures::toCents;
    ReaderCheck check;
    Cents lines = 0;
    for (const InvoiceLineItem &line : invoice.lineItems)
        lines += toCents(line.total);
    check.expect(QStringLiteral("stored lines"), lines, figures.subtotal);
    check.expect(QStringLiteral("stored total"), toCents(invoice.total), figures.total);

    for (qsizetype i = 0; i < invoice.lineItems.size(); ++i) {
        const QString index = QString::number(i);
        const auto *price
            = shownChild<AppFormField>(editor, QStringLiteral("invoiceLinePrice") + index);
        // Up to four decimals, as the field writes them in English.
        const double shown = price ? QString(price->text()).remove(u',').toDouble() : -1;
        if (!price
            || std::llround(shown * 10000) != std::llround(invoice.lineItems[i].price * 10000))
            check.fail(QStringLiteral("editor price %1: %2 for %3")
                           .arg(index, price ? price->text() : QStringLiteral("nothing"))
                           .arg(invoice.lineItems[i].price));
        const QLabel *total
            = shownChild<QLabel>(editor, QStringLiteral("invoiceLineTotal") + index);
        check.expect(QStringLiteral("editor line ") + index,
            total ? writtenCents(total->text()) : std::nullopt, figures.lineTotals[std::size_t(i)]);
    }
    check.expect(QStringLiteral("editor subtotal"),
        priceRowCents(editor, QStringLiteral("invoiceEditorSubtotal")), figures.subtotal);
    check.expect(QStringLiteral("editor tax"),
        priceRowCents(editor, QStringLiteral("invoiceEditorTax")), figures.tax);
    check.expect(QStringLiteral("editor discount"),
        priceRowCents(editor, QStringLiteral("invoiceEditorDiscountRow")), -figures.discount);
    check.expect(QStringLiteral("editor total"),
        priceRowCents(editor, QStringLiteral("invoiceEditorTotal")), figures.total);

    const std::unique_ptr<QWidget> summary(invoiceSummaryCard(
        invoice, formats, AppLocalizations(QLocale(QLocale::English)), QStringLiteral("Tax")));
    QMap<QString, std::optional<Cents>> expected { { QStringLiteral("Subtotal"), figures.subtotal },
        { QStringLiteral("Tax"), figures.tax }, { QStringLiteral("Total"), figures.total } };
    if (figures.discount > 0)
        expected.insert(QStringLiteral("Discount"), -figures.discount);
    if (paid > 0) {
        expected.insert(QStringLiteral("Paid"), paid);
        expected.insert(QStringLiteral("Balance Due"), figures.total - paid);
    }
    const QMap<QString, std::optional<Cents>> shown = priceRowsByLabel(*summary);
    for (auto row = expected.cbegin(); row != expected.cend(); ++row)
        check.expect(QStringLiteral("page ") + row.key(), shown.value(row.key()), *row.value());
    for (auto row = shown.cbegin(); row != shown.cend(); ++row) {
        if (!expected.contains(row.key()))
            check.fail(QStringLiteral("page shows %1 of no figure").arg(row.key()));
    }

    // The lines come first, each ending in its amount, up to the lines' subtotal.
    const QList<WrittenLine> written = amountLines(pdfText);
    qsizetype totals = 0;
    while (totals < written.size() && written[totals].label != QStringLiteral("Subtotal:"))
        ++totals;
    if (totals != qsizetype(figures.lineTotals.size()))
        check.fail(
            QStringLiteral("PDF has %1 lines for %2").arg(totals).arg(figures.lineTotals.size()));
    for (qsizetype i = 0; i < std::min(totals, qsizetype(figures.lineTotals.size())); ++i)
        check.expect(QStringLiteral("PDF line %1 (%2)").arg(i).arg(written[i].label),
            written[i].cents, figures.lineTotals[std::size_t(i)]);
    const QList<WrittenLine> totalLines = written.mid(totals);
    const bool discounted = figures.discount > 0;
    check.expectLines(
        QStringLiteral("PDF"), totalLines, QStringLiteral("Subtotal:"), figures.subtotal);
    check.expectLines(QStringLiteral("PDF"), totalLines, QStringLiteral("Discount"),
        discounted ? std::optional(-figures.discount) : std::nullopt);
    check.expectLines(QStringLiteral("PDF"), totalLines, QStringLiteral("Subtotal after discount:"),
        discounted ? std::optional(figures.subtotal - figures.discount) : std::nullopt);
    check.expectLines(QStringLiteral("PDF"), totalLines, QStringLiteral("Tax:"),
        figures.tax > 0 ? std::optional(figures.tax) : std::nullopt);
    check.expectLines(QStringLiteral("PDF"), totalLines, QStringLiteral("Total:"), figures.total);
    check.expectLines(QStringLiteral("PDF"), totalLines, QStringLiteral("Paid:"),
        paid > 0 ? std::optional(paid) : std::nullopt);
    check.expectLines(QStringLiteral("PDF"), totalLines, QStringLiteral("Balance Due:"),
        paid > 0 && paid < figures.total ? std::optional(figures.total - paid) : std::nullopt);
    return check.wrong();
}

/// Each reader of `sent`, an invoice of `figures`, that differs once the stand-in stored it as
/// the signed-in user of `container` and `paid` of it was paid: the editor shown by `open` (which
/// shows a location of the application and gives its window), the page's summary and the PDF the
/// program writes, read back with pdftotext.
inline QStringList invoiceReadersOf(state::Container &container, const nlohmann::ordered_json &sent,
    const documentfigures::InvoiceFigures &figures, documentfigures::Cents paid,
    const std::function<QWidget *(const QString &)> &open)
{
    const std::shared_ptr<ApiClient> client = container.read(apiClientProvider);
    const nlohmann::ordered_json made
        = awaitTask(client->post(QStringLiteral("/invoices"), withInvoiceFigures(sent, figures)))
              .data["data"];
    const QString id = QString::fromStdString(made["id"].get<std::string>());
    if (paid > 0)
        awaitTask(client->post(QStringLiteral("/payments"),
            nlohmann::ordered_json { { "invoice_id", id.toStdString() },
                { "amount", documentfigures::fromCents(paid) }, { "payment_method", "Cash" },
                { "payment_date", "2026-06-01" }, { "status", "completed" } }));
    const Invoice stored
        = Invoice::fromJson(awaitTask(client->get(QStringLiteral("/invoices/") + id)).data["data"]);

    const QuotePdfBuildResult pdf = awaitTask(buildInvoicePdf(container,
        AppLocalizations(QStringLiteral("en")), id, { .pricingMode = QStringLiteral("detailed") }));
    const TemporaryDataFolder folder;
    const QString text = runProgram(QStringLiteral("pdftotext"),
        { QStringLiteral("-layout"), folder.write(QStringLiteral("invoice.pdf"), pdf.bytes),
            QStringLiteral("-") })
                             .out;

    QWidget *window = open(QStringLiteral("/invoices/edit/") + id);
    const QString last = QStringLiteral("invoiceLineTotal%1").arg(stored.lineItems.size() - 1);
    const bool opened = window && waitUntil([&] {
        const auto *editor = shownChild<InvoiceEditorScreen>(*window);
        return editor && editor->draft().editing && shownChild<QLabel>(*window, last);
    });
    if (!opened)
        return { QStringLiteral("the editor did not open the invoice") };
    QStringList wrong = invoiceReaderMismatches(
        stored, figures, paid, *window, invoicePageFormats(container), text);
    if (!wrong.isEmpty())
        wrong << text;
    return wrong;
}

/// The next invoice of `documents`, to the client `clientId`, paid in part for some, through
/// `invoiceReadersOf`; a request the stand-in refuses is a mismatch of the stored row. None for an
/// invoice of a subtotal or a total below 0, which the stand-in refuses as it should.
inline std::optional<ReadBack> readInvoiceBack(state::Container &container,
    SeededDocuments &documents, const QString &clientId,
    const std::function<QWidget *(const QString &)> &open)
{
    ReadBack read { documents.invoice(), {} };
    read.sent["client_id"] = clientId.toStdString();
    const documentfigures::InvoiceFigures figures = seededInvoiceFigures(read.sent);
    if (figures.subtotal < 0 || figures.total < 0)
        return std::nullopt;
    const documentfigures::Cents paid
        = documents.pick(0, 2) == 0 ? 0 : figures.total / documents.pick(2, 5);
    try {
        read.wrong = invoiceReadersOf(container, read.sent, figures, paid, open);
    } catch (const http::Failure &failure) {
        read.wrong << refusal(failure);
    }
    return read;
}

} // namespace testsupport
