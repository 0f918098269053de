#pragma once

#include <QHash>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class NearViewBlocks;
class QScrollArea;
class QWidget;

/// The rows of a long scrolling list whose heights are known only once they are built (wrapped
/// texts): each row stands at an estimated height until it comes near the view and is built,
/// then at its own height, kept by its key for as long as the view's width stays. Rows that
/// scroll far away are removed and built again when they come back. What the view shows stays
/// put while rows above it find their heights, and a view at the end of the list stays there.
class NearViewRows : public QObject {
    Q_OBJECT
public:
    /// Builds the row at this index.
    using Builder = std::function<QWidget *(int index)>;

    /// Takes over `scroll`'s content: the rows, `padding` around them.
    NearViewRows(QScrollArea &scroll, Builder builder, QMargins padding, int estimatedHeight);
    ~NearViewRows() override;

    /// Removes every row and lists one for each key, in order, the view kept where it was; a key
    /// tells which rows look alike, so that a row listed again takes the height it had.
    void reset(const QStringList &keys);
    /// As `reset`, for rows that stay as they were and are only listed or not (a search): the
    /// rows built for keys listed again are kept as they are. Each key names one row.
    void relist(const QStringList &keys);
    /// The rows built now, in their order.
    [[nodiscard]] QList<QWidget *> builtRows() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void list(const QStringList &keys);
    void place();
    void fill();

    QScrollArea &_scroll;
    QWidget *_content;
    std::unique_ptr<NearViewBlocks> _blocks;
    QMargins _padding;
    int _estimatedHeight;
    QStringList _keys;
    QList<int> _heights;
    QHash<QString, int> _measured;
    int _laidOutWidth = -1;
    bool _filling = false;
};
