#include "presentation/common/widgets/tables/virtual_table_body.h"

#include "presentation/common/widgets/tables/context_menu_region.h"
#include "presentation/common/widgets/tables/virtual_table_row.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int kAssumedRowHeight = 48;
constexpr int kSpaceAfterLastRow = 80;
// Rows kept built above and below the view, in pixels.
constexpr int kBuiltMargin = 240;

} // namespace

VirtualTableBody::VirtualTableBody(const VirtualTableOptions *options, QWidget *parent)
    : QAbstractScrollArea(parent)
    , _options(options)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport paints every pixel of its rectangle, so that a scroll moves the pixels in
    // view and paints only the strip that comes into view.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    keepAboveCorners();
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &VirtualTableBody::keepAboveCorners);
    verticalScrollBar()->setSingleStep(kAssumedRowHeight / 2);
    // The rows are built once the table has its size, at its first resize; a table that gets
    // none builds them on the next turn of the event loop.
    _heights.assign(size_t(qMax(0, _options->rowCount)), kAssumedRowHeight);
    updateOffsets();
    QMetaObject::invokeMethod(
        this, [this] { updateRows(); }, Qt::QueuedConnection);
}

void VirtualTableBody::keepAboveCorners()
{
    // The rounded bottom corners stay out of the viewport: a moved rectangle would carry them
    // up the table.
    setViewportMargins(0, 0, 0, qCeil(virtualTableCornerRadius()));
}

void VirtualTableBody::reset(int rowCount)
{
    for (auto &[row, widget] : _built)
        widget->deleteLater();
    _built.clear();
    _heights.assign(size_t(qMax(0, rowCount)), kAssumedRowHeight);
    updateOffsets();
    updateRows();
}

void VirtualTableBody::grow(int rowCount)
{
    if (rowCount < int(_heights.size())) {
        reset(rowCount);
        return;
    }
    _heights.resize(size_t(rowCount), kAssumedRowHeight);
    updateOffsets();
    // A page appended while the view is at the end of the list costs the rows that come into
    // view; those of the margin under it are built by the scroll that brings them nearer.
    updateRows(Reach::view);
}

QList<int> VirtualTableBody::builtRows() const
{
    QList<int> rows;
    for (const auto &[row, widget] : _built)
        rows << row;
    return rows;
}

QWidget *VirtualTableBody::rowWidget(int row) const
{
    const auto found = _built.find(row);
    return found == _built.end() ? nullptr : found->second;
}

void VirtualTableBody::updateOffsets()
{
    _offsets.resize(_heights.size() + 1);
    _offsets[0] = 0;
    for (size_t i = 0; i < _heights.size(); ++i)
        _offsets[i + 1] = _offsets[i] + _heights[i];
    const int content = _offsets.back() + kSpaceAfterLastRow;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, qMax(0, content - viewport()->height()));
}

int VirtualTableBody::rowAt(int y) const
{
    const auto after = std::upper_bound(_offsets.begin(), _offsets.end(), y);
    return int(after - _offsets.begin()) - 1;
}

void VirtualTableBody::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
    updateRows();
}

void VirtualTableBody::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), ui::theme().colors.surface);
}

void VirtualTableBody::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    const bool newWidth = viewport()->width() != _builtWidth;
    if (newWidth) {
        // New column widths: every built row is measured again.
        for (auto &[row, widget] : _built)
            widget->deleteLater();
        _built.clear();
        _builtWidth = viewport()->width();
        emit rowWidthChanged(_builtWidth);
    }
    updateOffsets();
    // A change of height alone (a line shown or hidden under the table while a page loads)
    // costs the rows that come into view; the margin is built by the scroll that nears it.
    updateRows(newWidth ? Reach::margin : Reach::view);
}

QWidget *VirtualTableBody::buildRow(int row)
{
    const QList<int> widths = virtualTableColumnWidths(_options->columns, viewport()->width());
    auto *line = _options->paintedCellsBuilder
        ? new VirtualTableRow(_options->paintedCellsBuilder(row), widths, viewport())
        : new VirtualTableRow(_options->cellsBuilder(row), widths, viewport());
    line->setObjectName(QStringLiteral("virtualTableRow%1").arg(row));
    const bool selected = _options->isRowSelected && _options->isRowSelected(row);
    line->setBackground(virtualTableRowColor(row, selected, ui::theme()));
    if (_options->onRowTap)
        line->setOnTap([tap = _options->onRowTap, row] { tap(row); });
    if (_options->onRowContextMenu)
        new ContextMenuRegion(
            line, [open = _options->onRowContextMenu, row](const QPoint &at) { open(row, at); });
    const int height = line->neededHeight();
    if (height != _heights[size_t(row)]) {
        _heights[size_t(row)] = height;
        updateOffsets();
    }
    return line;
}

void VirtualTableBody::updateRows(Reach reach)
{
    if (_heights.empty() || viewport()->width() <= 0) {
        for (auto &[row, widget] : _built)
            widget->deleteLater();
        _built.clear();
        return;
    }
    // The first rows of a table in view: those in view are painted first, the margin is built
    // after them.
    const bool firstRows = _built.empty() && reach == Reach::margin && isVisible();
    if (firstRows)
        reach = Reach::view;
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    const int last = int(_heights.size()) - 1;
    const int first = qMax(0, rowAt(top - kBuiltMargin));
    const int margin = reach == Reach::margin ? kBuiltMargin : 0;
    // Building may change heights, so the end is found as rows are built.
    int row = first;
    for (; row <= last && _offsets[size_t(row)] < bottom + kBuiltMargin; ++row) {
        if (_built.contains(row))
            continue;
        const bool wanted = _offsets[size_t(row)] < bottom + margin
            && _offsets[size_t(row)] + _heights[size_t(row)] > top - margin;
        if (wanted)
            _built[row] = buildRow(row);
    }
    const int end = row;
    for (auto it = _built.begin(); it != _built.end();) {
        if (it->first < first || it->first >= end) {
            it->second->deleteLater();
            it->second->hide();
            it = _built.erase(it);
        } else {
            ++it;
        }
    }
    if (firstRows && !_built.empty() && !_marginQueued) {
        _marginQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                _marginQueued = false;
                updateRows();
            },
            Qt::QueuedConnection);
    }
    const int scrolled = verticalScrollBar()->value();
    for (auto &[index, widget] : _built) {
        widget->setGeometry(
            0, _offsets[size_t(index)] - scrolled, viewport()->width(), _heights[size_t(index)]);
        widget->show();
    }
}
