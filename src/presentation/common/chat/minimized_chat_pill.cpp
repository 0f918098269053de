/*
 * Paints a folded chat as a pill with an icon, a label and an optional unread badge, and reports
 * taps and closing as signals. setContent stores the label and count and resizes the pill to
 * sizeHint(), and the resize moves the close button to the right edge. sizeHint() and paintEvent
 * walk through the same widths from left to right, so a change of spacing in one has to be made in
 * the other. Only the close button is a child widget; the rest is drawn by hand.
 */
#include "presentation/common/chat/minimized_chat_pill.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/status/pulsing_unread_badge.h"

#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kMinimizedChatPillHeight = 40;
constexpr int kMinimizedChatPillPadding = 14;
constexpr int kMinimizedChatPillGap = 6;
constexpr int kMinimizedChatPillIcon = 16;
constexpr int kMinimizedChatPillClose = 28;

} // namespace

MinimizedChatPill::MinimizedChatPill(QWidget *parent)
    : QWidget(parent)
    , _close(new ui::IconButton(QStringLiteral("close"), ui::IconButton::Variant::Standard, this))
{
    setObjectName(QStringLiteral("minimizedChatPill"));
    setCursor(Qt::PointingHandCursor);
    _close->setObjectName(QStringLiteral("minimizedChatClose"));
    _close->setFixedSize(kMinimizedChatPillClose, kMinimizedChatPillClose);
    connect(_close, &QAbstractButton::clicked, this, &MinimizedChatPill::closeRequested);
}

QString MinimizedChatPill::unreadText(qint64 unread)
{
    // Capped before the cast, since a 64-bit count may not fit an int; every count from 100 up
    // reads the same, so the cap loses nothing.
    return PulsingUnreadBadge::label(int(std::min<qint64>(unread, 100)));
}

QString MinimizedChatPill::badgeText() const
{
    return _unread > 0 ? unreadText(_unread) : QString();
}

void MinimizedChatPill::setContent(const QString &label, qint64 unread)
{
    _label = label;
    _unread = unread;
    _close->setContentColor(ui::theme().colors.onPrimary);
    // updateGeometry tells a surrounding layout about the new hint, and the resize serves a pill
    // that floats without one. The repaint is asked for separately because new content can leave
    // the size unchanged.
    updateGeometry();
    resize(sizeHint());
    update();
}

QFont MinimizedChatPill::labelFont() const
{
    QFont font = ui::theme().font(ui::theme().text.labelMedium);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont MinimizedChatPill::badgeFont() const
{
    QFont font = ui::theme().font(ui::theme().text.labelSmall);
    font.setBold(true);
    return font;
}

int MinimizedChatPill::labelWidth() const
{
    // A little slack: the label style's letter spacing is not always counted by the advance.
    return std::min(kLabelMax, QFontMetrics(labelFont()).horizontalAdvance(_label) + 4);
}

int MinimizedChatPill::badgeWidth() const
{
    if (_unread <= 0)
        return 0;
    // The minimum equals the badge's height of 18, so a narrow digit gets a circle: an advance of
    // 7 gives 17 and is raised to 18, an advance of 20 gives 30.
    return std::max(18, QFontMetrics(badgeFont()).horizontalAdvance(badgeText()) + 10);
}

QSize MinimizedChatPill::sizeHint() const
{
    // Measured with the font the widget will paint with.
    ensurePolished();
    // With a label 60 wide and a badge 18 wide the sum is 14 + 16 + 6 + 60 = 96, then 6 + 18 more
    // for the badge, then 2 + 28 + 6 for the close button: 156 in all.
    int width
        = kMinimizedChatPillPadding + kMinimizedChatPillIcon + kMinimizedChatPillGap + labelWidth();
    if (_unread > 0)
        width += kMinimizedChatPillGap + badgeWidth();
    width += 2 + kMinimizedChatPillClose + 6;
    return { width, kMinimizedChatPillHeight };
}

void MinimizedChatPill::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The 6 at the right is the same 6 that ends the sum in sizeHint(); in a pill 40 high the
    // button sits at y = 6.
    _close->move(width() - kMinimizedChatPillClose - 6, (height() - kMinimizedChatPillClose) / 2);
}

void MinimizedChatPill::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left release inside the pill counts, so a press can be taken back by dragging out
    // before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}

void MinimizedChatPill::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(argb(fixedcolors::kBlack), 0.18));
    // The shadow goes first and the pill covers most of it. At a height of 40 the shadow ends at
    // 40 and the pill at 38, which leaves a strip of two pixels below.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 3, -1, 0), kMinimizedChatPillHeight / 2.0,
        kMinimizedChatPillHeight / 2.0);
    painter.setBrush(theme.colors.primary);
    const QRectF pill = QRectF(rect()).adjusted(1, 1, -1, -2);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);

    const double middle = pill.center().y();
    double x = kMinimizedChatPillPadding;
    ui::paintIcon(painter,
        QRectF(x, middle - kMinimizedChatPillIcon / 2.0, kMinimizedChatPillIcon,
            kMinimizedChatPillIcon),
        QStringLiteral("forum"), theme.colors.onPrimary);
    x += kMinimizedChatPillIcon + kMinimizedChatPillGap;
    painter.setFont(labelFont());
    painter.setPen(theme.colors.onPrimary);
    // labelWidth() is capped at kLabelMax, so a longer label ends in an ellipsis instead of
    // running into the badge.
    painter.drawText(QRectF(x, 0, labelWidth(), height()), Qt::AlignVCenter,
        QFontMetrics(labelFont()).elidedText(_label, Qt::ElideRight, labelWidth()));
    x += labelWidth();
    // `x` now stands at the label's end; without unread messages nothing is drawn here, just as
    // sizeHint() reserves no width.
    if (_unread > 0) {
        x += kMinimizedChatPillGap;
        // Nine is half of the badge's height: it centres the badge on the pill's middle line and
        // rounds its ends fully.
        const QRectF badge(x, middle - 9, badgeWidth(), 18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.colors.onPrimary);
        painter.drawRoundedRect(badge, 9, 9);
        painter.setPen(theme.colors.primary);
        painter.setFont(badgeFont());
        painter.drawText(badge, Qt::AlignCenter, badgeText());
    }
}
