#include "presentation/features/onboarding/widgets/page_dots.h"

#include "ui/theme.h"

#include <QPainter>

namespace {

constexpr int kDot = 8;
constexpr int kCurrentDot = 24;
constexpr int kGap = 8;

} // namespace

PageDots::PageDots(int count, QWidget *parent)
    : QWidget(parent)
    , _count(count)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PageDots::setCurrent(int index)
{
    _current = index;
    update();
}

QSize PageDots::sizeHint() const
{
    return { kCurrentDot + (_count - 1) * kDot + (_count - 1) * kGap, kDot };
}

void PageDots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor primary = ui::theme().colors.primary;
    qreal x = 0;
    for (int index = 0; index < _count; ++index) {
        const bool current = index == _current;
        const qreal width = current ? kCurrentDot : kDot;
        painter.setBrush(current ? primary : ui::withAlpha(primary, 0.2));
        painter.drawRoundedRect(QRectF(x, 0, width, kDot), kDot / 2.0, kDot / 2.0);
        x += width + kGap;
    }
}
