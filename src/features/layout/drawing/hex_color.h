#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace layout {

// The colour of a stored "#RRGGBB" or "#AARRGGBB" text (the "#" may be left out); none when the
// text is absent or malformed.
std::optional<QColor> parseHexColor(const std::optional<QString> &text);

// Whether the text is a stored wall or door colour: "#" and exactly six hexadecimal digits.
bool isHexColorText(const QString &text);

// The wall paints offered before any colour is typed, lightest first, as they are stored.
const QStringList &wallPaintPresets();

} // namespace layout
