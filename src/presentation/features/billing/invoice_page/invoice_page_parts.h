#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace ui {
struct TextStyle;
}

/// A plain-text label of the theme's `style`, named `name` (user text is never read as HTML).
QLabel *invoiceText(const QString &text, const ui::TextStyle &style, const char *name = "");
/// The same in the theme's muted colour.
QLabel *invoiceMutedText(const QString &text, const ui::TextStyle &style, const char *name = "");
/// A card's note that it has nothing to show yet, centred across the card: the label takes the
/// card's width, so a note that wraps gets the height of its lines.
QLabel *invoiceEmptyNote(const QString &text, const ui::TextStyle &style, const char *name);
/// The same in a readable tint of `accent`.
QLabel *invoiceAccentText(
    const QString &text, const ui::TextStyle &style, const QColor &accent, const char *name = "");
/// A row of an icon and a text that runs `open` when pressed, with a chevron.
QWidget *invoiceLinkRow(
    const QString &icon, const QString &text, std::function<void()> open, const char *name);
/// The colours the invoice page marks states with.
QColor invoiceGreen();
QColor invoiceRed();
QColor invoiceAmber();
QColor invoiceBlue();
