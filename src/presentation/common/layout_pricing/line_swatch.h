#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

/// A filled circle of the colour, or only its outline for no colour.
QPixmap roundSwatch(const std::optional<QColor> &colour, int size);

/// The round swatch of a line's door colour (#RRGGBB); a malformed or absent one draws the
/// outline alone.
QLabel *lineSwatch(const std::optional<QString> &hex, int size, QWidget *parent);
