/*
 * Renders the blocks of layoutPdfWidgets into real PDF files and reads them back with outside
 * programs. readPdf gives the text and pdfimages lists the pictures, which stand for the drawings.
 * One test checks what the pages say, one that headings stay with their drawings wherever the page
 * breaks fall, and one that a layout without walls gives no blocks at all.
 */
#include "features/layout/shop/layout_pdf_pages.h"

#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_document.h"
#include "core/utils/pdf_fonts.h"
#include "kitchen_fixtures.h"
#include "l10n/app_localizations.h"
#include "pdf_reading.h"

#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

// Puts the blocks into one letter-size section, stores the number of pictures through the pointer
// and returns the text reading. The pointer must not be null.
PdfReading readPages(const QList<pdf::BlockPtr> &blocks, int *pictures)
{
    pdf::Document document(PdfFonts::shared().loadTheme());
    document.addSection(pdf::Section { pdf::PageFormat::letter(), {}, {}, blocks });
    const QByteArray bytes = document.write();
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"pages.pdf"_s, bytes);
    const QString list = testsupport::runProgram(u"pdfimages"_s, { u"-list"_s, path }).out;
    *pictures = int(list.split(u'\n', Qt::SkipEmptyParts).size()) - 2; // two heading lines
    return readPdf(bytes);
}

TEST(LayoutPdfPages, PlanElevationsAndNotes)
{
    const Kitchen kitchen = islandShopKitchen();
    // One note belongs to no box, one to the box i1 and one to a box the layout does not have. The
    // last must not be printed.
    const LayoutDocument doc = kitchen.doc.withNotes(
        QList<LayoutNote> { LayoutNote::make(u"n1"_s, std::nullopt, u"Paint the ceiling"_s),
            LayoutNote::make(u"n2"_s, u"i1"_s, u"Outlet on the end"_s),
            LayoutNote::make(u"n3"_s, u"gone"_s, u"Removed box"_s) });
    int pictures = 0;
    const PdfReading reading
        = readPages(layoutPdfWidgets(doc, kitchen.specs, AppLocalizations(u"en"_s)), &pictures);
    EXPECT_EQ(reading.checkExit, 0);
    EXPECT_EQ(pictures, 1 + 1 + 1); // the plan, wall 1, the island's kitchen side
    // The reader shows the two blanks between a note's parts as one.
    for (const QString &text :
        { u"KITCHEN LAYOUT"_s, u"Plan"_s, u"Wall 1 · elevation"_s, u"Island – kitchen side"_s,
            u"Notes"_s, u"1. I1 Outlet on the end"_s, u"- Paint the ceiling"_s })
        EXPECT_TRUE(reading.text.contains(text)) << text.toStdString();
    EXPECT_FALSE(reading.text.contains(u"Removed box"_s));
    EXPECT_FALSE(reading.text.contains(u"seating side"_s));
    // Box notes come before general ones, although the general note was added first.
    EXPECT_LT(
        reading.text.indexOf(u"Outlet on the end"_s), reading.text.indexOf(u"Paint the ceiling"_s));

    const PdfReading portuguese
        = readPages(layoutPdfWidgets(doc, kitchen.specs, AppLocalizations(u"pt"_s)), &pictures);
    EXPECT_TRUE(portuguese.text.contains(u"LAYOUT DA COZINHA"_s));
    EXPECT_TRUE(portuguese.text.contains(u"Planta"_s));
}

// Wherever the drawing starts on its page, no heading is left at a page's foot without what it
// heads: every page shows a picture for each heading on it.
TEST(LayoutPdfPages, AHeadingStaysOnThePageOfItsDrawing)
{
    const Kitchen kitchen = islandShopKitchen();
    const QList<pdf::BlockPtr> drawing
        = layoutPdfWidgets(kitchen.doc, kitchen.specs, AppLocalizations(u"en"_s));
    // Matches a heading only where it fills a whole line, so the same words inside other text are
    // not counted. MultilineOption makes ^ and $ work at line ends and not just at the ends of the
    // page text.
    static const QRegularExpression heading(
        u"^\\s*(Plan|Wall \\d+ · elevation|Island – kitchen side)\\s*$"_s,
        QRegularExpression::MultilineOption);
    // Moves the start of the drawing down in 25 steps, so that page breaks fall at different
    // places in it.
    for (int before = 300; before <= 660; before += 15) {
        SCOPED_TRACE(before);
        QList<pdf::BlockPtr> blocks { pdf::text(u"Quote Q-1024"_s), pdf::gap(before) };
        blocks.append(drawing);
        pdf::Document document(PdfFonts::shared().loadTheme());
        document.addSection(pdf::Section { pdf::PageFormat::letter(), {}, {}, blocks });
        const QByteArray bytes = document.write();
        const testsupport::TemporaryDataFolder folder;
        const QString path = folder.write(u"pages.pdf"_s, bytes);
        // pdfimages lists the page of each picture first.
        QHash<int, int> picturesOn;
        const QStringList list
            = testsupport::runProgram(u"pdfimages"_s, { u"-list"_s, path }).out.split(u'\n');
        // The first two lines are the table's heading. The newline at the end leaves an empty
        // line, which has no columns and is skipped.
        for (const QString &line : list.mid(2)) {
            const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
            if (!columns.isEmpty())
                ++picturesOn[columns.first().toInt()];
        }
        // A form feed ends each page's text, so the piece at index 0 is page 1, hence the + 1 when
        // looking up its pictures.
        const QStringList pages = readPdf(bytes).text.split(u'\f');
        for (qsizetype page = 0; page < pages.size(); ++page) {
            int headings = 0;
            // The call to next() in the loop's step is what moves the iterator on; without it the
            // loop would not end.
            for (auto found = heading.globalMatch(pages.at(page)); found.hasNext(); found.next())
                ++headings;
            // A page absent from the hash counts 0 pictures, so a heading alone at a page's foot
            // fails. More pictures than headings are allowed.
            EXPECT_LE(headings, picturesOn.value(int(page + 1))) << "page " << page + 1;
        }
    }
}

TEST(LayoutPdfPages, NothingWithoutWalls)
{
    // The island is still there, so it is the missing walls that leave the list empty and not an
    // empty document.
    const LayoutDocument wallless(
        LayoutDocument::Fields { .runs = islandShopKitchen().doc.runs() });
    EXPECT_TRUE(layoutPdfWidgets(wallless, {}, AppLocalizations(u"en"_s)).isEmpty());
}

} // namespace
} // namespace layout::testing_support
