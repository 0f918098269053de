#pragma once

#include "core/utils/json/lenient_json.h"

#include <optional>
#include <string_view>

// The lenient reader of numbers that the backend sends as JSON numbers or as texts. Each family of
// records agreed with the backend on its own rules for the values at the edges, and a record reads
// each number under its family's policy so that a change to one family never moves another.
// Absent and null are understood as nothing. A value the policy keeps reads as nothing, zero or
// the fallback and is marked as not understood, so the record writes it back unchanged; a value
// the policy fails is a type or format failure. A whole number never holds a value beyond the
// signed 64-bit range nor NaN or infinity: such a value is kept.
// Include this header from .cpp files only.
namespace jsonio {

// What becomes of a value that spells no number the policy reads.
enum class Refusal { Keep, Fail };
// Whether a JSON number that is NaN or infinite reads as a real.
enum class NonFinite { Read, Keep };
// Where a text such as "0x1F" reads.
enum class HexText { Read, AsWholeOnly, Keep };
// How a text spelling a fraction, such as "2.5" or "1e3", becomes a whole number. A JSON number
// is always cut toward zero.
enum class TextFraction { Cut, Keep };
// What a value kept reads as: nothing, zero or the fallback as the field has it for absent
// values, or zero whatever the field has.
enum class KeptReadsAs { AsAbsent, Zero };

struct NumberPolicy {
    Refusal flag;
    Refusal listOrObject;
    HexText hexText;
    NonFinite nonFiniteNumber;
    // "Infinity" and "NaN", with an optional sign; other spellings are texts like any other.
    Refusal nonFiniteText;
    TextFraction textFraction;
    KeptReadsAs keptReadsAs;
};

namespace numbers {

// Most records, their money among them: quotes, invoices, orders, pricing.
inline constexpr NumberPolicy records { Refusal::Keep, Refusal::Keep, HexText::AsWholeOnly,
    NonFinite::Keep, Refusal::Keep, TextFraction::Keep, KeptReadsAs::AsAbsent };
// The pricing settings' rounding step, the quote lines' quantity and the reconciliation amounts:
// a value kept reads as zero, never as the default step, one unit or nothing.
inline constexpr NumberPolicy keptAsZero { Refusal::Keep, Refusal::Keep, HexText::AsWholeOnly,
    NonFinite::Keep, Refusal::Keep, TextFraction::Keep, KeptReadsAs::Zero };
// The scheduled activities and the service areas' radius.
inline constexpr NumberPolicy calendar { Refusal::Fail, Refusal::Fail, HexText::Read,
    NonFinite::Read, Refusal::Keep, TextFraction::Cut, KeptReadsAs::AsAbsent };
// The facilities' counts, where a count spelled "Infinity" or "NaN" is a broken reply.
inline constexpr NumberPolicy calendarCounts { Refusal::Fail, Refusal::Fail, HexText::Read,
    NonFinite::Read, Refusal::Fail, TextFraction::Cut, KeptReadsAs::AsAbsent };
// The service areas' centres and polygon points.
inline constexpr NumberPolicy coordinates { Refusal::Keep, Refusal::Keep, HexText::Keep,
    NonFinite::Read, Refusal::Keep, TextFraction::Keep, KeptReadsAs::AsAbsent };
// The clients' statistics, money and credit.
inline constexpr NumberPolicy clientFigures { Refusal::Fail, Refusal::Fail, HexText::Keep,
    NonFinite::Keep, Refusal::Keep, TextFraction::Cut, KeptReadsAs::AsAbsent };

} // namespace numbers

// A single value; `key` names it in failures.
Lenient<std::optional<double>> lenientReal(
    const Json &value, std::string_view key, const NumberPolicy &policy);
Lenient<std::optional<qint64>> lenientWhole(
    const Json &value, std::string_view key, const NumberPolicy &policy);

// The value under a key of an object.
Lenient<std::optional<double>> readLenientReal(
    const Json &object, std::string_view key, const NumberPolicy &policy);
Lenient<double> readLenientRealOrZero(
    const Json &object, std::string_view key, const NumberPolicy &policy);
// The fallback when absent.
Lenient<double> readLenientRealOr(
    const Json &object, std::string_view key, const NumberPolicy &policy, double fallback);
Lenient<std::optional<qint64>> readLenientWhole(
    const Json &object, std::string_view key, const NumberPolicy &policy);
Lenient<qint64> readLenientWholeOrZero(
    const Json &object, std::string_view key, const NumberPolicy &policy);

} // namespace jsonio
