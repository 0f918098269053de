#pragma once

#include <QAbstractButton>
#include <QColor>

#include <optional>

/// A selectable colour square or circle; the selected one has a thick border, a glow and a
/// check mark in the colour's readable foreground.
class ColorSwatchTile : public QAbstractButton {
    Q_OBJECT
public:
    enum class Shape { rectangle, circle };

    ColorSwatchTile(const QColor &color, bool selected, int size, Shape shape = Shape::rectangle,
        std::optional<QColor> selectedBorderColor = std::nullopt, QWidget *parent = nullptr);

    [[nodiscard]] QColor color() const { return _color; }
    [[nodiscard]] bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
    bool _selected;
    int _size;
    Shape _shape;
    std::optional<QColor> _selectedBorderColor;
};
