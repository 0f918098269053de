#pragma once

#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

class QFont;
class QPaintDevice;

namespace pdf {

/// Glyphs of one face, as a text's layout placed them: each at its pen position from where the
/// text's baseline starts, with the characters it reads as (the first glyph of a cluster reads as
/// all of the cluster's characters, the others as nothing).
struct ShapedRun {
    QRawFont font;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    QList<QString> readsAs;
};

/// A run of text laid out on one line, left to right as it is seen.
struct ShapedText {
    QList<ShapedRun> runs;
};

/// Shapes `text` in `font` (falling back to the faces it names after its first for characters
/// that one lacks) on one line, in the direction given.
ShapedText shapeText(
    const QString &text, const QFont &font, const QPaintDevice *device, bool rightToLeft);

} // namespace pdf
