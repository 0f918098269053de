/*
 * Prepares what the sections of a quote or invoice document share, and holds the small formatters
 * they use. The QuotePdfContext constructor derives colours, locale, line groups, country and tax
 * name once from the inputs; its methods then format money, dates, phones and percentages from
 * that state, so the document follows one locale and country throughout. The free functions below
 * need no such state, except paymentReceiptLine, which takes the context for its dates and labels.
 */
#include "presentation/common/quotes/pdf/quote_pdf_context.h"

#include "core/theme/hex_color.h"
#include "core/utils/icu_text.h"
#include "core/utils/numbers/currency_formatter.h"
#include "core/utils/phone_formatter.h"
#include "data/models/billing/tax_rate.h"
#include "data/models/quotes/quote_figures_of.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/company_tax_l10n.h"
#include "presentation/common/payments/payment_labels.h"

#include "document_figures/document_figures.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Makes a part of blanks alone absent, so that joinPresentParts leaves out its separator too.
std::optional<QString> trimmedAddressPart(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

QString joinPresentParts(const QList<std::optional<QString>> &parts, const QString &separator)
{
    QStringList present;
    for (const auto &part : parts) {
        if (part && !part->isEmpty())
            present.append(*part);
    }
    return present.join(separator);
}

} // namespace

QuotePdfContext::QuotePdfContext(const QuotePdfInputs &inputs, const AppLocalizations &texts)
    : in(inputs)
    , l10n(texts)
    , colors(quotePdfColorsOf(inputs.settings))
    , locale { texts.languageCode(), texts.countryCode() }
    , groups(groupQuoteLinesByArea(inputs.quote))
    , country(countryCodeOf(inputs.company ? inputs.company->country : std::nullopt))
    , elements(inputs.settings)
{
    // The company's own tax kind goes first, and the membership's fills in when the company is
    // missing or has none. The name also depends on the country, so that must be set before this.
    const std::optional<QString> kind = inputs.company && inputs.company->taxKind
        ? inputs.company->taxKind
        : inputs.membershipTaxKind;
    taxName = CompanyTaxL10n::companyTaxName(l10n, kind, country);
}

QString QuotePdfContext::phone(const std::optional<QString> &number) const
{
    return PhoneFormatter::format(number, country);
}

std::optional<QString> QuotePdfContext::taxIdLine(const std::optional<QString> &value) const
{
    const std::optional<QString> label = in.company ? in.company->taxIdLabel : std::nullopt;
    // The leading "::" is needed: without it the name would find this method itself and not the
    // free function.
    return ::taxIdLine(documentTaxIdLabel(l10n, label, country), value);
}

QString QuotePdfContext::money(double amount) const
{
    return CurrencyFormatter::formatWithCode(in.quote.currency.toUpper(), locale, amount);
}

QString QuotePdfContext::date(const QDate &day) const
{
    // Noon rather than midnight, so that a small time shift cannot move the printed date to the
    // neighbouring day.
    return icutext::formatSkeleton(
        icutext::languageTag(locale), u"yMMMd"_s, QDateTime(day, QTime(12, 0)));
}

pdf::PageFormat QuotePdfContext::pageFormat() const
{
    // Every value other than "a4" gives letter size, an empty or unknown one included.
    return in.settings.pageFormat == u"a4"_s ? pdf::PageFormat::a4(in.settings.marginSize)
                                             : pdf::PageFormat::letter(in.settings.marginSize);
}

QString QuotePdfContext::heading() const
{
    // The first filled title wins, and an empty string counts as none. For a quote the order is
    // the override, documentTitle, headerTitle and then the localized default.
    const auto given = [](const std::optional<QString> &text) { return text && !text->isEmpty(); };
    if (given(in.headerTitleOverride))
        return *in.headerTitleOverride;
    // An invoice printed in a quote's look (a print template's) is still an invoice: only an
    // invoice template's title, given as the override, names it otherwise.
    if (isInvoice())
        return texts::pdfInvoiceTitle(l10n);
    if (given(in.settings.documentTitle))
        return *in.settings.documentTitle;
    if (given(in.settings.headerTitle))
        return *in.settings.headerTitle;
    return texts::pdfQuoteTitle(l10n);
}

QChar QuotePdfContext::decimalSeparator() const
{
    const QString point = locale.toQLocale().decimalPoint();
    return point.isEmpty() ? u'.' : point.at(0);
}

QString QuotePdfContext::percent(double value) const
{
    // Where the locale uses a decimal comma, a figure text of "8.25" becomes "8,25%".
    return formatTaxPercent(value).replace(u'.', decimalSeparator()) + u'%';
}

QColor hexToPdfColor(const QString &text, const QColor &fallback)
{
    return parseHexColor(text).value_or(fallback);
}

QuotePdfColors quotePdfColorsOf(const QuotePdfSettings &settings)
{
    const QuotePdfSettings defaults;
    // A colour that cannot be parsed falls back to the one in default settings; if that fails as
    // well, the result is an invalid QColor.
    const auto read = [](const QString &value, const QString &fallback) {
        return hexToPdfColor(value, hexToPdfColor(fallback, QColor()));
    };
    // These values are matched by position, so their order must stay that of the fields in
    // QuotePdfColors.
    return {
        read(settings.primaryColor, defaults.primaryColor),
        read(settings.accentColor, defaults.accentColor),
        read(settings.textColor, defaults.textColor),
        read(settings.headerBgColor, defaults.headerBgColor),
        read(settings.tableHeaderColor, defaults.tableHeaderColor),
        read(settings.borderColor, defaults.borderColor),
    };
}

double quoteLineOwnDiscount(const QuoteLineItem &line)
{
    const documentfigures::Line figured = quoteFigureLine(line);
    // The discount is what the line total lacks against quantity times price, taken in whole cents
    // to keep binary fractions out: 2 at 50.00 is 10000 cents, and a line total of 9000 leaves
    // 10.00.
    return documentfigures::fromCents(documentfigures::toCents(figured.qty * figured.unitPrice)
        - documentfigures::lineTotalOf(figured));
}

QString formatPercent(double value)
{
    // Whole values print without decimals, 8.0 as "8%", others with as few digits as they need,
    // 8.25 as "8.25%". Unlike percent(), the point stays a point in every locale.
    if (value == std::trunc(value))
        return QString::number(static_cast<qint64>(value)) + u'%';
    return QString::number(value, 'f', QLocale::FloatingPointShortest) + u'%';
}

QString withoutTrailingColon(const QString &text)
{
    QString result = text;
    // The blanks go first, as the colon is only looked for at the very end: "Total: " gives
    // "Total".
    while (!result.isEmpty() && result.back().isSpace())
        result.chop(1);
    if (result.endsWith(u':'))
        result.chop(1);
    return result;
}

QString bidiIsolated(const QString &text)
{
    const bool rightToLeft = std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL;
    });
    // U+2068 and U+2069 open and close an isolate, which keeps right-to-left text from reordering
    // the numbers and signs around it. Text without such letters is returned unchanged.
    return rightToLeft ? QChar(0x2068) + text + QChar(0x2069) : text;
}

std::optional<QColor> cabinetSwatchColor(const std::optional<QString> &value)
{
    static const QRegularExpression pattern(u"^#[0-9A-Fa-f]{6}$"_s);
    // Checked before QColor sees it, because QColor would also take colour names such as "red" and
    // short forms such as "#abc".
    if (!value || !pattern.match(*value).hasMatch())
        return std::nullopt;
    return QColor(*value);
}

std::optional<QString> clientBillToAddress(const Client &client)
{
    std::optional<QString> line1 = trimmedAddressPart(client.address);
    std::optional<QString> line2 = trimmedAddressPart(client.addressLine2);
    std::optional<QString> city = trimmedAddressPart(client.city);
    std::optional<QString> state = trimmedAddressPart(client.state);
    std::optional<QString> zip = trimmedAddressPart(client.zipCode);
    // The address list is used only when the client's own first line is blank. All five parts are
    // then replaced together, so a city of the client is never mixed with a street from the list.
    if (!line1 && !client.addresses.isEmpty()) {
        const Address *chosen = &client.addresses.first();
        const auto marked = [&client](bool billing) -> const Address * {
            for (const Address &address : client.addresses) {
                if (billing ? address.isBilling : address.isPrimary)
                    return &address;
            }
            return nullptr;
        };
        // The first billing address wins, then the first primary one, then simply the first in the
        // list.
        if (const Address *billing = marked(true))
            chosen = billing;
        else if (const Address *primary = marked(false))
            chosen = primary;
        line1 = trimmedAddressPart(chosen->addressLine1);
        line2 = trimmedAddressPart(chosen->addressLine2);
        city = trimmedAddressPart(chosen->city);
        state = trimmedAddressPart(chosen->state);
        zip = trimmedAddressPart(chosen->zipCode);
    }
    // City "Austin", state "TX" and zip "78701" give "Austin, TX 78701"; without the state it is
    // "Austin 78701", with no comma left over.
    const QString last
        = joinPresentParts({ joinPresentParts({ city, state }, u", "_s), zip }, u" "_s);
    const QString text = joinPresentParts({ line1, line2, last }, u"\n"_s);
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

QString paymentReceiptLine(const PaymentSummary &payment, const QuotePdfContext &context)
{
    QStringList parts;
    std::optional<QDate> day;
    if (payment.paymentDate)
        day = payment.paymentDate->toQDateTime().date();
    else if (payment.recordedAt) {
        // Used only when there is no payment date; a text that cannot be parsed leaves the date
        // out and keeps the rest of the line.
        const auto parsed = DateTime::parse(*payment.recordedAt);
        if (parsed)
            day = parsed->toQDateTime().date();
    }
    if (day)
        parts.append(context.date(*day));
    if (const QString method = payment.method.trimmed(); !method.isEmpty())
        parts.append(paymentMethodLabel(method, context.l10n));
    if (payment.orderNumber && !payment.orderNumber->isEmpty())
        parts.append(*payment.orderNumber);
    if (payment.reference && !payment.reference->isEmpty())
        parts.append(u'#' + *payment.reference);
    // Half a cent is the threshold, so a rounding remainder is not called a refund. A partial
    // refund gets the same label as a full one.
    if (payment.refundedAmount > 0.005)
        parts.append(texts::paymentStatusRefunded(context.l10n));
    return parts.join(u"  ·  "_s);
}
