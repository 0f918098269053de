#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace layout {

// Whether the text is a stored wall or door colour: "#" and exactly six hexadecimal digits.
bool isHexColorText(const QString &text);

// A colour typed into a "#RRGGBB" entry, blanks dropped and in capitals.
QString typedHexColor(const QString &text);

// The colour chosen once `text` is typed over `current`: none for an empty entry, the typed
// colour when it reads, else `current` unchanged.
std::optional<QString> hexAfterTyping(const QString &text, const std::optional<QString> &current);

// The door colours the kitchen look offers, as they are stored, in the order of their names in
// the message catalogue.
const QStringList &doorColorPresets();

// The wall paints offered before any colour is typed, lightest first, as they are stored.
const QStringList &wallPaintPresets();

} // namespace layout
