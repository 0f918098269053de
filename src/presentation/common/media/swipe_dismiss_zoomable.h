#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QGraphicsView;
class SwipeToDismiss;

/// A full-window picture, fitted inside the view and centred, that zooms from there (wheel,
/// between `minScale` and `maxScale` times the fitted size) and pans, and closes on a vertical
/// swipe only while it is not zoomed in, so a zoomed picture pans instead.
class SwipeDismissZoomable : public QWidget {
    Q_OBJECT
public:
    SwipeDismissZoomable(QPixmap picture, qreal minScale, std::function<void()> onDismiss,
        qreal maxScale = 4, QWidget *parent = nullptr);

    /// The zoom over the fitted size.
    [[nodiscard]] qreal scale() const { return _zoom; }
    /// How much the picture is enlarged on screen: its fitted size times the zoom.
    [[nodiscard]] qreal shownScale() const;
    /// Zooms by `factor`, held within the limits.
    void zoomBy(qreal factor);
    [[nodiscard]] bool swipeEnabled() const;

signals:
    /// Zooming in turns the swipe off, zooming back out turns it on.
    void swipeEnabledChanged(bool enabled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followScale();
    /// The view's transform for the fitted size and the zoom.
    void applyZoom();

    qreal _minScale;
    qreal _maxScale;
    qreal _zoom = 1;
    QSizeF _pictureSize;
    QGraphicsView *_view;
    SwipeToDismiss *_swipe;
    bool _swipeEnabled = true;
};
