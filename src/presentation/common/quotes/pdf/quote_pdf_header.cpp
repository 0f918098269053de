/*
 * Builds the blocks that stand at the head and the foot of the document's pages. The public
 * functions read one QuotePdfContext, taken by const reference, and return pdf blocks without
 * keeping any state between calls. quotePdfHeader picks an arrangement from the logo position and
 * fills it with the logo, the company block and the information box made by the local helpers.
 * quotePdfFooter sets the address from quotePdfCompanyAddress beside the page number. Under the
 * keys "company_name", "company_info", "quote_badge" and "footer", context.elements can replace a
 * text or its style, and it can hide the contacts and the footer.
 */
#include "presentation/common/quotes/pdf/quote_pdf_header.h"

#include "core/pdf/document_colors.h"
#include "core/pdf/pdf_blocks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/quotes/pdf/quote_pdf_context.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An optional that holds an empty string counts as absent, so a field saved blank falls through to
// the next source instead of printing an empty line. Spaces are not trimmed: " " counts as
// present.
bool headerPresent(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// The base look of a text. Where the caller passes it on to context.elements.text the element's
// settings can change it; where it goes straight to pdf::text it stands as given.
pdf::TextStyle headerTextStyle(double size, const QColor &color,
    pdf::Face face = pdf::Face::regular, Qt::Alignment align = Qt::AlignLeft)
{
    return pdf::TextStyle { size, face, color, align, false };
}

// The first source that has a name wins: the element's own text, the trade name, the company's
// name, the signed-in membership's company, then a fixed word. The element's text is taken as it
// comes, without the test for emptiness that the later sources get.
QString companyName(const QuotePdfContext &context)
{
    if (const auto name = context.elements.textOverride(u"company_name"_s))
        return *name;
    const auto &company = context.in.company;
    if (company && headerPresent(company->tradeName))
        return *company->tradeName;
    if (company && !company->name.isEmpty())
        return company->name;
    if (headerPresent(context.in.membershipCompanyName))
        return *context.in.membershipCompanyName;
    return u"Company"_s;
}

// The user's own contact text, one entry per line, or an empty list that tells appendContacts to
// use the company's record. The element's text comes before the settings' address, which counts
// only when it holds more than spaces. Each line is trimmed but blank ones stay, so "A\n\nB" gives
// three entries and keeps its spacing.
QStringList contactLines(const QuotePdfContext &context)
{
    std::optional<QString> custom = context.elements.textOverride(u"company_info"_s);
    const auto &address = context.in.settings.headerAddressText;
    if (!custom && address && !address->trimmed().isEmpty())
        custom = address;
    QStringList lines;
    if (custom) {
        for (const QString &line : custom->split(u'\n'))
            lines.append(line.trimmed());
    }
    return lines;
}

// The company's contacts under its name: the settings' own text in their place, else the legal
// name beside a trade name, the phone and e-mail as the switches say, and the website.
void appendContacts(
    QList<pdf::BlockPtr> &lines, const QuotePdfContext &context, Qt::Alignment align)
{
    const QuotePdfSettings &settings = context.in.settings;
    const QString key = u"company_info"_s;
    if (!settings.showCompanyContacts || !context.elements.visible(key))
        return;
    const QColor text = context.colors.text;
    const auto line = [&](const QString &shown, const QColor &color) {
        lines.append(pdf::text(shown,
            context.elements.text(key, headerTextStyle(9, color, pdf::Face::regular, align))));
    };
    // Own text replaces the record completely: the phone and e-mail switches below are not
    // consulted for it.
    const QStringList custom = contactLines(context);
    if (!custom.isEmpty()) {
        for (const QString &each : custom)
            line(each, text);
        return;
    }
    const auto &company = context.in.company;
    if (!company)
        return;
    // The legal name is printed only when the line above it shows the trade name. With an own
    // company name set, or with both names equal, it would be out of place or a repeat.
    if (!context.elements.textOverride(u"company_name"_s) && headerPresent(company->tradeName)
        && *company->tradeName != company->name)
        line(company->name, text);
    if (settings.showCompanyPhone && headerPresent(company->phone))
        line(context.phone(company->phone), text);
    if (settings.showCompanyEmail && headerPresent(company->email))
        line(*company->email, text);
    // The website has no switch of its own; it goes only with the contacts as a whole.
    if (headerPresent(company->website))
        line(*company->website, context.colors.accent);
}

// The company's side of the header, from the name down to the people in charge. The name is always
// the first line, as companyName ends in a fixed word even without a company record. The tax and
// people lines use the plain header style, so the elements' styles do not reach them.
pdf::BlockPtr companyBlock(const QuotePdfContext &context, Qt::Alignment align)
{
    const auto &company = context.in.company;
    const QColor text = context.colors.text;
    QList<pdf::BlockPtr> lines { pdf::text(companyName(context),
        context.elements.text(
            u"company_name"_s, headerTextStyle(18, text, pdf::Face::bold, align))) };
    lines.append(pdf::gap(4));
    appendContacts(lines, context, align);
    if (company) {
        // This stands outside appendContacts, so the tax line still prints when the contacts are
        // switched off.
        if (const auto tax = context.taxIdLine(company->taxId))
            lines.append(pdf::text(*tax, headerTextStyle(9, text, pdf::Face::regular, align)));
    }
    const Quote &quote = context.in.quote;
    // The quote's own people, or else its project's.
    const SharedRecord<Project> &project = quote.project;
    // The project's person stands in only when the quote names none; the test on project keeps its
    // pointer from being followed when there is no project.
    const SharedRecord<User> &salesperson
        = quote.salesperson || !project ? quote.salesperson : project->salesperson;
    if (context.in.settings.showSalesperson && salesperson) {
        lines.append(pdf::gap(2));
        lines.append(
            pdf::text(texts::salesperson(context.l10n) + u": "_s + bidiIsolated(salesperson->name),
                headerTextStyle(9, text, pdf::Face::regular, align)));
        lines.append(
            pdf::text(salesperson->email, headerTextStyle(9, text, pdf::Face::regular, align)));
    }
    // Falls back separately from the salesperson, so one document can name the quote's own
    // salesperson beside the project's manager.
    const SharedRecord<User> &assigned
        = quote.assignedUser || !project ? quote.assignedUser : project->assignedUser;
    if (context.in.settings.showAssignedUser && assigned) {
        const QString label = headerPresent(context.in.settings.assignedUserLabel)
            ? *context.in.settings.assignedUserLabel
            : texts::responsibleProjectManager(context.l10n);
        lines.append(pdf::gap(2));
        lines.append(pdf::text(label + u": "_s + bidiIsolated(assigned->name),
            headerTextStyle(9, text, pdf::Face::regular, align)));
    }
    return pdf::column(lines);
}

// The document's side of the header: title, project code, number, dates and purchase order, each
// line added only when its value is there. The title alone is always printed.
pdf::BlockPtr infoBox(const QuotePdfContext &context, const std::optional<QString> &versionTag)
{
    const QString key = u"quote_badge"_s;
    const Quote &quote = context.in.quote;
    const QuotePdfColors &colors = context.colors;
    const Qt::Alignment right = Qt::AlignRight;
    // The date and the PO number stay regular whatever the element's weight.
    const QuotePdfElements::Kept regularWeight { .weight = true };
    // Gives the box's lines the "quote_badge" element's style over a right-aligned base; `kept`
    // names the traits that the element may not change.
    const auto badge = [&](double size, const QColor &color, pdf::Face face,
                           const QuotePdfElements::Kept &kept = {}) {
        return context.elements.text(key, headerTextStyle(size, color, face, right), kept);
    };
    QList<pdf::BlockPtr> lines { pdf::text(
        context.elements.textOverride(key).value_or(context.heading()),
        badge(double(context.in.settings.headerFontSize), colors.primary, pdf::Face::bold)) };
    if (quote.project && headerPresent(quote.project->code)) {
        // The project code is a small filled label in white on the primary colour, outside the
        // element's styling.
        lines.append(pdf::box(pdf::text(*quote.project->code,
                                  headerTextStyle(11, pdfcolors::white(), pdf::Face::bold)),
            pdf::BoxStyle { .padding = 3,
                .fill = colors.primary,
                .radius = 3,
                .width = std::nullopt,
                .align = right,
                .hug = true }));
    }
    // Number and version share one line: number "1042" with tag "v2" prints "# 1042 - v2", and a
    // tag without a number prints alone.
    QStringList number;
    if (headerPresent(quote.number))
        number.append(u"# "_s + *quote.number);
    if (versionTag)
        number.append(*versionTag);
    if (!number.isEmpty())
        lines.append(pdf::text(number.join(u" - "_s), badge(12, colors.text, pdf::Face::bold)));
    if (quote.createdAt)
        lines.append(pdf::text(context.date(quote.createdAt->toQDateTime().date()),
            badge(10, colors.text, pdf::Face::regular, regularWeight)));
    if (context.in.dueDate)
        lines.append(pdf::text(
            texts::dueDate(context.l10n, context.date(context.in.dueDate->toQDateTime().date())),
            badge(10, colors.primary, pdf::Face::bold, regularWeight)));
    if (context.in.settings.showPurchaseOrder && quote.project
        && headerPresent(quote.project->purchaseOrder)) {
        lines.append(pdf::gap(2));
        lines.append(
            pdf::text(texts::poNumber(context.l10n) + u": "_s + *quote.project->purchaseOrder,
                badge(9, colors.text, pdf::Face::regular, regularWeight)));
    }
    return pdf::box(pdf::column(lines),
        pdf::BoxStyle { .padding = 8, .fill = colors.headerBackground, .radius = 4 });
}

// The logo with the width its box was given, so that the row around it can reserve exactly that
// column. An empty block means that no logo is printed.
struct Logo {
    pdf::BlockPtr block;
    double width = 0;
};

// The logo in its box, the box kept within half the page's width and a quarter of its height:
// the header stands on every page, and the pages keep room for the body under it.
Logo logoBlock(const QuotePdfContext &context)
{
    const QuotePdfSettings &settings = context.in.settings;
    if (!context.in.logo || !settings.showLogo)
        return {};
    const pdf::PageFormat page = context.pageFormat();
    const double printableWidth = page.size.width() - 2 * page.margin;
    const double printableHeight = page.size.height() - 2 * page.margin;
    // The inner max keeps the upper bound from falling below 1, since std::clamp needs its bounds
    // in order. With a printable width of 500, a setting of 400 becomes 250 and a setting of 0
    // becomes 1.
    const double width = std::clamp(settings.logoWidth, 1.0, std::max(1.0, printableWidth / 2));
    const double height = std::clamp(settings.logoHeight, 1.0, std::max(1.0, printableHeight / 4));
    return { pdf::picture(*context.in.logo, width, height), width };
}

} // namespace

// Shared by the footer, which leaves the address out when this comes back empty. City, state and
// zip code share the last line, skipping the empty ones: a city "Springfield" and zip "12345"
// without a state give "Springfield, 12345".
QString quotePdfCompanyAddress(const QuotePdfContext &context)
{
    const auto &company = context.in.company;
    if (!company)
        return {};
    QStringList lines;
    if (company->address)
        lines.append(*company->address);
    if (company->addressLine2)
        lines.append(*company->addressLine2);
    QStringList place;
    for (const auto &part : { company->city, company->state, company->zipCode }) {
        if (headerPresent(part))
            place.append(*part);
    }
    if (!place.isEmpty())
        lines.append(place.join(u", "_s));
    return lines.join(u'\n');
}

pdf::BlockPtr quotePdfHeader(
    const QuotePdfContext &context, const std::optional<QString> &versionTag)
{
    const auto [logo, logoWidth] = logoBlock(context);
    // Only "center" and "right" are told apart. Another value gets the left arrangement, and so
    // does "center" without a logo, as there is nothing to put above the row.
    const QString position = context.in.settings.logoPosition;
    pdf::BlockPtr content;
    if (position == u"center"_s && logo) {
        content = pdf::column({ logo, pdf::gap(12),
            pdf::row({ pdf::flex(companyBlock(context, Qt::AlignLeft), 2),
                pdf::flex(infoBox(context, versionTag)) }) });
    } else if (position == u"right"_s) {
        // Mirrors the left arrangement: the information box comes first, the company's text is
        // right-aligned and the logo stands at the outer edge. The company's part keeps twice the
        // box's share of the width.
        QList<pdf::RowItem> end { pdf::flex(companyBlock(context, Qt::AlignRight)) };
        if (logo)
            end.append(pdf::fixed(logo, logoWidth));
        content = pdf::row(
            { pdf::flex(infoBox(context, versionTag)), pdf::flex(pdf::row(end, 12), 2) }, 20);
    } else {
        QList<pdf::RowItem> start;
        if (logo)
            start.append(pdf::fixed(logo, logoWidth));
        start.append(pdf::flex(companyBlock(context, Qt::AlignLeft)));
        content = pdf::row(
            { pdf::flex(pdf::row(start, 12), 2), pdf::flex(infoBox(context, versionTag)) });
    }
    return pdf::column(
        { content, pdf::gap(10), pdf::rule(context.colors.border, 1), pdf::gap(20) });
}

// A switched-off footer still returns a block, of no height, so the caller need not test for null.
// The footer's own text replaces both address and contacts, while the page number follows its own
// switch and prints beside either.
pdf::BlockPtr quotePdfFooter(const QuotePdfContext &context, int pageNumber, int pageCount,
    int firstPage, std::optional<int> pages)
{
    const QuotePdfSettings &settings = context.in.settings;
    const QString key = u"footer"_s;
    if (!settings.showFooter || !context.elements.visible(key))
        return pdf::gap(0);
    const double size = double(settings.footerFontSize);
    // The footer's weight stays regular whatever its element says.
    const QuotePdfElements::Kept regularWeight { .weight = true };
    const pdf::TextStyle footerText
        = context.elements.text(key, headerTextStyle(size, context.colors.text), regularWeight);
    QList<pdf::BlockPtr> lines;
    if (const auto own = context.elements.textOverride(key)) {
        lines.append(pdf::text(*own, footerText));
    } else {
        const QString address = quotePdfCompanyAddress(context);
        if (settings.showCompanyAddress && !address.isEmpty())
            lines.append(pdf::text(address, footerText));
        const auto &company = context.in.company;
        // Unlike the header, the phone and e-mail here follow the contacts switch alone. They are
        // joined on one line, as in "phone | email | website", without gaps for the missing ones.
        if (settings.showCompanyContacts && company) {
            QStringList contacts;
            if (headerPresent(company->phone))
                contacts.append(context.phone(company->phone));
            for (const auto &part : { company->email, company->website }) {
                if (headerPresent(part))
                    contacts.append(*part);
            }
            if (!contacts.isEmpty())
                lines.append(pdf::text(contacts.join(u" | "_s), footerText));
        }
    }
    QList<pdf::RowItem> items { pdf::flex(pdf::column(lines)) };
    if (settings.showPageNumbers) {
        // `firstPage` is the count of pages before the section. Page 7 with firstPage 4 and pages
        // 5 prints "3 / 5"; with the defaults, page 3 of 8 prints "3 / 8".
        const QString number = QString::number(pageNumber - firstPage) + u" / "_s
            + QString::number(pages.value_or(pageCount));
        // One size larger than the footer's text; here the slant is kept as well as the weight.
        const pdf::TextStyle numbers = context.elements.text(
            key, headerTextStyle(size + 1, context.colors.text), { .weight = true, .slant = true });
        items.append(pdf::natural(pdf::text(number, numbers)));
    }
    return pdf::column({ pdf::gap(20), pdf::rule(context.colors.border, 1), pdf::gap(10),
        pdf::row(items, 8, Qt::AlignBottom) });
}
