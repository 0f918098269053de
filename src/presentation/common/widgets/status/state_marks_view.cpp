/*
 * Hosts a list of status marks in a widget whose height depends on its width. Measuring and
 * painting both call layoutStateMarks, so the layout reserves the rows that are painted.
 */
#include "presentation/common/widgets/status/state_marks_view.h"

#include <QPainter>

#include <cmath>

StateMarksView::StateMarksView(QList<StateMark> marks, QWidget *parent)
    : QWidget(parent)
    , _marks(std::move(marks))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StateMarksView::setMarks(QList<StateMark> marks)
{
    _marks = std::move(marks);
    updateGeometry();
    update();
}

int StateMarksView::heightForWidth(int width) const
{
    // Rounded up so that a fractional line height does not cut the last row.
    return int(std::ceil(layoutStateMarks(nullptr, QPointF(), width, _marks)));
}

QSize StateMarksView::sizeHint() const
{
    const int width = 240;
    return { width, heightForWidth(width) };
}

QSize StateMarksView::minimumSizeHint() const
{
    // The width may shrink to 0, while the height is that of the current width, or of 240 before
    // there is one.
    return { 0, heightForWidth(width() > 0 ? width() : 240) };
}

void StateMarksView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    layoutStateMarks(&painter, QPointF(), width(), _marks);
}
