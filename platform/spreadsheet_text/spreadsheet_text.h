#pragma once

namespace spreadsheettext {

/// Whether a spreadsheet that opens a CSV or TSV file reads a text cell starting with `first` as
/// a formula: =, +, - and @ start one, and some spreadsheets drop a leading tab or carriage
/// return before they look at what follows. Such a cell is written with a leading apostrophe.
bool startsAFormula(char32_t first);

} // namespace spreadsheettext
