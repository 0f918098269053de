/*
 * Builds, measures and paints the small parts of a kanban card: chips, avatar stacks, the reorder
 * handle and the thumbnail. The builders turn a value, in some cases with a field style, into a
 * KanbanChip, which kanbanChipSize() measures and paintKanbanChip() paints, so layout and painting
 * work from the same data. No state is kept between calls. Theme colours and fonts are read at the
 * time of the call, so a chip built before a theme change keeps the old ones. The public painters
 * leave the QPainter's state as they found it.
 */
#include "presentation/common/projects/kanban_card/kanban_card_badges.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "data/labels/calendar_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Starts from the theme's bodySmall so that badge text keeps that style's other traits; only size,
// weight and letter spacing are replaced.
QFont themedFont(qreal size, int weight)
{
    ui::TextStyle style = ui::theme().text.bodySmall;
    style.size = size;
    style.weight = weight;
    style.letterSpacing = 0;
    return ui::theme().font(style);
}

// All four corners get the same radius, so the width of one stands for the scaled result.
qreal scaled(qreal radius)
{
    return scaledRadius(CornerRadii::circular(radius)).topLeft.width();
}

QColor secondaryText()
{
    return ui::theme().colors.onSurfaceVariant;
}

/// The chip's icon colour: the style's when valid, else the given one.
QColor styledIconColor(const std::optional<KanbanFieldStyle> &style, const QColor &fallback)
{
    if (style && style->color())
        return QColor::fromRgba(*style->color());
    return fallback;
}

// No value means that the style sets no background; each builder then decides for itself whether
// to leave the chip bare or fall back to a tint.
std::optional<QColor> styledBackground(const std::optional<KanbanFieldStyle> &style)
{
    if (style && style->bgColor())
        return QColor::fromRgba(*style->bgColor());
    return std::nullopt;
}

// Paints the picture when the lookup delivers one, else the initials. A user without an avatar, an
// unset lookup and a null image all end at the initials, so the circle is not left blank.
void paintAvatar(
    QPainter &painter, const QRectF &box, const User &user, const KanbanAvatarLookup &pictures)
{
    const ui::Theme &theme = ui::theme();
    QPainterPath circle;
    circle.addEllipse(box);
    painter.fillPath(circle, theme.colors.primaryContainer);
    std::optional<QImage> picture;
    if (user.avatar && !user.avatar->isEmpty() && pictures)
        picture = pictures(*user.avatar);
    if (picture && !picture->isNull()) {
        painter.save();
        painter.setClipPath(circle);
        // The picture covers the box and its overhang is clipped: 200 x 100 in a box of 16 becomes
        // 32 x 16 and is centred, so 8 px are cut off on either side.
        const QImage cover = picture->scaled(
            box.size().toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(box.center() - QPointF(cover.width(), cover.height()) / 2, cover);
        painter.restore();
    } else {
        painter.setFont(themedFont(box.width() * 0.45, 700));
        painter.setPen(theme.colors.onPrimaryContainer);
        painter.drawText(box, Qt::AlignCenter, kanbanInitials(user.name));
    }
    // Drawn last and in the surface colour, this ring sets avatars apart where they overlap in the
    // stack.
    painter.setPen(QPen(theme.colors.surface, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box);
}

} // namespace

// Gives the size at which the text fits without being elided. Text 30 wide with an icon of 12, a
// gap of 2 and a padX of 4 gives 30 + 14 + 8 + 4 = 56. The gap is left out when the chip has an
// icon but no text.
QSizeF kanbanChipSize(const KanbanChip &chip)
{
    const QFontMetricsF metrics(chip.font);
    qreal width = metrics.horizontalAdvance(chip.text);
    qreal height = metrics.height();
    if (!chip.icon.isEmpty()) {
        width += chip.iconSize + (chip.text.isEmpty() ? 0 : chip.gap);
        height = std::max(height, chip.iconSize);
    }
    // A little slack: glyphs may paint past their advance.
    return { std::ceil(width + 2 * chip.padX + 4), std::ceil(height + 2 * chip.padY) };
}

// Same height as kanbanChipSize() gives, without measuring the text's width. The two formulas must
// change together, or rows laid out with one won't fit chips sized with the other.
qreal kanbanChipHeight(const KanbanChip &chip)
{
    qreal height = QFontMetricsF(chip.font).height();
    if (!chip.icon.isEmpty())
        height = std::max(height, chip.iconSize);
    return std::ceil(height + 2 * chip.padY);
}

// Paints the chip into whatever box it gets; in a box narrower than kanbanChipSize() the text is
// shortened with an ellipsis, while the icon keeps its size.
void paintKanbanChip(QPainter &painter, const QRectF &box, const KanbanChip &chip)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = ui::roundedPath(box, scaled(chip.radius));
    if (chip.background)
        painter.fillPath(shape, *chip.background);
    if (chip.border) {
        painter.setPen(QPen(*chip.border, 1));
        painter.drawPath(shape);
    }
    QRectF content = box.adjusted(chip.padX, chip.padY, -chip.padX, -chip.padY);
    if (!chip.icon.isEmpty()) {
        const QRectF icon(
            content.left(), content.center().y() - chip.iconSize / 2, chip.iconSize, chip.iconSize);
        ui::paintIcon(painter, icon, chip.icon, chip.iconColor);
        // The text gets what the icon leaves over. In a very narrow box this can make the width
        // negative, hence the lower bound of 0 when eliding.
        content.setLeft(icon.right() + chip.gap);
    }
    QFont font = chip.font;
    font.setStrikeOut(chip.strikeOut);
    painter.setFont(font);
    painter.setPen(chip.textColor);
    const QString text
        = QFontMetricsF(font).elidedText(chip.text, Qt::ElideRight, std::max(0.0, content.width()));
    painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

// Applies the style to a font size of 1, so the result can be used as a factor for icon sizes. A
// result of 1.5 turns an icon of 12 into 18; without a size in the result the factor is 1.
qreal kanbanSizeFactor(const std::optional<KanbanFieldStyle> &style)
{
    return applyKanbanFieldStyle(KanbanTextStyle { .fontSize = 1.0 }, style).fontSize.value_or(1);
}

// Lets the style act on the given size, weight and colour, and falls back to each given value that
// the styled result lacks, so the font and colour returned are complete.
KanbanStyledText kanbanStyledText(
    qreal size, int weight, const QColor &color, const std::optional<KanbanFieldStyle> &style)
{
    const KanbanTextStyle styled = applyKanbanFieldStyle(
        KanbanTextStyle { .fontSize = size, .color = color.rgba(), .weight = weight }, style);
    return { themedFont(styled.fontSize.value_or(size), styled.weight.value_or(weight)),
        QColor::fromRgba(styled.color.value_or(color.rgba())) };
}

// An explicit `color` replaces the secondary text colour as the base, but the style still has the
// last word on both icon and text.
KanbanChip kanbanIconCount(const QString &icon, qint64 count, const std::optional<QColor> &color,
    const std::optional<KanbanFieldStyle> &style)
{
    const QColor base = color.value_or(secondaryText());
    const KanbanStyledText text = kanbanStyledText(12, 400, base, style);
    KanbanChip chip { .icon = icon,
        .iconSize = 12 * kanbanSizeFactor(style),
        .iconColor = styledIconColor(style, base),
        .gap = 2,
        .text = QString::number(count),
        .font = text.font,
        .textColor = text.color,
        .background = styledBackground(style) };
    // Padding is needed only to keep the content off the edge of a filled shape; a bare count
    // keeps the chip's default padding.
    if (chip.background) {
        chip.padX = 4;
        chip.padY = 1;
    }
    return chip;
}

// The colour and icon switch at 100: 99 gives an amber pie chart, 100 a green check. The text
// shows `percent` as passed, so a value above 100 is printed unchanged. `compact` shrinks the text
// but not the icon.
KanbanChip kanbanChecklistBadge(
    qint64 percent, bool compact, const std::optional<KanbanFieldStyle> &style)
{
    const bool complete = percent >= 100;
    const QColor color = QColor::fromRgba(complete ? kKanbanGreen : kKanbanAmber);
    const KanbanStyledText text = kanbanStyledText(compact ? 10 : 11, 600, color, style);
    return { .icon = complete ? u"check_circle"_s : u"pie_chart"_s,
        .iconSize = 11 * kanbanSizeFactor(style),
        .iconColor = styledIconColor(style, color),
        .gap = 2,
        .text = QString::number(percent) + u'%',
        .font = text.font,
        .textColor = text.color,
        .background = styledBackground(style).value_or(ui::withAlpha(color, 0.15)),
        .padX = 5,
        .padY = 2 };
}

// The colour warns in steps with inclusive upper bounds: up to 3 days green, 4 to 7 amber, 8 to 14
// dark amber, and red from 15 on. The style can replace the text, icon and background colours, but
// the border keeps the colour of the step, so the age stays visible on a styled chip.
KanbanChip kanbanDaysInStageChip(qint64 days, bool compact,
    const std::optional<KanbanFieldStyle> &style, const AppLocalizations &l10n)
{
    QColor color = QColor::fromRgba(kKanbanRed);
    if (days <= 3)
        color = QColor::fromRgba(kKanbanGreen);
    else if (days <= 7)
        color = QColor::fromRgba(kKanbanAmber);
    else if (days <= 14)
        color = QColor::fromRgba(kKanbanDarkAmber);
    const KanbanStyledText text = kanbanStyledText(compact ? 10 : 11, 500, color, style);
    return { .icon = u"schedule"_s,
        .iconSize = 10 * kanbanSizeFactor(style),
        .iconColor = styledIconColor(style, color),
        .gap = 3,
        .text = texts::daysInStage(l10n, int(days)),
        .font = text.font,
        .textColor = text.color,
        .background = styledBackground(style).value_or(ui::withAlpha(color, 0.10)),
        .border = ui::withAlpha(color, 0.30),
        .padX = 5,
        .padY = 2 };
}

KanbanChip kanbanEditingIndicator(const QString &name, bool compact)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    // A theme may leave the tertiary colour unset, which shows as an invalid QColor; the secondary
    // colour then stands in.
    const QColor color = colors.tertiary.isValid() ? colors.tertiary : colors.secondary;
    return { .icon = u"edit"_s,
        .iconSize = 10,
        .iconColor = color,
        .gap = 3,
        .text = name,
        .font = themedFont(compact ? 10 : 11, 500),
        .textColor = color,
        .background = ui::withAlpha(color, 0.10),
        .border = ui::withAlpha(color, 0.30),
        .padX = 5,
        .padY = 2 };
}

// The switch has no default label, so a compiler that checks enum switches can point out a status
// added later. Unassigned leaves the switch and takes the brown below, as would a value outside
// the enum.
QColor kanbanActivityStatusColor(ScheduledActivityStatus status)
{
    switch (status) {
    case ScheduledActivityStatus::NotStarted:
        return argb(fixedcolors::kBlueGrey400);
    case ScheduledActivityStatus::AutoSchedule:
        return argb(fixedcolors::kDeepPurple400);
    case ScheduledActivityStatus::Scheduled:
        return argb(fixedcolors::kBlue600);
    case ScheduledActivityStatus::Confirmed:
        return QColor::fromRgba(kKanbanGreen);
    case ScheduledActivityStatus::InProgress:
        return QColor::fromRgba(kKanbanDarkAmber);
    case ScheduledActivityStatus::Completed:
        return argb(fixedcolors::kGreen800);
    case ScheduledActivityStatus::Cancelled:
        return QColor::fromRgba(kKanbanRed);
    case ScheduledActivityStatus::Unassigned:
        break;
    }
    return argb(fixedcolors::kBrown400);
}

KanbanChip kanbanStatusChip(
    ScheduledActivityStatus status, bool compact, const AppLocalizations &l10n)
{
    const QColor color = kanbanActivityStatusColor(status);
    return { .text = activityStatusLabel(l10n, status),
        .font = themedFont(compact ? 9 : 10, 600),
        .textColor = color,
        .background = ui::withAlpha(color, 0.15),
        .padX = compact ? 5.0 : 6.0,
        .padY = 2 };
}

// Takes the first letters of the first and last words: "anna maria berg" gives "AB" and "anna"
// gives "A". An empty or blank name splits into a single empty part and gives "?".
QString kanbanInitials(const QString &name)
{
    const QStringList parts = name.trimmed().split(QRegularExpression(u"\\s+"_s));
    if (parts.isEmpty() || parts.first().isEmpty())
        return u"?"_s;
    if (parts.size() == 1)
        return parts.first().left(1).toUpper();
    return (parts.first().left(1) + parts.last().left(1)).toUpper();
}

// Puts the assigned user first, then the participants in their given order, and keeps the first
// entry for each id. An assigned user who is also a participant thus appears once, at the front,
// and isn't pushed behind the "+n" bubble.
QList<User> kanbanAvatarUsers(const std::optional<User> &assigned, const QList<User> &participants)
{
    QList<User> users;
    QStringList ids;
    auto take = [&](const User &user) {
        if (ids.contains(user.id))
            return;
        ids << user.id;
        users << user;
    };
    if (assigned)
        take(*assigned);
    for (const User &user : participants)
        take(user);
    return users;
}

// Up to three avatars overlap, each shifted by `step`, and more users add room for one bubble. In
// the normal size, one user takes 16, three take 11 * 2 + 16 = 38, and five take 38 + 18 = 56.
QSizeF kanbanAvatarStackSize(int users, bool compact)
{
    if (users == 0)
        return { 0, 0 };
    const qreal size = compact ? 14 : 16;
    const qreal step = compact ? 10 : 11;
    const int shown = std::min(users, 3);
    qreal width = step * (shown - 1) + size;
    if (users > 3)
        width += size + 2;
    return { width, size };
}

// Paints from left to right, so each avatar lies over the edge of the one before. The size, step
// and limit of three repeat those in kanbanAvatarStackSize() and must stay equal to them, or the
// stack won't match the room laid out for it.
void paintKanbanAvatarStack(QPainter &painter, const QPointF &topLeft, const QList<User> &users,
    bool compact, const KanbanAvatarLookup &pictures)
{
    const qreal size = compact ? 14 : 16;
    const qreal step = compact ? 10 : 11;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int shown = std::min<int>(int(users.size()), 3);
    for (int i = 0; i < shown; ++i)
        paintAvatar(
            painter, QRectF(topLeft.x() + step * i, topLeft.y(), size, size), users[i], pictures);
    // The bubble takes the fourth place and counts the users not shown: five users give "+2".
    if (users.size() > 3) {
        const ui::Theme &theme = ui::theme();
        const QRectF bubble(topLeft.x() + step * shown, topLeft.y(), size, size);
        painter.setBrush(theme.colors.surfaceContainerHighest);
        painter.setPen(QPen(theme.colors.surface, 1.5));
        painter.drawEllipse(bubble);
        painter.setFont(themedFont(compact ? 8 : 9, 700));
        painter.setPen(secondaryText());
        painter.drawText(bubble, Qt::AlignCenter, u"+"_s + QString::number(users.size() - 3));
    }
    painter.restore();
}

qreal kanbanReorderHandleSize(bool compact)
{
    return compact ? 22 : 26;
}

void paintKanbanReorderHandle(QPainter &painter, const QPointF &center, bool compact)
{
    const ui::Theme &theme = ui::theme();
    const qreal size = kanbanReorderHandleSize(compact);
    const QRectF circle(center.x() - size / 2, center.y() - size / 2, size, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(argb(fixedcolors::kBlack, 12));
    // Two faint black discs, the wider one first and both 1 px lower than the handle, add up to a
    // soft shadow that is darker towards the middle. The handle's own disc must come after them.
    painter.drawEllipse(circle.translated(0, 1).adjusted(-1, -1, 1, 1));
    painter.setBrush(argb(fixedcolors::kBlack, 18));
    painter.drawEllipse(circle.translated(0, 1));
    painter.setBrush(ui::withAlpha(theme.colors.surfaceContainerHighest, 0.9));
    painter.drawEllipse(circle);
    const qreal icon = compact ? 13 : 15;
    ui::paintIcon(painter, QRectF(center.x() - icon / 2, center.y() - icon / 2, icon, icon),
        u"drag_indicator"_s, secondaryText());
    painter.restore();
}

QRectF kanbanLoadingRingRect(const QRectF &box)
{
    return { box.center().x() - 10, box.center().y() - 10, 20, 20 };
}

// Draws a progress arc when the fraction is known, else a turning three-quarter ring. QPainter
// counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 90 * 16 is the top
// and a negative span runs clockwise: a fraction of 0.25 spans -1440, a quarter circle. Without a
// fraction the start moves instead: a turn of 0.25 starts at 0 degrees, a quarter further
// clockwise than a turn of 0.
void paintKanbanLoadingRing(QPainter &painter, const QRectF &box, const KanbanThumbnailView &view)
{
    const QRectF ring = kanbanLoadingRingRect(box);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ui::theme().colors.primary, 2));
    if (view.fraction)
        painter.drawArc(ring, 90 * 16, -int(std::clamp(*view.fraction, 0.0, 1.0) * 360 * 16));
    else
        painter.drawArc(ring, int((90 - view.turn * 360) * 16), -270 * 16);
    painter.restore();
}

// Paints the thumbnail for its status and, when asked for, a retry pill on top. Returns the pill's
// box in the painter's coordinates, or an empty rectangle when there is no pill, so the caller
// knows where it lies.
QRectF paintKanbanThumbnail(QPainter &painter, const QRectF &box, const KanbanThumbnailView &view,
    bool compact, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(box);
    switch (view.status) {
    case KanbanThumbnailView::Status::Loaded: {
        const QImage cover = view.image.scaled(
            box.size().toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(box.center() - QPointF(cover.width(), cover.height()) / 2, cover);
        break;
    }
    case KanbanThumbnailView::Status::Loading:
        paintKanbanLoadingRing(painter, box, view);
        break;
    case KanbanThumbnailView::Status::Failed: {
        const qreal size = compact ? 24 : 32;
        ui::paintIcon(painter,
            QRectF(box.center().x() - size / 2, box.center().y() - size / 2, size, size),
            u"broken_image"_s, ui::withAlpha(secondaryText(), 0.5));
        break;
    }
    }
    // Ends the clip to `box` before the pill is painted, so a long label isn't cut off at the
    // thumbnail's edge.
    painter.restore();
    if (!view.showRetry)
        return {};
    KanbanChip pill { .icon = u"refresh"_s,
        .iconSize = 14,
        .iconColor = theme.colors.onSurface,
        .gap = 4,
        .text = texts::checkAgain(l10n),
        .font = theme.font(theme.text.labelSmall.withWeight(600)),
        .textColor = theme.colors.onSurface,
        .background = ui::withAlpha(theme.colors.surface, 0.9),
        .radius = 12,
        .padX = 8,
        .padY = 3 };
    const QSizeF size = kanbanChipSize(pill);
    // The pill sits 4 px in from the lower left corner and grows upwards and to the right: with a
    // box bottom of 100 and a pill height of 22 its top is at 74.
    const QRectF pillBox(
        box.left() + 4, box.bottom() - 4 - size.height(), size.width(), size.height());
    paintKanbanChip(painter, pillBox, pill);
    return pillBox;
}
