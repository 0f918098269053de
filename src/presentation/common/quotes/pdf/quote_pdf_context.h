#pragma once

#include "core/constants/localization_constants.h"
#include "core/pdf/pdf_document.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_area_grouping.h"
#include "presentation/common/quotes/pdf/quote_pdf_elements.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"

#include <QChar>
#include <QString>

#include <optional>

class QDate;

/// What every part of one document reads: the inputs, the texts and the formats worked out
/// once for the document.
struct QuotePdfContext {
    const QuotePdfInputs &in;
    AppLocalizations l10n;
    QuotePdfColors colors;
    LocaleCode locale;
    QList<QuoteAreaGroup> groups;
    /// The company's country (a two-letter code): it names the tax ids and reads the phones.
    std::optional<QString> country;
    std::optional<QString> taxName;
    QuotePdfElements elements;

    QuotePdfContext(const QuotePdfInputs &inputs, const AppLocalizations &texts);

    [[nodiscard]] QString money(double amount) const;
    /// The day with its month's short name in the document's language's order ("Jan 3, 2027",
    /// "3 de jan. de 2027").
    [[nodiscard]] QString date(const QDate &day) const;
    /// The document's title: the caller's, else the settings' document title, else the
    /// invoice's or the settings' header title, else the quote's.
    [[nodiscard]] QString heading() const;
    /// The body's page: A4 for "a4", US Letter for any other page format, the settings' margin.
    [[nodiscard]] pdf::PageFormat pageFormat() const;
    [[nodiscard]] QChar decimalSeparator() const;
    /// A percentage in the document's number form, at most four decimals: "8.875%", "18%",
    /// "7,25%".
    [[nodiscard]] QString percent(double value) const;
    [[nodiscard]] bool isInvoice() const { return in.kind == PdfDocumentKind::invoice; }
    /// A phone number as the company's country writes it.
    [[nodiscard]] QString phone(const std::optional<QString> &number) const;
    /// "NIF 123456789": the company's label for tax ids, else its country's name for them.
    [[nodiscard]] std::optional<QString> taxIdLine(const std::optional<QString> &value) const;
};

// The small rules the document's blocks share.

/// "#RRGGBB" or "#AARRGGBB"; a text that is not hexadecimal gives the fallback.
QColor hexToPdfColor(const QString &text, const QColor &fallback);
QuotePdfColors quotePdfColorsOf(const QuotePdfSettings &settings);
/// The line's own discount by the figures rule, percentage or fixed: its quantity times its price
/// in cents less its total after the discount.
double quoteLineOwnDiscount(const QuoteLineItem &line);
/// "10%", "12.5%".
QString formatPercent(double value);
QString withoutTrailingColon(const QString &text);
/// A name of the user's set in a line of the document's own text: one in a right-to-left script
/// is isolated, so that the numbers after it keep their place in the line.
QString bidiIsolated(const QString &text);
/// "#" and six hexadecimal digits; anything else gives none.
std::optional<QColor> cabinetSwatchColor(const std::optional<QString> &value);
/// The client's address lines, or the billing (else primary, else first) address when the
/// client has no address of its own.
std::optional<QString> clientBillToAddress(const Client &client);
QString paymentReceiptLine(const PaymentSummary &payment, const QuotePdfContext &context);
