/*
 * Makes the labels, badges, sections and boxes that activity cards are put together from, and
 * writes out the moments they show. The widget functions return their widgets without a parent, so
 * whoever calls one has to place it in a layout or a card that takes ownership.
 */
#include "presentation/features/calendar/activity_detail/activity_card_parts.h"

#include "core/services/timezone_service.h"
#include "core/utils/time/date_format_context.h"
#include "core/utils/time/date_time.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar/activity_detail/activity_detail_cards.h"

#include "ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QLabel *activityTextLine(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QLabel *activityMutedLine(const QString &text)
{
    QLabel *label = activityTextLine(text);
    keepMutedText(label);
    return label;
}

QWidget *activityCardBody(QVBoxLayout *&layout)
{
    auto *holder = new QWidget;
    // The layout belongs to the holder, so the pointer handed back through `layout` is valid only
    // while the holder lives.
    layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    return holder;
}

QWidget *activitySection(const QString &title, const QString &icon, QWidget *child,
    const QString &name, QWidget *trailing)
{
    auto *card
        = new SectionCard({ .child = child, .title = title, .icon = icon, .trailing = trailing });
    card->setObjectName(name);
    return card;
}

PillLabel *activityBadge(const QString &text, const QColor &colour, const QString &name)
{
    // Both colours are passed as functions holding their own copy of `colour`, so they can be
    // asked again after the caller's reference is gone.
    auto *pill = new PillLabel([colour] { return ui::withAlpha(colour, 0.12); },
        [colour] { return readableAccent(colour); });
    pill->setText(text);
    pill->setObjectName(name);
    return pill;
}

QString activityMomentText(const ActivityCardContext &context, const DateTime &moment)
{
    // Without a zone in the context the moment is shown in the computer's local time.
    const QDateTime shown = context.zone.isEmpty()
        ? moment.toQDateTime().toLocalTime()
        : TimezoneService::convertToTimezone(moment.toQDateTime(), context.zone);
    return DateFormatContext::fromLocaleAndClock(
        { context.l10n.languageCode(), context.l10n.countryCode() })
        .formatDateTime(shown);
}

// `fill` must hold a callable, because `paintEvent` calls it unchecked and an empty std::function
// throws.
TintedBox::TintedBox(std::function<QColor()> fill, qreal radius, QWidget *parent)
    : QWidget(parent)
    , _fill(std::move(fill))
    , _radius(radius)
{ }

void TintedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), _radius, _radius);
    // The colour is asked for at every paint, so a new theme needs a repaint and no new box.
    painter.fillPath(shape, _fill());
}
