/*
 * Lays out and paints one table row whose cells are child widgets or texts drawn directly, and
 * describes both kinds to assistive tools. Two lists run in parallel by cell: a painted cell has a
 * null widget and a text entry, a widget cell the reverse. Placing the cells, on a resize or new
 * widths, sets the rectangle of each painted text; painting, tooltips and accessibility then read
 * that rectangle. The needed height is worked out from the column widths alone, so it can be asked
 * before the row is given its size.
 */
#include "presentation/common/widgets/tables/virtual_table_row.h"

#include "presentation/common/widgets/labels/laid_out_line.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/painted_rows.h"

#include "ui/theme.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kCellHorizontal = 8;
constexpr int kCellVertical = 6;
constexpr int kMinimumRowHeight = 48;

// A cell that wraps is measured at the width it will get; for others the size hint is enough.
int cellHeight(QWidget *cell, int width)
{
    return cell->hasHeightForWidth() ? cell->heightForWidth(width) : cell->sizeHint().height();
}

QColor toneColor(const VirtualTableText &text)
{
    const ui::Theme &theme = ui::theme();
    switch (text.tone) {
    case VirtualTableText::Tone::muted:
        return theme.colors.onSurfaceVariant;
    case VirtualTableText::Tone::primary:
        return theme.colors.primary;
    case VirtualTableText::Tone::accent:
        return readableAccent(text.accent);
    // Leaves the switch for the colour returned after it, so a value outside the cases gets the
    // body colour too.
    case VirtualTableText::Tone::body:
        break;
    }
    return theme.colors.onSurface;
}

} // namespace

// A painted cell's text with its place in the row and the results kept from the last cut. `rect`
// is empty until the cells are first placed.
struct VirtualTableRow::PaintedText {
    VirtualTableText cell;
    QRect rect;
    // The text cut to the width and font it was last cut for.
    QString shown;
    // No placed width is negative, so the first call cuts the text even when its column has no
    // room.
    int shownWidth = -1;
    QFont shownFont;
    LaidOutLine line;

    // Cuts again when the width or font differs from the last cut; a rectangle that only moved
    // reuses it. The text itself is not compared, as it is set once, in the row's constructor. The
    // next cut overwrites the string referred to.
    const QString &shownAt(const QFont &font)
    {
        if (rect.width() != shownWidth || font != shownFont) {
            shown = QFontMetricsF(font).elidedText(cell.text, Qt::ElideRight, rect.width());
            shownWidth = rect.width();
            shownFont = font;
        }
        return shown;
    }
};

namespace {

// A painted cell as assistive tools read it: a static text of the cell's whole text.
class PaintedCellItem final : public PaintedItem {
public:
    using PaintedItem::PaintedItem;

    // An index outside the cells, or one that holds a widget, makes the item invalid, and its text
    // is then empty.
    bool isValid() const override { return row() && row()->paintsCell(index()); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text kind) const override
    {
        return isValid() && kind == QAccessible::Name ? row()->cellText(index()) : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = !isValid();
        state.invisible = !row() || !row()->isVisible();
        return state;
    }

protected:
    QRect localRect() const override { return row()->cellRect(index()); }

private:
    VirtualTableRow *row() const { return static_cast<VirtualTableRow *>(widget()); }
};

// A row: its cells in column order, a widget's as that widget, a painted text's as its own item.
class RowItem final : public QAccessibleWidget {
public:
    explicit RowItem(VirtualTableRow *row)
        : QAccessibleWidget(row)
    { }

    int childCount() const override { return row()->cellCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (QWidget *cell = row()->cellWidget(index))
            return QAccessible::queryAccessibleInterface(cell);
        return _painted.item(index, [&] { return new PaintedCellItem(row(), index); });
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (QWidget *cell = row()->cellWidget(index); cell && child->object() == cell)
                return index;
        }
        // A painted index counts if it is in range and its cell holds no widget; otherwise the
        // answer is -1.
        const int painted = _painted.indexOf(child);
        return painted >= 0 && painted < childCount() && !row()->cellWidget(painted) ? painted : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Assistive tools pass screen coordinates. A point outside the cells gives column -1, for
        // which `child` returns null.
        return child(row()->columnAt(row()->mapFromGlobal(QPoint(x, y))));
    }

private:
    VirtualTableRow *row() const { return static_cast<VirtualTableRow *>(widget()); }

    mutable PaintedItems _painted;
};

// Null for other objects lets Qt go on to its other factories.
QAccessibleInterface *rowItem(const QString &, QObject *object)
{
    auto *row = qobject_cast<VirtualTableRow *>(object);
    return row ? new RowItem(row) : nullptr;
}

void installRowAccessibility()
{
    // A static local is initialised once, so later rows do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(rowItem);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

// The widgets become children of the row, which deletes them with itself. Cells beyond the last
// width are deleted; fewer cells than widths leave the last columns empty.
VirtualTableRow::VirtualTableRow(QList<QWidget *> cells, QList<int> widths, QWidget *parent)
    : QWidget(parent)
    , _cells(std::move(cells))
    , _widths(std::move(widths))
{
    // Never more cells than columns.
    while (_cells.size() > _widths.size())
        delete _cells.takeLast();
    for (QWidget *cell : _cells) {
        if (cell)
            cell->setParent(this);
    }
    // Null entries mark the cells as widgets and keep both lists the same length, so one index
    // serves both.
    _texts.resize(size_t(_cells.size()));
}

// Delegates with no cells, so both lists start empty and grow together here, one entry in each per
// cell.
VirtualTableRow::VirtualTableRow(QList<VirtualTableCell> cells, QList<int> widths, QWidget *parent)
    : VirtualTableRow(QList<QWidget *> {}, std::move(widths), parent)
{
    installRowAccessibility();
    // Never more cells than columns.
    while (cells.size() > _widths.size())
        delete cells.takeLast().widget;
    for (VirtualTableCell &cell : cells) {
        _cells << cell.widget;
        if (cell.widget) {
            cell.widget->setParent(this);
            _texts.push_back(nullptr);
        } else {
            _texts.push_back(std::make_unique<PaintedText>());
            _texts.back()->cell = std::move(cell.text);
        }
    }
}

// Defined here, where `PaintedText` is complete, as deleting through `unique_ptr` requires.
VirtualTableRow::~VirtualTableRow() = default;

// With 8 pixels on each side, a column of 100 leaves 84, and one of 10 leaves 0 instead of a
// negative width.
int VirtualTableRow::innerWidth(int columnWidth)
{
    return qMax(0, columnWidth - cellPadding());
}

int VirtualTableRow::cellPadding()
{
    return 2 * kCellHorizontal;
}

QFont VirtualTableRow::textFont(const PaintedText &text) const
{
    // The font a label of the row would have: the row's, semi-bold when asked.
    QFont shown = font();
    if (text.cell.semiBold)
        shown.setWeight(QFont::DemiBold);
    return shown;
}

int VirtualTableRow::textHeight(const PaintedText &text) const
{
    return QFontMetrics(textFont(text)).height();
}

// Uses the column widths, not the row's present size. A tallest cell of 20 gives 20 + 12 = 32,
// raised to 48; one of 50 gives 62.
int VirtualTableRow::neededHeight() const
{
    int tallest = 0;
    for (int k = 0; k < _cells.size(); ++k) {
        const int h = _cells[k] ? cellHeight(_cells[k], innerWidth(_widths[k]))
                                : textHeight(*_texts[size_t(k)]);
        tallest = qMax(tallest, h);
    }
    return qMax(kMinimumRowHeight, tallest + 2 * kCellVertical);
}

QWidget *VirtualTableRow::cellWidget(int column) const
{
    return column >= 0 && column < _cells.size() ? _cells[column] : nullptr;
}

bool VirtualTableRow::paintsCell(int column) const
{
    return column >= 0 && column < _cells.size() && _texts[size_t(column)];
}

QString VirtualTableRow::cellText(int column) const
{
    return paintsCell(column) ? _texts[size_t(column)]->cell.text : QString();
}

// Takes the same cut and font as painting, so comparing the result with `cellText` tells whether
// the text is shown cut.
QString VirtualTableRow::shownCellText(int column) const
{
    if (!paintsCell(column))
        return {};
    PaintedText &text = *_texts[size_t(column)];
    return text.shownAt(textFont(text));
}

QRect VirtualTableRow::cellRect(int column) const
{
    // A child's geometry is relative to its parent, this row, so both kinds of cell answer in the
    // same coordinates.
    if (QWidget *cell = cellWidget(column))
        return cell->geometry();
    return paintsCell(column) ? _texts[size_t(column)]->rect : QRect();
}

// Adds up widths until the end passes the point. With widths 100, 0 and 50, x = 99 is column 0 and
// x = 100 is column 2: a column of no width cannot be hit. Padding counts as part of its column.
int VirtualTableRow::columnAt(QPoint point) const
{
    if (!rect().contains(point))
        return -1;
    int end = 0;
    for (int k = 0; k < _cells.size(); ++k) {
        end += _widths[k];
        if (point.x() < end)
            return k;
    }
    return -1;
}

// There must be a width for each cell, since the loops over the cells index this list. Cells are
// not removed here as they are in the constructors.
void VirtualTableRow::setWidths(QList<int> widths)
{
    _widths = std::move(widths);
    // The row may keep its size, which sends no resize event: the cells are placed here.
    placeCells();
}

void VirtualTableRow::setBackground(const QColor &color)
{
    _background = color;
    update();
}

void VirtualTableRow::setOnTap(std::function<void()> onTap)
{
    _onTap = std::move(onTap);
    setCursor(_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void VirtualTableRow::resizeEvent(QResizeEvent *)
{
    placeCells();
}

// Cells stand side by side, each centred vertically. In a row 48 high, a text 20 high gets y = 14,
// and a cell taller than 36 is held to 36 so that the vertical padding stays.
void VirtualTableRow::placeCells()
{
    int x = 0;
    for (int k = 0; k < _cells.size(); ++k) {
        const int inner = innerWidth(_widths[k]);
        if (PaintedText *text = _texts[size_t(k)].get()) {
            // Where a label of the text would stand: the column's room, centred on its height.
            const int h = qMin(height() - 2 * kCellVertical, textHeight(*text));
            text->rect = QRect(x + kCellHorizontal, (height() - h) / 2, inner, h);
            x += _widths[k];
            continue;
        }
        // A column the row gave up shows nothing.
        _cells[k]->setHidden(_widths[k] == 0);
        const int h = qMin(height() - 2 * kCellVertical, cellHeight(_cells[k], inner));
        // A cell that does not grow (a badge) keeps its own width at the cell's start.
        const bool grows = _cells[k]->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag;
        // With room for 84, a badge whose hint is 40 stays 40 wide, and one whose hint is 120 is
        // held to 84.
        const int w = grows ? inner : qMin(inner, _cells[k]->sizeHint().width());
        _cells[k]->setGeometry(x + kCellHorizontal, (height() - h) / 2, w, h);
        x += _widths[k];
    }
}

bool VirtualTableRow::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // A text cut with an ellipsis is whole in its tooltip.
        auto *help = static_cast<QHelpEvent *>(event);
        for (int k = 0; k < _cells.size(); ++k) {
            if (paintsCell(k) && cellRect(k).contains(help->pos())
                && shownCellText(k) != cellText(k)) {
                QToolTip::showText(help->globalPos(), cellText(k), this, cellRect(k));
                return true;
            }
        }
        // No cut text lies under the pointer: an earlier tooltip goes away, and the ignored event
        // can pass to the parent.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void VirtualTableRow::paintEvent(QPaintEvent *)
{
    const bool shaded = _background.isValid() && _background.alpha() != 0;
    const bool anyText
        = std::any_of(_texts.begin(), _texts.end(), [](const auto &text) { return bool(text); });
    // With nothing to draw, what lies behind the row stays visible.
    if (!shaded && !anyText)
        return;
    QPainter painter(this);
    if (shaded)
        painter.fillRect(rect(), _background);
    for (const auto &text : _texts) {
        // A text in a column of 16 or less has no room left after the padding, so its rectangle is
        // empty and it is skipped.
        if (!text || text->rect.isEmpty())
            continue;
        const QFont font = textFont(*text);
        painter.setFont(font);
        // The colour is looked up at each paint, so a repaint is enough to follow a change of
        // theme.
        painter.setPen(toneColor(text->cell));
        const QString &shown = text->shownAt(font);
        const Qt::Alignment alignment = text->cell.alignment | Qt::AlignVCenter;
        // A row painted again at each scroll shapes its texts once.
        if (LaidOutLine::canHold(shown))
            text->line.paint(painter, QRectF(text->rect), alignment, shown);
        else
            painter.drawText(text->rect, int(alignment), shown);
    }
}

void VirtualTableRow::mouseReleaseEvent(QMouseEvent *event)
{
    // The tap comes on release, and a release after dragging off the row does not count.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
    QWidget::mouseReleaseEvent(event);
}
