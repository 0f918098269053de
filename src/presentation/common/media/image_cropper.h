#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QWidget>

class DotControl;

/// The cropping surface: the whole picture on black, a square area drawn as a circle with the
/// rest dimmed, moved by dragging inside it, resized by its corner dots, the picture zoomed with
/// the wheel.
class ImageCropper : public QWidget {
    Q_OBJECT
public:
    explicit ImageCropper(QImage picture, QWidget *parent = nullptr);

    /// The chosen square in the picture's pixels.
    [[nodiscard]] QRect cropArea() const { return _area.toAlignedRect(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Grip { None, Move, TopLeft, TopRight, BottomLeft, BottomRight };

    [[nodiscard]] qreal scale() const;
    [[nodiscard]] QPointF origin() const;
    [[nodiscard]] QRectF onScreen(const QRectF &area) const;
    [[nodiscard]] Grip gripAt(QPointF position) const;
    void moveArea(QPointF delta);
    void resizeArea(QPointF pictureCorner);
    void placeDots();

    QImage _picture;
    QRectF _area;
    qreal _zoom = 1;
    Grip _grip = Grip::None;
    QPointF _last;
    QList<DotControl *> _dots;
};
