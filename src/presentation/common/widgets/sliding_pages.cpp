#include "presentation/common/widgets/sliding_pages.h"

#include <QVariantAnimation>

#include <cmath>

SlidingPages::SlidingPages(std::chrono::milliseconds duration, QWidget *parent)
    : QWidget(parent)
    , _slide(new QVariantAnimation(this))
{
    _slide->setDuration(int(duration.count()));
    _slide->setEasingCurve(QEasingCurve::InOutCubic);
    connect(_slide, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { placePages(value.toReal()); });
}

void SlidingPages::addPage(QWidget *page)
{
    page->setParent(this);
    _pages.append(page);
    placePages(_offset);
}

void SlidingPages::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    _slide->stop();
    _target = index;
    placePages(index);
}

void SlidingPages::slideTo(int index)
{
    if (index < 0 || index >= count())
        return;
    _slide->stop();
    _target = index;
    _slide->setStartValue(_offset);
    _slide->setEndValue(qreal(index));
    _slide->start();
}

void SlidingPages::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePages(_offset);
}

void SlidingPages::placePages(qreal offset)
{
    _offset = offset;
    const int side = width();
    for (int index = 0; index < count(); ++index) {
        QWidget *page = _pages.at(index);
        const qreal away = index - offset;
        const bool inView = std::abs(away) < 1;
        if (inView)
            page->setGeometry(int(std::lround(away * side)), 0, side, height());
        page->setVisible(inView);
    }
}
