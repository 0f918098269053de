#include "features/layout/shop/layout_pdf_pages.h"

#include "core/pdf/pdf_document.h"
#include "core/utils/pdf_fonts.h"
#include "kitchen_fixtures.h"
#include "l10n/app_localizations.h"
#include "pdf_reading.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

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
    EXPECT_LT(
        reading.text.indexOf(u"Outlet on the end"_s), reading.text.indexOf(u"Paint the ceiling"_s));

    const PdfReading portuguese
        = readPages(layoutPdfWidgets(doc, kitchen.specs, AppLocalizations(u"pt"_s)), &pictures);
    EXPECT_TRUE(portuguese.text.contains(u"LAYOUT DA COZINHA"_s));
    EXPECT_TRUE(portuguese.text.contains(u"Planta"_s));
}

TEST(LayoutPdfPages, NothingWithoutWalls)
{
    const LayoutDocument wallless(
        LayoutDocument::Fields { .runs = islandShopKitchen().doc.runs() });
    EXPECT_TRUE(layoutPdfWidgets(wallless, {}, AppLocalizations(u"en"_s)).isEmpty());
}

} // namespace
} // namespace layout::testing_support
