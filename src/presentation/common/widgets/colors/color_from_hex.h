#pragma once

#include <QColor>
#include <QString>

#include <optional>

/// A stored colour text ("#RRGGBB" or "#AARRGGBB") as a colour; the grey 0xFF9E9E9E for text
/// that cannot be read. Never fails.
QColor colorFromHex(const QString &text);

/// Whether two colour texts name the same colour, ignoring letter case and the leading "#";
/// false when the first is absent.
bool hexEquals(const std::optional<QString> &first, const QString &second);
