/*
 * Draws a checkable chip that shows its place in a selection and fades between the unpicked and
 * the picked look. One number, _share, runs from 0 (unpicked) to 1 (picked), and painting derives
 * colours, opacities and font weight from it. A click toggles the checked state through the base
 * class, but the place shown comes from setPosition, which also starts the fade. The secondary
 * mouse button and the menu key call the menu callback, if there is one.
 */
#include "presentation/features/projects/project_form/project_type_chip.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/color_blend.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

// Both sizeHint and paintEvent lay the chip out from these, so the two must keep adding up the
// same parts or the label no longer fits its space.
constexpr int kChipPadX = 12;
constexpr int kChipPadY = 6;
constexpr int kChipLeading = 16;
constexpr int kChipGap = 6;
constexpr int kChipMark = 14;

QFont chipFont(bool bold)
{
    const ui::Theme &theme = ui::theme();
    return theme.font(theme.text.labelLarge.withWeight(bold ? 700 : 500));
}

} // namespace

ProjectTypeChip::ProjectTypeChip(
    Look look, std::function<void(const QPoint &)> onMenu, QWidget *parent)
    : QAbstractButton(parent)
    , _look(std::move(look))
    , _onMenu(std::move(onMenu))
    , _animation(new QVariantAnimation(this))
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setText(_look.label);
    setAccessibleName(_look.label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _animation->setDuration(200);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _share = value.toReal();
        update();
    });
}

// Without easing the look jumps to its end state. With easing, a mere change of place, such as 3
// to 2, only repaints the number and lets a running fade go on; the fade starts only when the chip
// becomes picked or unpicked.
void ProjectTypeChip::setPosition(std::optional<int> position, bool eased)
{
    // Read before the new place is stored, as the comparison below needs the old one.
    const bool wasPicked = _position.has_value();
    _position = position;
    setChecked(position.has_value());
    if (!eased) {
        _animation->stop();
        _share = position ? 1.0 : 0.0;
    }
    if (!eased || wasPicked == position.has_value()) {
        update();
        return;
    }
    _animation->stop();
    // Starting from the current share keeps an interrupted fade smooth: unpicked at 0.4, the chip
    // goes back from 0.4 and does not jump to 1 first.
    _animation->setStartValue(_share);
    _animation->setEndValue(position ? 1.0 : 0.0);
    _animation->start();
}

bool ProjectTypeChip::showsMenuMark() const
{
    return _look.own && !_position;
}

QSize ProjectTypeChip::sizeHint() const
{
    // Measured in bold so that picking a chip never moves the chips after it.
    const QFontMetrics metrics(chipFont(true));
    // A label 60 wide gives 12 + 16 + 6 + 60 + 12 = 106, and 126 with the menu mark. The mark's 20
    // stay reserved while the chip is picked and the mark hidden, so the width holds.
    int width
        = kChipPadX + kChipLeading + kChipGap + metrics.horizontalAdvance(_look.label) + kChipPadX;
    if (_look.own)
        width += kChipGap + kChipMark;
    return { width, qMax(kChipLeading, metrics.height()) + 2 * kChipPadY };
}

void ProjectTypeChip::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    const auto &colors = theme.colors;
    const QColor white = QColor::fromRgb(fixedcolors::kWhite);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The half-pixel inset puts the one-pixel outline wholly inside the widget; otherwise its
    // outer half would be cut off.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor border = colors.outlineVariant;
    border.setAlphaF(border.alphaF() * (1 - _share));
    painter.setPen(QPen(border, 1));
    painter.setBrush(colorBetween(colors.surfaceContainerLow, _look.color, _share));
    painter.drawRoundedRect(box, 8, 8);
    if (hasFocus()) {
        painter.setPen(QPen(colors.primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 7, 7);
    }

    const QRectF leading(kChipPadX, (height() - kChipLeading) / 2.0, kChipLeading, kChipLeading);
    const QColor iconColor = theme.isDark() ? colors.onSurfaceVariant : _look.color;
    // Icon and badge take turns: at 0.25 the icon is at half opacity, at 0.5 neither shows, at
    // 0.75 the badge is at half opacity.
    if (_share < 0.5) {
        painter.setOpacity(1 - _share * 2);
        ui::paintIcon(painter, leading, _look.icon, iconColor);
    } else {
        // The place in the selection, in a small white badge.
        painter.setOpacity((_share - 0.5) * 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(white);
        painter.drawEllipse(leading);
        QFont number = chipFont(true);
        number.setPixelSize(10);
        painter.setFont(number);
        painter.setPen(_look.color);
        // While an unpicked chip fades out its place is already empty, so a check mark stands in
        // for the number.
        if (_position)
            painter.drawText(leading, Qt::AlignCenter, QString::number(*_position));
        else
            ui::paintIcon(painter, leading.adjusted(2, 2, -2, -2), u"check"_s, _look.color);
    }
    // Opacity applies to everything drawn afterwards, so without this reset the label would fade
    // with the icon.
    painter.setOpacity(1);

    painter.setFont(chipFont(_share >= 0.5));
    painter.setPen(colorBetween(colors.onSurface, white, _share));
    const qreal textLeft = kChipPadX + kChipLeading + kChipGap;
    const qreal textRight = width() - kChipPadX - (_look.own ? kChipGap + kChipMark : 0);
    painter.drawText(QRectF(textLeft, 0, textRight - textLeft, height()),
        Qt::AlignVCenter | Qt::AlignLeft, _look.label);
    if (showsMenuMark()) {
        const QRectF mark(
            width() - kChipPadX - kChipMark, (height() - kChipMark) / 2.0, kChipMark, kChipMark);
        // The mark vanishes at once when the chip is picked, but fades in as the share falls back
        // to 0.
        painter.setOpacity(1 - _share);
        ui::paintIcon(painter, mark, u"more_vert"_s, colors.onSurfaceVariant);
    }
}

void ProjectTypeChip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && _onMenu) {
        _onMenu(event->globalPosition().toPoint());
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

// The keyboard has no pointer position, so the menu opens at the chip's lower left corner. The
// event is accepted in every case, which keeps it from travelling on to the parent widget.
void ProjectTypeChip::contextMenuEvent(QContextMenuEvent *event)
{
    // The mouse's secondary click is taken on release; the menu key opens the menu here.
    if (event->reason() == QContextMenuEvent::Keyboard && _onMenu)
        _onMenu(mapToGlobal(QPoint(0, height())));
    event->accept();
}
