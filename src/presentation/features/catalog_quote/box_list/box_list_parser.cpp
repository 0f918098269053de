/*
 * Reads a pasted or loaded list of boxes into SKUs with quantities and hinges, then matches them
 * to a catalog line's items. parseBoxList cleans the lines, guesses the delimiter and looks for a
 * header. With a header each row is read by its columns; without one, each line is searched for a
 * token that looks like a SKU and a quantity next to it. Lines that give no entry are skipped
 * silently, and equal entries are merged at the end. matchBoxList is a separate step that takes
 * the entries and sorts them into matched and missing.
 */
#include "presentation/features/catalog_quote/box_list/box_list_parser.h"

#include "core/utils/numbers/typed_amount.h"
#include "features/layout/domain/line_switch.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Blank lines are removed before the search and do not count towards this limit.
constexpr int kHeaderSearchLines = 12;
// Bounds a quantity read from a column; one read from a token has at most three digits anyway.
constexpr double kMostBoxesOfALine = 100000;

// Where the header stands and which column holds what. The cell count is kept to tell whether the
// hinge column is the last one.
struct BoxListHeader {
    int line = 0;
    int skuColumn = 0;
    std::optional<int> qtyColumn;
    std::optional<int> hingeColumn;
    int cellCount = 0;
};

// Expects text in lower case. It finds the header and also recognises a header repeated further
// down, as on a new page.
const QRegularExpression &skuHeader()
{
    static const QRegularExpression pattern(
        u"^(sku|code|item ?code|catalog ?code|product ?code|manufacturer ?code|manuf\\.? ?code|"
        "mfg\\.? ?code|mfr\\.? ?code|cabinet ?code|user ?code|model|part ?(no|number|#)?)\\.?$"_s);
    return pattern;
}

bool fitsPattern(const QRegularExpression &pattern, const QString &text)
{
    return pattern.match(text).hasMatch();
}

QString trimmedLine(const QString &line)
{
    QString text = line;
    // A byte order mark is not white space to trimmed(), so it is made a blank first; left in
    // place, it would keep the first header cell from matching.
    text.replace(QChar(0xFEFF), u' ');
    return text.trimmed();
}

QStringList boxListLines(const QString &text)
{
    QStringList lines;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = trimmedLine(raw.endsWith(u'\r') ? raw.chopped(1) : raw);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

// One tab anywhere settles it, while a comma or semicolon must be in more than half of the lines:
// 3 of 5 will do, 2 of 4 will not. This keeps a stray comma in a free-text list from splitting it.
// Commas are tried before semicolons.
std::optional<QChar> boxListDelimiter(const QStringList &lines)
{
    const auto containing = [&](QChar mark) {
        return std::ranges::count_if(
            lines, [mark](const QString &line) { return line.contains(mark); });
    };
    if (containing(u'\t') > 0)
        return u'\t';
    for (const QChar mark : { QChar(u','), QChar(u';') }) {
        if (containing(mark) * 2 > lines.size())
            return mark;
    }
    return std::nullopt;
}

// The cells of one line; a cell may be quoted, with "" for a quote inside.
QStringList quotedCells(const QString &line, QChar delimiter)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            // Inside quotes a doubled quote is one character and a single one closes the cell: "B
            // ""30""",2 gives the cells B "30" and 2. Delimiters in between are plain text.
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                cell.append(u'"');
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell.append(c);
            }
        } else if (c == u'"' && cell.trimmed().isEmpty()) {
            quoted = true;
        } else if (c == delimiter) {
            cells.append(cell.trimmed());
            cell.clear();
        } else {
            cell.append(c);
        }
    }
    cells.append(cell.trimmed());
    return cells;
}

// Splitting at a delimiter keeps empty cells, which the column numbers depend on; splitting at
// blanks drops them.
QStringList cellsOf(const QString &line, const std::optional<QChar> &delimiter)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    return delimiter ? quotedCells(line, *delimiter) : line.split(blanks, Qt::SkipEmptyParts);
}

std::optional<BoxListHeader> findHeader(const QStringList &lines, QChar delimiter)
{
    static const QRegularExpression qtyHeader(u"^(qty|quantity|qnty|count|units?)\\.?$"_s);
    static const QRegularExpression hingeHeader(u"^(hinge|hinging|hng|hand|handing)$"_s);
    for (int i = 0; i < std::min<int>(kHeaderSearchLines, int(lines.size())); ++i) {
        const QStringList cells = quotedCells(lines.at(i), delimiter);
        BoxListHeader header { .line = i, .skuColumn = -1, .cellCount = int(cells.size()) };
        for (int column = 0; column < cells.size(); ++column) {
            const QString cell = cells.at(column).toLower();
            // Each column takes at most one role, and the first column to fit a role keeps it. A
            // line without a SKU column is no header, even if it names a quantity.
            if (header.skuColumn < 0 && fitsPattern(skuHeader(), cell))
                header.skuColumn = column;
            else if (!header.qtyColumn && fitsPattern(qtyHeader, cell))
                header.qtyColumn = column;
            else if (!header.hingeColumn && fitsPattern(hingeHeader, cell))
                header.hingeColumn = column;
        }
        if (header.skuColumn >= 0)
            return header;
    }
    return std::nullopt;
}

std::optional<QString> hingeOf(const QString &cell)
{
    const QString hinge = cell.trimmed().toUpper();
    if (hinge == u"L"_s || hinge == u"LEFT"_s || hinge == u"LH"_s)
        return u"L"_s;
    if (hinge == u"R"_s || hinge == u"RIGHT"_s || hinge == u"RH"_s)
        return u"R"_s;
    return std::nullopt;
}

// An empty cell counts as one box, while text that is no amount becomes 0, which makes the caller
// drop the row. Amounts are rounded: 2.4 gives 2 and 0.4 gives 0.
int columnQty(const QString &cell)
{
    if (cell.isEmpty())
        return 1;
    const double value = std::round(parseTypedAmount(cell).value_or(0));
    // A number past any real count is no quantity, and would not fit the count.
    return value > 0 && value <= kMostBoxesOfALine ? int(value) : 0;
}

std::optional<BoxListEntry> fromColumns(const QStringList &row, const BoxListHeader &header)
{
    // A row shorter than the header reads as empty cells, so a missing quantity counts as 1.
    const auto cell = [&](std::optional<int> column) {
        return column && *column >= 0 && *column < row.size() ? row.at(*column) : QString();
    };
    const QString skuCell = cell(header.skuColumn);
    if (fitsPattern(skuHeader(), skuCell.toLower()))
        return std::nullopt;
    const QString sku = layout::normalizeSku(skuCell);
    if (sku.isEmpty() || sku == u"TOTAL"_s || sku == u"SUBTOTAL"_s)
        return std::nullopt;
    const int qty = header.qtyColumn ? columnQty(cell(header.qtyColumn)) : 1;
    if (qty <= 0)
        return std::nullopt;
    // A hinge column that closes the header is each row's own last cell.
    std::optional<int> hingeColumn = header.hingeColumn;
    // Rows may have more cells than the header, for instance through an unquoted comma in a
    // description. Under SKU,Qty,Hinge the row B30,2,wide,L has its hinge in cell 3, not 2.
    if (hingeColumn && *hingeColumn == header.cellCount - 1)
        hingeColumn = int(row.size()) - 1;
    return BoxListEntry { sku, qty, hingeOf(cell(hingeColumn)) };
}

// Expects capitals. Takes forms such as 2, X2, (2), 2PCS and QTY:2, and captures the digits.
const QRegularExpression &qtyToken()
{
    static const QRegularExpression pattern(u"^(?:X|QTY:?)?\\(?(\\d{1,3})\\)?(?:X|PCS|EA)?$"_s);
    return pattern;
}

// The first and last token of a SKU written as words and a number, such as BASE 40.
std::optional<std::pair<int, int>> wordSku(const QStringList &tokens)
{
    static const QRegularExpression word(u"^[A-Z]{2,}$"_s);
    static const QRegularExpression number(u"^\\d{1,4}$"_s);
    static const QStringList notSkus { u"QTY"_s, u"QUANTITY"_s, u"PCS"_s, u"EA"_s };
    int i = 0;
    while (i < tokens.size()) {
        if (!fitsPattern(word, tokens.at(i)) || notSkus.contains(tokens.at(i))) {
            ++i;
            continue;
        }
        // For BASE 40 2 the run of words is BASE alone, 40 follows it, and the span is tokens 0 to
        // 1; the 2 is left to be read as the quantity.
        int last = i;
        while (last + 1 < tokens.size() && fitsPattern(word, tokens.at(last + 1)))
            ++last;
        if (last + 1 < tokens.size() && fitsPattern(number, tokens.at(last + 1)))
            return std::pair(i, last + 1);
        // A run with no number after it is skipped whole, as starting later within it would end at
        // the same place.
        i = last + 1;
    }
    return std::nullopt;
}

// The position may lie just outside the list, since callers ask for the neighbours of a SKU at
// either end.
std::optional<int> tokenQty(const QStringList &tokens, int position)
{
    if (position < 0 || position >= tokens.size() || tokens.at(position).endsWith(u'.'))
        return std::nullopt;
    const QRegularExpressionMatch match = qtyToken().match(tokens.at(position));
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

std::optional<BoxListEntry> fromTokens(const QStringList &cells)
{
    static const QRegularExpression skuToken(u"^[A-Z][A-Z0-9\\-/.]*\\d[A-Z0-9\\-/.]*$"_s);
    QStringList tokens;
    for (const QString &cell : cells) {
        if (!cell.trimmed().isEmpty())
            tokens.append(cell.trimmed().toUpper());
    }
    std::optional<std::pair<int, int>> span;
    for (int i = 0; i < tokens.size() && !span; ++i) {
        // X2 has the shape of a SKU as well, so tokens that read as a quantity are passed over.
        if (fitsPattern(skuToken, tokens.at(i)) && !fitsPattern(qtyToken(), tokens.at(i)))
            span = std::pair(i, i);
    }
    if (!span)
        span = wordSku(tokens);
    if (!span)
        return std::nullopt;
    // The token before the SKU wins over the one after it: 2 B30 and B30 X2 both give 2, and B30
    // alone gives 1. A written 0 drops the line.
    const int qty = tokenQty(tokens, span->first - 1)
                        .value_or(tokenQty(tokens, span->second + 1).value_or(1));
    if (qty == 0)
        return std::nullopt;
    return BoxListEntry { tokens.mid(span->first, span->second - span->first + 1).join(u' '), qty,
        std::nullopt };
}

} // namespace

QList<BoxListEntry> parseBoxList(const QString &text)
{
    const QStringList lines = boxListLines(text);
    const std::optional<QChar> delimiter = boxListDelimiter(lines);
    const std::optional<BoxListHeader> header
        = delimiter ? findHeader(lines, *delimiter) : std::nullopt;
    QList<BoxListEntry> entries;
    // Everything up to and including the header is skipped, so titles above it yield no entries.
    for (qsizetype i = header ? header->line + 1 : 0; i < lines.size(); ++i) {
        const QStringList cells = cellsOf(lines.at(i), delimiter);
        const std::optional<BoxListEntry> entry
            = header ? fromColumns(cells, *header) : fromTokens(cells);
        if (entry)
            entries.append(*entry);
    }
    return mergeBoxList(entries);
}

QList<BoxListEntry> mergeBoxList(const QList<BoxListEntry> &entries)
{
    QList<BoxListEntry> merged;
    QHash<QString, qsizetype> byKey;
    for (const BoxListEntry &entry : entries) {
        // Entries merge only when SKU and hinge both agree: B30 left twice, with 2 and 3, becomes
        // 5, while B30 without a hinge stays apart. The control character stands for no hinge, so
        // it cannot be confused with an L or R.
        const QString key = entry.sku + u'|' + (entry.hinge ? *entry.hinge : u"\u0001"_s);
        if (const auto known = byKey.constFind(key); known != byKey.cend()) {
            merged[*known].qty += entry.qty;
            continue;
        }
        // The map holds positions, not references, because the list may move its elements as it
        // grows. The first appearance sets the order.
        byKey.insert(key, merged.size());
        merged.append(entry);
    }
    return merged;
}

BoxListMatch matchBoxList(const QList<BoxListEntry> &entries, const layout::LineSkuMatcher &matcher)
{
    QStringList skus;
    for (const BoxListEntry &entry : entries)
        skus.append(entry.sku);
    // The prefix is worked out once from all the SKUs together, so the other entries of the list
    // can affect how one of them is matched.
    const std::optional<QString> prefix = layout::linePrefix(skus);
    BoxListMatch result;
    for (const BoxListEntry &entry : entries) {
        layout::CatalogItem probe;
        probe.sku = entry.sku;
        // Each entry lands in exactly one of the two lists, in its original order, and a matched
        // one keeps its quantity and hinge beside the item.
        if (const auto item = matcher.match(probe, prefix, entry.hinge))
            result.matched.append({ *item, entry });
        else
            result.missing.append(entry);
    }
    return result;
}
