#include "presentation/common/quotes/pdf/quote_pdf_header.h"

#include "core/pdf/document_colors.h"
#include "core/pdf/pdf_blocks.h"
#include "core/utils/phone_formatter.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/company/company_tax_l10n.h"
#include "presentation/common/quotes/pdf/quote_pdf_context.h"

using namespace Qt::StringLiterals;

namespace {

bool headerPresent(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

std::optional<QString> elementOverride(const QuotePdfContext &context, const QString &element)
{
    const PdfElementStyle *style = context.in.settings.elementStyles.value(element);
    if (!style || !headerPresent(style->textOverride))
        return std::nullopt;
    return style->textOverride;
}

pdf::TextStyle headerTextStyle(double size, const QColor &color,
    pdf::Face face = pdf::Face::regular, Qt::Alignment align = Qt::AlignLeft)
{
    return pdf::TextStyle { size, face, color, align, false };
}

QString companyName(const QuotePdfContext &context)
{
    if (const auto name = elementOverride(context, u"company_name"_s))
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

QStringList contactLines(const QuotePdfContext &context)
{
    std::optional<QString> custom = elementOverride(context, u"company_info"_s);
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

pdf::BlockPtr companyBlock(const QuotePdfContext &context, Qt::Alignment align)
{
    const auto &company = context.in.company;
    const QColor text = context.colors.text;
    QList<pdf::BlockPtr> lines { pdf::text(
        companyName(context), headerTextStyle(18, text, pdf::Face::bold, align)) };
    if (!elementOverride(context, u"company_name"_s) && company && headerPresent(company->tradeName)
        && *company->tradeName != company->name)
        lines.append(
            pdf::text(company->name, headerTextStyle(10, text, pdf::Face::regular, align)));
    lines.append(pdf::gap(4));
    const QStringList custom = contactLines(context);
    if (!custom.isEmpty()) {
        for (const QString &line : custom)
            lines.append(pdf::text(line, headerTextStyle(9, text, pdf::Face::regular, align)));
    } else if (company) {
        if (headerPresent(company->phone))
            lines.append(pdf::text(PhoneFormatter::format(company->phone),
                headerTextStyle(9, text, pdf::Face::regular, align)));
        if (headerPresent(company->email))
            lines.append(
                pdf::text(*company->email, headerTextStyle(9, text, pdf::Face::regular, align)));
        if (headerPresent(company->website))
            lines.append(pdf::text(*company->website,
                headerTextStyle(9, context.colors.accent, pdf::Face::regular, align)));
    }
    if (company) {
        if (const auto tax = taxIdLine(company->taxIdLabel, company->taxId))
            lines.append(pdf::text(*tax, headerTextStyle(9, text, pdf::Face::regular, align)));
    }
    const Quote &quote = context.in.quote;
    // The quote's own people, or else its project's.
    const SharedRecord<Project> &project = quote.project;
    const SharedRecord<User> &salesperson
        = quote.salesperson || !project ? quote.salesperson : project->salesperson;
    if (context.in.settings.showSalesperson && salesperson) {
        lines.append(pdf::gap(2));
        lines.append(pdf::text(texts::salesperson(context.l10n) + u": "_s + salesperson->name,
            headerTextStyle(9, text, pdf::Face::regular, align)));
        lines.append(
            pdf::text(salesperson->email, headerTextStyle(9, text, pdf::Face::regular, align)));
    }
    const SharedRecord<User> &assigned
        = quote.assignedUser || !project ? quote.assignedUser : project->assignedUser;
    if (context.in.settings.showAssignedUser && assigned) {
        const QString label = headerPresent(context.in.settings.assignedUserLabel)
            ? *context.in.settings.assignedUserLabel
            : texts::responsibleProjectManager(context.l10n);
        lines.append(pdf::gap(2));
        lines.append(pdf::text(
            label + u": "_s + assigned->name, headerTextStyle(9, text, pdf::Face::regular, align)));
    }
    return pdf::column(lines);
}

QString documentTitle(const QuotePdfContext &context)
{
    if (context.in.headerTitleOverride)
        return *context.in.headerTitleOverride;
    if (context.isInvoice())
        return texts::pdfInvoiceTitle(context.l10n);
    if (headerPresent(context.in.settings.headerTitle))
        return *context.in.settings.headerTitle;
    return texts::pdfQuoteTitle(context.l10n);
}

pdf::BlockPtr infoBox(const QuotePdfContext &context, const std::optional<QString> &versionTag)
{
    const Quote &quote = context.in.quote;
    const QuotePdfColors &colors = context.colors;
    const Qt::Alignment right = Qt::AlignRight;
    QList<pdf::BlockPtr> lines { pdf::text(documentTitle(context),
        headerTextStyle(
            double(context.in.settings.headerFontSize), colors.primary, pdf::Face::bold, right)) };
    if (quote.project && headerPresent(quote.project->code)) {
        lines.append(pdf::box(pdf::text(*quote.project->code,
                                  headerTextStyle(11, pdfcolors::white(), pdf::Face::bold)),
            pdf::BoxStyle { .padding = 3,
                .fill = colors.primary,
                .radius = 3,
                .width = std::nullopt,
                .align = right,
                .hug = true }));
    }
    QStringList number;
    if (headerPresent(quote.number))
        number.append(u"# "_s + *quote.number);
    if (versionTag)
        number.append(*versionTag);
    if (!number.isEmpty())
        lines.append(pdf::text(
            number.join(u" - "_s), headerTextStyle(12, colors.text, pdf::Face::bold, right)));
    if (quote.createdAt)
        lines.append(pdf::text(context.date(quote.createdAt->toQDateTime().date()),
            headerTextStyle(10, colors.text, pdf::Face::regular, right)));
    if (context.in.dueDate)
        lines.append(pdf::text(
            texts::dueDate(context.l10n, context.date(context.in.dueDate->toQDateTime().date())),
            headerTextStyle(10, colors.primary, pdf::Face::bold, right)));
    if (context.in.settings.showPurchaseOrder && quote.project
        && headerPresent(quote.project->purchaseOrder)) {
        lines.append(pdf::gap(2));
        lines.append(
            pdf::text(texts::poNumber(context.l10n) + u": "_s + *quote.project->purchaseOrder,
                headerTextStyle(9, colors.text, pdf::Face::regular, right)));
    }
    return pdf::box(pdf::column(lines),
        pdf::BoxStyle { .padding = 8, .fill = colors.headerBackground, .radius = 4 });
}

pdf::BlockPtr logoBlock(const QuotePdfContext &context)
{
    if (!context.in.logo || !context.in.settings.showLogo)
        return nullptr;
    return pdf::picture(
        *context.in.logo, context.in.settings.logoWidth, context.in.settings.logoHeight);
}

} // namespace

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
    const pdf::BlockPtr logo = logoBlock(context);
    const QString position = context.in.settings.logoPosition;
    pdf::BlockPtr content;
    if (position == u"center"_s && logo) {
        content = pdf::column({ logo, pdf::gap(12),
            pdf::row({ pdf::flex(companyBlock(context, Qt::AlignLeft), 2),
                pdf::flex(infoBox(context, versionTag)) }) });
    } else if (position == u"right"_s) {
        QList<pdf::RowItem> end { pdf::flex(companyBlock(context, Qt::AlignRight)) };
        if (logo)
            end.append(pdf::fixed(logo, context.in.settings.logoWidth));
        content = pdf::row(
            { pdf::flex(infoBox(context, versionTag)), pdf::flex(pdf::row(end, 12), 2) }, 20);
    } else {
        QList<pdf::RowItem> start;
        if (logo)
            start.append(pdf::fixed(logo, context.in.settings.logoWidth));
        start.append(pdf::flex(companyBlock(context, Qt::AlignLeft)));
        content = pdf::row(
            { pdf::flex(pdf::row(start, 12), 2), pdf::flex(infoBox(context, versionTag)) });
    }
    return pdf::column(
        { content, pdf::gap(10), pdf::rule(context.colors.border, 1), pdf::gap(20) });
}

pdf::BlockPtr quotePdfFooter(const QuotePdfContext &context, int pageNumber, int pageCount,
    int firstPage, std::optional<int> pages)
{
    const QuotePdfSettings &settings = context.in.settings;
    if (!settings.showFooter)
        return pdf::gap(0);
    const double size = double(settings.footerFontSize);
    QList<pdf::BlockPtr> lines;
    const QString address = quotePdfCompanyAddress(context);
    if (settings.showCompanyAddress && !address.isEmpty())
        lines.append(pdf::text(address, headerTextStyle(size, context.colors.text)));
    const auto &company = context.in.company;
    if (settings.showCompanyContacts && company) {
        QStringList contacts;
        if (headerPresent(company->phone))
            contacts.append(PhoneFormatter::format(company->phone));
        for (const auto &part : { company->email, company->website }) {
            if (headerPresent(part))
                contacts.append(*part);
        }
        if (!contacts.isEmpty())
            lines.append(
                pdf::text(contacts.join(u" | "_s), headerTextStyle(size, context.colors.text)));
    }
    QList<pdf::RowItem> items { pdf::flex(pdf::column(lines)) };
    if (settings.showPageNumbers) {
        const QString number = QString::number(pageNumber - firstPage) + u" / "_s
            + QString::number(pages.value_or(pageCount));
        items.append(
            pdf::natural(pdf::text(number, headerTextStyle(size + 1, context.colors.text))));
    }
    return pdf::column({ pdf::gap(20), pdf::rule(context.colors.border, 1), pdf::gap(10),
        pdf::row(items, 8, Qt::AlignBottom) });
}
