/*
 * Paints a row of page dots and animates the move from one page to the next. `setCurrent` records
 * the old and new index and starts the animation, whose ticks only ask for a repaint; `paintEvent`
 * works out the widths from its progress.
 */
#include "presentation/features/onboarding/widgets/page_dots.h"

#include "ui/theme.h"

#include <QPainter>
#include <QVariantAnimation>

namespace {

constexpr int kDot = 8;
constexpr int kCurrentDot = 24;
constexpr int kGap = 8;
constexpr int kChangeMs = 200;

} // namespace

PageDots::PageDots(int count, QWidget *parent)
    : QWidget(parent)
    , _count(count)
    , _change(new QVariantAnimation(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _change->setDuration(kChangeMs);
    _change->setStartValue(0.0);
    _change->setEndValue(1.0);
    connect(_change, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void PageDots::setCurrent(int index)
{
    if (index == _current)
        return;
    _previous = _current;
    _current = index;
    // A change during a running one starts again from 0, with the page just left as the shrinking
    // dot.
    _change->stop();
    _change->start();
    update();
}

QSize PageDots::sizeHint() const
{
    // For five pages this is 24 + 4 * 8 + 4 * 8 = 88 pixels wide.
    return { kCurrentDot + (_count - 1) * kDot + (_count - 1) * kGap, kDot };
}

void PageDots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor primary = ui::theme().colors.primary;
    // How far the dot of the current page has grown, and the one before it shrunk.
    const qreal done
        = _change->state() == QAbstractAnimation::Running ? _change->currentValue().toReal() : 1.0;
    qreal x = 0;
    for (int index = 0; index < _count; ++index) {
        qreal share = 0; // 0: a dot of another page, 1: the current page's
        if (index == _current)
            share = done;
        else if (index == _previous)
            share = 1.0 - done;
        // The two changing dots keep a constant sum, so the row's width never moves: at `done`
        // 0.25 they are 12 and 20 wide, together 32 = 24 + 8.
        const qreal width = kDot + (kCurrentDot - kDot) * share;
        painter.setBrush(ui::withAlpha(primary, 0.2 + 0.8 * share));
        painter.drawRoundedRect(QRectF(x, 0, width, kDot), kDot / 2.0, kDot / 2.0);
        x += width + kGap;
    }
}
