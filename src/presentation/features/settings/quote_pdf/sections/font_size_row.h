#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

namespace ui {
class Slider;
class Tooltip;
} // namespace ui

/// The width of a font size row's label in a window `windowWidth` wide: a fixed narrow box in a
/// small window, else a share of the window kept within bounds.
[[nodiscard]] int fontSizeLabelWidth(int windowWidth);

/// A labelled slider for a whole number of points: the label, a slider with one stop per point
/// between `lowest` and `highest`, and the size followed by "pt". Every whole size the slider
/// passes, also while it is dragged, goes to `onChanged`. A size outside the range is shown as
/// it is beside the slider, which stands at its nearest end.
class FontSizeRow : public QWidget {
    Q_OBJECT
public:
    FontSizeRow(const QString &label, int lowest, int highest, int size,
        std::function<void(int)> onChanged, QWidget *parent = nullptr);

    /// Shows `size` without reporting it; a slider being dragged keeps its position.
    void setSize(int size);
    [[nodiscard]] ui::Slider *slider() const { return _slider; }
    [[nodiscard]] QLabel *sizeLabel() const { return _size; }
    [[nodiscard]] QLabel *label() const { return _label; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showSize(int size);
    void fitLabel();

    std::function<void(int)> _onChanged;
    QLabel *_label;
    ui::Slider *_slider;
    QLabel *_size;
    ui::Tooltip *_indicator;
    QPointer<QWidget> _window;
};
