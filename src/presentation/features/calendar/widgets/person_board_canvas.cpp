/*
 * Lays out and paints the person board as cards that hold wrapped stop chips, and handles the
 * mouse on them. layOut fills _cards and _chips from the board and the width; painting, hit tests
 * and the rectangle queries then read those lists, so they agree on positions. A new board or a
 * resize runs layOut again. chipHeight predicts the space that paintChip uses, so a change to the
 * lines of one must be made in the other.
 */
#include "presentation/features/calendar/widgets/person_board_canvas.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// Layout and painting share these sizes, so changing one here moves both together.
constexpr qreal kBoardMargin = 12;
constexpr qreal kBoardRowGap = 12;
constexpr qreal kCardHeader = 52;
constexpr qreal kUnassignedHeader = 34;
constexpr qreal kStopWidth = 172;
constexpr qreal kStopGap = 8;
constexpr qreal kStopPad = 8;
constexpr qreal kStopLine = 16;
constexpr qreal kStopBadge = 18;
constexpr QRgb kUnassignedColor = 0xFF8F5E0F;
constexpr qreal kAssignIcon = 15;
constexpr qreal kAssignButton = 26;
constexpr qreal kAssignGap = 6;
constexpr QRgb kOthersBadgeColor = 0xFF9C27B0;

QFont stopFont(bool bold, bool italic = false)
{
    const ui::Theme &theme = ui::theme();
    QFont font = theme.font(theme.text.labelMedium);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Draws `text` in up to `lines` lines from `top`, and gives the height it took.
qreal drawLines(QPainter &painter, const QRectF &column, qreal top, const QString &text, int lines)
{
    // An absent text takes no height, which lets the caller add the result to its position without
    // testing for it.
    if (text.isEmpty())
        return 0;
    // Measures with the painter's current font, so the caller sets the font before calling.
    const QFontMetricsF metrics(painter.font());
    // The 1000 only leaves room for wrapping while measuring. A text that would need 45 pixels is
    // cut to 32 when two lines are allowed.
    const qreal height = std::min<qreal>(lines * kStopLine,
        metrics
            .boundingRect(QRectF(column.left(), top, column.width(), 1000), Qt::TextWordWrap, text)
            .height());
    const QRectF box(column.left(), top, column.width(), std::max(kStopLine, height));
    // A single line ends in an ellipsis when too long and takes 16 pixels; longer texts wrap
    // instead.
    if (lines == 1)
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(text, Qt::ElideRight, box.width()));
    else
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return box.height();
}

} // namespace

PersonBoardCanvas::PersonBoardCanvas(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"personBoard"_s);
    // Without tracking, move events arrive only while a button is held, and the cursor would not
    // change on hover.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void PersonBoardCanvas::setBoard(
    PersonBoard board, QSet<QString> conflicts, QHash<QString, QColor> dots)
{
    _board = std::move(board);
    _conflicts = std::move(conflicts);
    _dots = std::move(dots);
    // The board is stored first because layOut reads it. This also replaces the chips, which carry
    // copies of the old board's activities.
    _height = layOut(width());
    setMinimumHeight(_height);
    updateGeometry();
    update();
}

int PersonBoardCanvas::heightForWidth(int width) const
{
    return const_cast<PersonBoardCanvas *>(this)->layOut(width);
}

QSize PersonBoardCanvas::sizeHint() const
{
    return { 600, _height };
}

void PersonBoardCanvas::resizeEvent(QResizeEvent *event)
{
    // The width decides how many chips fit on a line, so a resize can change the height as well.
    QWidget::resizeEvent(event);
    _height = layOut(width());
    setMinimumHeight(_height);
}

qreal PersonBoardCanvas::chipHeight(const ScheduledActivity &activity, bool unassigned) const
{
    const PersonStopTexts stop = personStopTexts(pageTexts(this), activity, _board);
    const qreal textWidth = kStopWidth - 2 * kStopPad;
    // Measures as drawLines does: nothing for an empty text, otherwise between one line and the
    // given maximum.
    const auto lines = [&](const QString &text, int most, const QFont &font) {
        if (text.isEmpty())
            return 0.0;
        const QFontMetricsF metrics(font);
        const qreal tall
            = metrics.boundingRect(QRectF(0, 0, textWidth, 1000), Qt::TextWordWrap, text).height();
        return std::max(kStopLine, std::min<qreal>(most * kStopLine, tall));
    };
    // Padding, the time line with its gap, the type badge with its gap, and the title: 16 + 16 + 4
    // + 18 + 2 + 16 = 72 pixels for the smallest chip. Each optional line adds to that.
    qreal height = 2 * kStopPad + kStopLine + 4 + kStopBadge + 2 + kStopLine;
    if (!stop.projectTitle.isEmpty())
        height += kStopLine;
    height += lines(stop.address, 2, stopFont(false));
    if (!stop.squareFeet.isEmpty())
        height += kStopLine;
    height += lines(stop.notes, 2, stopFont(false, true));
    // Room for the button at the bottom of the chip: 6 + 26 = 32 more pixels.
    if (unassigned)
        height += kAssignGap + kAssignButton;
    return height;
}

// Places the chips from left to right and wraps them, then returns the height used, which is 0
// without stops. An empty personId marks the unassigned stops, for which each chip gets the taller
// form with a button.
int PersonBoardCanvas::layOutChips(const QList<ScheduledActivity> &stops, const QString &personId,
    qreal left, qreal top, qreal right)
{
    qreal x = left;
    qreal y = top;
    qreal lineHeight = 0;
    for (const ScheduledActivity &activity : stops) {
        // The first chip on a line is placed even if it is too wide, so a line is never left
        // empty. In a widget 600 wide, left is 24 and right 580: chips start at 24, 204 and 384,
        // and a fourth at 564 would pass the edge and wraps.
        if (x > left && x + kStopWidth > right) {
            x = left;
            y += lineHeight + kStopGap;
            lineHeight = 0;
        }
        const qreal height = chipHeight(activity, personId.isEmpty());
        // Counts the activity's full list of assignees, including people a filter keeps off the
        // board.
        const int people = personId.isEmpty() ? 0 : int(activity.assignees().size()) - 1;
        _chips.append(
            { QRectF(x, y, kStopWidth, height), activity, personId, std::max(0, people) });
        x += kStopWidth + kStopGap;
        // The tallest chip of the line sets where the next line starts.
        lineHeight = std::max(lineHeight, height);
    }
    return int(y + lineHeight - top);
}

int PersonBoardCanvas::layOut(int width)
{
    _cards.clear();
    _chips.clear();
    const qreal left = kBoardMargin;
    // A very narrow widget still gets a card 196 wide: its chips run from 24 to 200, which leaves
    // 176 for a chip of 172.
    const qreal right = std::max<qreal>(width - kBoardMargin, left + kStopWidth + 24);
    qreal y = kBoardMargin;
    for (qsizetype i = 0; i < _board.rows.size(); ++i) {
        const PersonBoardRow &row = _board.rows[i];
        // The chips go first, because the card's height depends on how many lines they took.
        const int chips
            = layOutChips(row.stops, row.person.id, left + 12, y + kCardHeader + 8, right - 8);
        const QRectF card(left, y, right - left, kCardHeader + 8 + chips + 12);
        _cards.append({ card, int(i) });
        y = card.bottom() + kBoardRowGap;
    }
    if (!_board.unassigned.isEmpty()) {
        const int chips
            = layOutChips(_board.unassigned, {}, left + 12, y + kUnassignedHeader + 4, right - 8);
        const QRectF box(left, y, right - left, kUnassignedHeader + 4 + chips + 12);
        // Row -1 tells paintCard that this is the unassigned box and not an index into the rows.
        _cards.append({ box, -1 });
        y = box.bottom() + kBoardRowGap;
    }
    // The gap after the last card is part of the result and serves as the bottom margin.
    return int(y);
}

void PersonBoardCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Cards come first so that the chips lie on top of them.
    for (const Card &card : _cards) {
        // Painting a card or chip leaves a brush set, for the avatar or the dot. Without the
        // reset, drawPath would fill the next outline with that colour.
        painter.setBrush(Qt::NoBrush);
        paintCard(painter, card);
    }
    for (const Chip &chip : _chips) {
        painter.setBrush(Qt::NoBrush);
        paintChip(painter, chip);
    }
}

void PersonBoardCanvas::paintCard(QPainter &painter, const Card &card) const
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const QPainterPath shape = ui::roundedPath(card.rect, 12);
    if (card.row < 0) {
        const QColor brown = QColor::fromRgba(kUnassignedColor);
        const QColor text = theme.isDark() ? brown.lighter(190) : brown;
        painter.fillPath(shape, ui::withAlpha(brown, 0.06));
        painter.setPen(QPen(ui::withAlpha(brown, 0.5), 1));
        painter.drawPath(shape);
        const QRectF header(
            card.rect.left() + 12, card.rect.top(), card.rect.width() - 24, kUnassignedHeader);
        ui::paintIcon(painter, QRectF(header.left(), header.center().y() - 8, 16, 16),
            u"warning_amber"_s, text);
        painter.setFont(stopFont(true));
        painter.setPen(text);
        painter.drawText(header.adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            texts::unassigned(l10n) + u" ("_s + QString::number(_board.unassigned.size()) + u")"_s);
        return;
    }
    const PersonBoardRow &row = _board.rows[card.row];
    // The header tint and the side stripe are plain rectangles; the clip cuts them to the card's
    // rounded corners. The restore removes it before the avatar and texts are drawn.
    painter.save();
    painter.setClipPath(shape);
    painter.fillPath(shape, theme.colors.surfaceContainerLow);
    painter.fillRect(QRectF(card.rect.left(), card.rect.top(), card.rect.width(), kCardHeader),
        ui::withAlpha(row.color, 0.08));
    painter.fillRect(QRectF(card.rect.left(), card.rect.top(), 4, card.rect.height()), row.color);
    painter.restore();
    const QRectF avatar(card.rect.left() + 16, card.rect.top() + 10, 32, 32);
    painter.setBrush(row.color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(avatar);
    painter.setPen(argb(fixedcolors::kWhite));
    painter.setFont(stopFont(true));
    painter.drawText(avatar, Qt::AlignCenter, UserAvatar::initialsOf(row.person.name));
    // The name starts 58 pixels into the card, so a width of 80 less than the card leaves 22 free
    // at the right.
    const QRectF name(avatar.right() + 10, card.rect.top() + 8, card.rect.width() - 80, 18);
    QFont bold = theme.font(theme.text.titleSmall);
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(theme.colors.onSurface);
    painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(bold).elidedText(row.person.name, Qt::ElideRight, name.width()));
    painter.setFont(stopFont(false));
    painter.setPen(theme.colors.onSurfaceVariant);
    painter.drawText(name.translated(0, 18), Qt::AlignLeft | Qt::AlignVCenter,
        texts::stopsCount(l10n, int(row.stops.size())));
}

void PersonBoardCanvas::paintChip(QPainter &painter, const Chip &chip) const
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const ScheduledActivity &activity = chip.activity;
    const PersonStopTexts stop = personStopTexts(l10n, activity, _board);
    const bool conflict = _conflicts.contains(activity.id);
    const QPainterPath shape = ui::roundedPath(chip.rect, 6);
    painter.fillPath(shape, theme.colors.surfaceContainerLowest);
    painter.setPen(conflict ? QPen(theme.colors.error, 1.5) : QPen(theme.colors.outlineVariant, 1));
    painter.drawPath(shape);
    const QRectF column = chip.rect.adjusted(kStopPad, kStopPad, -kStopPad, -kStopPad);
    qreal y = column.top();
    // The time, the others on the stop and the state dot.
    qreal right = column.right();
    // A colour given for the activity's id in setBoard wins; the type's colour is the fallback.
    const QColor dot = _dots.value(activity.id, _board.types.scheduledActivityColor(activity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    painter.drawEllipse(QRectF(right - 7, y + (kStopLine - 7) / 2, 7, 7));
    // The marks are packed from right to left, and right is the edge still free. For a chip at 24
    // the dot spans 181 to 188, the assign icon 161 to 176, and the next mark ends at 157.
    right -= 12;
    const QRectF assign = assignRectOf(chip);
    if (!chip.personId.isEmpty()) {
        ui::paintIcon(painter, assign, u"manage_accounts"_s, theme.colors.primary);
        right = assign.left() - 4;
    } else {
        // The button sits at the bottom of the chip, so it takes nothing from the time line and
        // right stays as it is.
        painter.fillPath(ui::roundedPath(assign, 6), theme.colors.primary);
        painter.setPen(theme.colors.onPrimary);
        painter.setFont(stopFont(true));
        painter.drawText(assign, Qt::AlignCenter, texts::assignTo(l10n));
    }
    if (chip.others > 0) {
        const QString badge = u"+"_s + QString::number(chip.others);
        painter.setFont(stopFont(true));
        const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(badge) + 10;
        const QRectF box(right - width, y, width, kStopLine);
        painter.fillPath(ui::roundedPath(box, 8), QColor::fromRgba(kOthersBadgeColor));
        painter.setPen(argb(fixedcolors::kWhite));
        painter.drawText(box, Qt::AlignCenter, badge);
        right = box.left() - 4;
    }
    if (activity.bumpCount > 0) {
        ui::paintIcon(painter, QRectF(right - 13, y + 1.5, 13, 13), u"update"_s,
            theme.colors.onSurfaceVariant);
        right -= 17;
    }
    painter.setFont(stopFont(true));
    painter.setPen(theme.colors.onSurface);
    // The time gets what the marks left over and is shortened if needed. Only the left edge and
    // width of the rectangle matter to drawLines.
    drawLines(painter, QRectF(column.left(), 0, right - column.left(), 0), y, stop.time, 1);
    y += kStopLine + 4;
    // The type's badge.
    const QColor typeColor = _board.types.scheduledActivityColor(activity);
    // The 12 is the padding of 6 on both sides. A long type name stops at the column's width and
    // is shortened.
    const qreal badgeWidth
        = std::min(column.width(), QFontMetricsF(stopFont(true)).horizontalAdvance(stop.type) + 12);
    const QRectF badge(column.left(), y, badgeWidth, kStopBadge);
    painter.fillPath(ui::roundedPath(badge, 4), typeColor);
    painter.setPen(argb(fixedcolors::kWhite));
    // One pixel down centres the 16 pixel line in the 18 pixel badge.
    drawLines(painter, badge.adjusted(6, 0, -6, 0), y + 1, stop.type, 1);
    y += kStopBadge + 2;
    painter.setPen(theme.colors.onSurface);
    y += drawLines(painter, column, y, stop.title, 1);
    painter.setFont(stopFont(false));
    painter.setPen(theme.colors.onSurfaceVariant);
    // From here on a text may be empty; it then adds 0 and the next one moves up.
    y += drawLines(painter, column, y, stop.projectTitle, 1);
    painter.setPen(theme.colors.onSurface);
    y += drawLines(painter, column, y, stop.address, 2);
    y += drawLines(painter, column, y, stop.squareFeet, 1);
    painter.setFont(stopFont(false, true));
    painter.setPen(theme.colors.onSurfaceVariant);
    drawLines(painter, column, y, stop.notes, 2);
}

// The pointer leads into _chips, so it must not be kept past the next layOut, which clears the
// list.
const PersonBoardCanvas::Chip *PersonBoardCanvas::chipAt(QPointF point) const
{
    for (const Chip &chip : _chips) {
        if (chip.rect.contains(point))
            return &chip;
    }
    return nullptr;
}

std::optional<QRectF> PersonBoardCanvas::chipRect(
    const QString &activityId, const QString &personId) const
{
    for (const Chip &chip : _chips) {
        // Both ids are needed, since one activity can have a chip under several people. An empty
        // personId finds the unassigned chip.
        if (chip.activity.id == activityId && chip.personId == personId)
            return chip.rect;
    }
    return std::nullopt;
}

// Painting, clicks and the tooltip take the area from here, so what is drawn is what reacts. An
// unassigned chip has a button across its bottom, a person's chip a small icon in the time line.
QRectF PersonBoardCanvas::assignRectOf(const Chip &chip)
{
    const QRectF column = chip.rect.adjusted(kStopPad, kStopPad, -kStopPad, -kStopPad);
    if (chip.personId.isEmpty())
        return { column.left(), column.bottom() - kAssignButton, column.width(), kAssignButton };
    // Just left of the dot; the others' badge and the moved mark come before it.
    const qreal right = column.right() - 12;
    return { right - kAssignIcon, column.top() + (kStopLine - kAssignIcon) / 2, kAssignIcon,
        kAssignIcon };
}

std::optional<QRectF> PersonBoardCanvas::assignRect(
    const QString &activityId, const QString &personId) const
{
    for (const Chip &chip : _chips) {
        if (chip.activity.id == activityId && chip.personId == personId)
            return assignRectOf(chip);
    }
    return std::nullopt;
}

void PersonBoardCanvas::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(chipAt(event->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void PersonBoardCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (const Chip *chip = chipAt(event->position())) {
            // The assign area lies inside the chip, so it is tested first; the rest of the chip
            // opens the stop.
            if (assignRectOf(*chip).contains(event->position()))
                emit assignRequested(chip->activity);
            else
                emit stopOpened(chip->activity);
        }
    }
    QWidget::mouseReleaseEvent(event);
}

bool PersonBoardCanvas::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const Chip *chip = chipAt(help->pos());
        // Only the icon gets a tooltip, since the button on an unassigned chip already shows the
        // same words.
        if (chip && !chip->personId.isEmpty() && assignRectOf(*chip).contains(help->pos()))
            QToolTip::showText(help->globalPos(), texts::assignTo(pageTexts(this)), this);
        else
            QToolTip::hideText();
        // The tooltip request is finished here. Other events must reach QWidget::event, which
        // dispatches the paint, resize and mouse handlers.
        return true;
    }
    return QWidget::event(event);
}
