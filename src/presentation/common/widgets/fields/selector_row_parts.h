#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;
namespace ui {
struct TextStyle;
}

// The small pieces the selectors' rows are made of. Record texts are always shown as plain
// text.

/// A one-line plain text in `style` and `color`, cut with an ellipsis when the row is narrow.
QLabel *rowText(const QString &text, const ui::TextStyle &style, const QColor &color,
    QWidget *parent = nullptr);
/// An icon of `size` pixels in `color`.
QLabel *rowIcon(const QString &name, const QColor &color, int size, QWidget *parent = nullptr);
/// A small tag: an optional icon and a text in `color`, on `color` at `opacity`.
QWidget *rowTag(const QString &iconName, const QString &text, const QColor &color,
    const ui::TextStyle &style, qreal opacity, int radius, QWidget *parent = nullptr);
/// A text in `foreground` on a rounded patch of `background`.
QWidget *rowPill(const QString &text, const QColor &background, const QColor &foreground,
    const ui::TextStyle &style, int radius, QWidget *parent = nullptr);
