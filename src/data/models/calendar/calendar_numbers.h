#pragma once

#include "core/utils/lenient_json.h"

#include <optional>
#include <string_view>

// The number rules of the calendar and facility records, for values the backend sends either as
// JSON numbers or as texts. A value that spells no usable number still reads (as nothing, 0 or
// the field's default) but is marked as not understood, so the record writes it back unchanged.
// Include this header from .cpp files only.
namespace calendarnumbers {

using jsonio::Json;
using jsonio::Lenient;

// A number, or a text spelling a whole or a real number, cut toward zero; a value of another
// kind fails. Numbers beyond the 64-bit range are not understood.
Lenient<std::optional<qint64>> readNumericWhole(const Json &object, std::string_view key);
Lenient<qint64> readNumericWholeOrZero(const Json &object, std::string_view key);
// A number, or a text spelling a whole or a real number; a value of another kind fails.
Lenient<std::optional<double>> readNumericReal(const Json &object, std::string_view key);

// A count: a number cut toward zero, or a text spelling one; absent gives 0. A flag, list or
// object fails, and so does a text spelling infinity or NaN.
Lenient<qint64> readCount(const Json &object, std::string_view key);
// A number, or a text spelling one; absent gives the fallback. A flag, list or object fails.
Lenient<double> readNumberOr(const Json &object, std::string_view key, double fallback);
// A number, or a text spelling a real number; anything else gives 0.
Lenient<double> readNumberOrZero(const Json &object, std::string_view key);
double numberOrZero(const Json &value, bool &understood);

} // namespace calendarnumbers
