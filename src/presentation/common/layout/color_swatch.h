#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

/// A round colour sample; without a colour it stands for the line's own colour and shows a
/// "blocked" sign. Its ring thickens when it is the chosen one.
class ColorSwatch : public QWidget {
    Q_OBJECT

public:
    ColorSwatch(std::optional<QColor> color, int size, bool selected, QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<QColor> &color() const { return _color; }
    [[nodiscard]] bool isSelected() const { return _selected; }
    /// The width of the ring drawn around it.
    [[nodiscard]] int ringWidth() const { return _selected ? 3 : 1; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QColor> _color;
    bool _selected = false;
};
