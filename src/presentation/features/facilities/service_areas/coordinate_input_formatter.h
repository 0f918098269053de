#pragma once

#include "presentation/common/widgets/fields/text_input_formatter.h"

/// The edit filter of a typed latitude or longitude: keeps the leading part of the text that is
/// an optional minus, digits, an optional decimal mark (a point, or the comma that Portuguese and
/// Spanish write) and at most eight decimals.
class CoordinateInputFormatter : public TextInputFormatter {
public:
    [[nodiscard]] TextEditValue formatEditUpdate(
        const TextEditValue &oldValue, const TextEditValue &newValue) const override;
};
