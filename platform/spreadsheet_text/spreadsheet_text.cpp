/*
 * Looks one character up in a fixed set: '=' is found, 'A' is not.
 */
#include "spreadsheet_text/spreadsheet_text.h"

#include <string_view>

namespace spreadsheettext {

bool startsAFormula(char32_t first)
{
    return std::u32string_view(U"=+-@\t\r").find(first) != std::u32string_view::npos;
}

} // namespace spreadsheettext
