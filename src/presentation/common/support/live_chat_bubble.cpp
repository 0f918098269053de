/*
 * Paints the folded chat as one hand-drawn pill and turns mouse input into taps and drags. The
 * owner supplies content, pulse and position; setContent() resizes the widget to sizeHint(), and
 * paintEvent() then lays out picture or icon, text and badge from left to right with the same
 * paddings and helper widths. A change to one of the two must be made in the other, or the text
 * and badge no longer fit the pill.
 */
#include "presentation/common/support/live_chat_bubble.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "presentation/common/widgets/discard_widget.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLiveChatBubbleHeight = 48;
constexpr int kLiveChatBubblePadding = 14;
constexpr int kLiveChatBubbleGap = 6;
constexpr int kLiveChatBubbleIcon = 18;
constexpr int kLiveChatBubbleAvatar = 24;
// Limits only the visitor's name and context line; the label for several chats takes the width it
// needs.
constexpr int kLiveChatBubbleTextMax = 180;
constexpr double kLiveChatBubbleRadius = 24;
// At the top of a beat the pill is drawn at 1.06 of its size, halfway at 1.03.
constexpr double kLiveChatBubblePulseGrowth = 0.06;

} // namespace

LiveChatBubble::LiveChatBubble(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("liveChatBubble"));
    setCursor(Qt::PointingHandCursor);
}

// Replaces everything shown. The avatar is made anew at each call, and there is none unless a
// single chat is shown.
void LiveChatBubble::setContent(const Content &content)
{
    _content = content;
    discardWidget(_avatar);
    if (_content.single) {
        _avatar = new UserAvatar({ .avatarUrl = _content.avatarUrl,
                                     .name = _content.name,
                                     .radius = kLiveChatBubbleAvatar / 2.0 },
            this);
        _avatar->hide(); // painted with the pill, so it breathes with it
        _avatar->resize(kLiveChatBubbleAvatar, kLiveChatBubbleAvatar);
    }
    resize(sizeHint());
    update();
}

// Expects 0 to 1. Only the painting changes, never the geometry, so the bubble keeps its place
// while it pulses.
void LiveChatBubble::setPulse(double value)
{
    _pulse = value;
    update();
}

QFont LiveChatBubble::nameFont() const
{
    QFont font = this->font();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont LiveChatBubble::contextFont() const
{
    QFont font = this->font();
    font.setPixelSize(10);
    return font;
}

// For one chat the wider of the two lines counts: 90 and 130 pixels give 130, while 90 and 240
// give 180 and the long line is cut with an ellipsis when painted.
int LiveChatBubble::textWidth() const
{
    const QString first = _content.single ? _content.name : _content.label;
    int width = QFontMetrics(nameFont()).horizontalAdvance(first);
    if (_content.single)
        width = std::max(width, QFontMetrics(contextFont()).horizontalAdvance(_content.context));
    return _content.single ? std::min(width, kLiveChatBubbleTextMax) : width;
}

// Zero without unread messages. Otherwise the number plus 10, but at least 20: a number 14 wide
// gives 24, one 6 wide gives 20. The font must match the one paintEvent() uses for the badge.
int LiveChatBubble::badgeWidth() const
{
    if (_content.unread <= 0)
        return 0;
    QFont font = this->font();
    font.setPixelSize(11);
    font.setBold(true);
    return std::max(
        20, QFontMetrics(font).horizontalAdvance(QString::number(_content.unread)) + 10);
}

// One chat with 100 pixels of text takes 14 + 24 + 6 + 100 + 14 = 158; a badge of 20 adds itself
// and a gap, 184 in all.
QSize LiveChatBubble::sizeHint() const
{
    // Measured with the font the widget will paint with.
    ensurePolished();
    int width = kLiveChatBubblePadding
        + (_content.single ? kLiveChatBubbleAvatar : kLiveChatBubbleIcon) + kLiveChatBubbleGap
        + textWidth();
    if (_content.unread > 0)
        width += kLiveChatBubbleGap + badgeWidth();
    return { width + kLiveChatBubblePadding, kLiveChatBubbleHeight };
}

void LiveChatBubble::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double scale = 1 + kLiveChatBubblePulseGrowth * _pulse;
    // Moving the origin to the centre and back makes the pill grow evenly on all sides instead of
    // away from its top left corner.
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);

    const double radius = kLiveChatBubbleRadius * RadiusScaleTheme::of(theme);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(argb(fixedcolors::kBlack), 0.2));
    // The shadow is drawn first and reaches lower than the pill, which ends 3 pixels above the
    // lower edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 4, -2, 0), radius, radius);
    painter.setBrush(theme.colors.primary);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -3), radius, radius);

    // The middle of the pill rather than of the widget: at a height of 48 the pill runs from 1 to
    // 45, so this is 23.
    const double middle = (height() - 2) / 2.0;
    double x = kLiveChatBubblePadding;
    // The primary colour is light in the dark theme: the text takes the colour meant for it.
    const QColor onPrimary = theme.colors.onPrimary;
    if (_content.single && _avatar) {
        // Drawing the hidden avatar through this painter applies the pulse's scale to it. Only its
        // children flag is passed, so no window background is painted behind it.
        _avatar->render(&painter, QPointF(x, middle - kLiveChatBubbleAvatar / 2.0).toPoint(),
            QRegion(), QWidget::DrawChildren);
        x += kLiveChatBubbleAvatar + kLiveChatBubbleGap;
        const int width = textWidth();
        painter.setPen(onPrimary);
        painter.setFont(nameFont());
        const bool twoLines = !_content.context.isEmpty();
        // With a context line the name takes 8 to 24 and the context 24 to 38; alone, the name is
        // centred over the whole pill.
        const QRectF nameBox(x, twoLines ? middle - 15 : 0, width, twoLines ? 16 : height() - 2);
        painter.drawText(nameBox, Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetrics(nameFont()).elidedText(_content.name, Qt::ElideRight, width));
        if (twoLines) {
            painter.setPen(ui::withAlpha(onPrimary, 0.7));
            painter.setFont(contextFont());
            painter.drawText(QRectF(x, middle + 1, width, 14), Qt::AlignVCenter | Qt::AlignLeft,
                QFontMetrics(contextFont()).elidedText(_content.context, Qt::ElideRight, width));
        }
        x += width;
    } else {
        ui::paintIcon(painter,
            QRectF(x, middle - kLiveChatBubbleIcon / 2.0, kLiveChatBubbleIcon, kLiveChatBubbleIcon),
            QStringLiteral("support_agent"), onPrimary);
        x += kLiveChatBubbleIcon + kLiveChatBubbleGap;
        painter.setPen(onPrimary);
        painter.setFont(nameFont());
        painter.drawText(QRectF(x, 0, textWidth(), height() - 2), Qt::AlignVCenter, _content.label);
        x += textWidth();
    }
    if (_content.unread > 0) {
        x += kLiveChatBubbleGap;
        // Colours are swapped against the pill. With a height of 20 and a radius of 10, the
        // narrowest badge is a circle.
        const QRectF badge(x, middle - 10, badgeWidth(), 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(onPrimary);
        painter.drawRoundedRect(badge, 10, 10);
        QFont font = this->font();
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(theme.colors.primary);
        painter.drawText(badge, Qt::AlignCenter, QString::number(_content.unread));
    }
}

void LiveChatBubble::mousePressEvent(QMouseEvent *event)
{
    if (!_drag.press(*event))
        QWidget::mousePressEvent(event);
}

void LiveChatBubble::mouseMoveEvent(QMouseEvent *event)
{
    if (!_drag.pressed())
        return QWidget::mouseMoveEvent(event);
    // A move gives a delta only when _drag has one to report; without it nothing is emitted.
    if (const auto delta = _drag.move(*event))
        emit dragged(*delta);
}

void LiveChatBubble::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_drag.pressed())
        return QWidget::mouseReleaseEvent(event);
    // Nothing follows the signal, because the owner's answer to a tap is to open the panel and
    // discard this bubble.
    if (_drag.release(*event, rect()))
        emit tapped();
}
