#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

#include <array>
#include <functional>
#include <optional>

/// The fonts a PDF document is written with, one per face.
struct PdfTheme {
    QFont base;
    QFont bold;
    QFont italic;
    QFont boldItalic;

    /// The writer's built-in font in its four faces.
    static PdfTheme builtIn();
};

/// The four Roboto faces among the application's assets, loaded once and kept for the run. A face
/// that is missing or is no font falls back to another face, and without the regular face the
/// whole theme is the built-in font.
class PdfFonts {
public:
    /// The bytes of an asset by its path ("assets/fonts/Roboto-Regular.ttf"); throws when it
    /// cannot be read.
    using AssetLoader = std::function<QByteArray(const QString &path)>;

    static constexpr std::array<const char *, 4> kAssets { "assets/fonts/Roboto-Regular.ttf",
        "assets/fonts/Roboto-Bold.ttf", "assets/fonts/Roboto-Italic.ttf",
        "assets/fonts/Roboto-BoldItalic.ttf" };

    explicit PdfFonts(AssetLoader loader = bundledAsset);

    /// The application's one cache over its bundled assets.
    static PdfFonts &shared();
    static QByteArray bundledAsset(const QString &path);

    /// Loads the faces still missing, then builds the theme.
    PdfTheme loadTheme();
    /// The font in the asset, or nothing when it is missing, too short or not a font.
    std::optional<QFont> loadTtf(const QString &path);

private:
    AssetLoader _loader;
    std::array<std::optional<QFont>, 4> _slots;
};
