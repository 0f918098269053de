#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

namespace pdf {

/// A TrueType font cut down to the glyphs a document uses, renumbered from 0 in the order given
/// (glyph 0 first, the outline a reader draws for a missing character), with the glyphs that
/// composite glyphs are built from appended after them.
struct FontSubset {
    QByteArray program; // the sfnt bytes: glyf, loca, head, hhea, hmtx, maxp
    QList<quint32> glyphs; // the source glyph of each new glyph number
    QList<int> advances; // in font units, by new glyph number
    int unitsPerEm = 1000;
};

/// The font's table by its four-letter tag; empty when the font has none.
using FontTables = std::function<QByteArray(const char *tag)>;

/// Cuts the font to `used` (source glyph numbers, glyph 0 added in front when missing). Empty
/// program when the font has no TrueType outlines or its tables are damaged.
FontSubset subsetFont(const FontTables &tables, const QList<quint32> &used);

/// Six capital letters naming a subset, the same for the same font and glyphs.
QByteArray subsetTag(const QByteArray &fontName, const QList<quint32> &glyphs);

} // namespace pdf
