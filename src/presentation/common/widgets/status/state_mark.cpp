/*
 * Lays out and paints status marks, each a coloured square followed by a label in capitals.
 * layoutStateMarks does both jobs in one loop: without a painter it only measures, so the measured
 * height and the painted rows follow the same wrapping. stateMarksWidth adds up the same sizes for
 * a single unwrapped row.
 */
#include "presentation/common/widgets/status/state_mark.h"

#include "core/theme/tv_colors.h"

#include "ui/theme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kStateMarkSquare = 10;
constexpr qreal kStateMarkGap = 8;
constexpr qreal kStateMarkSpacing = 12;
constexpr qreal kStateMarkRunSpacing = 4;

// Shared by the layout and the width calculation; with different fonts their sums would no longer
// agree.
QFont stateMarkFont()
{
    return ui::theme().font(ui::textStyle(12, 600, 0.72));
}

} // namespace

// The comparison is exact and case-sensitive, so an empty or unknown status, or one in capitals,
// gets "drawing".
QString stateTone(const QString &status)
{
    static const QStringList success { u"ok"_s, u"delivered"_s, u"resolved"_s, u"closed"_s };
    static const QStringList danger { u"missing"_s, u"damaged"_s, u"wrong"_s, u"cancelled"_s };
    static const QStringList warning { u"open"_s, u"in_transit"_s };
    if (success.contains(status))
        return u"success"_s;
    if (danger.contains(status))
        return u"danger"_s;
    if (warning.contains(status))
        return u"warning"_s;
    return u"drawing"_s;
}

qreal layoutStateMarks(
    QPainter *painter, const QPointF &topLeft, qreal width, const QList<StateMark> &marks)
{
    if (marks.isEmpty())
        return 0;
    const QFont font = stateMarkFont();
    const QFontMetricsF metrics(font);
    // Line height 16 for the 12-pixel label.
    const qreal line = std::max(16.0, metrics.height());
    const TvColors &palette = TvColors::of(ui::theme());
    qreal x = 0;
    qreal y = 0;
    for (const StateMark &mark : marks) {
        const QString text = mark.label.toUpper();
        // Capped at the row width, so a longer mark takes a whole row and has its label elided
        // below.
        const qreal markWidth
            = std::min(width, kStateMarkSquare + kStateMarkGap + metrics.horizontalAdvance(text));
        // The first mark of a row never wraps, which avoids an empty row above a mark of full
        // width. With a line of 16 and a width of 100, marks of 60 and 40 do not fit: the second
        // would start at 72 and end at 112, so it moves to y = 20 and the result is 36.
        if (x > 0 && x + markWidth > width) {
            x = 0;
            y += line + kStateMarkRunSpacing;
        }
        if (painter) {
            const QPointF at = topLeft + QPointF(x, y);
            painter->fillRect(QRectF(at.x(), at.y() + (line - kStateMarkSquare) / 2,
                                  kStateMarkSquare, kStateMarkSquare),
                palette[mark.tone]);
            const qreal textLeft = at.x() + kStateMarkSquare + kStateMarkGap;
            // For a capped mark this is what the square and gap leave over: 32 of a width of 50.
            const qreal room = markWidth - kStateMarkSquare - kStateMarkGap;
            painter->setFont(font);
            painter->setPen(palette[u"ink"]);
            painter->drawText(QRectF(textLeft, at.y(), room, line),
                Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideRight, room));
        }
        x += markWidth + kStateMarkSpacing;
    }
    return y + line;
}

qreal stateMarksWidth(const QList<StateMark> &marks)
{
    const QFontMetricsF metrics(stateMarkFont());
    qreal width = 0;
    for (const StateMark &mark : marks) {
        // Spacing goes between marks only, so an empty list gives 0.
        if (width > 0)
            width += kStateMarkSpacing;
        width += kStateMarkSquare + kStateMarkGap + metrics.horizontalAdvance(mark.label.toUpper());
    }
    return width;
}
