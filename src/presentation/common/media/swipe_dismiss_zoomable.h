#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QGraphicsView;
class SwipeToDismiss;

/// A full-window picture that zooms (wheel, between `minScale` and `maxScale`) and pans, and
/// closes on a vertical swipe only while it is not zoomed in, so a zoomed picture pans instead.
class SwipeDismissZoomable : public QWidget {
    Q_OBJECT
public:
    SwipeDismissZoomable(QPixmap picture, qreal minScale, std::function<void()> onDismiss,
        qreal maxScale = 4, QWidget *parent = nullptr);

    [[nodiscard]] qreal scale() const;
    /// Zooms by `factor`, held within the limits.
    void zoomBy(qreal factor);
    [[nodiscard]] bool swipeEnabled() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followScale();

    qreal _minScale;
    qreal _maxScale;
    QGraphicsView *_view;
    SwipeToDismiss *_swipe;
    bool _swipeEnabled = true;
};
