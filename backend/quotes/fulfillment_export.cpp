/*
 * Turns an order's boxes into the bytes of a table or of plain lines to paste. Both forms start
 * from boxCells, whose six positions they share. For a table, each cell is first guarded against
 * being read as a formula, then flattened for TSV, then quoted, and the rows are joined under one
 * header. The plain lines skip the guard and the quoting and only lose their tabs and line breaks.
 */
#include "backend/quotes/fulfillment_export.h"

#include "spreadsheet_text/spreadsheet_text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

namespace {

using Cells = std::vector<std::string>;

// A missing, null or non-text member gives an empty cell, so a box with gaps still fills its row.
std::string textCell(const Json &box, const char *key)
{
    const auto found = box.find(key);
    return found != box.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string numberCell(const Json &box, const char *key, std::int64_t offset)
{
    const auto found = box.find(key);
    return found != box.end() && found->is_number_integer()
        ? std::to_string(found->get<std::int64_t>() + offset)
        : std::string();
}

std::string modsCell(const Json &box)
{
    std::string joined;
    const auto mods = box.find("mods");
    if (mods == box.end() || !mods->is_array())
        return joined;
    for (const Json &mod : *mods) {
        if (!mod.is_string())
            continue;
        // Tested on the text so far and not on the index, so a skipped entry leaves no stray
        // separator: "Glass door", 5, "Soft close" gives "Glass door; Soft close".
        if (!joined.empty())
            joined += "; ";
        joined += mod.get<std::string>();
    }
    return joined;
}

// Line, SKU, description, quantity, hinge and modifications of one box; the line counts from 1.
Cells boxCells(const Json &box)
{
    // The order is a contract: table matches it to its header, and lines picks cells by index, 1
    // for the SKU up to 5 for the modifications.
    return { numberCell(box, "box", 1), textCell(box, "sku"), textCell(box, "description"),
        numberCell(box, "qty", 0), textCell(box, "hinge"), modsCell(box) };
}

std::string keptAsText(std::string cell)
{
    // The cast keeps bytes above 127, as in accented UTF-8 text, from turning negative where char
    // is signed. "-24 filler" becomes "'-24 filler".
    if (!cell.empty() && spreadsheettext::startsAFormula(static_cast<unsigned char>(cell.front())))
        cell.insert(cell.begin(), '\'');
    return cell;
}

// Tabs and line ends become single blanks.
std::string onOneLine(const std::string &cell)
{
    std::string flat;
    bool blank = false;
    for (const char c : cell) {
        const bool breaking = c == '\t' || c == '\r' || c == '\n';
        if (breaking && !blank)
            flat += ' ';
        else if (!breaking)
            flat += c;
        // Remembering the last character folds a run into one blank: "a\r\nb" gives "a b", not two
        // blanks.
        blank = breaking;
    }
    return flat;
}

// Quoted, its quotes doubled, when the separator, a quote or a line end is in it.
std::string quotedWhenNeeded(const std::string &cell, char separator)
{
    // The braces build a string of four single characters to search for. A cell reading 12" door
    // comes out as "12"" door".
    if (cell.find_first_of(std::string { separator, '"', '\r', '\n' }) == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (const char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string tableRow(const Cells &cells, char separator, bool flatten)
{
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            row += separator;
        // Judged as typed: a TSV file makes a blank of the tab or carriage return before a formula.
        const std::string cell = keptAsText(cells[i]);
        // Quoting goes last, so it judges the text as it will stand in the file and the apostrophe
        // lands inside the quotes.
        row += quotedWhenNeeded(flatten ? onOneLine(cell) : cell, separator);
    }
    return row + "\r\n";
}

QByteArray table(const Json &boxes, const std::vector<BesideLine> &beside, char separator)
{
    const bool flatten = separator == '\t';
    std::string file = tableRow(
        { "Line", "SKU", "Description", "Qty", "Hinge", "Modifications", "Unit", "Note" },
        separator, flatten);
    for (const Json &box : boxes) {
        Cells cells = boxCells(box);
        // Boxes have no unit or note; two empty cells bring the row to the header's eight columns.
        cells.resize(8);
        file += tableRow(cells, separator, flatten);
    }
    // Counts on from the number of boxes: after 3 boxes the first line beside them is 4. This
    // continues the box rows as long as the boxes are numbered from 0 without gaps.
    std::size_t line = boxes.is_array() ? boxes.size() : 0;
    for (const BesideLine &each : beside)
        file += tableRow({ std::to_string(++line), each.sku, each.description, each.qty, {}, {},
                             each.unit, each.note },
            separator, flatten);
    return QByteArray::fromStdString(file);
}

// "2 x B24 - Base 24 - Hinge L - Glass door", one box a line, and the total; a line typed by hand
// has no SKU and reads by its description ("1 x Crown molding").
QByteArray lines(const Json &boxes, const std::string &hinge, const std::string &totalWord,
    const std::string &boxesWord)
{
    std::string file;
    std::int64_t total = 0;
    for (const Json &box : boxes) {
        const Cells cells = boxCells(box);
        std::string line = cells[3] + " x ";
        if (!cells[1].empty())
            line += cells[1] + (cells[2].empty() ? "" : " - " + cells[2]);
        else
            line += cells[2].empty() ? std::string("?") : cells[2];
        if (!cells[4].empty())
            line += " - " + hinge + " " + cells[4];
        if (!cells[5].empty())
            line += " - " + cells[5];
        // Flattened as a whole, so a line break inside a description cannot split one box over two
        // lines.
        file += onOneLine(line) + "\n";
        // Sums quantities, not rows: boxes of 2 and 3 make a total of 5.
        total += box.value("qty", std::int64_t { 1 });
    }
    file += totalWord + ": " + std::to_string(total) + " " + boxesWord + "\n";
    return QByteArray::fromStdString(file);
}

} // namespace

QByteArray boxListTable(
    const Json &boxes, const std::vector<BesideLine> &beside, const std::string &format)
{
    // Any format other than "tsv" is separated by commas.
    return table(boxes, beside, format == "tsv" ? '\t' : ',');
}

QByteArray boxListLines(const Json &boxes, const std::string &hinge, const std::string &total,
    const std::string &boxesWord)
{
    return lines(boxes, hinge, total, boxesWord);
}

QByteArray boxListType(const std::string &format)
{
    if (format == "csv")
        return "text/csv; charset=utf-8";
    if (format == "tsv")
        return "text/tab-separated-values; charset=utf-8";
    return "text/plain; charset=utf-8";
}

} // namespace backend
