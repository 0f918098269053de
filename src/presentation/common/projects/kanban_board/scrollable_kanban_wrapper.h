#pragma once

#include <QWidget>

class QPropertyAnimation;
class QScrollArea;
class QScrollBar;
class QVariantAnimation;

/// A round button at one edge of the board that fades in while the board can scroll that way.
class KanbanNavigationButton : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Left, Right };
    KanbanNavigationButton(Direction direction, QWidget *parent = nullptr);

    void setShown(bool shown);
    [[nodiscard]] bool isShown() const { return _shown; }
    [[nodiscard]] bool isHovered() const { return _hovered; }

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Direction _direction;
    bool _shown = false;
    bool _hovered = false;
    qreal _opacity = 0;
    QVariantAnimation *_fade;
};

/// The horizontal scroll area around the board's row of columns: it scrolls by dragging the
/// background, by the left and right arrow keys and by the two edge buttons. Its horizontal
/// scroll bar is the board's scroll position, shared with whoever shows it elsewhere.
class ScrollableKanbanWrapper : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScrollStep = 330;
    static constexpr int kStepMs = 300;

    ScrollableKanbanWrapper(QWidget *row, bool showNavigationButtons, QWidget *parent = nullptr);

    [[nodiscard]] QScrollBar *scrollBar() const;
    [[nodiscard]] QScrollArea *scrollArea() const { return _area; }
    [[nodiscard]] bool canScrollLeft() const { return _canScrollLeft; }
    [[nodiscard]] bool canScrollRight() const { return _canScrollRight; }
    [[nodiscard]] bool isDragging() const { return _dragging; }

    void scrollLeft();
    void scrollRight();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void animateTo(int offset);
    void updateScrollState();
    void placeButtons();

    QScrollArea *_area;
    KanbanNavigationButton *_left = nullptr;
    KanbanNavigationButton *_right = nullptr;
    QPropertyAnimation *_step;
    bool _canScrollLeft = false;
    bool _canScrollRight = true;
    bool _dragging = false;
    bool _pressed = false;
    qreal _dragStartX = 0;
    int _dragStartOffset = 0;
};
