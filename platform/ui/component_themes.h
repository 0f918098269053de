/*
 * Gathers the default sizes, shapes and optional colours of the interface's components into plain
 * structs, nested in one aggregate that a theme carries. The numbers are usable defaults as they
 * stand, whereas a colour starts empty and is left for the scheme to supply. A default-constructed
 * ComponentThemes is therefore complete, and a custom theme need only overwrite the fields it
 * changes.
 */
#pragma once

#include "ui/text_theme.h"

#include <QColor>
#include <QMargins>

#include <optional>

namespace ui {

// Colours left empty take the colour scheme's role that Material 3 gives the component.
using ColorSlot = std::optional<QColor>;

/// One button variant.
struct ButtonStyle {
    // Empty means "use the scheme". A slot holding an invalid QColor still counts as set, so clear
    // one with std::nullopt, not with QColor().
    ColorSlot background, foreground, border, overlay;
    QMargins padding { 24, 0, 24, 0 };
    int minHeight = 40;
    // Half of minHeight, which gives fully rounded ends at that height; change the two together to
    // keep the shape.
    qreal radius = 20;
};

// Differs from the other variants only in its side padding, 12 instead of 24; height and radius
// keep the ButtonStyle defaults.
inline ButtonStyle textButtonStyle()
{
    ButtonStyle style;
    style.padding = { 12, 0, 12, 0 };
    return style;
}

struct ButtonThemes {
    ButtonStyle filled, tonal, outlined, elevated;
    // Assigning a plain ButtonStyle here would bring back the wider padding, so start from
    // textButtonStyle() when customising.
    ButtonStyle text = textButtonStyle();
    int iconSize = 18;
    int iconButtonSize = 40;
};

struct FabTheme {
    ColorSlot background, foreground;
    qreal radius = 16;
    int size = 56;
};

struct InputTheme {
    ColorSlot fill, border, focusedBorder, errorBorder, helperColor;
    bool filled = false;
    int focusedBorderWidth = 2;
    qreal radius = 4;
    QMargins contentPadding { 16, 16, 16, 16 };
    int helperSize = 12;
    int helperMaxLines = 3;
};

struct CardTheme {
    ColorSlot color, border;
    qreal radius = 12;
    int borderWidth = 1;
    QMargins padding { 16, 16, 16, 16 };
};

struct ChipTheme {
    ColorSlot background, selectedBackground, border, label, selectedLabel, icon;
    QMargins padding { 8, 4, 8, 4 };
    qreal radius = 8;
    int height = 32;
    bool showCheckmark = true;
    int selectedLabelWeight = 500;
    std::optional<TextStyle> labelStyle; // empty: the type scale's labelLarge
};

struct DialogTheme {
    ColorSlot background, border;
    qreal radius = 28;
    QMargins padding { 24, 24, 24, 24 };
};

struct BottomSheetTheme {
    ColorSlot background;
    qreal radius = 28;
    int maxWidth = 640;
};

struct SnackBarTheme {
    ColorSlot background, content, action, closeIcon, border;
    qreal radius = 4;
    // QMargins takes left, top, right, bottom, so the zero is the top margin.
    QMargins margins { 16, 0, 16, 16 };
    int maxWidth = 600;
};

struct MenuTheme {
    ColorSlot background, border;
    qreal radius = 4;
    int verticalPadding = 8;
    int itemHeight = 48;
};

struct TabTheme {
    ColorSlot indicator, label, unselectedLabel, divider;
    int height = 48;
    int indicatorHeight = 3;
};

struct SwitchTheme {
    ColorSlot selectedTrack, track, selectedThumb, thumb, outline;
    int trackWidth = 52;
    int trackHeight = 32;
};

struct CheckboxTheme {
    ColorSlot fill, check, border;
    int size = 18;
    qreal radius = 2;
};

struct RadioTheme {
    ColorSlot fill;
    int size = 20;
};

struct TooltipTheme {
    ColorSlot background, foreground;
    qreal radius = 4;
    QMargins padding { 8, 4, 8, 4 };
};

struct DividerTheme {
    ColorSlot color;
    int thickness = 1;
};

struct ProgressTheme {
    ColorSlot color, track;
    int linearHeight = 4;
    int circularSize = 48;
    int strokeWidth = 4;
};

struct NavigationTheme {
    ColorSlot background, indicator, selected, unselected;
    int railWidth = 80;
    int drawerWidth = 360;
    int itemHeight = 56;
};

struct ListTileTheme {
    ColorSlot title, subtitle, icon, selectedBackground;
    int minHeight = 56;
    // Uneven on purpose of the values given: 16 on the left but 24 on the right, with 8 above and
    // below.
    QMargins padding { 16, 8, 24, 8 };
    int subtitleSize = 14;
};

struct SegmentedButtonTheme {
    ColorSlot selectedBackground, background, selectedForeground, foreground, border;
    int height = 40;
};

struct SliderTheme {
    ColorSlot active, inactive, thumb;
    int trackHeight = 4;
    int thumbSize = 20;
};

struct BadgeTheme {
    ColorSlot background, foreground;
    int smallSize = 6;
    int largeSize = 16;
};

struct AvatarTheme {
    ColorSlot background, foreground;
    int size = 40;
};

struct DataTableTheme {
    ColorSlot headingBackground, border;
    // DataTable::applyMetrics() uses these as the header's fixed height and as both the default
    // and the minimum row height.
    int headingHeight = 56;
    int rowHeight = 52;
};

/// The look of each component beyond the colour scheme.
struct ComponentThemes {
    // A new component needs a struct with defaults for its numbers, since unlike the colours they
    // have no empty state to fall back from, and a member here.
    ButtonThemes buttons;
    FabTheme fab;
    InputTheme input;
    CardTheme card;
    ChipTheme chip;
    DialogTheme dialog;
    BottomSheetTheme bottomSheet;
    SnackBarTheme snackBar;
    MenuTheme menu;
    TabTheme tabs;
    SwitchTheme switches;
    CheckboxTheme checkbox;
    RadioTheme radio;
    TooltipTheme tooltip;
    DividerTheme divider;
    ProgressTheme progress;
    NavigationTheme navigation;
    ListTileTheme listTile;
    SegmentedButtonTheme segmentedButton;
    SliderTheme slider;
    BadgeTheme badge;
    AvatarTheme avatar;
    DataTableTheme dataTable;
};

} // namespace ui
