/*
 * Turns sections of blocks into PDF bytes in two passes. The first measures the blocks and deals
 * them out to pages; the second paints those pages in order, once the total page count is known
 * for headers and footers. Both passes use the same device and faces, so their measurements agree.
 * Pages only point at their sections, so the section list must not change while a write runs.
 */
#include "core/pdf/pdf_document.h"

#include "template_text/qstring_text.h"

#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_page_device.h"

#include <QPainter>

namespace pdf {

namespace {

// A block set on a page; y counts from the top of the body, below the margin and header, not from
// the page's edge.
struct Placed {
    BlockPtr block;
    double y = 0;
    double height = 0;
};

struct Page {
    const Section *section = nullptr;
    QList<Placed> blocks;
};

// The document's XMP packet: its title, its author and the program that made it. The texts are
// the user's own, so they go in escaped.
QByteArray xmpMetadata(const QString &title, const QString &author)
{
    const QString packet = QStringLiteral(
        "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
        "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
        "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
        "%2"
        "<xmp:CreatorTool>Torvanel</xmp:CreatorTool>\n"
        "</rdf:Description>\n"
        "</rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end=\"w\"?>");
    const QString creator = author.isEmpty()
        ? QString()
        : QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n")
              .arg(templatetext::escapedHtml(author));
    // Both places are filled in one call, so a title that itself contains %2 keeps it as text.
    return packet.arg(templatetext::escapedHtml(title), creator).toUtf8();
}

// Measures with the default PageInfo, page 1 of 1, because the real count is unknown until layout
// ends. The room left for content therefore fits bands whose height does not depend on the page.
double bandHeight(
    const Canvas &canvas, const std::function<BlockPtr(const PageInfo &)> &band, double width)
{
    if (!band)
        return 0;
    const BlockPtr block = band(PageInfo {});
    return block ? block->height(canvas, width) : 0;
}

QList<Page> layOut(const Canvas &canvas, const Section &section)
{
    const double width = section.format.size.width() - 2 * section.format.margin;
    const double room = section.format.size.height() - 2 * section.format.margin
        - bandHeight(canvas, section.header, width) - bandHeight(canvas, section.footer, width);
    QList<Page> pages { Page { &section, {} } };
    double y = 0;
    for (BlockPtr block : section.content) {
        double h = block->height(canvas, width);
        // A block taller than a page goes on over the next ones where it can break.
        while (h > room) {
            // With a room of 662 and y at 100, a block of 1000 is asked to break within 562
            // points: its head goes at y 100 and its tail opens the next page. A block that will
            // not break there is tried again on a fresh page with the whole room, and failing that
            // is placed whole.
            const auto parts = block->split(canvas, width, room - y);
            if (!parts && y == 0)
                break;
            if (!parts) {
                pages.append(Page { &section, {} });
                y = 0;
                continue;
            }
            pages.last().blocks.append({ parts->head, y, parts->head->height(canvas, width) });
            pages.append(Page { &section, {} });
            y = 0;
            block = parts->tail;
            h = block->height(canvas, width);
        }
        // Testing y > 0 keeps a block taller than the page from leaving an empty page before it.
        if (y > 0 && y + h > room) {
            pages.append(Page { &section, {} });
            y = 0;
        }
        // A gap is dropped at the top of a page, so content starts flush there.
        if (y == 0 && block->isGap())
            continue;
        pages.last().blocks.append({ block, y, h });
        y += h;
    }
    return pages;
}

void paintBand(const Canvas &canvas, const BlockPtr &band, double x, double y, double width)
{
    if (band)
        band->paint(canvas, QRectF(x, y, width, band->height(canvas, width)));
}

void paintPage(const Canvas &canvas, const Page &page, const PageInfo &info)
{
    const Section &section = *page.section;
    const double margin = section.format.margin;
    const QSizeF size = section.format.size;
    const double width = size.width() - 2 * margin;
    const BlockPtr header = section.header ? section.header(info) : nullptr;
    const BlockPtr footer = section.footer ? section.footer(info) : nullptr;
    const double headerHeight = header ? header->height(canvas, width) : 0;
    const double footerHeight = footer ? footer->height(canvas, width) : 0;
    paintBand(canvas, header, margin, margin, width);
    const double top = margin + headerHeight;
    const QRectF body(margin, top, width, size.height() - 2 * margin - headerHeight - footerHeight);
    canvas.painter->save();
    // Cuts an oversized block off before it reaches the footer, which is painted after the restore
    // has lifted the clip.
    canvas.painter->setClipRect(body);
    for (const Placed &placed : page.blocks)
        placed.block->paint(canvas, QRectF(margin, top + placed.y, width, placed.height));
    canvas.painter->restore();
    paintBand(canvas, footer, margin, size.height() - margin - footerHeight, width);
}

// Text in scripts that need no shaping is measured and drawn from the fonts' own advances: shaping
// every line again for each measure was most of a document's time. Scripts that need it (Arabic)
// are shaped all the same.
PdfTheme unshaped(PdfTheme theme)
{
    // The theme is itself a set of faces, beside serif and mono. The flag is OR-ed in to keep
    // strategies already set, and only this copy changes.
    for (PdfFaces *faces : { static_cast<PdfFaces *>(&theme), &theme.serif, &theme.mono }) {
        for (QFont *font : { &faces->base, &faces->bold, &faces->italic, &faces->boldItalic })
            font->setStyleStrategy(
                QFont::StyleStrategy(font->styleStrategy() | QFont::PreferNoShaping));
    }
    return theme;
}

} // namespace

PageFormat PageFormat::a4(double margin)
{
    return { QSizeF(595.2756, 841.8898), margin };
}

PageFormat PageFormat::letter(double margin)
{
    return { QSizeF(612, 792), margin };
}

Document::Document(PdfTheme theme)
    : _theme(std::move(theme))
{ }

void Document::addSection(Section section)
{
    _sections.append(std::move(section));
}

QByteArray Document::write(const std::function<void()> &betweenPages)
{
    const QSizeF first
        = _sections.isEmpty() ? PageFormat::a4().size : _sections.first().format.size;
    PageDevice device(first);
    const PdfTheme theme = unshaped(_theme);
    SizedFaces faces(theme, &device);
    // The painter is null during layout, so a block's height and split must work without one.
    Canvas canvas { &device, &theme, nullptr, &faces };
    QList<Page> pages;
    for (const Section &section : _sections)
        pages.append(layOut(canvas, section));
    _pageCount = int(pages.size());
    if (pages.isEmpty())
        return {};

    QPainter painter(&device);
    canvas.painter = &painter;
    for (int i = 0; i < _pageCount; ++i) {
        // The device opened the first page when it was constructed, so only later pages are
        // started here.
        if (i > 0)
            device.newPage(pages.at(i).section->format.size);
        paintPage(canvas, pages.at(i), PageInfo { i + 1, _pageCount });
        if (betweenPages)
            betweenPages();
    }
    painter.end();
    return device.finish(_title, xmpMetadata(_title, _author));
}

} // namespace pdf
