#pragma once

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "data/models/quotes/quote.h"
#include "document_figures/document_figures.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_generator.h"
#include "presentation/features/quotes/quote_form/quote_form_screen.h"
#include "presentation/features/quotes/quote_page/lines/quote_line_amount.h"

#include "support/outside_program.h"
#include "support/seeded_documents.h"
#include "support/shown_amounts.h"
#include "support/shown_child.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "ui/text_field.h"

#include "state/container.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace testsupport {

/// What the quote editor opened on a stored quote shows apart from `figures`: each line at its
/// quantity times its price, the subtotal after the lines' own discounts, the general discount, the
/// tax (with its share of each category when the company taxes by line), the total, the deposit,
/// the balance after it and each instalment.
inline void checkQuoteEditor(ReaderCheck &check, const documentfigures::Figures &figures,
    const nlohmann::ordered_json &sent, const QWidget &editor)
{
    using documentfigures::Cents;
    const nlohmann::ordered_json &lines = sent["line_items"];
    // The editor's line labels are numbered from zero, so the first is quoteLineTotal0.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString index = QString::number(i);
        check.expect(QStringLiteral("editor line ") + index,
            labelCents(editor, QStringLiteral("quoteLineTotal") + index),
            documentfigures::toCents(
                lines[i]["qty"].get<double>() * lines[i]["unit_price"].get<double>()));
    }
    check.expect(QStringLiteral("editor subtotal"),
        priceRowCents(editor, QStringLiteral("quoteFormSubtotal")),
        figures.subtotalAfterLineDiscounts);
    // The figure is positive but shown as a deduction: 10000 is expected as -10000. Without a
    // discount, a row that still shows an amount is a mismatch.
    if (figures.discount > 0)
        check.expect(QStringLiteral("editor discount"),
            priceRowCents(editor, QStringLiteral("quoteFormDiscountRow")), -figures.discount);
    else if (priceRowCents(editor, QStringLiteral("quoteFormDiscountRow")))
        check.fail(QStringLiteral("editor shows a discount of none"));
    // When the breakdown by category is shown, its total stands for the tax; otherwise the plain
    // tax row does.
    const std::optional<Cents> tax
        = shownChild<QWidget>(editor, QStringLiteral("quoteTaxBreakdown"))
        ? labelCents(editor, QStringLiteral("quoteTaxBreakdownTotal"))
        : priceRowCents(editor, QStringLiteral("quoteFormTax"));
    check.expect(QStringLiteral("editor tax"), tax, figures.tax);
    for (const documentfigures::CategoryTax &category : figures.taxByCategory) {
        // The amount label has the same name in each category's row, so the row is found first and
        // the label looked up inside it.
        const QWidget *row = shownChild<QWidget>(editor,
            QStringLiteral("quoteTaxCategory_") + QString::fromStdString(category.category));
        check.expect(QStringLiteral("editor tax of ") + QString::fromStdString(category.category),
            row ? labelCents(*row, QStringLiteral("quoteTaxCategoryAmount")) : std::nullopt,
            category.tax);
    }
    check.expect(QStringLiteral("editor total"),
        labelCents(editor, QStringLiteral("quoteFormTotal")), figures.total);
    // Deposit and balance are input fields, so their amounts are parsed from the typed text. The
    // balance here is what is left after the deposit, whether or not it was paid.
    if (sent.value("deposit_required", false)) {
        const auto *deposit = shownChild<ui::TextField>(editor, QStringLiteral("quoteFormDeposit"));
        check.expect(QStringLiteral("editor deposit"),
            deposit ? writtenCents(deposit->text()) : std::nullopt, figures.deposit);
        const auto *balance = shownChild<ui::TextField>(editor, QStringLiteral("quoteFormBalance"));
        check.expect(QStringLiteral("editor balance after the deposit"),
            balance ? writtenCents(balance->text()) : std::nullopt, figures.afterDeposit);
    }
    // Instalment cards are numbered from one, unlike the lines: index 0 is quoteFormInstallment1.
    for (std::size_t i = 0; i < figures.installments.size(); ++i) {
        const QWidget *card
            = shownChild<QWidget>(editor, QStringLiteral("quoteFormInstallment%1").arg(i + 1));
        check.expect(QStringLiteral("editor instalment %1").arg(i + 1),
            card ? labelCents(*card, QStringLiteral("quoteFormInstallmentAmount")) : std::nullopt,
            figures.installments[i]);
    }
}

/// What the quote page shows apart from `figures`: each line's total after its own discount,
/// the subtotal after them, the general discount, the tax, the total and the deposit.
inline void checkQuotePage(
    ReaderCheck &check, const documentfigures::Figures &figures, const QWidget &page)
{
    // The page gives its line amounts one common name, so they are matched to the figures by the
    // order in which they are found, with hidden ones left out.
    QList<std::optional<documentfigures::Cents>> lines;
    for (const QuoteLineAmount *amount :
        page.findChildren<QuoteLineAmount *>(QStringLiteral("quoteLineTotal"))) {
        if (amount->isVisible())
            lines << writtenCents(amount->text());
    }
    if (lines.size() != qsizetype(figures.lineTotals.size()))
        check.fail(QStringLiteral("page shows %1 lines for %2")
                       .arg(lines.size())
                       .arg(figures.lineTotals.size()));
    // Stops at the shorter list: with two lines shown for three figures, two are compared and the
    // count above reports the third.
    for (qsizetype i = 0; i < std::min(lines.size(), qsizetype(figures.lineTotals.size())); ++i)
        check.expect(
            QStringLiteral("page line %1").arg(i), lines[i], figures.lineTotals[std::size_t(i)]);
    check.expect(QStringLiteral("page subtotal"),
        labelCents(page, QStringLiteral("quoteSubtotalAmount")),
        figures.subtotalAfterLineDiscounts);
    if (figures.discount > 0)
        check.expect(QStringLiteral("page discount"),
            labelCents(page, QStringLiteral("quoteDiscountAmount")), -figures.discount);
    check.expect(QStringLiteral("page tax"), labelCents(page, QStringLiteral("quoteTaxAmount")),
        figures.tax);
    check.expect(QStringLiteral("page total"), labelCents(page, QStringLiteral("quoteTotalAmount")),
        figures.total);
    if (figures.deposit > 0)
        check.expect(QStringLiteral("page deposit"),
            labelCents(page, QStringLiteral("quoteTermsDeposit")), figures.deposit);
}

/// What the quote's PDF read back with `pdftotext -layout` prints apart from `figures`: each
/// line at its quantity times its price with its own discount under it, the lines' subtotal,
/// then each labelled line of the totals, and the deposit of the terms.
inline void checkQuotePdf(ReaderCheck &check, const documentfigures::Figures &figures,
    const nlohmann::ordered_json &sent, const QString &text)
{
    using documentfigures::Cents;
    const QList<WrittenLine> written = amountLines(text);
    // `at` walks the printed amounts in order: each line item, its discount row if it has one, and
    // then the totals.
    qsizetype at = 0;
    const nlohmann::ordered_json &lines = sent["line_items"];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Cents gross = documentfigures::toCents(
            lines[i]["qty"].get<double>() * lines[i]["unit_price"].get<double>());
        // Reaching the subtotal too early means an item is missing. The check ends there, because
        // later comparisons would be made against the wrong printed lines.
        if (at >= written.size() || written[at].label.startsWith(QStringLiteral("Subtotal"))) {
            check.fail(QStringLiteral("PDF has no line %1").arg(i));
            return;
        }
        check.expect(QStringLiteral("PDF line %1 (%2)").arg(i).arg(written[at].label),
            written[at].cents, gross);
        ++at;
        // lineTotals already has the line's own discount taken off: 100000 gross with a total of
        // 90000 leaves 10000, expected in print as -10000.
        const Cents own = gross - figures.lineTotals[i];
        const bool discountRow
            = at < written.size() && written[at].label.startsWith(QStringLiteral("Discount"));
        // Either side is enough to compare, so a missing discount row is caught as well as one
        // printed for a line without a discount.
        if (own > 0 || discountRow)
            check.expect(QStringLiteral("PDF discount of line %1").arg(i),
                discountRow ? std::optional(written[at].cents) : std::nullopt, -own);
        // Moves on only past a row that was there; otherwise the next item's amount would be
        // skipped.
        if (discountRow)
            ++at;
    }
    const QList<WrittenLine> totals = written.mid(at);
    const bool discounted = figures.discount > 0;
    // For 1,000.00 less a general 10 %, "Subtotal:" is 100000, "Discount" is -10000 and "Subtotal
    // after discount:" is 90000. An empty expectation stands for a line that the quote gives no
    // reason to print.
    check.expectLines(QStringLiteral("PDF"), totals, QStringLiteral("Subtotal:"),
        figures.subtotalAfterLineDiscounts);
    check.expectLines(QStringLiteral("PDF"), totals, QStringLiteral("Discount"),
        discounted ? std::optional(-figures.discount) : std::nullopt);
    check.expectLines(QStringLiteral("PDF"), totals, QStringLiteral("Subtotal after discount:"),
        discounted ? std::optional(figures.subtotal) : std::nullopt);
    check.expectLines(QStringLiteral("PDF"), totals, QStringLiteral("Tax:"),
        figures.tax > 0 ? std::optional(figures.tax) : std::nullopt);
    check.expectLines(QStringLiteral("PDF"), totals, QStringLiteral("Total:"), figures.total);
    check.expectLines(QStringLiteral("PDF"), totals, QStringLiteral("Paid:"),
        figures.paid > 0 ? std::optional(figures.paid) : std::nullopt);
    // Expected only when something was paid and something is still owed; an unpaid or fully paid
    // quote has no such line.
    check.expectLines(QStringLiteral("PDF"), totals, QStringLiteral("Balance Due:"),
        figures.paid > 0 && figures.balance > 0 ? std::optional(figures.balance) : std::nullopt);
    if (sent.value("deposit_required", false)) {
        // Stays empty when no line carries the label, and that empty value is then compared with
        // the expected deposit.
        std::optional<Cents> deposit;
        for (const QString &line : text.split(u'\n')) {
            if (line.contains(QStringLiteral("Deposit Amount:")))
                deposit = writtenCents(line);
        }
        check.expect(QStringLiteral("PDF deposit"), deposit, figures.deposit);
    }
}

/// Each reader of `sent` that differs once the stand-in stored it as the signed-in user of
/// `container` and `paid` of its deposit was recorded: its stored row and lines, the quote editor
/// and the quote page shown by `open` (which shows a location of the application and gives its
/// window), and the PDF the program writes, read back with pdftotext.
inline QStringList quoteReadersOf(state::Container &container, const nlohmann::ordered_json &sent,
    documentfigures::Cents paid, const std::function<QWidget *(const QString &)> &open)
{
    using documentfigures::Cents;
    using documentfigures::toCents;
    // These figures leave the payment out: they supply the totals posted with the quote, before
    // any deposit is recorded.
    const documentfigures::Figures asked = seededQuoteFigures(sent);
    nlohmann::ordered_json body = sent;
    body["subtotal"] = documentfigures::fromCents(asked.subtotal);
    body["tax"] = documentfigures::fromCents(asked.tax);
    body["total"] = documentfigures::fromCents(asked.total);
    const std::shared_ptr<ApiClient> client = container.read(apiClientProvider);
    const QString id
        = QString::fromStdString(awaitTask(client->post(QStringLiteral("/quotes"), body))
                                     .data["data"]["id"]
                                     .get<std::string>());
    if (paid > 0)
        awaitTask(client->post(QStringLiteral("/quotes/") + id + QStringLiteral("/record-deposit"),
            nlohmann::ordered_json { { "payment_method", "cash" }, { "payment_date", "2026-03-05" },
                { "amount", documentfigures::fromCents(paid) } }));
    // Worked out again with the payment, since the amount paid and the balance depend on it.
    const documentfigures::Figures figures
        = seededQuoteFigures(sent, documentfigures::fromCents(paid));
    // Fetched after the payment, so the row holds what was stored and not what was posted.
    const nlohmann::ordered_json row
        = awaitTask(client->get(QStringLiteral("/quotes/") + id)).data["data"];

    ReaderCheck check;
    // A missing key or a value that is not a number gives an empty result instead of throwing, for
    // the quote's row and for its lines alike.
    const auto stored = [](const nlohmann::ordered_json &record, const char *key) {
        const auto found = record.find(key);
        return found != record.end() && found->is_number()
            ? std::optional(toCents(found->get<double>()))
            : std::nullopt;
    };
    check.expect(QStringLiteral("stored subtotal"), stored(row, "subtotal"), figures.subtotal);
    check.expect(QStringLiteral("stored tax"), stored(row, "tax"), figures.tax);
    check.expect(QStringLiteral("stored total"), stored(row, "total"), figures.total);
    if (figures.deposit > 0)
        check.expect(
            QStringLiteral("stored deposit"), stored(row, "deposit_amount"), figures.deposit);
    // The stored lines must add up to the stored quote: line totals of 100000 less a general
    // discount of 10000 give the subtotal of 90000. A line without a total counts as zero, which
    // then shows as a difference in the sum.
    Cents lines = 0;
    Cents taxes = 0;
    for (const nlohmann::ordered_json &line : row["line_items"]) {
        lines += stored(line, "total").value_or(0);
        taxes += stored(line, "tax_amount").value_or(0);
    }
    check.expect(QStringLiteral("stored lines less the discount"), lines - figures.discount,
        figures.subtotal);
    check.expect(QStringLiteral("stored line taxes"), taxes, figures.tax);
    // Tests the expected figures themselves, as no share of the balance may fall below zero.
    for (const Cents share : figures.installments) {
        if (share < 0)
            check.fail(QStringLiteral("an instalment of %1").arg(share));
    }

    // Built from the stored row, not from `sent`, so the PDF reflects the recorded deposit.
    const Quote quote = Quote::fromJson(row);
    const QuotePdfBuildResult pdf = awaitTask(generateQuotePdf(
        container, AppLocalizations(QStringLiteral("en")), QStringLiteral("detailed"), quote));
    const TemporaryDataFolder folder;
    // The final dash makes pdftotext print to standard output, which runProgram returns as `out`.
    const QString text = runProgram(QStringLiteral("pdftotext"),
        { QStringLiteral("-layout"), folder.write(QStringLiteral("quote.pdf"), pdf.bytes),
            QStringLiteral("-") })
                             .out;
    checkQuotePdf(check, figures, sent, text);

    // Waiting for the last line's label keeps the check from reading a half-built list: three
    // lines wait for quoteLineTotal2. The quote needs at least one line for this.
    const QString lastLine = QStringLiteral("quoteLineTotal%1").arg(sent["line_items"].size() - 1);
    QWidget *window = open(QStringLiteral("/quotes/edit/") + id);
    // The company has to be loaded too, because it decides whether the tax is broken down by
    // category.
    if (window && waitUntil([&] {
            const auto *editor = shownChild<QuoteFormScreen>(*window);
            return editor && editor->isEditing() && editor->editorState().company
                && shownChild<QLabel>(*window, lastLine);
        }))
        checkQuoteEditor(check, figures, sent, *window);
    else
        check.fail(QStringLiteral("the editor did not open the quote"));

    // Opened only after the editor's check is done, as `window` now refers to what this call
    // returns.
    window = open(QStringLiteral("/quotes/detail/") + id);
    // The terms are awaited only for a quote that has them; for one without, the wait could not
    // succeed.
    const bool terms = sent.contains("payment_terms");
    if (window && waitUntil([&] {
            return shownChild<QWidget>(*window, QStringLiteral("quoteTotalsCard"))
                && (!terms || shownChild<QWidget>(*window, QStringLiteral("quoteTermsKind")));
        }))
        checkQuotePage(check, figures, *window);
    else
        check.fail(QStringLiteral("the quote page did not open"));

    // The PDF's text joins the list only when something differs, so an empty result means that the
    // readers agree.
    QStringList wrong = check.wrong();
    if (!wrong.isEmpty())
        wrong << text;
    return wrong;
}

/// The next quote of `documents`, on the project `projectId`, its deposit paid in part or whole
/// for some, through `quoteReadersOf`; a request the stand-in refuses is a mismatch of the stored
/// row.
inline ReadBack readQuoteBack(state::Container &container, SeededDocuments &documents,
    const QString &projectId, const std::function<QWidget *(const QString &)> &open)
{
    ReadBack read { documents.quote(), {} };
    read.sent["project_id"] = projectId.toStdString();
    const documentfigures::Cents deposit = seededQuoteFigures(read.sent).deposit;
    // The picks are drawn only for a quote with a deposit. A deposit of 30000 divided by 1 is paid
    // whole, and divided by 3 is paid as 10000.
    const documentfigures::Cents paid
        = deposit > 0 && documents.pick(0, 1) == 1 ? deposit / documents.pick(1, 3) : 0;
    // A refusal is recorded beside the quote that caused it, so the caller still gets `sent` to
    // look at.
    try {
        read.wrong = quoteReadersOf(container, read.sent, paid, open);
    } catch (const http::Failure &failure) {
        read.wrong << refusal(failure);
    }
    return read;
}

} // namespace testsupport
