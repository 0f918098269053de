#pragma once

#include "backend/server/http_types.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace backend {

/// A line of the order beside its boxes as a table lists it: one ordered by its unit, at its
/// quantity in the shop's units and that unit's words, or one left off the order, with why.
struct BesideLine {
    std::string sku;
    std::string description;
    std::string qty;
    std::string unit;
    std::string note;
};

/// The lines of a manufacturer order as a table: "csv" or "tsv", with a header row (line, SKU,
/// description, quantity, hinge, modifications, unit, note), one row per box, then one per line
/// `beside` them, numbered on after the boxes. Text cells that a spreadsheet would take for a
/// formula (starting with =, +, -, @, a tab or a carriage return) are kept as text with a leading
/// apostrophe; TSV cells hold no tabs or line ends. `boxes` are the boxes as the fulfillment read
/// answers them.
QByteArray boxListTable(
    const Json &boxes, const std::vector<BesideLine> &beside, const std::string &format);
/// The boxes as lines to paste into a manufacturer's portal, in the words of a reader's
/// language: `hinge` before a box's hinge ("Hinge"), `total` before the count and `boxesWord`
/// after it ("Total: 5 boxes").
QByteArray boxListLines(const Json &boxes, const std::string &hinge, const std::string &total,
    const std::string &boxesWord);
/// The content type of a box list file of `format` ("csv", "tsv", else plain text).
QByteArray boxListType(const std::string &format);

} // namespace backend
