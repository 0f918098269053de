/*
 * Keeps the full text beside the shown one and cuts it afresh on every resize or new text.
 */
#include "presentation/common/widgets/labels/elided_label.h"

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QLabel(parent)
    , _full(text)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setToolTip(text);
    // The width hint is ignored, so the length of the shown text does not influence the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString &text)
{
    _full = text;
    setToolTip(text);
    setText(fontMetrics().elidedText(_full, Qt::ElideRight, width()));
}

QSize ElidedLabel::minimumSizeHint() const
{
    return { 0, QLabel::minimumSizeHint().height() };
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    setText(fontMetrics().elidedText(_full, Qt::ElideRight, width()));
}
