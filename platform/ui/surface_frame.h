#pragma once

#include <QWidget>

namespace ui {

/// A plain surface with the theme's colour, a one-pixel border and rounded corners; used as
/// the body of dialogs, sheets, snack bars and menus.
class SurfaceFrame : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceFrame(QWidget *parent = nullptr);

    void setColors(const QColor &fill, const QColor &border);
    void setRadius(qreal radius, bool bottomCornersSquare = false);
    [[nodiscard]] QColor fillColor() const { return _fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _fill;
    QColor _border;
    qreal _radius = 0;
    bool _squareBottom = false;
};

} // namespace ui
