/*
 * Builds the body of a quote or invoice document as a flat list of blocks for the page flow.
 * quotePdfBody sets the order and calls one builder per section; a builder reads its data,
 * settings and element styles from the shared QuotePdfContext and returns null when its section
 * has nothing to print. appendSpaced and appendKeptWithPrevious then drop the nulls and settle the
 * gaps, so the builders know nothing of their neighbours. Line items and totals come from
 * quotePdfItems and quotePdfTotals.
 */
#include "presentation/common/quotes/pdf/quote_pdf_body.h"

#include "core/pdf/document_colors.h"
#include "core/pdf/pdf_blocks.h"
#include "core/utils/json/json_io.h"
#include "core/utils/numbers/number_text.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_optional_addons.h"
#include "presentation/common/quotes/pdf/quote_pdf_context.h"
#include "presentation/common/quotes/pdf/quote_pdf_items.h"
#include "presentation/common/quotes/quote_totals.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kBlockGap = 10;
// More than the usual gap, since the signature is written in the space above the rule.
constexpr double kSignatureGap = 24;
constexpr double kQrSize = 64;

using Json = nlohmann::ordered_json;

bool pdfFilled(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

pdf::TextStyle pdfBodyText(double size, const QColor &color, pdf::Face face = pdf::Face::regular,
    Qt::Alignment align = Qt::AlignLeft)
{
    return pdf::TextStyle { size, face, color, align, false };
}

// Frames a section with a border, where shaded fills its background instead; both keep the same
// padding and line spacing, so the two kinds of section line up.
pdf::BlockPtr framed(const QuotePdfContext &context, QList<pdf::BlockPtr> children)
{
    return pdf::box(pdf::column(std::move(children), 3),
        pdf::BoxStyle { .padding = 8, .border = context.colors.border });
}

pdf::BlockPtr shaded(const QuotePdfContext &context, QList<pdf::BlockPtr> children)
{
    return pdf::box(pdf::column(std::move(children), 3),
        pdf::BoxStyle { .padding = 8, .fill = context.colors.headerBackground });
}

// Reads a string member of loosely typed JSON. A value that is no object, a missing key and a
// member of another type all give an empty string, so callers need no checks of their own.
QString pdfTextAt(const Json &object, std::string_view key)
{
    const Json *value = object.is_object() ? jsonio::find(object, key) : nullptr;
    return value && value->is_string() ? QString::fromStdString(value->get<std::string>())
                                       : QString();
}

// Turns the empty result of pdfTextAt into nullopt, so that an absent, a non-string and an empty
// member look the same to the caller.
std::optional<QString> presentText(const Json &object, std::string_view key)
{
    const QString text = pdfTextAt(object, key);
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// The common shape that an account's JSON and a Client are both brought to, so that billToColumn
// lays out either one without knowing its source.
struct BillTo {
    QString name;
    // May hold several lines, parted by line feeds.
    std::optional<QString> address;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> taxId;
};

// The client given with the inputs goes before the one of the quote's project; nullopt when
// neither exists.
std::optional<Client> clientOf(const QuotePdfContext &context)
{
    if (context.in.billToClient)
        return context.in.billToClient;
    if (context.in.quote.project && context.in.quote.project->client)
        return context.in.quote.project->client;
    return std::nullopt;
}

BillTo accountBillTo(const Json &account)
{
    // Up to three lines: the street address, then city and state joined by a comma, then the zip
    // code on its own. Missing parts leave no blank line or stray comma; an account with only a
    // state and a zip code gives two lines.
    QStringList lines;
    if (const auto address = presentText(account, "address"))
        lines.append(*address);
    QStringList place;
    for (const char *key : { "city", "state" }) {
        if (const auto part = presentText(account, key))
            place.append(*part);
    }
    if (!place.isEmpty())
        lines.append(place.join(u", "_s));
    if (const auto zip = presentText(account, "zip_code"))
        lines.append(*zip);
    return { pdfTextAt(account, "name"),
        lines.isEmpty() ? std::nullopt : std::optional(lines.join(u'\n')),
        presentText(account, "email"), presentText(account, "phone"),
        presentText(account, "tax_id") };
}

BillTo clientBillTo(const Client &client)
{
    // A client's tax ID is read from its account's JSON, so a client without an account has none.
    std::optional<QString> taxId;
    if (client.account)
        taxId = presentText(client.account->json(), "tax_id");
    return { client.name, clientBillToAddress(client), client.email, client.phone, taxId };
}

pdf::BlockPtr billToColumn(const QuotePdfContext &context, const BillTo &billTo)
{
    const QString key = u"bill_to"_s;
    const QColor text = context.colors.text;
    // The address lines stay regular whatever the element's weight.
    const pdf::TextStyle detail
        = context.elements.text(key, pdfBodyText(8, text), { .weight = true });
    QList<pdf::BlockPtr> lines {
        pdf::text(texts::pdfBillTo(context.l10n),
            context.elements.text(key, pdfBodyText(8, context.colors.accent, pdf::Face::bold))),
        pdf::text(billTo.name, context.elements.text(key, pdfBodyText(9, text, pdf::Face::bold)))
    };
    // Formatted only when filled, so that an empty number stays absent and is skipped by the loop
    // below with the other empty details.
    const std::optional<QString> phone
        = pdfFilled(billTo.phone) ? std::optional(context.phone(billTo.phone)) : std::nullopt;
    for (const auto &line : { billTo.address, billTo.email, phone }) {
        if (pdfFilled(line))
            lines.append(pdf::text(*line, detail));
    }
    // The tax ID belongs to invoices, and only where a tax name was found for the company; a quote
    // never prints it here.
    if (context.isInvoice() && context.taxName) {
        if (const auto line = context.taxIdLine(billTo.taxId))
            lines.append(pdf::text(*line, detail));
    }
    return pdf::column(lines, 1);
}

pdf::BlockPtr projectColumn(const QuotePdfContext &context, const Project &project)
{
    const QuotePdfSettings &settings = context.in.settings;
    const QString key = u"project_info"_s;
    const QColor text = context.colors.text;
    // The job site's lines take only the element's family.
    const auto familyOnly = [&](pdf::TextStyle base) {
        return context.elements.text(
            key, base, { .weight = true, .slant = true, .color = true, .size = true });
    };
    QList<pdf::BlockPtr> lines {
        pdf::text(texts::project(context.l10n),
            context.elements.text(key, pdfBodyText(8, context.colors.accent, pdf::Face::bold))),
        pdf::text(project.title.value_or(QString()),
            context.elements.text(key, pdfBodyText(9, text, pdf::Face::bold)))
    };
    const std::optional<QString> address = project.fullAddress();
    // The heading and the address share one condition, so the job site heading never stands
    // without an address below it.
    if (settings.showProjectAddress && pdfFilled(address)) {
        lines.append(pdf::text(texts::jobSiteAddress(context.l10n),
            familyOnly(pdfBodyText(7, context.colors.accent, pdf::Face::bold))));
        lines.append(pdf::text(*address, familyOnly(pdfBodyText(8, text))));
    }
    const std::optional<QString> description = project.clientFacingDescription();
    // The description is printed either here or by notes(), which tests
    // projectDescriptionInNotesBox the other way round; change both together or it shows twice or
    // not at all.
    if (settings.showProjectDescription && !settings.projectDescriptionInNotesBox && description)
        lines.append(pdf::text(*description, familyOnly(pdfBodyText(8, text))));
    return pdf::column(lines, 1);
}

pdf::BlockPtr billToAndProject(const QuotePdfContext &context)
{
    const Quote &quote = context.in.quote;
    const std::optional<Client> client = clientOf(context);
    // The account is billed when the quote says so, or when there is no client to bill. A quote of
    // type "account" whose account is missing or no JSON object falls back to the client.
    const bool accountBilling = quote.billToAccount && quote.billToAccount->json().is_object()
        && (quote.billToType == u"account"_s || !client);
    const bool showBillTo = (accountBilling || client) && context.in.settings.showClientInfo
        && context.elements.visible(u"bill_to"_s);
    const bool showProject = quote.project && context.in.settings.showProjectInfo
        && context.elements.visible(u"project_info"_s);
    // Without this check the shaded box would be drawn around an empty row.
    if (!showBillTo && !showProject)
        return nullptr;
    QList<pdf::RowItem> columns;
    if (showBillTo) {
        // client is safe to dereference here: showBillTo holds only if accountBilling or client
        // does, and the second branch runs only when accountBilling is false.
        const BillTo billTo
            = accountBilling ? accountBillTo(quote.billToAccount->json()) : clientBillTo(*client);
        columns.append(pdf::flex(billToColumn(context, billTo)));
    }
    if (showProject)
        columns.append(pdf::flex(projectColumn(context, *quote.project)));
    return shaded(context, { pdf::row(columns, 12) });
}

// Tests whole code points, with both ends of each range included, so a caller must not pass it the
// halves of a surrogate pair.
bool isEmojiRange(char32_t c)
{
    static constexpr std::array<std::pair<char32_t, char32_t>, 11> ranges { { { 0x1F600, 0x1F64F },
        { 0x1F300, 0x1F5FF }, { 0x1F680, 0x1F6FF }, { 0x1F700, 0x1F77F }, { 0x1F780, 0x1F7FF },
        { 0x1F800, 0x1F8FF }, { 0x1F900, 0x1F9FF }, { 0x1FA00, 0x1FA6F }, { 0x1FA70, 0x1FAFF },
        { 0x2600, 0x26FF }, { 0x2700, 0x27BF } } };
    for (const auto &[low, high] : ranges) {
        if (c >= low && c <= high)
            return true;
    }
    return false;
}

void appendBanners(QList<pdf::BlockPtr> &blocks, const QuotePdfContext &context)
{
    for (const QuotePdfBanner &banner : context.in.banners) {
        const QString message = withoutEmoji(banner.message);
        // A banner of nothing but emoji is empty by now and would leave a bare coloured bar.
        if (message.isEmpty())
            continue;
        // A missing colour and one that cannot be parsed end the same way: the accent colour for
        // the fill, white for the text.
        const QColor fill = banner.color ? hexToPdfColor(*banner.color, context.colors.accent)
                                         : context.colors.accent;
        const QColor ink = banner.textColor ? hexToPdfColor(*banner.textColor, pdfcolors::white())
                                            : pdfcolors::white();
        blocks.append(
            pdf::box(pdf::text(message, pdfBodyText(11, ink, pdf::Face::bold, Qt::AlignHCenter)),
                pdf::BoxStyle { .padding = 6, .fill = fill }));
    }
}

// Has no condition, unlike most sections, so the body always holds at least this block by the time
// later ones are joined to the block before them.
pdf::BlockPtr titleBar(const QuotePdfContext &context)
{
    const QString key = u"table_header"_s;
    return pdf::box(
        pdf::text(context.heading(),
            context.elements.text(
                key, pdfBodyText(11, context.colors.primary, pdf::Face::bold, Qt::AlignHCenter))),
        pdf::BoxStyle { .padding = 4, .fill = context.colors.tableHeader });
}

pdf::BlockPtr cabinetSelections(const QuotePdfContext &context)
{
    const auto &selections = context.in.quote.cabinetSelections;
    if (selections.isEmpty())
        return nullptr;
    // Like presentText, but a value of blanks alone counts as absent too, which keeps lone
    // separators out of the joined title and details.
    const auto trimmed = [](const Json &json, std::string_view key) -> std::optional<QString> {
        const QString value = pdfTextAt(json, key).trimmed();
        return value.isEmpty() ? std::nullopt : std::optional(value);
    };
    QList<pdf::BlockPtr> lines { pdf::text(
        texts::pdfCabinets(context.l10n), pdfBodyText(8, context.colors.accent, pdf::Face::bold)) };
    for (const OpaqueJson &selection : selections) {
        const Json &json = selection.json();
        QStringList title;
        for (const char *key : { "manufacturer", "name" }) {
            if (const auto value = trimmed(json, key))
                title.append(*value);
        }
        QList<pdf::RowItem> head;
        // find is called only on an object; a selection of another JSON type simply gets no
        // swatch.
        const Json *hex = json.is_object() ? jsonio::find(json, "swatch_hex") : nullptr;
        const std::optional<QString> swatchText = hex && hex->is_string()
            ? std::optional(QString::fromStdString(hex->get<std::string>()))
            : std::nullopt;
        // The swatch is added only for a full "#RRGGBB" value; otherwise the title starts at the
        // left edge.
        if (const auto color = cabinetSwatchColor(swatchText))
            head.append(pdf::fixed(pdf::swatch(*color, 9), 9));
        head.append(pdf::flex(
            pdf::text(title.join(u" · "_s), pdfBodyText(9, context.colors.text, pdf::Face::bold))));
        lines.append(pdf::row(head, 4));
        QStringList details;
        if (const auto door = trimmed(json, "door_style"))
            details.append(texts::pdfDoorStyle(context.l10n) + u": "_s + *door);
        if (const auto finish = trimmed(json, "finish"))
            details.append(texts::pdfFinish(context.l10n) + u": "_s + *finish);
        if (!details.isEmpty())
            lines.append(pdf::text(details.join(u" · "_s), pdfBodyText(8, context.colors.text)));
    }
    return pdf::column(lines, 2);
}

pdf::BlockPtr optionalAddOns(const QuotePdfContext &context)
{
    const Quote &quote = context.in.quote;
    // Once the quote is accepted the offer of extras is over, so the whole section goes.
    if (quote.status == QuoteStatus::Accepted)
        return nullptr;
    QList<pdf::BlockPtr> rows;
    for (const OpaqueJson &item : quote.optionalItems) {
        const Json &json = item.json();
        // A selected add-on is left out, because the heading below says that the listed ones are
        // not included.
        if (jsonio::isTrue(json, "selected"))
            continue;
        const Json *total = json.is_object() ? jsonio::find(json, "total") : nullptr;
        // The total is parsed from its text form; a missing or unreadable one prints as zero
        // rather than dropping the row.
        const double amount
            = total ? numbertext::parseReal(jsonio::textForm(*total)).value_or(0) : 0;
        const pdf::TextStyle nine = pdfBodyText(9, context.colors.text);
        pdf::TextStyle right = nine;
        right.align = Qt::AlignRight;
        rows.append(pdf::row({ pdf::flex(pdf::text(pdfTextAt(json, "name"), nine)),
                                 pdf::natural(pdf::text(u"+"_s + context.money(amount), right)) },
            8));
    }
    // The heading is prepended only after this check, so a quote whose add-ons are all selected
    // gets no frame with a heading alone.
    if (rows.isEmpty())
        return nullptr;
    QString heading = texts::optionalAddons(context.l10n);
    // U+2011 is the non-breaking hyphen; the heading prints a plain one in its place.
    heading.replace(QChar(0x2011), u'-');
    heading += u" · "_s + texts::optionalAddonsNotIncluded(context.l10n);
    rows.prepend(pdf::text(heading, pdfBodyText(9, context.colors.text, pdf::Face::bold)));
    return framed(context, rows);
}

pdf::BlockPtr paymentHistory(const QuotePdfContext &context)
{
    const Quote &quote = context.in.quote;
    if (quote.payments.isEmpty())
        return nullptr;
    QList<pdf::BlockPtr> rows { pdf::text(texts::paymentHistory(context.l10n),
        pdfBodyText(9, context.colors.text, pdf::Face::bold)) };
    const pdf::TextStyle eight = pdfBodyText(8, context.colors.text);
    pdf::TextStyle right = eight;
    right.align = Qt::AlignRight;
    for (const PaymentSummary &payment : quote.payments) {
        // The amount is net of refunds: 500 paid with 120 refunded prints 380, and
        // paymentReceiptLine adds the refunded label to the text on the left.
        rows.append(
            pdf::row({ pdf::flex(pdf::text(paymentReceiptLine(payment, context), eight)),
                         pdf::natural(pdf::text(
                             context.money(payment.amount - payment.refundedAmount), right)) },
                8));
    }
    return framed(context, rows);
}

pdf::BlockPtr paymentTerms(const QuotePdfContext &context)
{
    const Quote &quote = context.in.quote;
    // The kind of terms decides for the whole section: without it, neither the deposit nor the
    // description is printed, even if they are filled.
    if (!pdfFilled(quote.paymentTerms))
        return nullptr;
    const AppLocalizations &l10n = context.l10n;
    const pdf::TextStyle eight = pdfBodyText(8, context.colors.text);
    // The kind is a key: "cash" (or the editors' "pay_in_full"), "installments", and every
    // other kind reads as custom terms.
    const QString &kind = *quote.paymentTerms;
    QString terms = texts::customPayment(l10n);
    if (kind == u"cash"_s || kind == u"pay_in_full"_s)
        terms = texts::cash(l10n);
    else if (kind == u"installments"_s)
        terms = texts::installments(l10n);
    QList<pdf::BlockPtr> lines { pdf::text(texts::paymentTerms(l10n),
                                     pdfBodyText(9, context.colors.primary, pdf::Face::bold)),
        pdf::text(terms, eight) };
    if (quote.depositRequired) {
        const std::optional<QString> share = quoteDepositShareText(
            quote, [&context](double amount) { return context.money(amount); }, l10n);
        lines.append(
            pdf::text(share ? texts::depositAmount(l10n) + u": "_s + *share : QString(), eight));
        // Nested in the deposit check, so the paid badge appears only where a deposit is required.
        // With hug set, the fill is meant for the words and not the full width.
        if (isDepositPaid(quote)) {
            lines.append(pdf::box(pdf::text(texts::depositPaid(l10n),
                                      pdfBodyText(8, pdfcolors::paidText(), pdf::Face::bold)),
                pdf::BoxStyle {
                    .padding = 3, .fill = pdfcolors::paidFill(), .radius = 3, .hug = true }));
        }
    }
    if (pdfFilled(quote.paymentTermsDescription))
        lines.append(pdf::text(*quote.paymentTermsDescription, eight));
    return shaded(context, lines);
}

pdf::BlockPtr notes(const QuotePdfContext &context)
{
    const Quote &quote = context.in.quote;
    const QuotePdfSettings &settings = context.in.settings;
    const QString key = u"notes"_s;
    // Hiding the notes element hides the project description as well, when the settings place it
    // in this box.
    if (!context.elements.visible(key))
        return nullptr;
    QStringList parts;
    if (settings.showProjectDescription && settings.projectDescriptionInNotesBox && quote.project) {
        const auto description = quote.project->clientFacingDescription();
        if (pdfFilled(description))
            parts.append(*description);
    }
    // The element's own text stands for the quote's notes.
    const std::optional<QString> own = context.elements.textOverride(key);
    // The override prints even when the quote has no notes of its own, but showNotes must still be
    // on. It replaces only the notes; the project description stays above it.
    if (settings.showNotes && (own || pdfFilled(quote.notes)))
        parts.append(own.value_or(quote.notes.value_or(QString())));
    const QString text = parts.join(u"\n\n"_s);
    // With no part collected, the frame and its heading are left out.
    if (text.isEmpty())
        return nullptr;
    return framed(context,
        { pdf::text(texts::pdfNotes(context.l10n),
              context.elements.text(key, pdfBodyText(9, context.colors.text, pdf::Face::bold))),
            pdf::text(text,
                context.elements.text(
                    key, pdfBodyText(8, context.colors.text), { .weight = true })) });
}

pdf::BlockPtr validUntil(const QuotePdfContext &context)
{
    const Quote &quote = context.in.quote;
    const QString key = u"valid_until"_s;
    // Invoices never show this line, whatever the settings. validUntil is tested here because it
    // is dereferenced below.
    if (context.isInvoice() || !quote.validUntil || !context.in.settings.showValidUntil
        || !context.elements.visible(key))
        return nullptr;
    // An override replaces the whole line, label and date included, so a date typed into it does
    // not follow the quote's.
    const QString line
        = context.elements.textOverride(key).value_or(texts::sortByValidUntil(context.l10n)
            + u": "_s + context.date(quote.validUntil->toQDateTime().date()));
    return pdf::box(pdf::text(line,
                        context.elements.text(
                            key, pdfBodyText(9, pdfcolors::validUntilText(), pdf::Face::bold))),
        pdf::BoxStyle { .padding = 6, .fill = pdfcolors::validUntilFill() });
}

pdf::BlockPtr terms(const QuotePdfContext &context)
{
    const QString key = u"terms"_s;
    // An invoice takes its terms only from termsTextOverride; the terms in the settings are used
    // for quotes alone and are no fallback for it.
    const std::optional<QString> text
        = context.isInvoice() ? context.in.termsTextOverride : context.in.settings.termsText;
    // The base text decides whether the section appears: the element's override can replace filled
    // terms but cannot bring up a section whose terms are empty.
    if (!pdfFilled(text) || !context.elements.visible(key))
        return nullptr;
    // One step below the body size: a body of 10 gives terms of 9.
    const double size = double(context.in.settings.bodyFontSize) - 1;
    return framed(context,
        { pdf::text(texts::termsConditions(context.l10n),
              context.elements.text(key, pdfBodyText(9, context.colors.primary, pdf::Face::bold))),
            pdf::text(context.elements.textOverride(key).value_or(*text),
                context.elements.text(
                    key, pdfBodyText(size, context.colors.text), { .weight = true })) });
}

pdf::BlockPtr signatureField(const QuotePdfContext &context, const QString &label)
{
    return pdf::column(
        { pdf::rule(context.colors.text, 0.8),
            pdf::text(label.toUpper(), pdfBodyText(8, context.colors.text, pdf::Face::bold)) },
        3);
}

pdf::BlockPtr signature(const QuotePdfContext &context)
{
    // The weights 3 and 1 give the signature the larger share of the row and the date the smaller;
    // bottom alignment keeps the two fields level if one label wraps.
    return pdf::row({ pdf::flex(signatureField(context, texts::signature(context.l10n)), 3),
                        pdf::flex(signatureField(context, texts::date(context.l10n)), 1) },
        24, Qt::AlignBottom);
}

pdf::BlockPtr portal(const QuotePdfContext &context)
{
    // Needs both a link and the setting; the link is dereferenced below on the strength of this
    // check.
    if (!context.in.portalLink || !context.in.settings.showPortalQrCode)
        return nullptr;
    // kQrSize sets both the code and its fixed column, so the two must change together or the code
    // no longer fits its place.
    return framed(context,
        { pdf::row({ pdf::fixed(pdf::qrCode(*context.in.portalLink, kQrSize), kQrSize),
                       pdf::flex(pdf::column(
                           { pdf::text(texts::pdfQrCodeTitle(context.l10n),
                                 pdfBodyText(9, context.colors.primary, pdf::Face::bold)),
                               pdf::text(texts::pdfQrCodeDescription(context.l10n),
                                   pdfBodyText(8, context.colors.text)) },
                           3)) },
            10) });
}

pdf::BlockPtr footerText(const QuotePdfContext &context)
{
    const QString key = u"footer"_s;
    // Trimmed first, so a footer of blanks alone draws no rule or empty box.
    const QString text = context.in.settings.footerText.value_or(QString()).trimmed();
    // The element's own text takes the footer's place, this one's too.
    if (!context.in.settings.showFooter || text.isEmpty() || !context.elements.visible(key)
        || context.elements.textOverride(key))
        return nullptr;
    return pdf::box(pdf::text(text,
                        context.elements.text(key,
                            pdfBodyText(double(context.in.settings.footerFontSize),
                                context.colors.text, pdf::Face::italic),
                            { .weight = true })),
        pdf::BoxStyle { .padding = 4, .topRule = context.colors.border });
}

// Adds a section with the gap before it, not after. A null block adds neither, so hidden sections
// leave no double gaps, the first block has no space above it, and the list never ends in a gap.
void appendSpaced(
    QList<pdf::BlockPtr> &blocks, const pdf::BlockPtr &block, double space = kBlockGap)
{
    if (!block)
        return;
    if (!blocks.isEmpty())
        blocks.append(pdf::gap(space));
    blocks.append(block);
}

// A small closing block goes on the page of the block before it, never alone on a page of its
// own.
void appendKeptWithPrevious(QList<pdf::BlockPtr> &blocks, const pdf::BlockPtr &block)
{
    if (!block)
        return;
    if (blocks.isEmpty()) {
        blocks.append(block);
        return;
    }
    // The last entry is replaced by a column of itself, a gap and the new block. This relies on
    // the last entry being a real block, which appendSpaced ensures. Repeated calls nest: without
    // a portal, the signature, thank-you line and footer end up in one column.
    blocks.last() = pdf::column({ blocks.last(), pdf::gap(kBlockGap), block });
}

} // namespace

QString quotePdfTitle(const QuotePdfContext &context)
{
    // The id stands in only when the number is absent. A number that is present but empty gives
    // the heading alone, while "Quote" with number "1042" gives "Quote 1042".
    const QString number = context.in.quote.number.value_or(context.in.quote.id);
    return number.isEmpty() ? context.heading() : context.heading() + u' ' + number;
}

QString withoutEmoji(const QString &text)
{
    QString kept;
    // Walks UCS-4 code points, since most of the ranges lie above U+FFFF, where a QString stores a
    // character as two units that would each fail the range test.
    for (const char32_t c : text.toUcs4()) {
        if (!isEmojiRange(c))
            kept.append(QString::fromUcs4(&c, 1));
    }
    // Removing a leading or trailing emoji leaves the blank beside it, which goes here.
    return kept.trimmed();
}

QList<pdf::BlockPtr> quotePdfBody(const QuotePdfContext &context)
{
    const QuotePdfSettings &settings = context.in.settings;
    QList<pdf::BlockPtr> blocks;
    if (pdfFilled(settings.headerCustomText)) {
        // The custom text has its own optional size and otherwise follows the body font size.
        const double size
            = double(settings.headerCustomTextFontSize.value_or(settings.bodyFontSize));
        pdf::TextStyle custom = pdfBodyText(size, context.colors.text);
        custom.justify = settings.headerCustomTextJustify;
        appendSpaced(blocks, framed(context, { pdf::text(*settings.headerCustomText, custom) }));
    }
    appendSpaced(blocks, billToAndProject(context));
    // Collected in a list of their own first, so that each banner passes through appendSpaced and
    // gets the usual gap.
    QList<pdf::BlockPtr> banners;
    appendBanners(banners, context);
    for (const pdf::BlockPtr &banner : banners)
        appendSpaced(blocks, banner);
    appendSpaced(blocks, titleBar(context));
    appendSpaced(blocks, cabinetSelections(context));
    const QList<pdf::BlockPtr> items = quotePdfItems(context);
    // The first item block stands a full gap from the section above; the following ones are only 2
    // apart, so they read as one table.
    for (qsizetype i = 0; i < items.size(); ++i)
        appendSpaced(blocks, items.at(i), i == 0 ? kBlockGap : 2);
    appendSpaced(blocks, quotePdfTotals(context));
    appendSpaced(blocks, optionalAddOns(context));
    appendSpaced(blocks, paymentHistory(context));
    appendSpaced(blocks, paymentTerms(context));
    appendSpaced(blocks, notes(context));
    // Joined to whatever was printed last: the notes if there are any, else the payment terms or
    // an earlier section.
    appendKeptWithPrevious(blocks, validUntil(context));
    appendSpaced(blocks, terms(context));
    if (context.in.showSignature)
        appendSpaced(blocks, signature(context), kSignatureGap);
    // The closing lines go over a page break with the block before them: no last page holds
    // only the repeated header, the thank-you line and the footer.
    if (pdfFilled(settings.thankYouMessage) && context.elements.visible(u"thank_you"_s))
        appendKeptWithPrevious(blocks,
            pdf::text(
                context.elements.textOverride(u"thank_you"_s).value_or(*settings.thankYouMessage),
                context.elements.text(u"thank_you"_s,
                    pdfBodyText(10, context.colors.accent, pdf::Face::italic, Qt::AlignHCenter))));
    appendSpaced(blocks, portal(context));
    // Comes after the portal, so the footer is tied to the QR code block when there is one and
    // otherwise to the closing block before it.
    appendKeptWithPrevious(blocks, footerText(context));
    return blocks;
}
