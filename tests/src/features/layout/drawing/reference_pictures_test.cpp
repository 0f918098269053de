/*
 * Paints fixture kitchens into images and compares them pixel by pixel with stored PNG files, or
 * writes those files when kRenew is set to 1. The parameterised test takes one kitchen through the
 * light and the dark palette for the plan and each wall, then through one 3D view. A separate test
 * builds the layout PDF, has an outside program turn its first page into a picture and compares
 * that. Both end in expectReference, which picks the file by name, so a picture's name ties the
 * test to its reference.
 */
#include "core/pdf/pdf_document.h"
#include "core/theme/tv_colors.h"
#include "core/utils/pdf_fonts.h"
#include "features/layout/drawing/drawing_ink.h"
#include "features/layout/drawing/elevation_painter.h"
#include "features/layout/drawing/kitchen_3d_painter.h"
#include "features/layout/drawing/kitchen_scene.h"
#include "features/layout/drawing/plan_painter.h"
#include "features/layout/shop/layout_pdf_pages.h"
#include "l10n/app_localizations.h"

#include "drawing_fixtures.h"
#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

// The reference pictures stand beside this file. Set TORVANEL_RENEW_REFERENCE_PICTURES=1 to
// write them anew after a deliberate change of the drawings, then look at every one of them.
const char *const kRenew = "TORVANEL_RENEW_REFERENCE_PICTURES";

// Two pixels are the same when no channel differs by more than this (anti-aliasing and font
// hinting move edges by a shade) ...
constexpr int kChannelTolerance = 40;
// ... and a picture matches when at most this share of its pixels differ.
constexpr double kDifferingShare = 0.01;

// The folder comes from the path the compiler saw for this source, so pictures are read from and
// written to the source tree, not the build folder. The name "island-3d" gives
// reference/island-3d.png.
QString referencePath(const QString &name)
{
    return QFileInfo(QString::fromUtf8(__FILE__))
        .dir()
        .filePath(u"reference/"_s + name + u".png"_s);
}

// Compares red, green and blue one by one and leaves alpha out. Against 100 a channel of 140 still
// passes and 141 does not; one channel too far off makes the pixel differ.
bool sameShade(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance
        && std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance
        && std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance;
}

// The ASSERT macros need a void function and return from this one only, so after a failed picture
// the calling test goes on to the next.
void expectReference(const QString &name, const QImage &picture)
{
    // RGB32 holds each pixel in one 32-bit QRgb. Both pictures are brought to it because the loop
    // below reads their scan lines through a QRgb pointer.
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    // An unset or non-numeric variable reads as 0 and leads to the comparison. With 1 nothing is
    // compared, so a renewing run says nothing about how the drawings look.
    if (qEnvironmentVariableIntValue(kRenew) == 1) {
        // QImage::save does not create folders, so the folder has to be there first.
        QDir().mkpath(QFileInfo(referencePath(name)).path());
        ASSERT_TRUE(actual.save(referencePath(name)));
        return;
    }
    // A file that is missing or unreadable gives a null image, which stays null through the
    // conversion and is caught by the next check.
    const QImage expected = QImage(referencePath(name)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull())
        << referencePath(name).toStdString() << " (set " << kRenew << "=1 to write it)";
    // The loop takes its bounds from the actual picture and uses them on both, so unequal sizes
    // must stop here.
    ASSERT_EQ(actual.size(), expected.size()) << name.toStdString();
    qsizetype differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const auto *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x)
            differing += !sameShade(a[x], e[x]);
    }
    // A 320 by 240 plan has 76,800 pixels, so up to 768 may differ; the 769th fails it.
    const double share = double(differing) / double(actual.width() * actual.height());
    EXPECT_LE(share, kDifferingShare)
        << name.toStdString() << ": " << differing << " pixels differ; set " << kRenew
        << "=1 to renew on purpose";
}

struct FixtureKitchen {
    const char *name;
    LayoutDocument (*doc)();
};

// The table's doc member points to a function without parameters, and this one has exactly that
// signature.
LayoutDocument islandOfTheFixtures()
{
    return islandKitchen();
}

// The name becomes the start of the picture's file name, as in blind-corner-wall1-dark.png.
// Renaming an entry makes the test look for other files.
const FixtureKitchen kKitchens[] { { "straight", straightKitchen },
    { "blind-corner", blindCornerKitchen }, { "island", islandOfTheFixtures },
    { "appliances", applianceKitchen } };

// One table, keyed by item id, serves the four kitchens and the PDF page, so a changed entry can
// alter several pictures.
const QHash<QString, BoxSpec> kPicturedSpecs { { u"item-b1"_s,
                                                   BoxSpec { .sku = u"B24"_s, .doors = 1 } },
    { u"item-b2"_s, BoxSpec { .sku = u"B30"_s, .doors = 2 } },
    { u"item-b3"_s, BoxSpec { .sku = u"DB36"_s, .drawers = 3 } },
    { u"item-u1"_s, BoxSpec { .sku = u"W3030"_s, .doors = 2 } },
    { u"item-u2"_s, BoxSpec { .sku = u"W3030"_s, .doors = 2 } },
    { u"item-blind"_s, BoxSpec { .sku = u"BBC42"_s, .doors = 1 } },
    { u"item-i1"_s, BoxSpec { .sku = u"B36"_s, .doors = 2 } } };

// The picture as the editor shows it: the palette's ground behind the drawing.
QImage onGround(const DrawingInk &ink, const CanvasPaint &paint, QSizeF size)
{
    return paintToImage(
        [&](QPainter &painter, QSizeF area) {
            painter.fillRect(QRectF(QPointF(), area), ink.color(u"ground"));
            paint(painter, area);
        },
        size, 1);
}

// The instantiated tests are registered under Kitchens/ReferencePictures, apart from the plain
// TEST below. A filter of ReferencePictures.* picks only the PDF test.
class ReferencePictures : public testing::TestWithParam<FixtureKitchen> { };

TEST_P(ReferencePictures, PlanElevationsAndThe3dViewLookAsBefore)
{
    const QString kitchen = QString::fromLatin1(GetParam().name);
    const LayoutDocument doc = GetParam().doc();
    for (const bool dark : { false, true }) {
        const DrawingInk ink(dark ? TvColors::dark() : TvColors::light());
        const QString palette = dark ? u"-dark"_s : u"-light"_s;
        const PlanPainter plan(doc, kPicturedSpecs, ink);
        expectReference(kitchen + u"-plan"_s + palette,
            onGround(
                ink, [&](QPainter &p, QSizeF s) { plan.paint(p, s); }, QSizeF(320, 240)));
        // Walls are numbered from 1 in document order, so reordering a fixture's walls changes
        // which reference each is held against.
        for (qsizetype i = 0; i < doc.walls().size(); ++i) {
            const ElevationPainter elevation(doc, doc.walls().at(i), kPicturedSpecs, ink);
            expectReference(kitchen + u"-wall"_s + QString::number(i + 1) + palette,
                onGround(
                    ink, [&](QPainter &p, QSizeF s) { elevation.paint(p, s); }, QSizeF(320, 180)));
        }
    }
    // The 3D view has one look: it draws its own room and light, whatever the palette.
    const auto scene = std::make_shared<const KitchenScene>(KitchenScene::fromDoc(doc));
    const Kitchen3dPainter view(scene, scene->isoView(), kPicturedSpecs);
    expectReference(kitchen + u"-3d"_s,
        paintToImage([&](QPainter &p, QSizeF s) { view.paint(p, s); }, QSizeF(320, 220), 1));
}

// GoogleTest takes only letters, digits and underscores in a parameter name, hence "blind-corner"
// becomes "blindcorner".
INSTANTIATE_TEST_SUITE_P(Kitchens, ReferencePictures, testing::ValuesIn(kKitchens),
    [](const testing::TestParamInfo<FixtureKitchen> &info) {
        return QString::fromLatin1(info.param.name).remove(u'-').toStdString();
    });

// The layout PDF's first page, as poppler's pdftoppm rasterises it at 24 dots an inch.
TEST(ReferencePictures, TheLayoutPdfsFirstPageLooksAsBefore)
{
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils, in scripts/packages.txt) is not installed";
    pdf::Document document(PdfFonts::shared().loadTheme());
    document.addSection(pdf::Section { pdf::PageFormat::letter(), {}, {},
        layoutPdfWidgets(islandKitchen(), kPicturedSpecs, AppLocalizations(u"en"_s)) });
    const testsupport::TemporaryDataFolder folder;
    const QString pdf = folder.write(u"layout.pdf"_s, document.write());
    const QString stem = folder.filePath(u"page"_s);
    // With -singlefile the program writes the stem plus .png and no page number, which is the name
    // loaded below. A letter page at 24 dots an inch comes out 204 by 264 pixels.
    const testsupport::ProgramRun run = testsupport::runProgram(u"pdftoppm"_s,
        { u"-png"_s, u"-r"_s, u"24"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s, pdf,
            stem });
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage page(stem + u".png"_s);
    ASSERT_FALSE(page.isNull());
    expectReference(u"layout-pdf-page1"_s, page);
}

} // namespace
} // namespace layout::testing_support
