#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class ColorSwatchTile;
class QLabel;

namespace ui {
class Button;
class TextField;
} // namespace ui

/// The wall paint of the kitchen: "Default" (no colour stored), eight presets or a typed
/// "#RRGGBB". Apply hands the chosen colour on; closing the sheet otherwise chooses nothing.
class WallColorSheet : public QWidget {
    Q_OBJECT
public:
    explicit WallColorSheet(std::optional<QString> current, QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<QString> &chosen() const { return _hex; }

signals:
    /// The chosen colour; none means "Default".
    void applied(const std::optional<QString> &hex);

private:
    ColorSwatchTile *swatch(const std::optional<QString> &hex, const QString &label);
    void pick(const std::optional<QString> &hex);
    void typed(const QString &text);
    void refresh();

    std::optional<QString> _hex;
    QList<std::pair<std::optional<QString>, ColorSwatchTile *>> _swatches;
    ui::TextField *_field;
    ui::Button *_apply;
};
