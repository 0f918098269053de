#pragma once

#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace ui {

/// A linear progress bar: a share from 0 to 1, or a moving bar while the share is unknown.
class LinearProgress : public QWidget {
    Q_OBJECT
public:
    explicit LinearProgress(QWidget *parent = nullptr);

    void setValue(std::optional<qreal> value);
    [[nodiscard]] std::optional<qreal> value() const { return _value; }
    /// Bar height in pixels; 0 takes the theme's.
    void setBarHeight(int height);
    void setColor(const QColor &color);
    [[nodiscard]] int barHeight() const;
    [[nodiscard]] QColor color() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateAnimation();

    std::optional<qreal> _value;
    int _height = 0;
    QColor _color;
    QVariantAnimation *_run;
};

} // namespace ui
