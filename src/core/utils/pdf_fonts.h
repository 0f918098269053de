#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

#include <array>
#include <functional>
#include <optional>

/// One family of a PDF document in its four faces.
struct PdfFaces {
    QFont base;
    QFont bold;
    QFont italic;
    QFont boldItalic;
};

/// The families a document's text is set in: the sans (the document's own), a serif and a
/// monospaced one.
enum class PdfFamily { sans, serif, mono };

/// The fonts a PDF document is written with: the sans family's four faces, and the serif and
/// monospaced families beside them. Every face falls back to the script faces (Hebrew, Arabic)
/// for the characters it lacks.
struct PdfTheme : PdfFaces {
    PdfFaces serif;
    PdfFaces mono;
    /// The family of the text that names none.
    PdfFamily family = PdfFamily::sans;

    [[nodiscard]] const PdfFaces &faces(PdfFamily family) const;
    /// The writer's built-in fonts in their four faces.
    static PdfTheme builtIn();
};

/// The faces among the application's assets (Roboto, Liberation Serif and Mono, DejaVu Sans for
/// the scripts the others lack), loaded once and kept for the run. A face that is missing or is no
/// font falls back to another face of its family, a family without its regular face to the sans
/// family, and without Roboto's regular face the whole theme is the built-in font.
class PdfFonts {
public:
    /// The bytes of an asset by its path ("assets/fonts/Roboto-Regular.ttf"); throws when it
    /// cannot be read.
    using AssetLoader = std::function<QByteArray(const QString &path)>;

    /// Four faces (regular, bold, italic, bold italic) of each family in the order of
    /// `PdfFamily`, then the script faces.
    static constexpr std::array<const char *, 14> kAssets { "assets/fonts/Roboto-Regular.ttf",
        "assets/fonts/Roboto-Bold.ttf", "assets/fonts/Roboto-Italic.ttf",
        "assets/fonts/Roboto-BoldItalic.ttf", "assets/fonts/LiberationSerif-Regular.ttf",
        "assets/fonts/LiberationSerif-Bold.ttf", "assets/fonts/LiberationSerif-Italic.ttf",
        "assets/fonts/LiberationSerif-BoldItalic.ttf", "assets/fonts/LiberationMono-Regular.ttf",
        "assets/fonts/LiberationMono-Bold.ttf", "assets/fonts/LiberationMono-Italic.ttf",
        "assets/fonts/LiberationMono-BoldItalic.ttf", "assets/fonts/DejaVuSans.ttf",
        "assets/fonts/DejaVuSans-Bold.ttf" };

    explicit PdfFonts(AssetLoader loader = bundledAsset);

    /// The application's one cache over its bundled assets.
    static PdfFonts &shared();
    static QByteArray bundledAsset(const QString &path);

    /// Loads the faces still missing, then builds the theme.
    PdfTheme loadTheme();
    /// The font in the asset, or nothing when it is missing, too short or not a font.
    std::optional<QFont> loadTtf(const QString &path);

private:
    [[nodiscard]] std::optional<PdfFaces> familyAt(std::size_t first) const;

    AssetLoader _loader;
    std::array<std::optional<QFont>, kAssets.size()> _slots;
};
