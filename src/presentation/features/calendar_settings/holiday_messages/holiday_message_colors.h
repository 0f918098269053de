#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

/// The swatches a holiday message's background is picked from.
const QList<QColor> &holidayBackgroundPalette();
/// The swatches its text colour is picked from; light ones among them.
const QList<QColor> &holidayTextPalette();

/// "#" and the six lower-case hexadecimal digits of the colour, without its alpha.
[[nodiscard]] QString holidayColorText(const QColor &color);
/// The stored colour, opaque; none for a text that is no "#" and six hexadecimal digits.
[[nodiscard]] std::optional<QColor> holidayStoredColor(const std::optional<QString> &text);
/// The message's text colour: the stored one, else black on a light background and white on a
/// dark one.
[[nodiscard]] QColor holidayTextColorOn(
    const QColor &background, const std::optional<QString> &storedText);
