/*
 * Draws one tab as a text label in a pill, with a child badge to the right of the label. The size
 * hint, the badge's position and the painted text all start from the same padding and label width,
 * so a change to one of these measures has to reach all three. Setters that change the width call
 * updateGeometry() so that the surrounding layout asks for the size again, and then move the badge
 * themselves, because a resize event comes only when the tab's size really changes.
 */
#include "presentation/features/messages/conversations/conversations_tab.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/status/pulsing_unread_badge.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The tab's label: a size smaller than a button's, as the four tabs share a narrow pane, and
// smaller again in a row short of room.
QFont conversationsTabFont(bool compact)
{
    const ui::Theme &t = ui::theme();
    return t.font(compact ? t.text.labelSmall : t.text.labelMedium);
}

} // namespace

ConversationsTab::ConversationsTab(const QString &label, int index, QWidget *parent)
    : ui::StateButton(parent)
    , _badge(new PulsingUnreadBadge(true, 0, {}, argb(fixedcolors::kBrick), this))
{
    setText(label);
    setObjectName(u"conversationsTab_"_s + QString::number(index));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _badge->setObjectName(u"conversationsTabBadge_"_s + QString::number(index));
    _badge->setSolid(true);
    // Mouse events over the badge go to the tab beneath it, so the whole pill acts as one button.
    _badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    _badge->hide();
}

void ConversationsTab::setSelected(bool selected)
{
    _selected = selected;
    update();
}

void ConversationsTab::setCount(int count)
{
    _badge->setCount(count);
    // A count of 0 or less hides the badge, which also takes its width out of sizeHint().
    _badge->setVisible(count > 0);
    _badge->adjustSize();
    updateGeometry();
    placeBadge();
}

void ConversationsTab::setCompact(bool compact)
{
    if (compact == _compact)
        return;
    _compact = compact;
    updateGeometry();
    placeBadge();
    update();
}

int ConversationsTab::padding() const
{
    return _compact ? ui::theme().spacing.xs : ui::theme().spacing.sm;
}

int ConversationsTab::labelWidth() const
{
    return QFontMetrics(conversationsTabFont(_compact)).horizontalAdvance(text());
}

QSize ConversationsTab::sizeHint() const
{
    const ui::Theme &t = ui::theme();
    int width = padding() + labelWidth() + padding();
    // isHidden() reads the badge's own flag. isVisible() would also be false while the tab or a
    // parent is not yet on screen, and the hint would then leave no room for the badge.
    if (!_badge->isHidden())
        width += t.spacing.xs + _badge->sizeHint().width();
    return { width, t.components.buttons.text.minHeight };
}

// The badge stands right after the label, inside the pill.
void ConversationsTab::placeBadge()
{
    const ui::Theme &t = ui::theme();
    const QSize size = _badge->sizeHint();
    _badge->setGeometry(padding() + labelWidth() + t.spacing.xs, (height() - size.height()) / 2,
        size.width(), size.height());
}

void ConversationsTab::resizeEvent(QResizeEvent *event)
{
    ui::StateButton::resizeEvent(event);
    placeBadge();
}

void ConversationsTab::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves a gap around the pill, and half of the remaining height as radius makes its
    // ends fully round: a tab 32 high gives a shape 28 high and a radius of 14.
    const QRectF shape = QRectF(rect()).adjusted(1, 2, -1, -2);
    const qreal radius = shape.height() / 2;
    const QPainterPath path = ui::roundedPath(shape, radius);
    const QColor content = _selected ? t.colors.onSecondaryContainer : t.colors.primary;
    if (_selected)
        painter.fillPath(path, t.colors.secondaryContainer);
    ui::paintStateLayer(painter, path, content, stateOpacity());
    painter.setFont(conversationsTabFont(_compact));
    painter.setPen(content);
    // The box is one pixel wider than the measured label, as slack for a width rounded to whole
    // pixels.
    painter.drawText(
        QRectF(padding(), 0, labelWidth() + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (focusVisible())
        ui::paintFocusRing(painter, shape, radius, t);
}
