#pragma once

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace pdf {

class ObjectWriter;

/// A run of text as the page writes it: two-byte glyph codes in one of the document's fonts, one
/// a character (a surrogate pair is one) or one a shaped glyph, the glyphs' advances together as
/// a fraction of the font size, how many of them are spaces, and how many characters the face
/// has no glyph for.
struct EncodedText {
    int font = -1;
    QByteArray codes; // two bytes a glyph, high byte first
    double advance = 0;
    int spaces = 0;
    int missing = 0;
    QList<double> glyphAdvances; // of each shaped glyph, as a fraction of the font size

    [[nodiscard]] qsizetype glyphCount() const { return codes.size() / 2; }
};

/// The document's fonts, each embedded at the end as a subset of the glyphs its text used, with
/// what each glyph reads as so that the text can be copied and searched.
class TextFonts {
public:
    TextFonts();
    ~TextFonts();
    TextFonts(const TextFonts &) = delete;
    TextFonts &operator=(const TextFonts &) = delete;

    /// The text in the face of `font`; font -1 when the face has no TrueType outlines to embed.
    EncodedText encode(const QFont &font, const QString &text);
    /// Glyphs shaped in `raw`'s face, each reading as its text in `readsAs` (empty for a glyph
    /// that reads as nothing of its own, such as a mark of a letter); font -1 as for `encode`.
    EncodedText encodeGlyphs(
        const QRawFont &raw, const QList<quint32> &glyphs, const QList<QString> &readsAs);
    /// The resource name of a font ("F1").
    [[nodiscard]] QByteArray resourceName(int font) const;
    /// The object each font is written to, reserved at its first use.
    [[nodiscard]] int objectOf(int font) const;
    [[nodiscard]] int count() const { return int(_faces.size()); }
    /// Writes every font used.
    void writeAll(ObjectWriter &writer) const;
    /// Fonts reserve their objects in this writer.
    void setWriter(ObjectWriter *writer) { _writer = writer; }

private:
    struct Face;
    int faceFor(const QFont &font);
    int faceForRaw(const QRawFont &raw);

    std::vector<std::unique_ptr<Face>> _faces;
    QHash<QString, int> _byKey;
    ObjectWriter *_writer = nullptr;
    std::vector<std::pair<QFont, int>> _seenFonts; // fonts met, with their face, in order
};

} // namespace pdf
