/*
 * Builds the landscape PDF that presents a kitchen design to a client, along with its captions,
 * labels and file name. buildPresentationPdf renders the design images, puts the first on the
 * cover and gives the others a page each, then adds the selections, if there are some, and the
 * photos. Every section shares one footer. Images and captions are matched by position alone, so
 * presentationCaptions must keep to the order in which renderDesignImages returns its pictures.
 */
#include "features/layout/shop/presentation_pdf.h"

#include "core/config/env_config.h"
#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_document.h"
#include "features/layout/domain/inch_notation.h"
#include "features/layout/drawing/design_images.h"
#include "features/layout/shop/area_names.h"
#include "features/layout/shop/shop_paper.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_drawing_titles.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/presentation_pdf.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

const QColor kPresInk(0x22, 0x38, 0x4F);
const QColor kPresMuted(0x5C, 0x68, 0x75);
const QColor kPresLine(0xE3, 0xD9, 0xC4);
const QColor kPresBadge(0x75, 0x75, 0x75);
constexpr double kPresMargin = 36;

pdf::TextStyle presStyle(double size, bool bold = false, QColor color = QColor(0x21, 0x21, 0x21))
{
    return { .size = size, .face = bold ? pdf::Face::bold : pdf::Face::regular, .color = color };
}

pdf::PageFormat landscapePage()
{
    return shopPaper(kPresMargin, true);
}

QList<pdf::BlockPtr> presentationCover(
    const PresentationInputs &inputs, const PdfImage &view, const AppLocalizations &l10n)
{
    const KitchenPresentation &p = inputs.presentation;
    QList<pdf::RowItem> head;
    // Without a logo neither the picture nor its gap is added, so the company name starts at the
    // left edge.
    if (inputs.pictures.logo) {
        head.append(pdf::fixed(pdf::picture(*inputs.pictures.logo, 140, 40), 140));
        head.append(pdf::fixed(pdf::gap(0), 12));
    }
    // The flexible name takes the width that is left, which pushes the date to the right edge.
    head.append(pdf::flex(pdf::text(p.companyName, presStyle(14, true))));
    head.append(pdf::natural(
        pdf::text(presentationDate(inputs.today, l10n), presStyle(10, false, kPresMuted))));
    QList<pdf::BlockPtr> blocks { pdf::row(head, 0, Qt::AlignVCenter), pdf::gap(18),
        pdf::text(texts::presTitle(l10n), presStyle(26, true, kPresInk)) };
    // The client name and the title may each be missing or empty; both cases leave the line out
    // instead of printing a blank one.
    if (p.clientName && !p.clientName->isEmpty())
        blocks.append(pdf::text(texts::presFor(l10n, *p.clientName), presStyle(14)));
    if (p.title && !p.title->isEmpty())
        blocks.append(pdf::text(*p.title, presStyle(11, false, kPresMuted)));
    blocks.append(
        { pdf::gap(12), pdf::rule(kPresLine, 1), pdf::gap(8), pdf::picture(view, 0, 350) });
    return blocks;
}

QList<pdf::BlockPtr> plate(
    const QString &caption, const PdfImage &image, bool note, const AppLocalizations &l10n)
{
    QList<pdf::BlockPtr> blocks { pdf::text(caption, presStyle(14, true, kPresInk)) };
    if (note)
        blocks.append(pdf::text(texts::presPhotoNote(l10n), presStyle(9, false, kPresMuted)));
    // The picture gives up 15 pt of height to make room for the note line above it.
    blocks.append({ pdf::gap(8), pdf::picture(image, 0, note ? 425 : 440) });
    return blocks;
}

// Gives none for a missing text and for one that QColor cannot read, so callers need only one
// check.
std::optional<QColor> colourOf(const std::optional<QString> &hex)
{
    if (!hex)
        return std::nullopt;
    const QColor colour = QColor::fromString(hex->trimmed());
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

// The fixed label width of 130 lines up the values of all rows, though each row is a block of its
// own.
pdf::BlockPtr selectionRow(const QString &label, pdf::BlockPtr value)
{
    return pdf::column({ pdf::gap(5),
        pdf::row({ pdf::fixed(pdf::text(label, presStyle(10, false, kPresMuted)), 130),
            pdf::flex(std::move(value)) }),
        pdf::gap(5), pdf::rule(kPresLine, 0.5) });
}

pdf::BlockPtr colourValue(const QString &hex)
{
    QList<pdf::RowItem> items;
    // A colour that cannot be read loses only its swatch; the text is still shown as it was
    // entered. The width of 16 is the swatch of 14 plus a border of 1 on either side.
    if (const std::optional<QColor> colour = colourOf(hex))
        items.append({ pdf::fixed(pdf::box(pdf::swatch(*colour, 14),
                                      { .border = kPresLine, .borderWidth = 1, .hug = true }),
                           16),
            pdf::fixed(pdf::gap(0), 6) });
    items.append(pdf::flex(pdf::text(hex, presStyle(11))));
    return pdf::row(items, 0, Qt::AlignVCenter);
}

QList<pdf::BlockPtr> selectionRows(const PresentationSelections &s, const AppLocalizations &l10n)
{
    QList<pdf::BlockPtr> rows;
    // Skips a missing value, but an empty text still gets its row.
    const auto add = [&](const QString &label, const std::optional<QString> &value) {
        if (value)
            rows.append(selectionRow(label, pdf::text(*value, presStyle(11))));
    };
    // An empty line stands in for a missing one, so the four calls below need no check of their
    // own.
    const PresentationLine line = s.line.value_or(PresentationLine {});
    add(texts::presManufacturer(l10n), line.manufacturer);
    add(texts::presLine(l10n), line.name);
    add(texts::presDoorStyle(l10n), line.doorStyle);
    add(texts::presFinish(l10n), line.finish);
    if (s.doorColor)
        rows.append(selectionRow(texts::presDoorColor(l10n), colourValue(*s.doorColor)));
    if (s.wallColor)
        rows.append(selectionRow(texts::presWallColor(l10n), colourValue(*s.wallColor)));
    add(texts::toCountertop(l10n), s.countertopName);
    if (s.backsplash)
        add(texts::toBacksplash(l10n), texts::presBacksplash(l10n, *s.backsplash));
    for (const PresentationMolding &molding : s.moldings) {
        // The SKU and the description are each optional. A molding with neither still gets a row,
        // because the joined text is empty but not missing.
        QStringList parts;
        for (const std::optional<QString> &part : { molding.sku, molding.description })
            if (part)
                parts.append(*part);
        add(presentationMoldingLabel(molding, l10n), parts.join(u"  "_s));
    }
    return rows;
}

// Serves both the heading and the item rows, so that their columns line up: 80 for the code, 40
// for the quantity and the rest for the description. It reads cells 0 to 2, so the list must hold
// at least three.
pdf::BlockPtr itemRow(const QStringList &cells, const pdf::TextStyle &style)
{
    pdf::TextStyle right = style;
    right.align = Qt::AlignRight;
    return pdf::row(
        { pdf::fixed(pdf::text(cells[0], style), 80), pdf::flex(pdf::text(cells[1], style)),
            pdf::fixed(pdf::text(cells[2], right), 40) },
        6, Qt::AlignVCenter);
}

QList<pdf::BlockPtr> cabinetList(
    const PresentationSelections &s, const LayoutDocument &doc, const AppLocalizations &l10n)
{
    // Without areas nothing is returned, not even the heading, so the caller can append the result
    // unchecked.
    if (s.areas.isEmpty())
        return {};
    QList<pdf::BlockPtr> blocks { pdf::gap(20),
        pdf::text(texts::presCabinetList(l10n), presStyle(14, true, kPresInk)) };
    for (const PresentationArea &area : s.areas) {
        blocks.append({ pdf::gap(10),
            pdf::text(presentationAreaName(area, doc, l10n), presStyle(11, true)) });
        // An area that holds only appliances shows its name and the appliance line, without an
        // empty table heading.
        if (!area.items.isEmpty()) {
            blocks.append({ pdf::gap(4),
                itemRow({ texts::presHeadCode(l10n), texts::presHeadDescription(l10n),
                            texts::presHeadQty(l10n) },
                    presStyle(9, true, kPresInk)),
                pdf::rule(kPresInk, 2) });
            for (const PresentationItem &item : area.items)
                blocks.append(
                    pdf::column({ itemRow({ item.sku, item.description, item.qty }, presStyle(10)),
                        pdf::rule(kPresLine, 0.5) }));
        }
        if (!area.appliances.isEmpty()) {
            QStringList labels;
            for (const PresentationAppliance &appliance : area.appliances)
                labels.append(presentationApplianceLabel(appliance, l10n));
            blocks.append({ pdf::gap(6),
                pdf::text(
                    texts::presAppliances(l10n) + u": "_s + labels.join(u", "_s), presStyle(10)) });
        }
    }
    return blocks;
}

QList<pdf::BlockPtr> selectionsPage(const PresentationInputs &inputs, const AppLocalizations &l10n)
{
    // The selections must be present here; buildPresentationPdf checks for them before it calls
    // this.
    const PresentationSelections &s = *inputs.presentation.selections;
    QList<pdf::RowItem> row { pdf::flex(pdf::column(selectionRows(s, l10n))) };
    // The door picture takes a column of 150 and a gap of 24 from the rows beside it; without one
    // the rows get the full width.
    if (inputs.pictures.sampleDoor) {
        row.append(pdf::fixed(pdf::gap(0), 24));
        row.append(pdf::fixed(
            pdf::column({ pdf::picture(*inputs.pictures.sampleDoor, 150, 210), pdf::gap(4),
                pdf::text(texts::presSampleDoor(l10n), presStyle(9, false, kPresMuted)) }),
            150));
    }
    QList<pdf::BlockPtr> blocks { pdf::text(
                                      texts::presSelections(l10n), presStyle(20, true, kPresInk)),
        pdf::gap(10), pdf::row(row) };
    blocks.append(cabinetList(s, inputs.doc, l10n));
    return blocks;
}

// Returns a function that lays out the footer from the page number and count it is given. It
// captures the name, the badge flag and the texts by value, so it stays valid after the
// presentation it was made from is gone.
std::function<pdf::BlockPtr(const pdf::PageInfo &)> footerOf(
    const KitchenPresentation &p, const AppLocalizations &l10n)
{
    return [company = p.companyName, badge = p.showBadge, l10n](const pdf::PageInfo &page) {
        QList<pdf::BlockPtr> blocks { pdf::gap(8),
            pdf::row({ pdf::flex(pdf::text(company, presStyle(8, false, kPresMuted))),
                pdf::natural(pdf::text(texts::presPage(l10n, page.pageNumber, page.pageCount),
                    presStyle(8, false, kPresMuted))) }) };
        if (badge) {
            pdf::TextStyle style = presStyle(7, false, kPresBadge);
            style.align = Qt::AlignHCenter;
            blocks.append({ pdf::gap(4),
                pdf::text(
                    texts::presBadge(l10n, u"https://"_s + EnvConfig::mailDomain()), style) });
        }
        return pdf::column(blocks);
    };
}

} // namespace

// Lists the plan, then every wall, then the run sides that hold boxes. With three walls and a run
// with one filled and one empty side, that makes 1 + 3 + 1 = 5 captions.
QStringList presentationCaptions(const LayoutDocument &doc, const AppLocalizations &l10n)
{
    QStringList captions { texts::layPdfPlan(l10n) };
    const QList<LayoutWall> &areas = doc.allWalls();
    // Splits allWalls() by index, which relies on the walls coming first and the run sides after
    // them.
    const qsizetype wallCount = doc.walls().size();
    for (qsizetype i = 0; i < wallCount; ++i)
        captions.append(texts::presWallCaption(l10n, i + 1));
    for (qsizetype i = wallCount; i < areas.size(); ++i) {
        const QString &id = areas[i].id;
        // Only run sides are tested for boxes; a wall without a box keeps its caption. Changing
        // this test alone would shift the later captions against their images.
        const bool holdsBoxes = std::any_of(doc.placements().begin(), doc.placements().end(),
            [&id](const BoxPlacement &box) { return box.wallId == id; });
        if (holdsBoxes)
            captions.append(areaName(l10n, doc, id));
    }
    return captions;
}

QString presentationFileName(
    const std::optional<QString> &title, const QString &projectId, const AppLocalizations &l10n)
{
    // Without a title, the part of the project id before its first hyphen is used: "ab12-cd34"
    // gives "ab12". An empty title counts as a title.
    QString name
        = texts::presTitle(l10n) + u" - "_s + title.value_or(projectId.section(u'-', 0, 0));
    // These characters are not allowed in Windows file names. They are dropped without a
    // replacement, so "Smith/Jones" becomes "SmithJones".
    static const QRegularExpression refused(u"[\\\\/:*?\"<>|]"_s);
    return name.remove(refused) + u".pdf"_s;
}

QString presentationApplianceLabel(
    const PresentationAppliance &appliance, const AppLocalizations &l10n)
{
    QStringList words { texts::wfAppliance(l10n, appliance.type) };
    if (appliance.widthIn)
        words.append(formatInches(*appliance.widthIn, false, ShopUnits::current()));
    // The count is shown only from two up; a single appliance has just its type and, if known, its
    // width.
    if (appliance.qty > 1)
        words.append(u"× "_s + QString::number(appliance.qty));
    return words.join(u' ');
}

// Looks the area up by id among the walls and then the runs, so that the name follows the
// document's present numbering and the chosen language. The name stored with the area is used only
// when the id matches neither.
QString presentationAreaName(
    const PresentationArea &area, const LayoutDocument &doc, const AppLocalizations &l10n)
{
    const QList<LayoutWall> &walls = doc.walls();
    for (qsizetype i = 0; i < walls.size(); ++i)
        if (walls[i].id == area.id)
            return texts::layWallName(l10n, i + 1);
    for (const FreestandingRun &run : doc.runs())
        if (run.id == area.id)
            return runLabel(l10n, doc, run);
    return area.name;
}

QString presentationMoldingLabel(const PresentationMolding &molding, const AppLocalizations &l10n)
{
    // Pairs the spelling used in the stored kind with the key that the texts expect. A kind not
    // listed here falls back to the molding's own name, or to an empty label.
    static const QList<std::pair<QString, QString>> kinds { { u"crown"_s, u"crown"_s },
        { u"light_rail"_s, u"lightRail"_s }, { u"toe_kick"_s, u"toeKick"_s } };
    for (const auto &[json, key] : kinds)
        if (molding.kind == json)
            return texts::toMolding(l10n, key);
    return molding.name.value_or(QString());
}

QString presentationDate(QDate date, const AppLocalizations &l10n)
{
    const QLocale locale(l10n.languageCode());
    // The quoted 'de' is literal text; unquoted, its d would be read as the day. Every language
    // other than English gets this day-first form.
    return l10n.languageCode() == u"en"_s ? locale.toString(date, u"MMMM d, yyyy"_s)
                                          : locale.toString(date, u"d 'de' MMMM 'de' yyyy"_s);
}

QByteArray buildPresentationPdf(
    const PresentationInputs &inputs, const AppLocalizations &l10n, const PdfTheme &theme)
{
    // At least one image is needed, since the cover takes the first without a check.
    const QList<DesignImage> images = renderDesignImages(inputs.doc, inputs.specs, inputs.camera);
    const QStringList captions = presentationCaptions(inputs.doc, l10n);
    const KitchenPresentation &p = inputs.presentation;
    const auto footer = footerOf(p, l10n);
    pdf::Document document(theme);
    document.setTitle(texts::presTitle(l10n) + u" - "_s + p.title.value_or(QString()));
    document.setAuthor(p.companyName);
    document.addSection({ landscapePage(), {}, footer,
        presentationCover(inputs, pdfImageFromBytes(images.first().bytes), l10n) });
    // Image 0 is on the cover, so image i goes with caption i - 1: image 1 is the plan. The loop
    // ends with the shorter list, so surplus images or captions are left out.
    for (qsizetype i = 1; i < images.size() && i - 1 < captions.size(); ++i)
        document.addSection({ landscapePage(), {}, footer,
            plate(captions[i - 1], pdfImageFromBytes(images[i].bytes), false, l10n) });
    if (p.selections)
        document.addSection({ landscapePage(), {}, footer, selectionsPage(inputs, l10n) });
    // Only the first photo carries the note, so its picture is also the slightly lower one.
    for (qsizetype i = 0; i < inputs.pictures.photos.size(); ++i)
        document.addSection({ landscapePage(), {}, footer,
            plate(texts::presPhoto(l10n, i + 1), inputs.pictures.photos[i], i == 0, l10n) });
    return document.write();
}

} // namespace layout
