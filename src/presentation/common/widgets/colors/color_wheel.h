#pragma once

#include <QColor>
#include <QWidget>

/// A hue and saturation wheel at full brightness: the angle picks the hue, the distance from
/// the centre the saturation. A press or drag picks the colour under the pointer.
class ColorWheel : public QWidget {
    Q_OBJECT
public:
    explicit ColorWheel(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    [[nodiscard]] QColor color() const { return _color; }
    /// The colour at a point of the widget, the nearest point of the rim outside it.
    [[nodiscard]] QColor colorAt(const QPointF &point) const;
    QSize sizeHint() const override { return { 220, 220 }; }

signals:
    void colorPicked(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] qreal radius() const;
    void pick(const QPointF &point);

    QColor _color;
};
