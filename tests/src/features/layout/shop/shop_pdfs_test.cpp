/*
 * Builds the cutting plan and the part labels as PDFs, reads them back and checks the text, page
 * count and page size that come out. Parts come from the fixture kitchen or from pdfPart,
 * cuttingPlan spreads them over sheets, and the plan goes to one of the two PDF builders; one test
 * fills in a plan by hand to fix where its parts lie. readPdf answers for a whole document, while
 * wordsWithRightEdges gives positions on the first page, which the test of a long note needs.
 */
#include "features/layout/shop/cutting_plan_pdf.h"
#include "features/layout/shop/part_labels_pdf.h"

#include "core/utils/pdf_fonts.h"
#include "kitchen_fixtures.h"
#include "l10n/app_localizations.h"
#include "pdf_reading.h"
#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

const AppLocalizations kEnglishPdf(u"en"_s);

// Sizes are in inches, and banded counts the edges to band, from 0 to 4. The material is carcass
// unless the test changes it afterwards, as the door of the label test does.
CutPart pdfPart(const QString &name, double length, double width, int qty = 1, int banded = 1)
{
    return CutPart { .banded = banded,
        .label = u"#1 B24"_s,
        .lengthIn = length,
        .material = u"carcass"_s,
        .part = name,
        .qty = qty,
        .widthIn = width };
}

TEST(CuttingPlanPdf, SheetPagesThenTheOversizePage)
{
    const Kitchen kitchen = lKitchen();
    QList<CutPart> parts = cutList(kitchen.doc, kitchen.specs, kEnglishPdf);
    // At 130 in long the blank goes to the page of oversize parts, so that page exists whatever
    // the kitchen holds.
    parts.append(pdfPart(u"Countertop blank"_s, 130, 26, 2));
    const CuttingPlan plan = cuttingPlan(parts);
    const int sheets = int(plan.sheets.size());
    // With a single sheet the loop below would not show that the numbering moves on from page to
    // page.
    ASSERT_GE(sheets, 2);
    const PdfReading reading
        = readPdf(buildCuttingPlanPdf(plan, kEnglishPdf, PdfFonts::shared().loadTheme()));
    EXPECT_EQ(reading.checkExit, 0);
    // One page for each sheet and at least one for the oversize parts, whose list may run on.
    EXPECT_GE(reading.pages, sheets + 1);
    // Letter paper lying on its side: 11 × 8.5 in at 72 points to the inch.
    EXPECT_TRUE(reading.pageSize.startsWith(u"792 x 612 pts"_s)) << reading.pageSize.toStdString();
    for (int i = 1; i <= sheets; ++i)
        EXPECT_TRUE(reading.text.contains(u"Cutting plan · Sheet %1 of %2"_s.arg(i).arg(sheets)))
            << i;
    EXPECT_TRUE(reading.text.contains(u"Parts bigger than a sheet"_s));
    EXPECT_TRUE(reading.text.contains(u"Countertop blank"_s));
    for (const QString &name :
        { u"Side"_s, u"Drawer front"_s, u"Door"_s, u"0.75 in Carcass"_s, u"1/8″ saw kerf"_s })
        EXPECT_TRUE(reading.text.contains(name)) << name.toStdString();
    // indexOf gives -1 for a text it can't find, which would pass as coming first; the checks
    // above have already looked for both texts.
    EXPECT_LT(reading.text.indexOf(u"Sheet %1 of"_s.arg(sheets)),
        reading.text.indexOf(u"Parts bigger than a sheet"_s));
}

TEST(CuttingPlanPdf, UseTurnsAndEdges)
{
    CuttingPlan plan { .sheetLengthIn = 96, .sheetWidthIn = 48, .kerfIn = 0.25, .keepGrain = true };
    // A placed part carries its extent along the sheet first and its extent across it fourth. The
    // 30 × 12 rail is turned, so it has 12 along and 30 across.
    plan.sheets.append(CutSheet { .material = u"carcass"_s,
        .parts = { { 86.4, pdfPart(u"Top"_s, 86.4, 48), false, 48, 0, 0 },
            { 12, pdfPart(u"Rail"_s, 30, 12, 1, 3), true, 30, 86.4, 0 } } });
    const PdfReading reading
        = readPdf(buildCuttingPlanPdf(plan, kEnglishPdf, PdfFonts::shared().loadTheme()));
    EXPECT_EQ(reading.checkExit, 0);
    // 86.4 × 48 + 12 × 30 of 96 × 48: 4147.2 + 360 of 4608 square inches.
    EXPECT_TRUE(reading.text.contains(u"98% used"_s));
    // A turned part is printed with the size it has on the sheet, not with its own length first.
    EXPECT_TRUE(reading.text.contains(u"12 × 30 (turned)"_s));
    // Three banded edges on the 30 × 12 rail are both long ones and one short one.
    EXPECT_TRUE(reading.text.contains(u"2 × 30 + 1 × 12"_s));
    EXPECT_TRUE(reading.text.contains(u"keep the grain"_s)); // the notes with the grain kept
    EXPECT_TRUE(reading.text.contains(u"1/8″ saw kerf"_s)); // whatever the kerf, in inches

    // Long edges are counted before short ones: a 30 × 15 part with 3 banded edges has 2 of 30 and
    // 1 of 15. No banding gives a dash, not an empty text.
    for (const auto &[banded, text] :
        std::vector<std::pair<int, QString>> { { 0, u"—"_s }, { 1, u"1 × 30"_s },
            { 2, u"2 × 30"_s }, { 3, u"2 × 30 + 1 × 15"_s }, { 4, u"2 × 30 + 2 × 15"_s } })
        EXPECT_EQ(bandedEdges(pdfPart(u"P"_s, 30, 15, 1, banded)), text);
}

TEST(PartLabelsPdf, LettersOfThirtyLabels)
{
    // A quantity of 30 makes 30 labels, so with the door and the long part there are 32.
    QList<CutPart> parts { pdfPart(u"Shelf"_s, 20, 10, 30) };
    CutPart door = pdfPart(u"Door"_s, 30, 15, 1, 2);
    door.material = u"front"_s;
    door.note = u"grain up"_s;
    parts.append(door);
    parts.append(pdfPart(u"Long"_s, 130, 10));
    const CuttingPlan plan = cuttingPlan(parts);
    const QList<PartLabel> labels = partLabels(plan);
    // This has to stop the test when it fails, because last() may not be called on an empty list.
    ASSERT_EQ(labels.size(), 32);
    // The 130 in part lies on no sheet, so its tag has a dash for the sheet number, and its label
    // comes after those of the placed parts.
    EXPECT_EQ(labels.last().tag, u"S—"_s);
    const PdfReading reading = readPdf(
        buildPartLabelsPdf(plan, kEnglishPdf, u"Smith kitchen"_s, PdfFonts::shared().loadTheme()));
    EXPECT_EQ(reading.checkExit, 0);
    // At 30 labels to a page, 32 labels fill one page and put two on the next.
    EXPECT_EQ(reading.pages, 2);
    EXPECT_TRUE(reading.pageSize.startsWith(u"612 x 792 pts"_s)) << reading.pageSize.toStdString();
    EXPECT_TRUE(reading.text.contains(u"Smith kitchen"_s));
    EXPECT_TRUE(reading.text.contains(u"30 × 15 in · 0.75 in Fronts"_s));
    // The door's 2 banded edges are its long ones, and its note follows them on the same line.
    EXPECT_TRUE(reading.text.contains(u"Edges to band: 2 × 30 · grain up"_s));
    EXPECT_TRUE(reading.text.contains(u"S1 · 1"_s));
}

// The words of a PDF's first page with the right edge of each, as pdftotext places them.
QList<std::pair<QString, double>> wordsWithRightEdges(const QByteArray &pdf)
{
    // pdftotext reads the file by its path, so the folder has to stay in scope until the program
    // has ended.
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"labels.pdf"_s, pdf);
    // With -bbox the output is markup holding a box for each word; -f and -l limit it to page 1,
    // and the final dash sends it to standard output.
    const QString html = testsupport::runProgram(
        u"pdftotext"_s, { u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, path, u"-"_s })
                             .out;
    // The first group is the right edge and the second the word. The word stays as escaped in the
    // markup, so an ampersand would read as its entity.
    static const QRegularExpression word(u"<word xMin=\"[^\"]+\" yMin=\"[^\"]+\" "
                                         u"xMax=\"([^\"]+)\" yMax=\"[^\"]+\">([^<]*)</word>"_s);
    QList<std::pair<QString, double>> words;
    // Output without a match gives an empty list, on which the caller's search for its first word
    // fails.
    for (auto found = word.globalMatch(html); found.hasNext();) {
        const auto match = found.next();
        words.append({ match.captured(2), match.captured(1).toDouble() });
    }
    return words;
}

// A note too long for one line goes on over the label's last lines, every word of it inside
// the label (the first label spans 13.5 to 202.5 pt).
TEST(PartLabelsPdf, ALongNoteIsKeptWholeInsideItsLabel)
{
    CutPart part = pdfPart(u"Side"_s, 30, 24);
    part.note = u"corner cabinet: check sizes against the site before cutting the return"_s;
    const QByteArray pdf = buildPartLabelsPdf(
        cuttingPlan({ part }), kEnglishPdf, std::nullopt, PdfFonts::shared().loadTheme());
    const auto words = wordsWithRightEdges(pdf);
    // Splitting at spaces leaves punctuation on its word, as pdftotext does: "cabinet:" is looked
    // up with its colon.
    for (const QString &expected : part.note->split(u' ')) {
        const auto found
            = std::ranges::find_if(words, [&](const auto &word) { return word.first == expected; });
        // Stops before the next line would read through the end iterator.
        ASSERT_NE(found, words.end()) << expected.toStdString();
        // The text must end 9 pt short of the label's right edge, with half a point of tolerance:
        // 194 pt.
        EXPECT_LE(found->second, 202.5 - 9 + 0.5) << expected.toStdString();
    }
}

} // namespace
} // namespace layout::testing_support
