#pragma once

#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace ui {

/// A circular progress indicator: a share from 0 to 1, or spinning while the share is unknown.
class CircularProgress : public QWidget {
    Q_OBJECT
public:
    explicit CircularProgress(QWidget *parent = nullptr);

    /// Empty: indeterminate (spins).
    void setValue(std::optional<qreal> value);
    [[nodiscard]] std::optional<qreal> value() const { return _value; }
    /// Diameter and stroke in pixels; 0 takes the theme's.
    void setDiameter(int diameter);
    void setStrokeWidth(int width);
    void setColor(const QColor &color);
    [[nodiscard]] int diameter() const;
    [[nodiscard]] int strokeWidth() const;
    [[nodiscard]] QColor color() const;
    [[nodiscard]] bool isSpinning() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateAnimation();

    std::optional<qreal> _value;
    int _diameter = 0;
    int _stroke = 0;
    QColor _color;
    QVariantAnimation *_spin;
};

} // namespace ui
