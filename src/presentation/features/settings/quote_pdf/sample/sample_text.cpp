/*
 * Measures and paints one wrapped text. The height reported to the parent layout and the painting
 * break the text in the same way, paragraph by paragraph with the same font and wrap mode, so the
 * lines painted fit the height asked for. Lines lie on a grid of the font's height, and the line
 * limit caps both the height and what is painted. A change to the wrapping on one side has to be
 * made on the other too, or lines get cut off or leave a gap.
 */
#include "presentation/features/settings/quote_pdf/sample/sample_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

using namespace Qt::StringLiterals;

SampleText::SampleText(
    const QString &text, const SampleTextLook &look, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent)
    , _text(text)
    , _look(look)
    , _font(look.font())
    , _alignment(alignment)
{
    // Ignored lets the layout set the width whatever the size hint says, so a long text wraps
    // instead of pushing its row wider.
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
    // Maximum turns the size hint's width into an upper bound, and the text still wraps when it
    // gets less.
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Counts lines over the whole text, without the line limit. An empty paragraph takes a line as
// well, so "a\n\nb" is three lines at a wide width.
int SampleText::lineCount(qreal width) const
{
    int count = 0;
    for (const QString &paragraph : _text.split(u'\n')) {
        QTextLayout layout(paragraph, _font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(std::max<qreal>(width, 1));
        layout.endLayout();
        count += std::max(layout.lineCount(), 1);
    }
    return count;
}

int SampleText::heightForWidth(int width) const
{
    // With a limit of 2, a text that wraps to 5 lines asks for two line heights; a limit of 0
    // means no limit.
    const int shown = _maxLines > 0 ? std::min(_maxLines, lineCount(width)) : lineCount(width);
    return int(std::ceil(shown * QFontMetricsF(_font).height()));
}

QSize SampleText::sizeHint() const
{
    const QFontMetricsF metrics(_font);
    qreal widest = 0;
    for (const QString &paragraph : _text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(paragraph));
    // The spare pixel keeps rounding from wrapping the longest paragraph at its own natural width.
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
    const QFontMetricsF metrics(_font);
    // The full count tells a text that just fills the limit, which is drawn whole, from one that
    // goes on and needs the ellipsis.
    const int total = lineCount(width());
    QTextOption option(_alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int drawn = 0;
    for (const QString &paragraph : _text.split(u'\n')) {
        QTextLayout layout(paragraph, _font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(width(), 1));
            line.setPosition(QPointF(0, drawn * metrics.height()));
            ++drawn;
        }
        layout.endLayout();
        drawn += layout.lineCount() == 0 ? 1 : 0;
        // By now `drawn` is past this paragraph, so stepping back gives its first line's place in
        // the whole text: a three-line paragraph after two earlier lines leaves 5, and starts at
        // 2.
        const int first = drawn - std::max(layout.lineCount(), 1);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const int index = first + i;
            // With a limit of 2 and 5 lines in all, index 1 is replaced. The ellipsis is added
            // before eliding, so it also shows when this paragraph ends here and only later ones
            // are left out.
            if (_maxLines > 0 && index + 1 == _maxLines && total > _maxLines) {
                // The last line shown: the rest of the text, cut with an ellipsis.
                const QString rest = paragraph.mid(layout.lineAt(i).textStart());
                painter.drawText(QRectF(0, index * metrics.height(), width(), metrics.height()),
                    int((_alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignJustify)
                        | Qt::AlignVCenter),
                    metrics.elidedText(rest + u"\u2026"_s, Qt::ElideRight, width()));
                return;
            }
            layout.lineAt(i).draw(&painter, QPointF());
        }
        if (_maxLines > 0 && drawn >= _maxLines)
            return;
    }
}
