#pragma once

#include <QList>
#include <QPointer>
#include <QRect>

#include <functional>
#include <vector>

class QScrollArea;
class QWidget;

/// The blocks of a tall scrolling column, one under the other. Each block's place comes from
/// its height, known before the block is built, so only the blocks near the view are built and
/// those that scroll far away are removed again, except the one holding the focus. Built blocks
/// keep the Tab key's order of the column, whatever order they were built in.
class NearViewBlocks {
public:
    /// Builds the block at this index inside `content`.
    using Builder = std::function<QWidget *(int index, QWidget *content)>;

    /// `content` is the scroll area's widget, sized by these blocks.
    NearViewBlocks(QScrollArea &scroll, QWidget &content, Builder builder);

    /// Places blocks of these heights from the top left of `frame`, `frame`'s width wide, `gap`
    /// apart, with `bottomRoom` under the last. Built blocks move to their new places and stay.
    void place(const QList<int> &heights, const QRect &frame, int gap, int bottomRoom);
    /// Sizes the content to the blocks, and to the view's height at least: what floats over the
    /// view from inside the content (a floating button) is then never cut off below the blocks.
    void fitContent();
    /// Builds the blocks that reach into the view and, of those only within a quarter of a view
    /// around it, the `marginAtMost` nearest (all when negative); removes those more than a
    /// view away. The indices of those built now.
    QList<int> buildNearView(int marginAtMost = -1);
    /// Whether the last `buildNearView` left blocks of the margin unbuilt.
    [[nodiscard]] bool marginLeft() const { return _marginLeft; }
    /// Removes the block's widget, built again when it is near the view.
    void drop(int index);
    /// Gives up the block's widget, which stays as it is; none when it is not built.
    [[nodiscard]] QWidget *take(int index);
    /// Makes `view`, built for this block, its widget, in its place.
    void put(int index, QWidget *view);

    [[nodiscard]] int count() const { return int(_blocks.size()); }
    [[nodiscard]] QList<int> builtIndices() const;
    [[nodiscard]] QWidget *built(int index) const { return _blocks.at(index).view; }
    [[nodiscard]] int height(int index) const { return _blocks.at(index).height; }

private:
    struct Block {
        int top = 0;
        int height = 0;
        QPointer<QWidget> view;
        /// The view's first and last widgets the Tab key reaches.
        QPointer<QWidget> firstStop;
        QPointer<QWidget> lastStop;
    };

    void build(int index);
    void placeInTabOrder(int index);
    [[nodiscard]] QWidget *tabStopBefore(int index) const;
    [[nodiscard]] QRect geometryOf(const Block &block) const;

    QScrollArea &_scroll;
    QWidget &_content;
    Builder _builder;
    std::vector<Block> _blocks;
    QRect _frame;
    int _blocksHeight = 0;
    bool _marginLeft = false;
};
