#pragma once

class QWidget;

namespace ui {
class BottomSheet;
} // namespace ui

/// The shares of the window's height a sheet starts at and may be dragged between.
struct SheetShares {
    double initial;
    double minimum;
    double maximum;
};

/// A bottom sheet around `content` whose top corners are rounded by 20, scaled by the theme's
/// radius scale, also after the theme changes. Built closed; it deletes itself once closed.
ui::BottomSheet *roundedSheet(QWidget *context, QWidget *content, SheetShares shares);
