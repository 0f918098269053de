/*
 * Shows a long column of rows while keeping widgets only for those near the view. Row heights,
 * assumed or measured, are summed into offsets, which give the scroll range, the row at a position
 * and the place of each widget. Scrolling, resizing and a new row count all lead to updateRows,
 * which builds what is missing, drops what has moved away and places the rest. Heights and offsets
 * must change together, so whatever alters a height calls updateOffsets before the offsets are
 * read again.
 */
#include "presentation/features/catalog/shared/virtual_rows.h"

#include "ui/theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// Rows kept built above and below the view, in pixels.
constexpr int kRowsBuiltMargin = 160;

} // namespace

VirtualRows::VirtualRows(RowBuilder build, int assumedRowHeight, QWidget *parent)
    : QAbstractScrollArea(parent)
    , _build(std::move(build))
    , _assumedHeight(assumedRowHeight)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(_assumedHeight / 2);
    updateOffsets();
}

// Measured heights are forgotten too, since a row number may now stand for other content. A
// negative count gives an empty list.
void VirtualRows::setRowCount(int count)
{
    dropBuilt();
    _heights.assign(size_t(qMax(0, count)), _assumedHeight);
    updateOffsets();
    updateRows();
}

void VirtualRows::setSpaceBelow(int height)
{
    _spaceBelow = height;
    updateOffsets();
}

QWidget *VirtualRows::rowWidget(int row) const
{
    const auto found = _built.find(row);
    return found == _built.end() ? nullptr : found->second;
}

// Rows are hidden at once but deleted later, so a row whose own event led here is not destroyed in
// the middle of it.
void VirtualRows::dropBuilt()
{
    for (auto &[row, widget] : _built) {
        widget->hide();
        widget->deleteLater();
    }
    _built.clear();
}

int VirtualRows::dividerThickness() const
{
    return ui::theme().components.divider.thickness;
}

// Each row but the last is followed by a divider. Three rows of 40 with a divider of 1 give the
// offsets 0, 41, 82 and 122; no rows give the single offset 0.
void VirtualRows::updateOffsets()
{
    const int divider = dividerThickness();
    _offsets.resize(_heights.size() + 1);
    _offsets[0] = 0;
    for (size_t i = 0; i < _heights.size(); ++i)
        _offsets[i + 1] = _offsets[i] + _heights[i] + (i + 1 < _heights.size() ? divider : 0);
    const int content = _offsets.back() + _spaceBelow;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, qMax(0, content - viewport()->height()));
}

// With the offsets 0, 41, 82 and 122, y = 41 gives row 1, and y = 40, on the divider, gives row 0.
// A negative y gives -1 and one past the end gives the row count, so callers must clamp the
// result.
int VirtualRows::rowAt(int y) const
{
    const auto after = std::upper_bound(_offsets.begin(), _offsets.end(), y);
    return int(after - _offsets.begin()) - 1;
}

void VirtualRows::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
    updateRows();
}

void VirtualRows::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (viewport()->width() != _builtWidth) {
        // Another width wraps the rows' texts anew: every built row is measured again.
        dropBuilt();
        _builtWidth = viewport()->width();
    }
    updateOffsets();
    updateRows();
}

void VirtualRows::paintEvent(QPaintEvent *event)
{
    // The dividers, in the gaps the rows leave between them.
    const ui::Theme &theme = ui::theme();
    const QColor colour = theme.components.divider.color.value_or(theme.colors.outlineVariant);
    const int divider = dividerThickness();
    const int scrolled = verticalScrollBar()->value();
    QPainter painter(viewport());
    for (const auto &[row, widget] : _built) {
        // The last row has no divider below it.
        if (size_t(row) + 1 >= _heights.size())
            continue;
        const QRect line(
            0, _offsets[size_t(row) + 1] - divider - scrolled, viewport()->width(), divider);
        if (line.intersects(event->rect()))
            painter.fillRect(line, colour);
    }
}

// Expects a valid row number. A measured height that differs from the stored one shifts the
// offsets of the rows below; a height of 0 or less is ignored and the stored one stays.
QWidget *VirtualRows::buildRow(int row)
{
    QWidget *widget = _build(row);
    widget->setParent(viewport());
    const int width = viewport()->width();
    const int height
        = widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
    if (height > 0 && height != _heights[size_t(row)]) {
        _heights[size_t(row)] = height;
        updateOffsets();
    }
    return widget;
}

void VirtualRows::updateRows()
{
    if (_heights.empty() || viewport()->width() <= 0) {
        dropBuilt();
        return;
    }
    const int top = verticalScrollBar()->value();
    const int last = int(_heights.size()) - 1;
    // The margin can reach above the first row, where rowAt gives -1, hence the clamping.
    const int first = qBound(0, rowAt(top - kRowsBuiltMargin), last);
    // Building measures rows and so moves the ones below: the end is found as rows are built.
    int row = first;
    for (; row <= last && _offsets[size_t(row)] < top + viewport()->height() + kRowsBuiltMargin;
         ++row) {
        if (!_built.contains(row))
            _built[row] = buildRow(row);
    }
    const int end = row;
    for (auto it = _built.begin(); it != _built.end();) {
        if (it->first < first || it->first >= end) {
            it->second->hide();
            it->second->deleteLater();
            it = _built.erase(it);
        } else {
            ++it;
        }
    }
    // Read again, because rows measured above may have shortened the content and made the scroll
    // bar lower its value.
    const int scrolled = verticalScrollBar()->value();
    for (auto &[index, widget] : _built) {
        widget->setGeometry(
            0, _offsets[size_t(index)] - scrolled, viewport()->width(), _heights[size_t(index)]);
        widget->show();
    }
}
