/*
 * Turns a list of keys into row heights for NearViewBlocks, which holds the built widgets, and
 * corrects those heights as rows get built. Listing, a resize and a scroll each end in fill(),
 * which builds, measures, places again and shifts the scroll bar. _keys and _heights run in
 * parallel with the blocks' indices, while _measured outlives a listing and is emptied when the
 * viewport's width changes.
 */
#include "presentation/common/widgets/cards/near_view_rows.h"

#include "presentation/common/widgets/cards/near_view_blocks.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace {

// The height `row` takes at `width`.
int rowHeightAt(const QWidget &row, int width)
{
    return row.hasHeightForWidth() ? row.heightForWidth(width) : row.sizeHint().height();
}

} // namespace

NearViewRows::NearViewRows(
    QScrollArea &scroll, Builder builder, QMargins padding, int estimatedHeight)
    : QObject(&scroll)
    , _scroll(scroll)
    , _content(new QWidget)
    , _padding(padding)
    , _estimatedHeight(estimatedHeight)
{
    _scroll.setWidgetResizable(false);
    _scroll.setWidget(_content);
    _blocks = std::make_unique<NearViewBlocks>(_scroll, *_content,
        [build = std::move(builder)](int index, QWidget *) { return build(index); });
    _scroll.viewport()->installEventFilter(this);
    connect(_scroll.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fill(); });
}

NearViewRows::~NearViewRows() = default;

void NearViewRows::reset(const QStringList &keys)
{
    QScrollBar *bar = _scroll.verticalScrollBar();
    // Read before the blocks go: a shorter content can clamp the bar, and the old position would
    // be lost.
    const int kept = bar->value();
    _blocks->place({}, {}, 0, 0);
    list(keys);
    bar->setValue(kept);
    // Called outright, since setValue emits nothing when the bar already stands at that value.
    fill();
}

void NearViewRows::relist(const QStringList &keys)
{
    QScrollBar *bar = _scroll.verticalScrollBar();
    const int kept = bar->value();
    // The widgets are taken out under their old keys before list() replaces _keys; afterwards the
    // old indices would name other rows.
    QHash<QString, QWidget *> built;
    for (int index : _blocks->builtIndices())
        built.insert(_keys.at(index), _blocks->take(index));
    list(keys);
    for (qsizetype index = 0; index < keys.size(); ++index) {
        if (QWidget *row = built.take(keys.at(index)))
            _blocks->put(int(index), row);
    }
    qDeleteAll(built);
    bar->setValue(kept);
    fill();
}

void NearViewRows::list(const QStringList &keys)
{
    _keys = keys;
    _heights.clear();
    _heights.reserve(keys.size());
    for (const QString &key : keys)
        _heights.append(_measured.value(key, _estimatedHeight));
    place();
}

QList<QWidget *> NearViewRows::builtRows() const
{
    QList<QWidget *> rows;
    for (int index : _blocks->builtIndices())
        rows.append(_blocks->built(index));
    return rows;
}

bool NearViewRows::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _scroll.viewport() && event->type() == QEvent::Resize) {
        if (_scroll.viewport()->width() != _laidOutWidth) {
            // Heights measured at another width no longer hold; the built rows measure again.
            _laidOutWidth = _scroll.viewport()->width();
            _measured.clear();
            // This first pass gives the content its new width, which the measuring below reads.
            // Rows not built keep their earlier heights as estimates until fill() builds them.
            place();
            const int width = _content->width() - _padding.left() - _padding.right();
            for (int index : _blocks->builtIndices()) {
                _heights[index] = rowHeightAt(*_blocks->built(index), width);
                _measured.insert(_keys.at(index), _heights.at(index));
            }
            place();
        } else {
            _blocks->fitContent();
        }
        fill();
    }
    return QObject::eventFilter(watched, event);
}

void NearViewRows::place()
{
    const int width = std::max(0, _scroll.viewport()->width() - _padding.left() - _padding.right());
    _blocks->place(
        _heights, QRect(_padding.left(), _padding.top(), width, 0), 0, _padding.bottom());
}

// Builds the rows near the view and puts each at its own height, until the rows in the view
// are all built where they stand.
void NearViewRows::fill()
{
    // Placing rows and setting the bar can emit valueChanged, which calls fill() again; the flag
    // turns that nested call away.
    if (_filling)
        return;
    _filling = true;
    QScrollBar *bar = _scroll.verticalScrollBar();
    const int width = std::max(0, _scroll.viewport()->width() - _padding.left() - _padding.right());
    // Each row finds its height once: the rounds end, at the latest when every row has.
    for (qsizetype round = 0; round <= _heights.size(); ++round) {
        const QList<int> builtNow = _blocks->buildNearView();
        if (builtNow.isEmpty())
            break;
        const int viewTop = bar->value();
        // Taken before the rows move, as place() may change the maximum. A list that fits the view
        // has maximum 0 and does not count as being at its end.
        const bool atEnd = bar->maximum() > 0 && viewTop == bar->maximum();
        // Must follow the layout place() asks for: the top padding, then rows without a gap.
        std::vector<int> tops(std::size_t(_heights.size()));
        int top = _padding.top();
        for (qsizetype index = 0; index < _heights.size(); ++index) {
            tops[std::size_t(index)] = top;
            top += _heights.at(index);
        }
        int grownAbove = 0;
        bool changed = false;
        for (int index : builtNow) {
            const int height = rowHeightAt(*_blocks->built(index), width);
            _measured.insert(_keys.at(index), height);
            if (height == _heights.at(index))
                continue;
            // Only a row ending at or above the view's top shifts what is shown. With no padding,
            // rows estimated at 60 and the view at 200, row 2 ends at 180; measured at 90 it adds
            // 30 and the bar goes to 230. Row 3, from 180 to 240, grows downwards and adds
            // nothing.
            if (tops[std::size_t(index)] + _heights.at(index) <= viewTop)
                grownAbove += height - _heights.at(index);
            _heights[index] = height;
            changed = true;
        }
        if (!changed)
            break;
        place();
        if (atEnd)
            bar->setValue(bar->maximum());
        else if (grownAbove != 0)
            bar->setValue(viewTop + grownAbove);
    }
    _filling = false;
}
