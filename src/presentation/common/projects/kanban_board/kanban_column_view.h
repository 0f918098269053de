#pragma once

#include <QListView>
#include <QPoint>

class KanbanCardDelegate;
class KanbanColumnModel;
class QTimer;

/// The scrolling list of one column's cards. A press held 250 ms lifts a card for a drag to
/// another column; a press on a card's handle drags it within the column at once; a quick
/// click taps it; a secondary click asks for its context menu.
class KanbanColumnView : public QListView {
    Q_OBJECT
public:
    static constexpr int kLiftDelayMs = 250;

    KanbanColumnView(
        KanbanColumnModel *model, KanbanCardDelegate *delegate, QWidget *parent = nullptr);

    [[nodiscard]] int liftedRow() const { return _liftedRow; }
    [[nodiscard]] int reorderRow() const { return _reorderRow; }
    /// The gap a reordered card would go to: 0 before the first card, count after the last.
    [[nodiscard]] int insertionGap(const QPoint &viewportPos) const;

signals:
    void cardTapped(int row);
    void contextMenuRequested(int row, QPoint globalPos);
    void cardLifted(int row, QPoint grabOffset, QPoint globalPos);
    void cardDragged(QPoint globalPos);
    void cardDropped(QPoint globalPos);
    void reorderRequested(int oldIndex, int newIndex);
    void retryRequested(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void lift();
    void endGesture();

    KanbanColumnModel *_model;
    KanbanCardDelegate *_delegate;
    QTimer *_liftTimer;
    int _pressedRow = -1;
    QPoint _pressPos;
    QPoint _pressGlobal;
    int _liftedRow = -1;
    int _reorderRow = -1;
    int _reorderGap = -1;
    bool _moved = false;
};
