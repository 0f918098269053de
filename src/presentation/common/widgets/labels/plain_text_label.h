#pragma once

class QLabel;
class QWidget;

namespace ui {
struct TextStyle;
}

/// A label of the theme's text style that wraps its words and shows its text as it stands,
/// never as rich text (it may hold what users typed).
QLabel *plainTextLabel(QWidget *parent, const char *name, const ui::TextStyle &style);
