/*
 * Draws a table of member rows and schedule columns that scrolls under a fixed header and member
 * column, and turns mouse input into signals. `setContent` works out the cells, row heights, row
 * tops and header texts once; painting and hit testing then share the same rectangle helpers, so
 * what is seen and what is clicked agree. A left press on a chip is held in `_press` until it is
 * released as a choice or has moved far enough to be a drag. The grid does not move activities
 * itself: it emits a request, and a changed schedule arrives through `setContent`.
 */
#include "presentation/features/calendar/schedule/week_schedule_grid.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/team/week_column_header.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/features/calendar/schedule/week_schedule_chip_painter.h"
#include "presentation/features/calendar/schedule/week_schedule_geometry.h"

#include "ui/avatar.h"
#include "ui/icons.h"
#include "ui/network_image_loader.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
namespace geometry = schedulegeometry;

namespace {

constexpr qreal kChipInset = 4;
constexpr qreal kMemberAvatarRadius = 18;

WeekColumn weekColumnOf(const ScheduleColumn &column)
{
    return { .date = column.date,
        .time = column.time,
        .hourly = column.hourly,
        .current = column.highlight };
}

} // namespace

WeekScheduleGrid::WeekScheduleGrid(StateOf stateOf, QWidget *parent)
    : QAbstractScrollArea(parent)
    , _stateOf(std::move(stateOf))
{
    setObjectName(u"weekScheduleGrid"_s);
    setFrameShape(QFrame::NoFrame);
    // Taking focus on a click as well as by Tab lets `keyPressEvent` receive Escape during a drag.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setSingleStep(24);
    horizontalScrollBar()->setSingleStep(24);
}

// Draws the picture only if it is already in memory. Otherwise it starts the load where needed and
// returns false, and the caller paints initials until a later repaint finds the picture.
bool WeekScheduleGrid::paintMemberPicture(
    QPainter &painter, const QRectF &circle, const QString &url)
{
    ui::NetworkImageLoader &pictures = networkImageCache();
    if (const std::optional<QImage> image = pictures.inMemory(url)) {
        QPainterPath round;
        round.addEllipse(circle);
        painter.save();
        // Intersecting keeps the clip that `paintMembers` has set; replacing it would let a
        // half-scrolled avatar paint over the header.
        painter.setClipPath(round, Qt::IntersectClip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Scaled to cover the circle, not to fit in it: a 100 x 200 image in a 36 px circle
        // becomes 36 x 72 and, once centred, loses 18 px at the top and at the bottom.
        const QSizeF size
            = QSizeF(image->size()).scaled(circle.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(
            QRectF(circle.center() - QPointF(size.width(), size.height()) / 2, size), *image);
        painter.restore();
        return true;
    }
    // Painting happens often, so each url is remembered and asked for once by this grid; one that
    // has already failed is not asked for at all.
    if (!_picturesAsked.contains(url) && !pictures.hasFailed(url)) {
        // An empty set marks the first request, so the signal is connected a single time. This has
        // to be tested before the insert below, and the connection made before `load`, so that no
        // result is missed.
        if (_picturesAsked.isEmpty())
            connect(&pictures, &ui::NetworkImageLoader::loaded, this, [this](const QString &key) {
                // The signal names whichever picture has loaded; those this grid did not ask for
                // cause no repaint.
                if (_picturesAsked.contains(key))
                    viewport()->update();
            });
        _picturesAsked.insert(url);
        pictures.load(url, QUrl(url));
    }
    return false;
}

// Replaces all that is shown and rebuilds the lists derived from it, which share the row and
// column indexes of `_content`. `_press` and `_hover` hold such indexes into the old cells, so
// they are dropped, and a drag under way ends without a signal.
void WeekScheduleGrid::setContent(Content content)
{
    _content = std::move(content);
    _press.reset();
    _hover.reset();
    _cells.clear();
    _rowHeights.clear();
    for (const ScheduleRow &row : std::as_const(_content.rows)) {
        QList<QList<ScheduledActivity>> cells;
        qsizetype busiest = 0;
        for (const ScheduleColumn &column : std::as_const(_content.columns)) {
            // A column without activities still gets its empty list, so
            // `_cells.at(row).at(column)` exists for every row and column of the content.
            cells.append(row.activitiesIn(column));
            busiest = std::max(busiest, cells.last().size());
        }
        _cells.append(cells);
        _rowHeights.append(geometry::rowHeight(int(busiest)));
    }
    _rowTops = geometry::rowOffsets(_rowHeights);
    // Formatted once: the locale's date patterns are slow to apply on every frame.
    const AppLocalizations l10n = pageTexts(this);
    _headerTexts.clear();
    for (const ScheduleColumn &column : std::as_const(_content.columns)) {
        // A date missing from the map passes no total at all, which is not the same as a total of
        // 0.
        const auto total = _content.sqftByDate.constFind(column.date);
        _headerTexts.append(WeekColumnHeaderText::of(l10n, weekColumnOf(column),
            total == _content.sqftByDate.cend() ? std::nullopt : std::optional(*total),
            _content.metric));
    }
    // Comes last because it reads the new columns and `_rowTops`.
    relayout();
}

int WeekScheduleGrid::rowHeight(int row) const
{
    // `value` gives 0 for a row that does not exist, where `at` would assert.
    return _rowHeights.value(row);
}

// Derives the column width and the scroll ranges from the viewport's size and the content, so it
// has to run whenever either of them changes.
void WeekScheduleGrid::relayout()
{
    const geometry::ColumnFit fit
        = geometry::fitColumns(viewport()->width(), int(_content.columns.size()));
    _columnWidth = fit.width;
    const int bodyWidth = viewport()->width() - geometry::kMemberWidth;
    const int bodyHeight = viewport()->height() - geometry::kHeaderHeight;
    const int contentWidth = int(std::ceil(_columnWidth * _content.columns.size()));
    setHorizontalScrollBarPolicy(fit.scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Seven columns in a viewport 800 px wide: 690 are left beside the members, less than the 840
    // needed, so the range is 0 to 150.
    horizontalScrollBar()->setRange(0, fit.scrolls ? std::max(0, contentWidth - bodyWidth) : 0);
    // In a viewport narrower than the member column `bodyWidth` is negative, hence the lower
    // bound; the vertical step below is guarded likewise.
    horizontalScrollBar()->setPageStep(std::max(1, bodyWidth));
    // The last entry of `_rowTops` is the height of all rows together, so the range is the part
    // the body cannot show.
    verticalScrollBar()->setRange(0, std::max(0, _rowTops.last() - bodyHeight));
    verticalScrollBar()->setPageStep(std::max(1, bodyHeight));
    viewport()->update();
}

void WeekScheduleGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void WeekScheduleGrid::scrollContentsBy(int, int)
{
    // All is repainted instead of shifting the pixels, because the header stays put vertically and
    // the member column sideways while the cells move both ways.
    viewport()->update();
}

// From viewport coordinates to those of the scrolled body, whose origin is the first cell's top
// left corner. With the grid scrolled 50 px sideways, x = 300 becomes 300 - 110 + 50 = 240.
QPointF WeekScheduleGrid::contentPoint(const QPointF &point) const
{
    return { point.x() - geometry::kMemberWidth + horizontalScrollBar()->value(),
        point.y() - geometry::kHeaderHeight + verticalScrollBar()->value() };
}

// The reverse of `contentPoint`, in viewport coordinates: column 2 at 120 px each, scrolled by 50,
// begins at 110 + 240 - 50 = 300. It may lie outside the visible body.
QRectF WeekScheduleGrid::cellRect(int row, int column) const
{
    return { geometry::kMemberWidth + column * _columnWidth - horizontalScrollBar()->value(),
        qreal(geometry::kHeaderHeight + _rowTops.value(row) - verticalScrollBar()->value()),
        _columnWidth, qreal(_rowHeights.value(row)) };
}

// Each chip takes a slot of 120 px but is 116 high, which leaves a gap of 4 to the next. The
// second chip runs from 124 to 240 below the cell's top.
QRectF WeekScheduleGrid::chipRectIn(const Cell &cell, int index) const
{
    const QRectF box = cellRect(cell.row, cell.column);
    return { box.left() + kChipInset, box.top() + kChipInset + index * geometry::kChipSlot,
        box.width() - 2 * kChipInset, geometry::kChipSlot - kChipInset };
}

// Anchored to the bottom of the cell, not to the last chip, so the buttons of a row line up. In a
// row for one chip, 156 high, the chip ends at 120 and the button spans 128 to 152.
QRectF WeekScheduleGrid::addButtonRect(int row, int column) const
{
    const QRectF box = cellRect(row, column);
    return { box.left() + kChipInset, box.bottom() - geometry::kAddButtonHeight - kChipInset,
        box.width() - 2 * kChipInset, qreal(geometry::kAddButtonHeight) };
}

// Follows the vertical scroll bar only, as `headerRect` follows only the horizontal one; this
// keeps both bands in place along their other axis.
QRectF WeekScheduleGrid::memberRect(int row) const
{
    return { 0, qreal(geometry::kHeaderHeight + _rowTops.value(row) - verticalScrollBar()->value()),
        qreal(geometry::kMemberWidth), qreal(_rowHeights.value(row)) };
}

QRectF WeekScheduleGrid::headerRect(int column) const
{
    return { geometry::kMemberWidth + column * _columnWidth - horizontalScrollBar()->value(), 0,
        _columnWidth, qreal(geometry::kHeaderHeight) };
}

// Searches row by row and returns the first match, so an activity shown for several members is
// found in the topmost of their rows. The rectangle is in viewport coordinates and can be scrolled
// out of sight.
std::optional<QRectF> WeekScheduleGrid::chipRect(const QString &activityId) const
{
    for (int row = 0; row < _cells.size(); ++row) {
        for (int column = 0; column < _cells.at(row).size(); ++column) {
            const QList<ScheduledActivity> &chips = _cells.at(row).at(column);
            for (int index = 0; index < chips.size(); ++index) {
                if (chips.at(index).id == activityId)
                    return chipRectIn({ row, column }, index);
            }
        }
    }
    return std::nullopt;
}

std::optional<WeekScheduleGrid::Cell> WeekScheduleGrid::cellAt(const QPointF &point) const
{
    // The header and member column cover scrolled cells, so points there belong to no cell. The
    // width is checked because it is divided by below.
    if (point.x() < geometry::kMemberWidth || point.y() < geometry::kHeaderHeight
        || _columnWidth <= 0)
        return std::nullopt;
    const QPointF at = contentPoint(point);
    const int column = int(std::floor(at.x() / _columnWidth));
    // Finds the first row top beyond the point; the row before it holds the point. With tops 0,
    // 110, 266 a y of 110 gives row 1, while 300 gives row 2, which the check below rejects as
    // there are only two rows.
    const auto below = std::upper_bound(_rowTops.begin(), _rowTops.end(), int(std::floor(at.y())));
    const int row = int(below - _rowTops.begin()) - 1;
    if (column < 0 || column >= _content.columns.size() || row < 0 || row >= _content.rows.size())
        return std::nullopt;
    return Cell { row, column };
}

// `cell` must be a valid one, as from `cellAt`. Returns -1 for the gaps between chips and the
// space below them.
int WeekScheduleGrid::chipAt(const Cell &cell, const QPointF &point) const
{
    const QList<ScheduledActivity> &chips = _cells.at(cell.row).at(cell.column);
    for (int index = 0; index < chips.size(); ++index) {
        if (chipRectIn(cell, index).contains(point))
            return index;
    }
    return -1;
}

std::optional<int> WeekScheduleGrid::memberAt(const QPointF &point) const
{
    if (point.x() >= geometry::kMemberWidth || point.y() < geometry::kHeaderHeight)
        return std::nullopt;
    for (int row = 0; row < _content.rows.size(); ++row) {
        if (memberRect(row).contains(point))
            return row;
    }
    return std::nullopt;
}

void WeekScheduleGrid::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), theme.colors.surface);
    // The cells, header and members each clip to their own area, and none of them covers the top
    // left corner, which is filled separately. The drag image comes last so that it lies above
    // everything.
    paintCells(painter);
    paintHeader(painter);
    paintMembers(painter);
    painter.fillRect(QRectF(0, 0, geometry::kMemberWidth, geometry::kHeaderHeight),
        theme.colors.surfaceContainerLow);
    if (_press && _press->dragging) {
        const ScheduledActivity &dragged
            = _cells.at(_press->cell.row).at(_press->cell.column).at(_press->chip);
        // Taking off the grab offset puts the box's corner where the corner of the chip would be,
        // had it moved along with the pointer.
        schedulechip::paintDragImage(
            painter, _pointer - _press->grab, dragged, _content.types, pageTexts(this));
    }
}

void WeekScheduleGrid::paintCells(QPainter &painter)
{
    const QRectF body(geometry::kMemberWidth, geometry::kHeaderHeight,
        viewport()->width() - geometry::kMemberWidth,
        viewport()->height() - geometry::kHeaderHeight);
    painter.save();
    painter.setClipRect(body);
    const int top = verticalScrollBar()->value();
    const int bottom = top + int(body.height());
    // The same search as in `cellAt`: with tops 0, 110, 266 and a scroll of 150, painting starts
    // at row 1, which is partly visible. Rows above are not visited.
    const int firstRow = std::max<int>(
        0, int(std::upper_bound(_rowTops.begin(), _rowTops.end(), top) - _rowTops.begin()) - 1);
    const int firstColumn
        = _columnWidth > 0 ? int(horizontalScrollBar()->value() / _columnWidth) : 0;
    // Can point one past the end: seven columns of 120 in a body of 840 give 840 / 120 = 7, which
    // the loop limits to 6.
    const int lastColumn = _columnWidth > 0
        ? int((horizontalScrollBar()->value() + body.width()) / _columnWidth)
        : -1;
    // The texts and fonts are made once per painting and passed on, not built anew for each cell.
    const AppLocalizations l10n = pageTexts(this);
    const schedulechip::Fonts fonts = schedulechip::Fonts::ofTheme();
    for (int row = firstRow; row < _content.rows.size() && _rowTops.at(row) < bottom; ++row) {
        for (int column = firstColumn;
             column <= std::min<int>(lastColumn, int(_content.columns.size()) - 1); ++column)
            paintCell(painter, { row, column }, l10n, fonts);
    }
    painter.restore();
}

void WeekScheduleGrid::paintCell(QPainter &painter, const Cell &cell, const AppLocalizations &l10n,
    const schedulechip::Fonts &fonts)
{
    const ui::Theme &theme = ui::theme();
    const QRectF box = cellRect(cell.row, cell.column);
    // `_hover` is set only while a chip is dragged, so this fill marks the cell it would drop
    // into, not the one under an idle pointer.
    const bool hovered = _hover && _hover->row == cell.row && _hover->column == cell.column;
    if (hovered)
        painter.fillRect(box, theme.colors.primaryContainer);
    else if (_content.columns.at(cell.column).highlight)
        painter.fillRect(box, ui::withAlpha(theme.colors.primary, 0.04));
    painter.setPen(theme.colors.outlineVariant);
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    const QList<ScheduledActivity> &chips = _cells.at(cell.row).at(cell.column);
    for (int index = 0; index < chips.size(); ++index) {
        // The dragged chip stays faded in its old place until the drag ends.
        const bool left = _press && _press->dragging && _press->cell.row == cell.row
            && _press->cell.column == cell.column && _press->chip == index;
        painter.setOpacity(left ? 0.3 : 1.0);
        // The state is asked for at each painting and not stored with the cells.
        schedulechip::paint(painter, chipRectIn(cell, index), chips.at(index),
            _stateOf(chips.at(index)), _content.types, l10n, _content.metric, fonts);
    }
    // Without this a faded last chip would leave the add button, and the cells painted after it,
    // faded too.
    painter.setOpacity(1.0);
    if (_content.canManage) {
        const QRectF add = addButtonRect(cell.row, cell.column);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(ui::roundedPath(add, 4), ui::withAlpha(theme.colors.primary, 0.06));
        ui::paintIcon(painter, QRectF(add.center() - QPointF(9, 9), QSizeF(18, 18)), u"add"_s,
            theme.colors.primary);
    }
}

void WeekScheduleGrid::paintHeader(QPainter &painter)
{
    const ui::Theme &theme = ui::theme();
    painter.save();
    painter.setClipRect(QRectF(geometry::kMemberWidth, 0,
        viewport()->width() - geometry::kMemberWidth, geometry::kHeaderHeight));
    painter.fillRect(QRectF(0, 0, viewport()->width(), geometry::kHeaderHeight),
        theme.colors.surfaceContainerLow);
    for (int column = 0; column < _content.columns.size(); ++column) {
        const QRectF box = headerRect(column);
        // Columns scrolled out of sight on either side are skipped; `_headerTexts` has one entry
        // per column, so the same index serves both lists.
        if (box.right() < geometry::kMemberWidth || box.left() > viewport()->width())
            continue;
        paintWeekColumnHeader(
            painter, box, weekColumnOf(_content.columns.at(column)), _headerTexts.at(column));
    }
    painter.restore();
}

void WeekScheduleGrid::paintMembers(QPainter &painter)
{
    const ui::Theme &theme = ui::theme();
    painter.save();
    painter.setClipRect(QRectF(0, geometry::kHeaderHeight, geometry::kMemberWidth,
        viewport()->height() - geometry::kHeaderHeight));
    painter.fillRect(QRectF(0, 0, geometry::kMemberWidth, viewport()->height()),
        theme.colors.surfaceContainerLow);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont name = theme.font(theme.text.labelMedium);
    const QFont detail = theme.font(theme.text.labelSmall);
    for (int row = 0; row < _content.rows.size(); ++row) {
        const QRectF box = memberRect(row);
        if (box.bottom() < geometry::kHeaderHeight || box.top() > viewport()->height())
            continue;
        const ScheduleRow &member = _content.rows.at(row);
        painter.setPen(theme.colors.outlineVariant);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        // Raised by 18 px to leave room for two lines of text. In a row 110 high the avatar spans
        // 19 to 55, the name 59 to 75 and the details 75 to 91.
        const QPointF centre(box.center().x(), box.center().y() - 18);
        const QRectF avatar(centre - QPointF(kMemberAvatarRadius, kMemberAvatarRadius),
            QSizeF(2 * kMemberAvatarRadius, 2 * kMemberAvatarRadius));
        // Only a non-empty url reaches the loader; no url and a picture not yet loaded both end in
        // the initials below.
        const bool picture = member.avatar && !member.avatar->isEmpty()
            && paintMemberPicture(painter, avatar, *member.avatar);
        if (!picture) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme.colors.secondaryContainer);
            painter.drawEllipse(avatar);
            painter.setFont(name);
            painter.setPen(theme.colors.onSecondaryContainer);
            painter.drawText(avatar, Qt::AlignCenter, ui::Avatar::initialsOf(member.name));
        }
        const QRectF text(box.left() + 4, avatar.bottom() + 4, box.width() - 8, 16);
        painter.setPen(theme.colors.onSurface);
        painter.drawText(text, Qt::AlignCenter,
            QFontMetricsF(name).elidedText(member.name, Qt::ElideRight, text.width()));
        QStringList details;
        for (const auto &part : { member.departmentName, member.facilityName }) {
            if (part && !part->isEmpty())
                details.append(*part);
        }
        if (!details.isEmpty()) {
            painter.setFont(detail);
            painter.setPen(theme.colors.onSurfaceVariant);
            const QRectF line = text.translated(0, 16);
            painter.drawText(line, Qt::AlignCenter,
                QFontMetricsF(detail).elidedText(
                    details.join(u" · "_s), Qt::ElideRight, line.width()));
        }
        // The icon is only a sign: `mousePressEvent` checks the same two conditions but accepts a
        // press anywhere in the member's box. Change them together.
        if (_content.canEditTeam && member.memberId)
            ui::paintIcon(painter, QRectF(box.right() - 22, box.top() + 6, 16, 16), u"more_time"_s,
                theme.colors.primary);
    }
    painter.restore();
}

void WeekScheduleGrid::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    _pointer = at;
    // A press in the member column ends here whatever the button, so it cannot start a drag or
    // reach a cell.
    if (const auto row = memberAt(at)) {
        const ScheduleRow &member = _content.rows.at(*row);
        if (event->button() == Qt::LeftButton && _content.canEditTeam && member.memberId)
            emit workHoursRequested(*member.memberId);
        return;
    }
    const auto cell = cellAt(at);
    if (!cell)
        return;
    const int chip = chipAt(*cell, at);
    // Chips are tested before the add button, which only reacts where no chip was hit and, as when
    // it is painted, only with `canManage`.
    if (chip < 0) {
        if (event->button() == Qt::LeftButton && _content.canManage
            && addButtonRect(cell->row, cell->column).contains(at))
            emit addRequested(
                _content.columns.at(cell->column), _content.rows.at(cell->row).userId);
        return;
    }
    // A right press chooses the activity at once; a left one waits, as it may still become a drag.
    if (event->button() == Qt::RightButton) {
        emit activityChosen(_cells.at(cell->row).at(cell->column).at(chip));
        return;
    }
    // Keeps the cell, the chip's index, the press point and the pointer's offset within the chip;
    // dragging is still false.
    if (event->button() == Qt::LeftButton)
        _press = Press { *cell, chip, at, at - chipRectIn(*cell, chip).topLeft(), false };
}

void WeekScheduleGrid::mouseMoveEvent(QMouseEvent *event)
{
    _pointer = event->position();
    if (!_press)
        return;
    // Movement below the platform's drag distance still counts as a click. Once set, dragging
    // stays on even if the pointer returns to its start. Without `canManage` it is never set, so
    // any release chooses the activity.
    if (!_press->dragging && _content.canManage
        && (_pointer - _press->at).manhattanLength() >= QApplication::startDragDistance())
        _press->dragging = true;
    if (!_press->dragging)
        return;
    // Empty outside the cells, which removes the drop mark there.
    _hover = cellAt(_pointer);
    viewport()->update();
}

void WeekScheduleGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_press || event->button() != Qt::LeftButton)
        return;
    if (_press->dragging) {
        endDrag(event->position());
        return;
    }
    // Copied and cleared before the signal, so whatever runs in answer to it finds no press
    // pending.
    const Press press = *_press;
    _press.reset();
    emit activityChosen(_cells.at(press.cell.row).at(press.cell.column).at(press.chip));
}

// Must be called with `_press` set. It clears the drag first, so a drop outside the cells simply
// cancels it and the chip is painted in full again.
void WeekScheduleGrid::endDrag(const QPointF &at)
{
    const Press press = *_press;
    _press.reset();
    _hover.reset();
    viewport()->update();
    const auto target = cellAt(at);
    if (!target)
        return;
    const ScheduleRow &from = _content.rows.at(press.cell.row);
    // Carries the activity with the date and user it was dragged from, so the receiver can compare
    // them with the target. The signal is also sent when the chip is dropped in the cell it came
    // from.
    const ScheduleDrag drag { _cells.at(press.cell.row).at(press.cell.column).at(press.chip),
        _content.columns.at(press.cell.column).date, from.userId };
    emit moveRequested(
        drag, _content.columns.at(target->column), _content.rows.at(target->row).userId);
}

void WeekScheduleGrid::keyPressEvent(QKeyEvent *event)
{
    // Drops a drag or a press not yet released; the mouse release that follows finds no `_press`
    // and does nothing. With no press, Escape goes on to the base class like other keys.
    if (event->key() == Qt::Key_Escape && _press) {
        _press.reset();
        _hover.reset();
        viewport()->update();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
