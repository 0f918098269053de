/*
 * Keeps widgets only for the blocks of a long scrolled page that lie near the viewport; the others
 * exist as a top and a height. `place` sets these positions and has to come first, then
 * `buildNearView` creates and deletes widgets for the current scroll position. Each new widget
 * passes through `put`, which also fits it into the tab order, since blocks may be built in any
 * order.
 */
#include "presentation/common/widgets/cards/near_view_blocks.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

// The widgets inside `root` that the Tab key reaches, in their order.
QList<QWidget *> tabStopsWithin(QWidget *root)
{
    QList<QWidget *> stops;
    // Ends at the first widget outside `root`, so it relies on the descendants following each
    // other in the focus chain.
    for (QWidget *each = root->nextInFocusChain(); root->isAncestorOf(each);
         each = each->nextInFocusChain()) {
        if (each->focusPolicy() & Qt::TabFocus)
            stops.append(each);
    }
    return stops;
}

// The nearest widget before `widget` in the focus chain that takes focus: the tab order can
// only be set after such a widget.
QWidget *focusableBefore(QWidget *widget)
{
    for (QWidget *each = widget->previousInFocusChain(); each != widget;
         each = each->previousInFocusChain()) {
        if (each->focusPolicy() != Qt::NoFocus)
            return each;
    }
    return nullptr;
}

} // namespace

// The scroll area and the content widget are held by reference and must outlive this object.
NearViewBlocks::NearViewBlocks(QScrollArea &scroll, QWidget &content, Builder builder)
    : _scroll(scroll)
    , _content(content)
    , _builder(std::move(builder))
{ }

// With heights 100 and 50, a frame top of 10, a gap of 8 and a bottom room of 20, the tops are 10
// and 118 and the total is 188. Widgets already built are moved, not rebuilt.
void NearViewBlocks::place(const QList<int> &heights, const QRect &frame, int gap, int bottomRoom)
{
    for (auto index = std::size_t(heights.size()); index < _blocks.size(); ++index)
        delete _blocks[index].view;
    _blocks.resize(std::size_t(heights.size()));
    _frame = frame;
    int top = frame.top();
    for (qsizetype index = 0; index < heights.size(); ++index) {
        Block &block = _blocks[std::size_t(index)];
        block.top = top;
        block.height = heights.at(index);
        if (block.view)
            block.view->setGeometry(geometryOf(block));
        top += block.height + (index + 1 < heights.size() ? gap : 0);
    }
    _blocksHeight = top + bottomRoom;
    fitContent();
}

void NearViewBlocks::fitContent()
{
    const QWidget *view = _scroll.viewport();
    // At least as high as the viewport, even when the blocks are few.
    _content.resize(view->width(), std::max(_blocksHeight, view->height()));
}

QRect NearViewBlocks::geometryOf(const Block &block) const
{
    return { _frame.left(), block.top, _frame.width(), block.height };
}

QList<int> NearViewBlocks::buildNearView(int marginAtMost)
{
    QList<int> builtNow;
    const int shown = std::max(1, _scroll.viewport()->height());
    const int from = _scroll.verticalScrollBar()->value();
    const QWidget *focused = QApplication::focusWidget();
    // The unbuilt blocks of the margin, by their distance from the view.
    std::vector<std::pair<int, int>> margin;
    // For a view 800 high scrolled to 1000, blocks touching 1000 to 1800 are built at once, those
    // touching 800 to 2000 are candidates, and widgets are deleted only outside 200 to 2600. The
    // wide band between building and deleting stops small scrolls back and forth from rebuilding
    // the same blocks. A block with the focused widget inside it is kept wherever it is.
    for (int index = 0; index < count(); ++index) {
        Block &block = _blocks[std::size_t(index)];
        const int bottom = block.top + block.height;
        const bool inView = bottom > from && block.top < from + shown;
        const bool near = bottom > from - shown / 4 && block.top < from + shown + shown / 4;
        const bool kept = bottom > from - shown && block.top < from + 2 * shown;
        if (inView && !block.view) {
            build(index);
            builtNow.append(index);
        } else if (near && !block.view) {
            // One of the two differences is the real gap and the other is negative: with that
            // view, a block from 1900 to 2000 gives max(100, -1000) = 100.
            margin.emplace_back(std::max(block.top - (from + shown), from - bottom), index);
        } else if (!kept && block.view && !block.view->isAncestorOf(focused)) {
            delete block.view;
        }
    }
    std::sort(margin.begin(), margin.end());
    // A negative limit means no limit. Otherwise the nearest candidates are built first, and
    // `_marginLeft` records whether some are still waiting.
    const auto taken
        = marginAtMost < 0 ? margin.size() : std::min(margin.size(), std::size_t(marginAtMost));
    for (std::size_t each = 0; each < taken; ++each) {
        build(margin[each].second);
        builtNow.append(margin[each].second);
    }
    _marginLeft = taken < margin.size();
    return builtNow;
}

void NearViewBlocks::drop(int index)
{
    Block &block = _blocks.at(std::size_t(index));
    if (!block.view)
        return;
    // A click on the block may be what asked for this: the widget goes afterwards.
    QWidget *view = block.view;
    block.view = nullptr;
    view->hide();
    view->deleteLater();
}

QList<int> NearViewBlocks::builtIndices() const
{
    QList<int> built;
    for (int index = 0; index < count(); ++index) {
        if (_blocks[std::size_t(index)].view)
            built.append(index);
    }
    return built;
}

// Hands the widget over to the caller and forgets its tab stops, which lie inside it. The block
// then counts as unbuilt until `put` or a new build fills it.
QWidget *NearViewBlocks::take(int index)
{
    Block &block = _blocks.at(std::size_t(index));
    block.firstStop = nullptr;
    block.lastStop = nullptr;
    return std::exchange(block.view, nullptr);
}

void NearViewBlocks::put(int index, QWidget *view)
{
    Block &block = _blocks.at(std::size_t(index));
    // The parent comes first because tab order can only be set within one window. Changing the
    // parent hides a widget, hence the `show` at the end.
    view->setParent(&_content);
    view->setGeometry(geometryOf(block));
    block.view = view;
    placeInTabOrder(index);
    view->show();
}

void NearViewBlocks::build(int index)
{
    put(index, _builder(index, &_content));
}

void NearViewBlocks::placeInTabOrder(int index)
{
    Block &block = _blocks[std::size_t(index)];
    const QList<QWidget *> stops = tabStopsWithin(block.view);
    if (stops.isEmpty())
        return;
    block.firstStop = stops.first();
    block.lastStop = stops.last();
    QWidget *after = tabStopBefore(index);
    if (!after)
        return;
    // Chains the stops one after another: with stops a and b after x, the order becomes x, a, b.
    for (QWidget *stop : stops) {
        QWidget::setTabOrder(after, stop);
        after = stop;
    }
}

// Prefers the last stop of the nearest built block above. If there is none, it takes what precedes
// the first stop of the nearest built block below, so the new block lands just before that one.
// Null leaves the order as it is.
QWidget *NearViewBlocks::tabStopBefore(int index) const
{
    for (int above = index; above-- > 0;) {
        const Block &block = _blocks[std::size_t(above)];
        if (block.view && block.lastStop)
            return block.lastStop;
    }
    for (int below = index + 1; below < count(); ++below) {
        const Block &block = _blocks[std::size_t(below)];
        if (block.view && block.firstStop)
            return focusableBefore(block.firstStop);
    }
    return nullptr;
}
