#pragma once

#include "data/models/quotes/quote_pdf_settings.h"

#include <QWidget>

#include <functional>

class ColorPickerTile;
class QGridLayout;
class QLabel;
class ToggleChip;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class Dropdown;
class Slider;
class Switch;
class TextArea;
} // namespace ui

/// The controls of one element's style, over a working copy of the whole settings: visibility,
/// the logo's size (logo only), the custom text (elements that print a fixed text), and the
/// font's family, size, colour, weight and slant (every element but the pictures). Each change
/// hands the whole settings, only that element's entry (or the logo's size) changed, to
/// `onChange`; Reset to Default removes the element's entry.
class ElementStyleForm : public QWidget {
    Q_OBJECT
public:
    ElementStyleForm(state::Scope &scope, const QString &key, const QuotePdfSettings &settings,
        std::function<void(const QuotePdfSettings &)> onChange, QWidget *parent = nullptr);

    [[nodiscard]] const QuotePdfSettings &settings() const { return _settings; }
    [[nodiscard]] const PdfElementStyle &style() const { return _style; }

    [[nodiscard]] ui::Button *resetButton() const { return _reset; }
    [[nodiscard]] ui::Switch *visibleSwitch() const { return _visible; }
    [[nodiscard]] ui::Slider *logoWidthSlider() const { return _logoWidth; }
    [[nodiscard]] ui::Slider *logoHeightSlider() const { return _logoHeight; }
    [[nodiscard]] QLabel *logoWidthValue() const { return _logoWidthValue; }
    [[nodiscard]] ui::TextArea *customText() const { return _customText; }
    [[nodiscard]] ui::Dropdown *familyChoice() const { return _family; }
    [[nodiscard]] ui::Slider *sizeSlider() const { return _size; }
    [[nodiscard]] QLabel *sizeValue() const { return _sizeValue; }
    [[nodiscard]] ColorPickerTile *colorTile() const { return _color; }
    [[nodiscard]] ToggleChip *boldChip() const { return _bold; }
    [[nodiscard]] ToggleChip *italicChip() const { return _italic; }

    /// Takes a colour as if picked in the colour tile's dialog.
    void pickColor(const QString &color);

private:
    void updateStyle(const std::function<void(PdfElementStyle &)> &edit);
    void resetStyle();
    void setLogoSize(double width, double height);
    void showStyle();
    void addLogoSizeRow(QGridLayout *rows, const QString &label, ui::Slider *slider, QLabel *value,
        std::function<void(double)> change);

    QString _key;
    QuotePdfSettings _settings;
    PdfElementStyle _style;
    std::function<void(const QuotePdfSettings &)> _onChange;
    ui::Button *_reset;
    ui::Switch *_visible;
    ui::Slider *_logoWidth = nullptr;
    ui::Slider *_logoHeight = nullptr;
    QLabel *_logoWidthValue = nullptr;
    QLabel *_logoHeightValue = nullptr;
    ui::TextArea *_customText = nullptr;
    ui::Dropdown *_family = nullptr;
    ui::Slider *_size = nullptr;
    QLabel *_sizeValue = nullptr;
    ColorPickerTile *_color = nullptr;
    ToggleChip *_bold = nullptr;
    ToggleChip *_italic = nullptr;
};
