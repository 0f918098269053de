#pragma once

#include "backend/server/http_types.h"

#include <QByteArray>

#include <string>

namespace backend {

/// The box list of a manufacturer order as a file: "csv" and "tsv" with a header row (line,
/// SKU, description, quantity, hinge, modifications) and one row per box, "txt" as lines to
/// paste into a manufacturer's portal. Text cells that a spreadsheet would take for a formula
/// (starting with =, +, -, @, a tab or a carriage return) are kept as text with a leading
/// apostrophe; TSV cells hold no tabs or line ends. `boxes` are the boxes as the fulfillment read
/// answers them.
QByteArray boxListFile(const Json &boxes, const std::string &format);
/// The "txt" list in the words of a reader's language: `hinge` before a box's hinge ("Hinge"),
/// `total` before the count and `boxesWord` after it ("Total: 5 boxes").
QByteArray boxListLines(const Json &boxes, const std::string &hinge, const std::string &total,
    const std::string &boxesWord);
/// The content type of a box list file of `format`.
QByteArray boxListType(const std::string &format);

} // namespace backend
