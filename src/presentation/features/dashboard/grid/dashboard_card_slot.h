#pragma once

#include "presentation/common/shell/dashboard_preferences.h"

#include <QWidget>

#include <functional>

class QFrame;

namespace ui {
class IconButton;
}

/// A placed dashboard card; in edit mode a small raised panel at its top right corner holds the
/// arrows that move it up or down among the shown cards and a grip that carries it elsewhere.
class DashboardCardSlot : public QWidget {
    Q_OBJECT
public:
    DashboardCardSlot(DashboardCardId card, QWidget *content, QWidget *parent = nullptr);

    [[nodiscard]] DashboardCardId card() const { return _card; }
    /// Shows the arrows in edit mode while the card shows itself (a card with nothing to show
    /// takes no room, in edit mode too); a move left empty disables its arrow.
    void setMoves(bool editing, std::function<void()> moveUp, std::function<void()> moveDown);
    /// Outlines the card as the place a carried card would take.
    void setDropTarget(bool target);
    [[nodiscard]] bool isDropTarget() const;

signals:
    /// The grip was carried and let go at `global`.
    void dropped(QPoint global);
    /// The grip is being carried over `global`.
    void carried(QPoint global);
    /// The grip was let go, wherever it was.
    void carryEnded();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showArrows();
    void placeArrows();
    void placeDropMark();

    DashboardCardId _card;
    QWidget *_content;
    bool _editing = false;
    QFrame *_arrows;
    ui::IconButton *_up;
    ui::IconButton *_down;
    QWidget *_dropMark;
    std::function<void()> _moveUp;
    std::function<void()> _moveDown;
};
