#pragma once

#include <QColor>
#include <QString>

#include <optional>

/// The colour of a stored "#RRGGBB" or "#AARRGGBB" text (the leading "#" may be left out); none
/// when the text is absent or is not six or eight hexadecimal digits.
std::optional<QColor> parseHexColor(const std::optional<QString> &text);

/// The colour of a stored colour text as `parseHexColor` reads it; the grey 0xFF9E9E9E for text
/// that cannot be read. Never fails.
QColor colorFromHex(const QString &text);

/// Whether two colour texts name the same colour, ignoring letter case and the leading "#";
/// false when the first is absent.
bool hexEquals(const std::optional<QString> &first, const QString &second);
