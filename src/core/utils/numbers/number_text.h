#pragma once

#include <QStringView>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// The system-wide rules for numbers that the backend may send as JSON numbers or as texts.
namespace numbertext {

// Blanks at both ends ignored; an optional sign and a decimal mantissa with an optional exponent.
// Texts spelling infinity or NaN are refused: such values cannot travel back in JSON.
std::optional<double> parseReal(QStringView text);
// Blanks at both ends ignored; an optional sign and decimal digits, or 0x and hexadecimal digits,
// within the signed 64-bit range.
std::optional<qint64> parseWhole(QStringView text);

// Null and other kinds give nothing, a number its value, a text the real that it spells.
std::optional<double> lenientReal(const nlohmann::ordered_json &value);
// Null and other kinds give nothing, a number its value cut toward zero, a text the whole number
// that it spells.
std::optional<qint64> lenientWhole(const nlohmann::ordered_json &value);
// A number or a text spelling a real gives that value; anything else gives 0.
double realOrZero(const nlohmann::ordered_json &value);
// A text is read as a whole number, else as a real, else becomes null; other values unchanged.
nlohmann::ordered_json numberFromText(const nlohmann::ordered_json &value);
// A JSON number cut toward zero, held within the 64-bit range; nothing for a non-finite value.
std::optional<qint64> truncate(const nlohmann::ordered_json &number);

} // namespace numbertext
