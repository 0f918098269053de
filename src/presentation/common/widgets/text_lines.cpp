/*
 * Breaks a text into at most a given number of lines, ending the last with an ellipsis when text
 * is left over.
 */
#include "presentation/common/widgets/text_lines.h"

#include <QFontMetricsF>
#include <QTextLayout>

QStringList wrappedTextLines(const QString &text, const QFont &font, qreal width, int maxLines)
{
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetricsF metrics(font);
    layout.beginLayout();
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(1.0, width));
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
        const bool textRemains = line.textStart() + line.textLength() < text.size();
        // The cut starts from all the text left, not just this line's part, with line breaks
        // turned into spaces, so the line is filled up to its ellipsis.
        if ((lines.size() == maxLines && textRemains)
            || metrics.horizontalAdvance(lines.last()) > width)
            lines.last() = metrics.elidedText(
                text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
    }
    layout.endLayout();
    return lines;
}
