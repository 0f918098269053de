#include "core/pdf/pdf_shaped_text.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>

#include <algorithm>

namespace pdf {

namespace {

// Wider than any line a page holds: the text stays on one line.
constexpr qreal kOneLine = 100000;

// A glyph where the layout put it, to find it again among the glyphs laid out for a character.
// Whether every character of `text` is a letter written right to left.
bool rightToLeftLetters(const QString &text)
{
    return std::all_of(text.begin(), text.end(),
        [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; });
}

QString glyphKey(const QRawFont &face, quint32 glyph, const QPointF &at)
{
    return face.familyName() + u'|' + face.styleName() + u'|' + QString::number(face.weight())
        + u'|' + QString::number(glyph) + u'|' + QString::number(qRound64(at.x() * 64)) + u'|'
        + QString::number(qRound64(at.y() * 64));
}

} // namespace

ShapedText shapeText(
    const QString &text, const QFont &font, const QPaintDevice *device, bool rightToLeft)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(kOneLine);
    layout.endLayout();
    if (!line.isValid())
        return {};

    // What each glyph reads as: a character goes to the first of the glyphs laid out for it, so
    // a ligature reads as its letters and a letter with its mark as both, once.
    QHash<QString, QString> reads;
    for (int at = 0; at < text.size();) {
        const int length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        for (const QGlyphRun &run : layout.glyphRuns(at, length)) {
            if (run.glyphIndexes().isEmpty())
                continue;
            reads[glyphKey(run.rawFont(), run.glyphIndexes().first(), run.positions().first())]
                += text.mid(at, length);
            break;
        }
        at += length;
    }

    ShapedText shaped;
    const QPointF origin(line.x(), line.y() + line.ascent());
    for (const QGlyphRun &run : layout.glyphRuns()) {
        ShapedRun placed;
        placed.font = run.rawFont();
        placed.glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < placed.glyphs.size(); ++i) {
            const QPointF at = positions.value(i);
            placed.positions.append(at - origin);
            QString readsAs = reads.value(glyphKey(placed.font, placed.glyphs.at(i), at));
            // A reader puts right-to-left text back in its order by turning it around, the
            // letters a ligature reads as among it: a lam-alef is written alef first, so that
            // it reads as lam, alef, as typed.
            if (readsAs.size() > 1 && rightToLeftLetters(readsAs))
                std::reverse(readsAs.begin(), readsAs.end());
            placed.readsAs.append(readsAs);
        }
        shaped.runs.append(placed);
    }
    return shaped;
}

} // namespace pdf
