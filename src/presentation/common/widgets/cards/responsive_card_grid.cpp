/*
 * Splits items into rows of equal columns and keeps a height for every row, so that NearViewBlocks
 * can place rows it has not built. A change of the viewport's width runs layOut() and then
 * fillView(0) for the rows in view; the content's next paint queues a second fillView() for the
 * rows around them. Heights start as a guess or as the tallest measured kind, and correctHeights()
 * replaces them once a row is built. Until the first resize _laidOutWidth is negative and
 * fillView() builds nothing.
 */
#include "presentation/common/widgets/cards/responsive_card_grid.h"

#include "presentation/common/widgets/cards/near_view_blocks.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Card widths whose kinds stay measured.
constexpr int kKeptKindWidths = 4;

// The side padding lies outside the viewport: what is laid over the grid's edges (the shell's
// shade along the content's left edge) then covers none of what scrolls, and a scroll moves
// the pixels in view instead of painting the view again.
class CardScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    void setSides(int left, int right)
    {
        // Setting margins lays the viewport out again, and its resize can come back into layOut();
        // unchanged margins are therefore left alone.
        if (viewportMargins() != QMargins(left, 0, right, 0))
            setViewportMargins(left, 0, right, 0);
    }

protected:
    bool event(QEvent *event) override
    {
        // A wheel turned over the side padding scrolls the cards, as one turned over them does.
        if (event->type() == QEvent::Wheel)
            return viewportEvent(event);
        return QScrollArea::event(event);
    }
};

int naturalHeight(QWidget &widget, int width)
{
    return widget.hasHeightForWidth() ? widget.heightForWidth(width) : widget.sizeHint().height();
}

} // namespace

int responsiveColumns(int width, int minCardWidth, int maxColumns)
{
    if (minCardWidth <= 0)
        return qMax(1, maxColumns);
    // At 1200 wide with cards of 380 this gives 3, and at 300 the quotient 0 is raised to 1.
    // Padding and spacing are not counted, so a card can come out narrower than minCardWidth.
    return qBound(1, width / minCardWidth, qMax(1, maxColumns));
}

ResponsiveCardGrid::ResponsiveCardGrid(ResponsiveCardGridOptions options, QWidget *parent)
    : QWidget(parent)
    , _options(std::move(options))
    , _scroll(new CardScrollArea(this))
    , _content(new QWidget)
{
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(_scroll);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(false);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!_options.kindHeights)
        _options.kindHeights = std::make_shared<ResponsiveCardKindHeights>();
    _content->setObjectName(u"responsiveCardRows"_s);
    _scroll->setWidget(_content);
    _rows = std::make_unique<NearViewBlocks>(
        *_scroll, *_content, [this](int row, QWidget *content) { return buildRow(row, content); });
    _scroll->viewport()->installEventFilter(this);
    _content->installEventFilter(this);
    connect(_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fillView(); });
}

ResponsiveCardGrid::~ResponsiveCardGrid() = default;

int ResponsiveCardGrid::builtRows() const
{
    return int(_rows->builtIndices().size());
}

QMargins ResponsiveCardGrid::currentPadding() const
{
    return _columns == 1 && _options.mobilePadding ? *_options.mobilePadding : _options.padding;
}

bool ResponsiveCardGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _scroll->viewport() && event->type() == QEvent::Resize) {
        if (_scroll->viewport()->width() != _laidOutWidth)
            layOut();
        else
            _rows->fitContent();
        // What the view shows comes first: the rows around it wait for its paint.
        fillView(0);
    }
    if (watched == _content && event->type() == QEvent::Paint && _marginAfterPaint) {
        // Cleared first so that one paint queues one fill. The filter runs before the content
        // paints; queueing puts the building after it, and drops the call if the grid is gone by
        // then.
        _marginAfterPaint = false;
        QMetaObject::invokeMethod(
            this, [this] { fillView(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

int ResponsiveCardGrid::rowCount() const
{
    // Rounded up: 10 items in 3 columns give (10 + 2) / 3 = 4 rows. Before the first layout there
    // are no columns and so no rows.
    return _columns > 0 ? (_options.itemCount + _columns - 1) / _columns : 0;
}

int ResponsiveCardGrid::cellWidth() const
{
    return std::max(0, (_laidOutWidth - _options.spacing * (_columns - 1)) / std::max(1, _columns));
}

// Every row's place at the view's width; a new column count builds every row again.
void ResponsiveCardGrid::layOut()
{
    // The grid's own width decides, not the viewport's: padding and scroll bar narrow the
    // viewport, and the padding itself depends on the column count.
    const int columns = responsiveColumns(width(), _options.minCardWidth, _options.maxColumns);
    if (columns != _columns) {
        _rows->place({}, {}, 0, 0);
        _rowHeights.clear();
        _columns = columns;
    }
    const QMargins padding = currentPadding();
    static_cast<CardScrollArea *>(_scroll)->setSides(padding.left(), padding.right());
    if (_scroll->viewport()->width() != _laidOutWidth) {
        _laidOutWidth = _scroll->viewport()->width();
        _rowHeights.clear();
    }
    // A height of 0 stands for not known yet; heights already found are kept.
    _rowHeights.resize(rowCount(), 0);
    for (int row = 0; row < rowCount(); ++row) {
        if (_rowHeights.at(row) == 0)
            _rowHeights[row] = rowHeight(row);
    }
    _rows->place(
        _rowHeights, QRect(0, padding.top(), _laidOutWidth, 0), _options.spacing, padding.bottom());
    correctHeights(_rows->builtIndices());
}

int ResponsiveCardGrid::rowHeight(int row)
{
    if (!_options.itemKind)
        return _rowGuess;
    int tallest = 0;
    for (int index = row * _columns; index < std::min(_options.itemCount, (row + 1) * _columns);
         ++index)
        tallest = std::max(tallest, kindHeight(index));
    return tallest;
}

int ResponsiveCardGrid::kindHeight(int index)
{
    QHash<int, QHash<QString, int>> &byWidth = _options.kindHeights->byWidth;
    // A fifth width empties the whole cache, the four before it included.
    if (!byWidth.contains(cellWidth()) && byWidth.size() >= kKeptKindWidths)
        byWidth.clear();
    QHash<QString, int> &measured = byWidth[cellWidth()];
    const QString kind = _options.itemKind(index, cellWidth());
    if (const auto found = measured.constFind(kind); found != measured.cend())
        return *found;
    // Built inside the grid to take its style, and removed once measured.
    QWidget *sample = _options.itemBuilder(index);
    sample->setParent(_content);
    // The sample is never shown, so its style has to be applied by hand before measuring.
    sample->ensurePolished();
    const int height = naturalHeight(*sample, cellWidth());
    delete sample;
    measured.insert(kind, height);
    return height;
}

void ResponsiveCardGrid::setItemCount(int itemCount)
{
    const int before = _options.itemCount;
    _options.itemCount = itemCount;
    // Without a layout the stored count is enough; the first resize reads it.
    if (_laidOutWidth < 0 || _columns == 0)
        return;
    if (itemCount < before) {
        _rows->place({}, {}, 0, 0);
        _rowHeights.clear();
    } else if (before % _columns != 0) {
        // With 3 columns and 10 items before, row 3 held item 9 and two blanks; it is dropped and
        // its height set to 0 so that layOut() works it out again. A full last row stays as it is.
        const int shortRow = before / _columns;
        _rows->drop(shortRow);
        _rowHeights[shortRow] = 0;
    }
    layOut();
    fillView();
}

void ResponsiveCardGrid::fillView(int marginAtMost)
{
    if (_laidOutWidth < 0)
        return;
    // Rows measured anew move those under them, which may bring more rows near the view.
    for (QList<int> built = _rows->buildNearView(marginAtMost); !built.isEmpty();
         built = _rows->buildNearView(marginAtMost))
        correctHeights(built);
    _marginAfterPaint = _rows->marginLeft();
}

void ResponsiveCardGrid::correctHeights(const QList<int> &builtRows)
{
    bool moved = false;
    for (const int row : builtRows) {
        const int measured = naturalHeight(*_rows->built(row), _laidOutWidth);
        if (measured == _rowHeights.at(row))
            continue;
        _rowHeights[row] = measured;
        // Serves rows whose height is worked out later; rows that already have a figure keep it
        // for now.
        if (!_options.itemKind)
            _rowGuess = measured;
        moved = true;
    }
    if (moved) {
        const QMargins padding = currentPadding();
        _rows->place(_rowHeights, QRect(0, padding.top(), _laidOutWidth, 0), _options.spacing,
            padding.bottom());
    }
}

QWidget *ResponsiveCardGrid::buildRow(int row, QWidget *content)
{
    if (_columns == 1)
        return _options.itemBuilder(row);
    auto *line = new QWidget(content);
    auto *cells = new QHBoxLayout(line);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(_options.spacing);
    for (int column = 0; column < _columns; ++column) {
        const int index = row * _columns + column;
        // Empty widgets fill a short last row, so its cards stay as wide as those above.
        QWidget *cell = index < _options.itemCount ? _options.itemBuilder(index) : new QWidget;
        // Ignoring the card's own width hint lets the equal stretch give each cell the same width,
        // in keeping with cellWidth(), which the kinds are measured at.
        cell->setSizePolicy(QSizePolicy::Ignored, cell->sizePolicy().verticalPolicy());
        cells->addWidget(cell, 1);
    }
    return line;
}
