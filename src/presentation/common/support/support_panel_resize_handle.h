#pragma once

#include <QWidget>

#include <functional>

class QVariantAnimation;

/// The strip over the docked support panel's left edge that makes the panel wider or narrower:
/// dragging to the left widens it. A blue line grows in its middle while the pointer is over it.
class SupportPanelResizeHandle : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 8;

    struct Actions {
        /// Receives the change of width (minus the pointer's horizontal move).
        std::function<void(double delta)> resizeBy;
        std::function<void()> dragEnded;
    };

    SupportPanelResizeHandle(Actions actions, QWidget *parent);

    [[nodiscard]] double lineWidth() const { return _lineWidth; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void animateLineTo(double width);

    Actions _actions;
    QVariantAnimation *_line;
    double _lineWidth = 0;
    bool _dragging = false;
    double _lastGlobalX = 0;
};
