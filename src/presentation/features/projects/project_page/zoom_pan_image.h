#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <optional>

/// A picture fitted whole in the view, which the user zooms (wheel, "+", "-", "0" back to
/// whole) and pans (drag, arrow keys) while it is larger than the view.
class ZoomPanImage : public QWidget {
    Q_OBJECT
public:
    explicit ZoomPanImage(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    /// The zoom over the whole-picture fit: 1 shows the picture whole.
    [[nodiscard]] qreal zoom() const { return _zoom; }
    /// How far the picture's centre sits from the view's centre, in view pixels.
    [[nodiscard]] QPointF offset() const { return _offset; }
    /// Zooms by `factor`, held between whole and the largest zoom, keeping the picture's point
    /// under `anchor` (view coordinates) where it is.
    void zoomAt(qreal factor, QPointF anchor);
    /// Moves the picture by `delta`, as far as it still covers the view.
    void panBy(QPointF delta);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] qreal pictureScale() const;
    [[nodiscard]] QSizeF shownSize() const;
    void holdOffset();
    void followCursor();

    QImage _image;
    qreal _zoom = 1;
    QPointF _offset;
    std::optional<QPointF> _dragFrom;
};
