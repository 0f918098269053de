/*
 * Paints the member rows in one widget, with child avatars on top, and turns clicks and keys into
 * memberActivated(). Row geometry comes from rectOf(), which uses the header and row heights of
 * ScheduleWeekView so that both widgets' rows line up. rowAt() is its inverse for the mouse.
 * _current is the row the keyboard acts on and the focus ring surrounds, while _pressed lives only
 * from a press to its release.
 */
#include "presentation/features/team/members_schedule/schedule_member_column.h"

#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/team/members_schedule/schedule_week_view.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kColumnAvatarRadius = 16;
constexpr int kColumnPencil = 16;
constexpr int kColumnFocusRing = 2;

} // namespace

// The parameter has been moved from by the time the body runs, so the body reads _rows. The
// pointing cursor and focus policy come with editing only; a read-only column takes no focus from
// a click or the Tab key.
ScheduleMemberColumn::ScheduleMemberColumn(QList<Row> rows, bool editable, QWidget *parent)
    : QWidget(parent)
    , _rows(std::move(rows))
    , _editable(editable)
{
    setObjectName(u"membersScheduleMemberColumn"_s);
    setFixedHeight(
        ScheduleWeekView::kHeaderHeight + ScheduleWeekView::kRowHeight * int(_rows.size()));
    if (_editable) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
    _avatars.reserve(_rows.size());
    for (const Row &row : _rows) {
        auto *avatar = new UserAvatar(
            { .avatarUrl = row.avatarUrl, .name = row.name, .radius = kColumnAvatarRadius }, this);
        // Lets presses on an avatar reach the column, which then finds the row by position.
        avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        _avatars.append(avatar);
    }
}

QRect ScheduleMemberColumn::rectOf(int row) const
{
    return { 0, ScheduleWeekView::kHeaderHeight + row * ScheduleWeekView::kRowHeight, width(),
        ScheduleWeekView::kRowHeight };
}

// Returns -1 outside the rows. The header test must come before the division, which rounds towards
// zero: a point one pixel above the first row would otherwise give -1 / height = 0 and hit row 0.
int ScheduleMemberColumn::rowAt(const QPoint &point) const
{
    if (point.y() < ScheduleWeekView::kHeaderHeight || point.x() < 0 || point.x() >= width())
        return -1;
    const int row = (point.y() - ScheduleWeekView::kHeaderHeight) / ScheduleWeekView::kRowHeight;
    return row < int(_rows.size()) ? row : -1;
}

// An unknown id gives a null rectangle; if an id occurs twice, the first row counts.
QRect ScheduleMemberColumn::rowRect(const QString &memberId) const
{
    for (int row = 0; row < int(_rows.size()); ++row) {
        if (_rows.at(row).memberId == memberId)
            return rectOf(row);
    }
    return {};
}

void ScheduleMemberColumn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int inset = ui::theme().spacing.xs;
    for (int row = 0; row < int(_avatars.size()); ++row) {
        const QRect rect = rectOf(row);
        // QRect::center() rounds down for an even height, and the + 1 makes up for it: in a row 60
        // high from 0 the centre is 29, so the avatar starts at 29 - 16 + 1 = 14, leaving 14 above
        // and below its 32 pixels.
        _avatars.at(row)->move(rect.left() + inset, rect.center().y() - kColumnAvatarRadius + 1);
    }
}

// Paints just the rows that the exposed area touches, clamped to the existing ones. With no rows,
// last is -1 and the loop does not run. The focus ring follows the rows, so their lines cannot
// cover it.
void ScheduleMemberColumn::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int first = std::max(
        0, (event->rect().top() - ScheduleWeekView::kHeaderHeight) / ScheduleWeekView::kRowHeight);
    const int last = std::min(int(_rows.size()) - 1,
        (event->rect().bottom() - ScheduleWeekView::kHeaderHeight) / ScheduleWeekView::kRowHeight);
    for (int row = first; row <= last; ++row)
        paintRow(painter, row);
    if (hasFocus() && !_rows.isEmpty()) {
        painter.setPen(QPen(ui::theme().colors.primary, kColumnFocusRing));
        painter.setBrush(Qt::NoBrush);
        const int inset = kColumnFocusRing / 2;
        // The pen is centred on the outline, so half its width lies outside it. The inset, with
        // one pixel more at the right and bottom, keeps the ring within the row, and updating
        // rectOf(_current) repaints all of it.
        painter.drawRect(rectOf(_current).adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

void ScheduleMemberColumn::paintRow(QPainter &painter, int row) const
{
    const ui::Theme &theme = ui::theme();
    const QRect rect = rectOf(row);
    const Row &member = _rows.at(row);
    painter.setPen(theme.colors.outlineVariant);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());

    const QRect inner
        = rect.adjusted(theme.spacing.xs, theme.spacing.xs, -theme.spacing.xs, -theme.spacing.xs);
    const int textLeft = inner.left() + 2 * kColumnAvatarRadius + theme.spacing.sm;
    // An editable row keeps room at the right for the pencil and a gap, so long names are elided
    // before they reach it.
    const int textRight
        = _editable ? inner.right() - kColumnPencil - theme.spacing.sm : inner.right();
    // The text pointers refer to strings in _rows, which stay in place while the row is painted.
    struct Line {
        const QString *text;
        ui::TextStyle style;
        QColor ink;
    };
    QList<Line> lines { { &member.name, theme.text.bodyMedium.withWeight(600),
        theme.colors.onSurface } };
    const QColor accent = readableAccent(theme.colors.primary);
    if (!member.place.isEmpty())
        lines.append({ &member.place, theme.text.labelSmall, accent });
    if (!member.ownHours.isEmpty())
        lines.append({ &member.ownHours, theme.text.labelSmall, accent });
    // Each line centred in an equal share of the row, as the lines of a column share it.
    const int share = inner.height() / int(lines.size());
    for (int index = 0; index < int(lines.size()); ++index) {
        const Line &line = lines.at(index);
        const QFont font = theme.font(line.style);
        const QRect box(textLeft, inner.top() + index * share, textRight - textLeft + 1, share);
        painter.setFont(font);
        painter.setPen(line.ink);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(font).elidedText(*line.text, Qt::ElideRight, box.width()));
    }
    if (_editable) {
        painter.drawPixmap(inner.right() - kColumnPencil + 1,
            inner.center().y() - kColumnPencil / 2 + 1,
            ui::icon(u"edit"_s, theme.colors.onSurfaceVariant, kColumnPencil)
                .pixmap(kColumnPencil, kColumnPencil));
    }
}

// Remembers the row only for a left press in an editable column. Anything else leaves _pressed at
// -1 and goes to the base class.
void ScheduleMemberColumn::mousePressEvent(QMouseEvent *event)
{
    _pressed
        = event->button() == Qt::LeftButton && _editable ? rowAt(event->position().toPoint()) : -1;
    if (_pressed < 0)
        QWidget::mousePressEvent(event);
}

void ScheduleMemberColumn::mouseReleaseEvent(QMouseEvent *event)
{
    // Clears the press before anything else, so it cannot carry over to a later release. Letting
    // go over a different row, or outside the rows, cancels the click.
    const int pressed = std::exchange(_pressed, -1);
    if (pressed < 0 || rowAt(event->position().toPoint()) != pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Both the old and the new current row are repainted, as the focus ring moves between them.
    // The signal comes last, when _current is already settled.
    update(rectOf(_current));
    _current = pressed;
    update(rectOf(_current));
    emit memberActivated(pressed);
}

// Up and Down move the current row and stop at the ends without wrapping; Return, Enter and Space
// activate it. Other keys go to the base class, so they stay available to the parents.
void ScheduleMemberColumn::keyPressEvent(QKeyEvent *event)
{
    if (_rows.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int before = _current;
    switch (event->key()) {
    case Qt::Key_Up:
        _current = std::max(0, _current - 1);
        break;
    case Qt::Key_Down:
        _current = std::min(int(_rows.size()) - 1, _current + 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit memberActivated(_current);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    update(rectOf(before));
    update(rectOf(_current));
    // Scrolls the page so that the focused member is in view.
    for (QWidget *above = parentWidget(); above; above = above->parentWidget()) {
        // The walk stops at the nearest enclosing scroll area. Asking for the row's centre with a
        // vertical margin of half a row brings the whole row into view, not just its middle.
        if (auto *area = qobject_cast<QScrollArea *>(above); area && area->widget()) {
            const QPoint centre = mapTo(area->widget(), rectOf(_current).center());
            area->ensureVisible(centre.x(), centre.y(), 0, ScheduleWeekView::kRowHeight / 2);
            return;
        }
    }
}

// The ring is drawn only while the column has focus, so gaining or losing it must repaint the
// current row. An empty column has no such row.
void ScheduleMemberColumn::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (!_rows.isEmpty())
        update(rectOf(_current));
}

void ScheduleMemberColumn::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (!_rows.isEmpty())
        update(rectOf(_current));
}
