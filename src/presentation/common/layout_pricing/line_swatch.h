#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

/// A filled circle of the colour; for no colour the surface colour with a "blocked" mark.
QPixmap roundSwatch(const std::optional<QColor> &colour, int size);

/// Puts the "blocked" mark of no colour over a swatch button of that size.
void markNoColour(QWidget *swatch, int size);

/// The round swatch of a line's door colour (#RRGGBB); a malformed or absent one draws the
/// mark of no colour.
QLabel *lineSwatch(const std::optional<QString> &hex, int size, QWidget *parent);
