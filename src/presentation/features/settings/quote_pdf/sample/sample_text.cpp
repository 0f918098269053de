#include "presentation/features/settings/quote_pdf/sample/sample_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

SampleText::SampleText(
    const QString &text, const SampleTextLook &look, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent)
    , _text(text)
    , _look(look)
    , _font(look.font())
    , _alignment(alignment)
{
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SampleText::setMaxLines(int lines)
{
    _maxLines = lines;
    updateGeometry();
}

void SampleText::setHugsText()
{
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QStringList SampleText::lines(qreal width) const
{
    const QFontMetricsF metrics(_font);
    QStringList shown;
    for (const QString &paragraph : _text.split(u'\n')) {
        QTextLayout layout(paragraph, _font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max<qreal>(width, 1));
            shown.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            shown.append(QString());
    }
    if (_maxLines > 0 && shown.size() > _maxLines) {
        shown.resize(_maxLines);
        shown.last()
            = metrics.elidedText(shown.last() + QStringLiteral("…"), Qt::ElideRight, width);
    }
    return shown;
}

int SampleText::heightForWidth(int width) const
{
    return int(std::ceil(lines(width).size() * QFontMetricsF(_font).height()));
}

QSize SampleText::sizeHint() const
{
    const QFontMetricsF metrics(_font);
    qreal widest = 0;
    for (const QString &paragraph : _text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(paragraph));
    const int width = int(std::ceil(widest)) + 1;
    return { width, heightForWidth(width) };
}

QSize SampleText::minimumSizeHint() const
{
    return { 0, int(std::ceil(QFontMetricsF(_font).height())) };
}

void SampleText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(_font);
    painter.setPen(_look.color);
    const qreal lineHeight = QFontMetricsF(_font).height();
    qreal y = 0;
    const Qt::Alignment horizontal = _alignment & Qt::AlignHorizontal_Mask;
    for (const QString &line : lines(width())) {
        painter.drawText(QRectF(0, y, width(), lineHeight), int(horizontal | Qt::AlignVCenter),
            line.endsWith(u' ') && horizontal != Qt::AlignLeft ? line.trimmed() : line);
        y += lineHeight;
    }
}
