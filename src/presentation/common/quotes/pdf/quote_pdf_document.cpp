/*
 * Turns gathered inputs into the bytes of one PDF and its file name. A single context is made from
 * the inputs first, then sections are added in print order: the body, the kitchen drawing when it
 * has something to print, and a section for each attachment. The header and footer callbacks hold
 * that context by reference and are given the page's number and the page count, so the context has
 * to live until the document is written.
 */
#include "presentation/common/quotes/pdf/quote_pdf_document.h"

#include "core/pdf/document_colors.h"
#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_document.h"
#include "features/layout/shop/layout_pdf_pages.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "presentation/common/quotes/pdf/quote_pdf_body.h"
#include "presentation/common/quotes/pdf/quote_pdf_context.h"
#include "presentation/common/quotes/pdf/quote_pdf_header.h"
#include "presentation/common/quotes/pdf/quote_pdf_layout.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kAttachmentMargin = 40;
constexpr double kAttachmentTitleSpace = 40;

pdf::Section quoteBodySection(const QuotePdfContext &context)
{
    pdf::Section section;
    section.format = context.pageFormat();
    section.header = [&context](const pdf::PageInfo &) { return quotePdfHeader(context); };
    section.footer = [&context](const pdf::PageInfo &page) {
        const pdf::BlockPtr footer = quotePdfFooter(context, page.pageNumber, page.pageCount);
        // Without the credit line the footer block is used as it is; with it, the footer is
        // wrapped in a column that puts the small centred credit 4 units below.
        if (!context.in.creditLine)
            return footer;
        const pdf::TextStyle credit { 7, pdf::Face::regular, pdfcolors::muted(), Qt::AlignHCenter,
            false };
        return pdf::column(
            { footer, pdf::gap(4), pdf::text(texts::pdfMadeWithTorvanel(context.l10n), credit) });
    };
    section.content = quotePdfBody(context);
    return section;
}

// The kitchen drawing's pages: the body's format, no header, the body's footer numbering them
// within the whole document.
pdf::Section layoutSection(const QuotePdfContext &context, QList<pdf::BlockPtr> content)
{
    pdf::Section section;
    section.format = context.pageFormat();
    // The plain footer is used here: the credit line stays on the body's pages even when the
    // inputs ask for it.
    section.footer = [&context](const pdf::PageInfo &page) {
        return quotePdfFooter(context, page.pageNumber, page.pageCount);
    };
    section.content = std::move(content);
    return section;
}

// An attachment's page is A4 whatever page format the settings name, and it has neither header nor
// footer.
pdf::Section attachmentSection(const QuotePdfAttachment &attachment)
{
    const pdf::PageFormat format = pdf::PageFormat::a4(kAttachmentMargin);
    const pdf::TextStyle title { 12, pdf::Face::bold, pdfcolors::attachmentTitle(),
        Qt::AlignHCenter, false };
    // The picture gets what is left under the title: on an A4 page about 842 points high, 842 - 80
    // - 40 = 722. The reserved 40 has to hold the 12-point title and the gap of 8, so a larger
    // title or gap needs a larger reserve.
    const double pictureHeight
        = format.size.height() - 2 * kAttachmentMargin - kAttachmentTitleSpace;
    pdf::Section section;
    section.format = format;
    section.content = { pdf::text(attachment.name, title), pdf::gap(8),
        pdf::picture(attachment.image, 0, pictureHeight) };
    return section;
}

} // namespace

QString quotePdfFileName(const QuotePdfInputs &inputs)
{
    // The override comes without an extension, as ".pdf" is added to it: "Kitchen" gives
    // "Kitchen.pdf".
    if (inputs.fileNameOverride)
        return *inputs.fileNameOverride + u".pdf"_s;
    const QString prefix = inputs.kind == PdfDocumentKind::invoice ? u"invoice_"_s : u"quote_"_s;
    return prefix + inputs.quote.number.value_or(inputs.quote.id) + u".pdf"_s;
}

QuotePdfBuildResult buildQuotePdf(const QuotePdfInputs &inputs, const AppLocalizations &l10n,
    const PdfTheme &theme, const std::function<void()> &betweenPages)
{
    const QuotePdfContext context(inputs, l10n);
    // The caller's theme is const and is copied so that its family can follow the settings' font.
    PdfTheme inFamily = theme;
    inFamily.family = pdfFamilyOf(inputs.settings.fontFamily);
    pdf::Document document(inFamily);
    document.setTitle(quotePdfTitle(context));
    document.addSection(quoteBodySection(context));
    if (inputs.layout && inputs.settings.defaultShowDrawing) {
        QList<pdf::BlockPtr> drawing
            = layout::layoutPdfWidgets(inputs.layout->doc, inputs.layout->specs, l10n);
        // A drawing that yields no blocks adds no section.
        if (!drawing.isEmpty())
            document.addSection(layoutSection(context, std::move(drawing)));
    }
    for (const QuotePdfAttachment &attachment : inputs.attachments)
        document.addSection(attachmentSection(attachment));
    return { document.write(betweenPages), quotePdfFileName(inputs) };
}
