/*
 * Tests the countertop sheet from its small parts up to the finished PDF. First come lengths as
 * text, the scale and box of a piece's drawing, and the end points of an edge, each checked as
 * plain values. Then whole documents are built from a fixture kitchen, read back with readPdf and
 * searched for their texts, in English, Portuguese and Spanish. The last test covers a layout that
 * yields no pieces.
 */
#include "features/layout/shop/countertop_sheet_pdf.h"
#include "features/layout/shop/sheet_drawing_pen.h"
#include "features/layout/shop/slab_outline.h"

#include "core/utils/pdf_fonts.h"
#include "kitchen_fixtures.h"
#include "l10n/app_localizations.h"
#include "pdf_reading.h"
#include "support/outside_program.h"
#include "support/render_folder.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

const AppLocalizations kSheetEnglish { QLocale(QLocale::English) };

TEST(CountertopSheetPdf, LengthsInSixteenths)
{
    // Lengths go to the nearest sixteenth and the fraction is reduced, so 12/16 prints as 3/4.
    // 36.03 × 16 = 576.48 falls back to 36, while 24.97 × 16 = 399.52 rounds to 400 and carries
    // into a whole 25. The half step 0.03125 goes up to 1/16.
    const std::vector<std::pair<double, QString>> cases { { 0, u"0″"_s }, { 25.5, u"25 1/2″"_s },
        { 0.0625, u"1/16″"_s }, { 0.75, u"3/4″"_s }, { 36.03, u"36″"_s }, { 24.97, u"25″"_s },
        { 0.03125, u"1/16″"_s }, { 1.1875, u"1 3/16″"_s } };
    for (const auto &[inches, text] : cases)
        EXPECT_EQ(inch16(inches), text) << inches;
}

// Each cutout is the same, since the callers vary only how many there are.
SheetPiece pieceOf(double length, double depth, int cutouts)
{
    SheetPiece piece { .number = 1,
        .piece = CounterPiece { .wallId = u"a"_s, .lengthIn = length, .depthIn = depth } };
    for (int i = 0; i < cutouts; ++i)
        piece.cutouts.append(SheetCutout { .label = u"SB36"_s, .sink = true, .x0 = 10, .x1 = 40 });
    return piece;
}

TEST(CountertopSheetPdf, PieceDrawingScaleAndBox)
{
    struct Case {
        const char *name;
        SheetPiece piece;
        double scale;
        double left;
        double height;
    };
    // The scale is the smaller of the length's and the depth's. The drawing is centred on x = 270:
    // 120 × 3.1 = 372 wide starts at 84, and 30 × 5 = 150 wide starts at 195. In the deep case 214
    // - 24 leaves 190 for a depth of 38, a scale of 5, well under the 372 / 30 = 12.4 that the
    // length allows. The box adds 116 to the drawn depth, and 12 more for each cutout.
    const std::vector<Case> cases {
        // 372 / 120 = 3.1 against 214 / 25.5 = 8.39: the length decides.
        { "long piece", pieceOf(120, 25.5, 0), 3.1, 84, 25.5 * 3.1 + 116 },
        // Two cutouts take 24 pt from the depth budget and add 24 pt to the box.
        { "deep piece with cutouts", pieceOf(30, 38, 2), 190.0 / 38, 195, 190 + 116 + 24 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PieceDrawingFrame frame = pieceDrawingFrame(c.piece);
        EXPECT_NEAR(frame.scale, c.scale, 1e-9);
        EXPECT_NEAR(frame.left, c.left, 1e-9);
        EXPECT_NEAR(frame.height, c.height, 1e-9);
    }
}

TEST(CountertopSheetPdf, EdgeEndsBySide)
{
    const SheetPiece piece = pieceOf(120, 25, 0);
    struct Case {
        PieceSide side;
        PlanPoint start;
        PlanPoint end;
    };
    // The back lies at y = 0 and the front at the piece's depth, 25; left is x = 0 and right is
    // the length, 120. From and to run along the side, so they are x values on back and front and
    // y values on left and right.
    const std::vector<Case> cases { { PieceSide::back, { 10, 0 }, { 20, 0 } },
        { PieceSide::front, { 10, 25 }, { 20, 25 } }, { PieceSide::left, { 0, 10 }, { 0, 20 } },
        { PieceSide::right, { 120, 10 }, { 120, 20 } } };
    for (const Case &c : cases) {
        const auto [start, end]
            = edgeEnds(piece, SheetEdge { .side = c.side, .from = 10, .to = 20 });
        EXPECT_EQ(std::tuple(start.x, start.y, end.x, end.y),
            std::tuple(c.start.x, c.start.y, c.end.x, c.end.y))
            << int(c.side);
    }
}

// The ampersand and the edge profile of blanks are there on purpose: the first must print as
// typed, the second counts as not given.
CountertopSheetInfo infoOn(QDate date)
{
    return CountertopSheetInfo { .date = QDateTime(date, QTime(10, 0)),
        .dealer = u"Oak & Stone"_s,
        .job = u"Baker kitchen"_s,
        .client = u"Ana Baker"_s,
        .edgeProfile = u"   "_s };
}

// Maps item id to SKU, which is where the sheet gets names such as SB36 for its cutouts.
QHash<QString, QString> skusOf(const Kitchen &kitchen)
{
    QHash<QString, QString> skus;
    for (auto it = kitchen.specs.cbegin(); it != kitchen.specs.cend(); ++it)
        skus.insert(it.key(), it->sku);
    return skus;
}

TEST(CountertopSheetPdf, CoverAndOnePageAPiece)
{
    const Kitchen kitchen = lKitchen();
    const CountertopSheet sheet = countertopSheet(kitchen.doc, skusOf(kitchen));
    ASSERT_GE(sheet.pieces.size(), 2);
    const PdfReading reading = readPdf(buildCountertopSheetPdf(
        sheet, infoOn(QDate(2025, 3, 7)), PdfFonts::shared().loadTheme(), kSheetEnglish));
    EXPECT_EQ(reading.checkExit, 0);
    // The cover and one page for each piece; a piece that ran over onto a second page would break
    // this count.
    EXPECT_EQ(reading.pages, 1 + sheet.pieces.size());
    // Letter size in points: 8.5 × 72 = 612 and 11 × 72 = 792.
    EXPECT_TRUE(reading.pageSize.startsWith(u"612 x 792 pts"_s)) << reading.pageSize.toStdString();
    EXPECT_EQ(reading.title, u"Countertop sheet"_s);
    const QString pieces = QString::number(sheet.pieces.size());
    // The middle dots, inch marks and ampersand in these texts also show that such characters come
    // back from the PDF intact. In the table row below, 60 × 25 / 144 gives 10.42 sq ft, and the
    // finished edge of 85 is one length plus one depth.
    for (const QString &text : { u"COUNTERTOP FABRICATION SHEET"_s, u"03/07/2025"_s,
             u"Baker kitchen · Oak & Stone"_s, u"Not selected"_s, u"in %1 pieces"_s.arg(pieces),
             u"1 sink cutout"_s, u"Centered on the sink base, 3″ from the"_s, u"PIECE 1 · WALL 1"_s,
             u"PIECE 3 · WALL 2"_s, u"Sink (SB36)"_s,
             u"Front of cutout 3″ from the front edge; size per the sink template"_s,
             u"Against wall"_s, u"template on site before cutting"_s })
        EXPECT_TRUE(reading.text.contains(text)) << text.toStdString();
    // The edge profile given as blanks prints as a dash.
    // The pieces table: number, place, size, area, finished edge and cutouts.
    EXPECT_TRUE(reading.text.contains(
        QRegularExpression(u"1\\s+Wall 1\\s+60″ × 25″\\s+10.42 sq ft\\s+85″\\s+SB36"_s)));
    // The end of the word is left open, so the match does not depend on how the reader returns the
    // letters after "pro".
    EXPECT_TRUE(reading.text.contains(QRegularExpression(u"Edge pro\\S*\\s+-"_s)));
    // This kitchen's sheet must leave the backsplash line out rather than print a height of zero.
    EXPECT_FALSE(reading.text.contains(u"Backsplash "_s + inch16(0)));
}

// The stone shop of a Brazilian or a Spanish dealer reads the sheet in its language, the day
// before the month.
TEST(CountertopSheetPdf, IsWrittenInTheUsersLanguageWithItsDateOrder)
{
    const Kitchen kitchen = lKitchen();
    const CountertopSheet sheet = countertopSheet(kitchen.doc, skusOf(kitchen));
    const struct {
        QLocale locale;
        QStringList shown;
    } cases[] = {
        { QLocale(QLocale::Portuguese, QLocale::Brazil),
            { u"FOLHA DE FABRICAÇÃO DO TAMPO"_s, u"07/03/2025"_s, u"Não escolhido"_s,
                u"1 recorte de pia"_s, u"PEÇA 1 · WALL 1"_s, u"Pia (SB36)"_s, u"Contra a parede"_s,
                u"faça o gabarito na obra antes de cortar"_s, u"pés²"_s, u"pés lineares"_s } },
        { QLocale(QLocale::Spanish, QLocale::Spain),
            { u"HOJA DE FABRICACIÓN DE LA ENCIMERA"_s, u"07/03/2025"_s, u"Sin elegir"_s,
                u"1 recorte de fregadero"_s, u"PIEZA 1 · WALL 1"_s, u"Fregadero (SB36)"_s,
                u"Contra la pared"_s, u"haga la plantilla en obra antes de cortar"_s, u"pies²"_s,
                u"pies lineales"_s } },
    };
    for (const auto &c : cases) {
        const QByteArray bytes = buildCountertopSheetPdf(sheet, infoOn(QDate(2025, 3, 7)),
            PdfFonts::shared().loadTheme(), AppLocalizations(c.locale));
        // Its cover as a picture, to be looked at:
        // build/ui-renders/countertop-sheet-<locale>-1.png.
        const testsupport::TemporaryDataFolder folder;
        // The outcome is not checked, so no expectation rests on the picture. Without -singlefile
        // the program adds the page number itself, hence the -1 in the file name.
        testsupport::runProgram(u"pdftoppm"_s,
            { u"-png"_s, u"-r"_s, u"60"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s,
                folder.write(u"sheet.pdf"_s, bytes),
                testsupport::renderFolder() + u"/countertop-sheet-"_s + c.locale.name() });
        const PdfReading reading = readPdf(bytes);
        EXPECT_EQ(reading.checkExit, 0);
        for (const QString &text : c.shown)
            EXPECT_TRUE(reading.text.contains(text))
                << c.locale.name().toStdString() << ": " << text.toStdString();
        // English texts that must be gone, the month-first date among them. The blank before lf
        // keeps those letters inside a word from counting as the unit.
        for (const QString &english : { u"03/07/2025"_s, u"Finished edge"_s, u"PIECE"_s,
                 u"Not selected"_s, u"Against wall"_s, u"Dimensions in"_s, u"sq ft"_s, u" lf"_s })
            EXPECT_FALSE(reading.text.contains(english))
                << c.locale.name().toStdString() << ": " << english.toStdString();
    }
}

TEST(CountertopSheetPdf, SheetWithoutPiecesIsTheCoverAlone)
{
    // One wall and no boxes give nothing to cover, yet a backsplash is chosen. The totals must
    // then print as zeros while the chosen height of 4″ still shows.
    const CountertopSheet sheet
        = countertopSheet(LayoutDocument(LayoutDocument::Fields { .walls = { wallOf(u"a"_s, 120) },
                              .takeoff = TakeoffChoices {}.withCountertop(
                                  CountertopChoice { .backsplash = u"4in"_s }) }),
            {});
    // The sheet's info is left empty as well, so the cover has to be built without date, dealer or
    // job.
    const PdfReading reading = readPdf(
        buildCountertopSheetPdf(sheet, {}, PdfFonts::shared().loadTheme(), kSheetEnglish));
    EXPECT_EQ(reading.checkExit, 0);
    EXPECT_EQ(reading.pages, 1);
    EXPECT_TRUE(reading.text.contains(
        u"Countertop 0.00 sq ft in 0 pieces · Backsplash 0.0 lf, 0.00 sq ft · Finished edge 0.0 lf"_s))
        << reading.text.toStdString();
    EXPECT_TRUE(reading.text.contains(u"4″ high"_s));
    // With no pieces, neither the cutout note nor a piece's page heading may appear.
    EXPECT_FALSE(reading.text.contains(u"Sink cutout"_s));
    EXPECT_FALSE(reading.text.contains(u"PIECE"_s));
}

} // namespace
} // namespace layout::testing_support
