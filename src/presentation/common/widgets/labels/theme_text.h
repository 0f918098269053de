#pragma once

#include <QColor>

#include <functional>

class QLabel;
namespace ui {
struct TextStyle;
}

/// The accent as text can show it on the current theme's surfaces: as given on a light theme, a
/// lighter tint of it on a dark one.
QColor readableAccent(const QColor &accent);

/// A label of the text in the theme's font of `style`.
QLabel *styledLabel(const QString &text, const ui::TextStyle &style);

/// Shows the label's text in `color`.
void setTextColor(QLabel *label, const QColor &color);
/// Keeps the label's text in the colour `color` gives for the current theme, also after the
/// theme changes.
void keepTextColor(QLabel *label, std::function<QColor()> color);
/// Keeps the label's text in the theme's muted colour, also after the theme changes.
void keepMutedText(QLabel *label);
/// Keeps the label's text in `readableAccent(accent)`, also after the theme changes.
void keepAccentText(QLabel *label, const QColor &accent);
/// Shows the icon `name` of `size` pixels in the label, in the colour `color` gives for the
/// current theme, also after the theme changes.
void keepIconColor(QLabel *label, const QString &name, int size, std::function<QColor()> color);
/// Shows the icon `name` of `size` pixels in the label, drawn in `readableAccent(accent)` of
/// the current theme, also after the theme changes.
void keepAccentIcon(QLabel *label, const QString &name, int size, const QColor &accent);
