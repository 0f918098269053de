#pragma once

#include "core/utils/json/opaque_json.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class ColorSwatchTile;
class QLabel;
struct ThemeState;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Slider;
}

class ScaleRow;
class ThemePreviewCard;

/// The look of the application: the theme mode row, the project columns row, the seed colour
/// (presets and palette) and the font, density and corner scales. The look changes at once; the
/// seed colour and scales are then stored as the user's custom theme.
class AppearanceCard : public QWidget {
    Q_OBJECT
public:
    /// `openThemeDialog` runs when the theme row is tapped.
    AppearanceCard(state::Scope &scope, const QString &themeCode,
        std::function<void()> openThemeDialog, QWidget *parent = nullptr);
    ~AppearanceCard() override;

private:
    QWidget *buildMonochromeRow();
    QWidget *buildColorBlock();
    QWidget *buildPresetStrip();
    QWidget *buildPalette();
    void applyThemeColor(const QColor &color);
    void applyScale(int scale, double value, bool store);
    void storeCustomTheme(std::optional<OpaqueJson> theme);
    void follow(const ThemeState &theme);

    state::Scope &_scope;
    QList<ColorSwatchTile *> _presets;
    QList<QLabel *> _presetLabels;
    QList<ColorSwatchTile *> _palette;
    QList<ScaleRow *> _scales;
    ThemePreviewCard *_preview = nullptr;
    state::Subscription _theme;
    state::Subscription _monochrome;
    // Stores go one at a time; the newest waiting look is sent once the one in flight ends, so
    // an earlier look's late reply never outlives a later one.
    bool _storing = false;
    bool _hasWaiting = false;
    std::optional<OpaqueJson> _waiting;
};
