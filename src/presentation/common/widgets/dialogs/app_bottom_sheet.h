#pragma once

#include <QWidget>

namespace ui {
class BottomSheet;
}

/// The two ways of opening a bottom sheet: at a share of the window's height (kept between 40 %
/// and 95 % of it, and resized within them by dragging its handle), or as tall as its content.
/// Both close by a click outside or a drag down.
class AppBottomSheet {
public:
    static constexpr qreal kMinShare = 0.4;
    static constexpr qreal kMaxShare = 0.95;

    /// Builds the sheet around `content` without opening it.
    static ui::BottomSheet *build(QWidget *context, QWidget *content, qreal initialChildSize = 0.75,
        bool useDraggable = true);
    /// Opens the sheet and gives the code it was closed with.
    static int show(QWidget *context, QWidget *content, qreal initialChildSize = 0.75,
        bool useDraggable = true);
    static int showSimple(QWidget *context, QWidget *content);
};
