/*
 * Loads PDF themes through a fake asset source and checks which face fills each slot, how often
 * assets are read and what is logged when a face fails. FakeAssets serves the real bundled bytes
 * for the paths a test lists and throws for others, so a test chooses the missing faces by leaving
 * paths out. Its read counter shows what PdfFonts keeps between themes and what it asks for again.
 */
#include "core/utils/pdf_fonts.h"

#include "src/core/utils/captured_log.h"

#include <QFontInfo>
#include <QHash>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace pdffontstest {

const QString kRegular = u"assets/fonts/Roboto-Regular.ttf"_s;
const QString kBold = u"assets/fonts/Roboto-Bold.ttf"_s;
const QString kItalic = u"assets/fonts/Roboto-Italic.ttf"_s;
const QString kBoldItalic = u"assets/fonts/Roboto-BoldItalic.ttf"_s;

// Every face the application bundles, but those named.
QStringList allAssetsBut(const QStringList &left = {})
{
    // Filtering the application's own list keeps the tests in step with it when a face is added to
    // kAssets.
    QStringList paths;
    for (const char *path : PdfFonts::kAssets) {
        if (!left.contains(QString::fromLatin1(path)))
            paths.append(QString::fromLatin1(path));
    }
    return paths;
}

// The application's own bundled faces, served by path; a missing path throws like a missing asset.
class FakeAssets {
public:
    explicit FakeAssets(const QStringList &present)
    {
        for (const QString &path : present)
            _files.insert(path, PdfFonts::bundledAsset(path));
    }
    void put(const QString &path, const QByteArray &bytes) { _files.insert(path, bytes); }
    [[nodiscard]] int reads() const { return _reads; }

    // The loader captures `this` and looks the path up at call time. A FakeAssets must therefore
    // outlive the PdfFonts using its loader, and bytes added later with put() are seen by the next
    // read.
    PdfFonts::AssetLoader loader()
    {
        return [this](const QString &path) {
            // Counted before the lookup, so a read that throws counts as well. The retry test
            // depends on this.
            ++_reads;
            if (!_files.contains(path))
                throw std::runtime_error("asset not found");
            return _files.value(path);
        };
    }

private:
    QHash<QString, QByteArray> _files;
    int _reads = 0;
};

class PdfFontsTest : public testing::Test {
protected:
    // The test framework builds a new fixture for each test, so lines logged by one test don't
    // show up in another.
    CapturedLog log { "default" };
};

// Compares just the family, weight and style; the fallback families and the size may differ
// without making two faces unequal.
bool sameFace(const QFont &a, const QFont &b)
{
    return a.family() == b.family() && a.weight() == b.weight() && a.style() == b.style();
}

TEST_F(PdfFontsTest, TheBundledFacesLoadOnceAndKeepTheirWeightAndStyle)
{
    FakeAssets assets(allAssetsBut());
    PdfFonts fonts(assets.loader());
    const PdfTheme theme = fonts.loadTheme();
    const int every = int(PdfFonts::kAssets.size());
    EXPECT_EQ(assets.reads(), every);
    EXPECT_EQ(theme.base.family(), u"Roboto"_s);
    EXPECT_EQ(theme.bold.weight(), QFont::Bold);
    EXPECT_EQ(theme.italic.style(), QFont::StyleItalic);
    EXPECT_EQ(theme.boldItalic.weight(), QFont::Bold);
    EXPECT_EQ(theme.boldItalic.style(), QFont::StyleItalic);
    EXPECT_EQ(theme.serif.base.family(), u"Liberation Serif"_s);
    EXPECT_EQ(theme.serif.boldItalic.style(), QFont::StyleItalic);
    EXPECT_EQ(theme.mono.bold.family(), u"Liberation Mono"_s);
    EXPECT_EQ(theme.mono.bold.weight(), QFont::Bold);
    // Each face falls back to the script faces for what it lacks.
    for (const QFont &face : { theme.base, theme.serif.italic, theme.mono.boldItalic })
        EXPECT_EQ(face.families().mid(1), QStringList { u"DejaVu Sans"_s })
            << face.family().toStdString();

    fonts.loadTheme();
    // The second theme comes from the faces already loaded: the counter has not moved.
    EXPECT_EQ(assets.reads(), every);
}

// A family without its regular face is set in the sans faces.
TEST_F(PdfFontsTest, AFamilyWithoutItsRegularFaceTakesTheSansFaces)
{
    FakeAssets assets(allAssetsBut({ u"assets/fonts/LiberationSerif-Regular.ttf"_s }));
    // The PdfFonts here is a temporary that is gone after this statement, so the theme has to stay
    // usable without it.
    const PdfTheme theme = PdfFonts(assets.loader()).loadTheme();
    EXPECT_TRUE(sameFace(theme.serif.base, theme.base));
    // The serif bold file is present, yet the slot takes the sans bold: losing the regular face
    // replaces the family as a whole rather than mixing two families.
    EXPECT_TRUE(sameFace(theme.serif.bold, theme.bold));
    EXPECT_EQ(theme.mono.base.family(), u"Liberation Mono"_s);
}

// One row lists the sans files that are present and three letters for the bold, italic and bold
// italic slots, in that order. The base slot has no letter, since the regular face is present in
// each row.
struct FallbackCase {
    const char *name;
    QStringList present;
    // The face each slot must use: 'r'egular, 'b'old, 'i'talic, 'x' bold italic.
    const char *faces;
};

class PdfFontFallback : public testing::TestWithParam<FallbackCase> { };

TEST_P(PdfFontFallback, MissingFacesTakeTheNearestLoadedOne)
{
    const FallbackCase &c = GetParam();
    FakeAssets all({ kRegular, kBold, kItalic, kBoldItalic });
    // The theme with all four faces is the reference: each letter picks one of its faces to
    // compare with.
    const PdfTheme full = PdfFonts(all.loader()).loadTheme();
    FakeAssets assets(c.present);
    const PdfTheme theme = PdfFonts(assets.loader()).loadTheme();
    const auto expected = [&full](char face) {
        switch (face) {
        case 'b':
            return full.bold;
        case 'i':
            return full.italic;
        case 'x':
            return full.boldItalic;
        default:
            return full.base;
        }
    };
    EXPECT_TRUE(sameFace(theme.bold, expected(c.faces[0])));
    EXPECT_TRUE(sameFace(theme.italic, expected(c.faces[1])));
    EXPECT_TRUE(sameFace(theme.boldItalic, expected(c.faces[2])));
}

// In "brb" only regular and bold exist: bold keeps its own face, italic falls back to regular, and
// bold italic falls back to bold, which is nearer than regular. In "rii" bold italic takes italic
// in the same way.
INSTANTIATE_TEST_SUITE_P(Faces, PdfFontFallback,
    testing::Values(FallbackCase { "regularOnly", { kRegular }, "rrr" },
        FallbackCase { "regularAndBold", { kRegular, kBold }, "brb" },
        FallbackCase { "regularAndItalic", { kRegular, kItalic }, "rii" },
        FallbackCase { "allFour", { kRegular, kBold, kItalic, kBoldItalic }, "bix" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PdfFontsTest, WithoutTheRegularFaceTheThemeIsTheBuiltInFont)
{
    FakeAssets assets({ kBold, kItalic, kBoldItalic });
    const PdfTheme theme = PdfFonts(assets.loader()).loadTheme();
    EXPECT_TRUE(sameFace(theme.base, PdfTheme::builtIn().base));
    // The bold file can be read here, but without the regular face the built-in font fills the
    // bold slot too.
    EXPECT_TRUE(sameFace(theme.bold, PdfTheme::builtIn().bold));
    // The end of the line is the text of the exception thrown by FakeAssets, so the loader's own
    // message must reach the log. The check is for containment because the serif and mono files
    // are absent as well and may log lines of their own.
    EXPECT_TRUE(log.lines().contains(
        u"PdfFonts: failed to load assets/fonts/Roboto-Regular.ttf: asset not found"_s));
}

TEST_F(PdfFontsTest, BytesThatAreNoFontAreToldAndCountAsMissing)
{
    FakeAssets assets({});
    QByteArray notAFont(40, '\0');
    // The first four bytes become 00 00 00 07, which the log shows as tag 0x7. A TrueType file
    // would start with 00 01 00 00.
    notAFont[3] = 0x07;
    assets.put(kRegular, notAFont);
    assets.put(kBold, QByteArray(10, 'x'));
    PdfFonts fonts(assets.loader());
    EXPECT_FALSE(fonts.loadTtf(kRegular));
    EXPECT_FALSE(fonts.loadTtf(kBold));
    // The whole log is compared: the 40 bytes are reported once, while the 10-byte face is refused
    // without adding a line.
    EXPECT_EQ(log.lines(),
        QStringList { u"PdfFonts: assets/fonts/Roboto-Regular.ttf is not a font (40 bytes, tag "
                      u"0x7) — using the built-in font"_s });
}

TEST_F(PdfFontsTest, AFailedFaceIsTriedAgainOnTheNextTheme)
{
    FakeAssets assets(allAssetsBut({ kRegular }));
    PdfFonts fonts(assets.loader());
    fonts.loadTheme();
    const int every = int(PdfFonts::kAssets.size());
    // The missing face was asked for too, and its failed read is part of this count.
    EXPECT_EQ(assets.reads(), every);
    assets.put(kRegular, PdfFonts::bundledAsset(kRegular));
    const PdfTheme theme = fonts.loadTheme();
    // Just one more read: the loaded faces are kept, and only the one that failed is requested
    // again.
    EXPECT_EQ(assets.reads(), every + 1);
    EXPECT_EQ(theme.base.family(), u"Roboto"_s);
}

} // namespace pdffontstest
