#include "presentation/common/audit/elided_line.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace {

// The text broken into lines of `width`, the last of at most `maxLines` cut with an ellipsis.
QString linesCutToWidth(const QString &text, const QFont &font, int width, int maxLines)
{
    const QFontMetrics metrics(font);
    if (maxLines <= 1 || width <= 0)
        return metrics.elidedText(text, Qt::ElideRight, width);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const bool last = lines.size() == maxLines - 1;
        lines.append(last
                ? metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width)
                : text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.join(u'\n');
}

} // namespace

ElidedLine::ElidedLine(QString text, int maxLines, QWidget *parent)
    : QLabel(parent)
    , _full(std::move(text))
    , _maxLines(maxLines)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fit();
}

void ElidedLine::setFullText(QString text)
{
    _full = std::move(text);
    fit();
    updateGeometry();
}

QSize ElidedLine::minimumSizeHint() const
{
    return { 0, QLabel::minimumSizeHint().height() };
}

QSize ElidedLine::sizeHint() const
{
    // As high as a plain label of the lines shown, so that it stands on one line with the
    // labels beside it.
    return { QFontMetrics(font()).horizontalAdvance(_full), QLabel::sizeHint().height() };
}

void ElidedLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void ElidedLine::fit()
{
    const QString shown = linesCutToWidth(_full, font(), contentsRect().width(), _maxLines);
    if (shown != text()) {
        setText(shown);
        updateGeometry();
    }
    setToolTip(shown == _full ? QString() : _full);
}
