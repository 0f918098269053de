#pragma once

#include "presentation/common/widgets/fields/text_input_formatter.h"

#include <optional>

/// Which marks a typed number may separate its decimals with.
enum class DecimalMarks {
    point,
    pointOrComma, // for fields shown in a language that writes "1,5"
};

/// The edit filter of plain decimal numbers (quantities, percentages): digits with one decimal
/// mark, a limit on decimals and optional bounds. Deleting is always possible below `min`.
class NumericInputFormatter : public TextInputFormatter {
public:
    explicit NumericInputFormatter(int decimalPlaces, std::optional<double> min = std::nullopt,
        std::optional<double> max = std::nullopt, DecimalMarks marks = DecimalMarks::point);

    [[nodiscard]] TextEditValue formatEditUpdate(
        const TextEditValue &oldValue, const TextEditValue &newValue) const override;

private:
    int _decimalPlaces;
    std::optional<double> _min;
    std::optional<double> _max;
    DecimalMarks _marks;
};
