/*
 * Draws one ticket as a card that can be tapped. The constructor turns the ticket into labels and
 * marks, paintEvent draws the rounded surface behind them, and mouseReleaseEvent runs the
 * callback. The ticket itself is not kept, so a card is a snapshot: changed data, a later time or
 * new text colours need a new card.
 */
#include "presentation/features/support/tickets/ticket_card.h"

#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "presentation/common/widgets/app_glass.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/support/detail/ticket_labels.h"
#include "presentation/features/support/tickets/support_tickets_screen.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *label(const QString &text, const ui::TextStyle &style, const QColor &color)
{
    auto *made = new QLabel(text);
    // Without this QLabel guesses the format, and a subject containing markup would be rendered
    // instead of shown as written.
    made->setTextFormat(Qt::PlainText);
    made->setFont(ui::theme().font(style));
    setTextColor(made, color);
    return made;
}

// The colour is baked into the pixmap, so a mark does not follow a later change of theme.
QLabel *ticketMark(const QString &name, const QColor &color, int size)
{
    auto *made = new QLabel;
    made->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    return made;
}

// Fill and corners come from a style sheet, as a plain label has neither. HexArgb keeps the alpha
// of both colours, and the scaled radius is cut to whole pixels.
QLabel *ticketPill(const QString &text, const QColor &fill, const QColor &ink, qreal radius)
{
    auto *made = label(text, ui::theme().text.labelSmall, ink);
    made->setStyleSheet(u"background: %1; color: %2; border-radius: %3px; padding: %4px %5px;"_s
                            .arg(fill.name(QColor::HexArgb), ink.name(QColor::HexArgb))
                            .arg(int(scaledRadius(CornerRadii::circular(radius)).topLeft.width()))
                            .arg(ui::theme().spacing.xxs)
                            .arg(ui::theme().spacing.sm));
    return made;
}

} // namespace

TicketCard::TicketCard(
    const SupportTicket &ticket, const QDateTime &now, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _onTap(std::move(onTap))
{
    setObjectName(u"ticketCard_"_s + ticket.id);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    const ui::ColorScheme &colors = theme.colors;
    const AppLocalizations l10n = pageTexts(parent);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.md);
    column->setSpacing(theme.spacing.xs);

    // The labels are made without a parent; they become children of the card when their row is
    // added to the column, which is already the card's layout.
    auto *first = new QHBoxLayout;
    QLabel *number = label(ticket.ticketNumber, theme.text.labelMedium, colors.onSurfaceVariant);
    number->setObjectName(u"ticketCardNumber"_s);
    // The stretch of 1 gives the number the spare width and pushes the status badge to the right
    // edge.
    first->addWidget(number, 1);
    const TicketLook status = ticketlabels::status(ticket.status, l10n);
    auto *badge = new StatusBadge(StatusBadgeOptions { .label = status.label,
        .variant = BadgeVariant::neutral,
        .size = BadgeSize::small,
        .backgroundColor = ui::withAlpha(status.color, 0.15),
        .foregroundColor = status.color });
    badge->setObjectName(u"ticketCardStatus"_s);
    first->addWidget(badge);
    column->addLayout(first);

    QLabel *subject = label(ticket.subject, theme.text.titleSmall, colors.onSurface);
    subject->setObjectName(u"ticketCardSubject"_s);
    subject->setWordWrap(true);
    // Room for two lines of the subject's own font; the rest of a longer subject is cut off. The
    // font must be set before this, which label has done.
    subject->setMaximumHeight(2 * subject->fontMetrics().lineSpacing());
    column->addWidget(subject);

    auto *third = new QHBoxLayout;
    third->setSpacing(theme.spacing.sm);
    QLabel *category = ticketPill(ticketlabels::category(ticket.category, l10n),
        colors.surfaceContainerHigh, colors.onSurfaceVariant, 8);
    category->setObjectName(u"ticketCardCategory"_s);
    third->addWidget(category);
    const TicketLook priority = ticketlabels::priority(ticket.priority, l10n);
    QLabel *priorityMark = ticketMark(priority.iconName, priority.color, 16);
    priorityMark->setObjectName(u"ticketCardPriority"_s);
    priorityMark->setToolTip(priority.label);
    third->addWidget(priorityMark);
    third->addStretch(1);
    // A count of 0 leaves out both icon and number, here and for the attachments below, so code
    // looking up these labels by name must expect none.
    if (ticket.messagesCount > 0) {
        third->addWidget(ticketMark(u"chat_bubble_outline"_s, colors.onSurfaceVariant, 14));
        QLabel *count = label(
            QString::number(ticket.messagesCount), theme.text.labelSmall, colors.onSurfaceVariant);
        count->setObjectName(u"ticketCardMessages"_s);
        third->addWidget(count);
    }
    if (ticket.attachmentsCount > 0) {
        third->addWidget(ticketMark(u"attach_file"_s, colors.onSurfaceVariant, 14));
        QLabel *count = label(QString::number(ticket.attachmentsCount), theme.text.labelSmall,
            colors.onSurfaceVariant);
        count->setObjectName(u"ticketCardAttachments"_s);
        third->addWidget(count);
    }
    column->addLayout(third);

    // A ticket without a creation time gets no age line. The text is worked out once from now and
    // does not advance while the card stays on screen.
    if (ticket.createdAt) {
        QLabel *age
            = label(SupportTicketsScreen::ageText(l10n, ticket.createdAt->toQDateTime(), now),
                theme.text.bodySmall, colors.onSurfaceVariant);
        age->setObjectName(u"ticketCardAge"_s);
        column->addWidget(age);
    }
}

// Acts on release, and only inside the card, so dragging off before letting go cancels the tap.
// Releases on the plain labels arrive here as well, since QLabel passes them on to its parent. An
// empty callback is allowed.
void TicketCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
}

void TicketCard::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = scaledRadius(CornerRadii::circular(12)).topLeft.width();
    QPainterPath path;
    // Half a pixel inwards on each side, because the 1 wide pen is centred on the path: on a card
    // 100 wide the path runs from 0.5 to 99.5 and the stroke covers 0 to 100 without being
    // clipped.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(path, AppGlass::surfaceFill(theme.colors));
    painter.setPen(QPen(AppGlass::border(theme.brightness()), 1));
    painter.drawPath(path);
}
