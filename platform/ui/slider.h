#pragma once

#include <QAbstractSlider>

namespace ui {

/// A horizontal slider: drag or click the track, or use the arrow, Page and Home/End keys.
class Slider : public QAbstractSlider {
    Q_OBJECT
public:
    explicit Slider(QWidget *parent = nullptr);

    [[nodiscard]] QColor activeTrackColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    [[nodiscard]] QRectF trackRect() const;
    [[nodiscard]] int valueAt(qreal x) const;

    bool _focusVisible = false;
};

} // namespace ui
