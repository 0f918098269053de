#pragma once

#include <QPointer>
#include <QWidget>

class QPropertyAnimation;
class QScrollBar;

/// A slim bar above the board showing which part of the pipeline is in view; a click centres
/// the thumb on the point, a drag of the thumb scrolls the board.
class TopScrollIndicator : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 16;
    static constexpr int kMinThumb = 48;

    explicit TopScrollIndicator(QScrollBar *controller, QWidget *parent = nullptr);

    [[nodiscard]] qreal viewportFraction() const { return _viewportFraction; }
    [[nodiscard]] qreal scrollFraction() const { return _scrollFraction; }
    /// The thumb's box in the indicator's coordinates.
    [[nodiscard]] QRectF thumbRect() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void onScroll();
    [[nodiscard]] qreal trackWidth() const;
    [[nodiscard]] qreal thumbWidth() const;

    QPointer<QScrollBar> _controller;
    QPropertyAnimation *_jump;
    qreal _viewportFraction = 1;
    qreal _scrollFraction = 0;
    bool _dragging = false;
    bool _hovered = false;
    bool _pressedOnThumb = false;
    qreal _lastX = 0;
};
