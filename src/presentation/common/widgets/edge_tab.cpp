/*
 * Draws a tab at the window's right edge that slides out under the pointer. One number, _slide,
 * says how many pixels are tucked away: hovering animates it, and each step runs place(), which
 * narrows or widens the widget. Since the widget's own width changes all the time, the full size
 * is always taken from sizeHint(). Painting draws the whole shape and centres the content on the
 * visible part.
 */
#include "presentation/common/widgets/edge_tab.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include "ui/icons.h"

#include <QEasingCurve>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {

constexpr int kEdgeTabTabWidth = 36;
constexpr int kEdgeTabPadding = 12;
constexpr int kEdgeTabGap = 8;
constexpr double kEdgeTabRadius = 12;
constexpr int kEdgeTabSlideMs = 180;

} // namespace

EdgeTab::EdgeTab(Look look, QWidget *parent)
    : QWidget(parent)
    , _look(std::move(look))
    , _slideAnimation(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(_look.accessibleName);
    setToolTip(_look.accessibleName);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    QColor shadowColor = _look.color;
    shadowColor.setAlphaF(0.4);
    shadow->setColor(shadowColor);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    setGraphicsEffect(shadow);
    resize(sizeHint());
    // Starts tucked without an animation: 0.42 × 36 is 15.12 pixels.
    _slide = kHiddenShare * sizeHint().width();
    _slideAnimation->setDuration(kEdgeTabSlideMs);
    _slideAnimation->setEasingCurve(QEasingCurve::OutCubic);
    // Each step moves the widget itself, not just its painting.
    connect(_slideAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _slide = value.toDouble();
        place();
    });
}

QFont EdgeTab::labelFont() const
{
    QFont font = this->font();
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    return font;
}

QFont EdgeTab::captionFont() const
{
    QFont font = this->font();
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

QSize EdgeTab::sizeHint() const
{
    // Measured with the font the widget will paint with.
    ensurePolished();
    // Adds up what paintEvent stacks, so gaps and fonts must match there. An icon of 20 alone
    // gives 12 + 20 + 12 = 44.
    int height = kEdgeTabPadding * 2 + _look.iconSize;
    if (!_look.verticalLabel.isEmpty())
        height += kEdgeTabGap + QFontMetrics(labelFont()).horizontalAdvance(_look.verticalLabel);
    if (!_look.caption.isEmpty())
        height += 4 + QFontMetrics(captionFont()).height();
    return { kEdgeTabTabWidth, height };
}

int EdgeTab::tuckedWidth() const
{
    const int full = sizeHint().width();
    // Rounds as place() does, so both agree: 36 - 15 leaves 21 in view.
    return full - qRound(kHiddenShare * full);
}

void EdgeTab::anchorAt(int right, int top)
{
    // Kept because every animation step places the tab again; a slide under way goes on at the new
    // anchor.
    _right = right;
    _top = top;
    place();
}

// The tab is only as wide as the part in view: nothing of it lies past the window's edge.
void EdgeTab::place()
{
    const int full = sizeHint().width();
    const int shown = full - qRound(_slide);
    // The right edge stays put while the left one moves: anchored at 400, the tab starts at x 379
    // when tucked and at 364 when shown.
    setGeometry(_right - shown, _top, shown, sizeHint().height());
}

void EdgeTab::slideTo(double offset)
{
    // start() does nothing on a running animation, so it is stopped first. Starting from the
    // current _slide lets a pointer that leaves halfway turn the tab around without a jump.
    _slideAnimation->stop();
    _slideAnimation->setStartValue(_slide);
    _slideAnimation->setEndValue(offset);
    _slideAnimation->start();
}

void EdgeTab::enterEvent(QEnterEvent *event)
{
    slideTo(0);
    QWidget::enterEvent(event);
}

void EdgeTab::leaveEvent(QEvent *event)
{
    slideTo(kHiddenShare * sizeHint().width());
    QWidget::leaveEvent(event);
}

void EdgeTab::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the part in view does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void EdgeTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn whole, its right part beyond the widget while tucked away.
    const QRectF box(0, 0, sizeHint().width(), height());
    QPainterPath shape;
    // Runs from the top right corner counterclockwise. Only the left corners get arcs; the right
    // side stays straight against the window's edge.
    shape.moveTo(box.right(), box.top());
    shape.lineTo(box.left() + kEdgeTabRadius, box.top());
    shape.arcTo(QRectF(box.left(), box.top(), 2 * kEdgeTabRadius, 2 * kEdgeTabRadius), 90, 90);
    shape.lineTo(box.left(), box.bottom() - kEdgeTabRadius);
    shape.arcTo(QRectF(box.left(), box.bottom() - 2 * kEdgeTabRadius, 2 * kEdgeTabRadius,
                    2 * kEdgeTabRadius),
        180, 90);
    shape.lineTo(box.right(), box.bottom());
    shape.closeSubpath();
    painter.fillPath(shape, _look.color);

    // What it holds is centred on the part in view, so a tucked tab shows it whole.
    const double middle = width() / 2.0;
    double y = kEdgeTabPadding;
    const QRectF iconBox(middle - _look.iconSize / 2.0, y, _look.iconSize, _look.iconSize);
    ui::paintIcon(painter, iconBox, _look.icon, argb(fixedcolors::kWhite));
    y += _look.iconSize;
    painter.setPen(argb(fixedcolors::kWhite));
    if (!_look.verticalLabel.isEmpty()) {
        y += kEdgeTabGap;
        const QFontMetrics metrics(labelFont());
        const int length = metrics.horizontalAdvance(_look.verticalLabel);
        painter.save();
        painter.setFont(labelFont());
        // Moves the origin to the label's lower end; after the turn by -90 degrees the x axis
        // points up, so the text reads from bottom to top. The rectangle starts half a line to one
        // side, which centres it on the middle. The save and restore keep the turn from reaching
        // the caption.
        painter.translate(middle, y + length);
        painter.rotate(-90);
        painter.drawText(QRectF(0, -metrics.height() / 2.0, length, metrics.height()),
            Qt::AlignCenter, _look.verticalLabel);
        painter.restore();
    }
    if (!_look.caption.isEmpty()) {
        y += 4;
        painter.setFont(captionFont());
        painter.drawText(QRectF(0, y, width(), QFontMetrics(captionFont()).height()),
            Qt::AlignCenter, _look.caption);
    }
}
