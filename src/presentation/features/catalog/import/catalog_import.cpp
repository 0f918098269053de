/*
 * Turns price-list text into import rows, judges them and works out what each would change in a
 * catalog line; it also writes a line's items back out as CSV. Text goes through `parseCsv` to
 * `parseCatalogCsv`, which fills gaps in kind and width from the SKU and marks them as guesses.
 * `reviewRows` lists the issues of the rows, `importChanges` compares them with the stored items,
 * and `importRowBody` needs that comparison to build the JSON to send. Guesses count for new items
 * but never alter stored ones. The functions share no changing state.
 */
#include "presentation/features/catalog/import/catalog_import.h"

#include "core/utils/csv_text.h"
#include "core/utils/json/opaque_json.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/csv_rows.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <initializer_list>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Tests the ASCII range only; QChar::isDigit would also accept the decimal digits of other
// scripts.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Expects a SKU in capitals, as the prefixes are. With `digitAfter`, "B24" matches the prefix "B"
// but "BEP" does not, since an E follows; without it the prefix alone is enough.
bool skuStartsWithAny(
    const QString &sku, std::initializer_list<const char16_t *> prefixes, bool digitAfter)
{
    for (const char16_t *prefix : prefixes) {
        const QString start = QString::fromUtf16(prefix);
        if (!sku.startsWith(start))
            continue;
        if (!digitAfter || (sku.size() > start.size() && isAsciiDigit(sku.at(start.size()))))
            return true;
    }
    return false;
}

// A spreadsheet-safe text cell read back: the apostrophe the writer put before a formula sign
// goes again.
QString unguarded(const QString &text)
{
    // The apostrophe goes only when the rest is text that `csvSafeText` would have changed. An
    // apostrophe before ordinary text belongs to the cell and stays, as does a lone one.
    if (text.size() > 1 && text.front() == u'\'' && csvSafeText(text.mid(1)) != text.mid(1))
        return text.mid(1);
    return text;
}

std::optional<int> smallCount(const QString &text)
{
    // Only whole numbers pass, so "2.0" or an empty cell gives none. A sign is allowed here, but
    // "-1" is then turned down by `frontCount`.
    static const QRegularExpression whole(u"^[+-]?[0-9]+$"_s);
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    // Digits too many for an int make the conversion fail, which gives none instead of a wrapped
    // number.
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return frontCount(value);
}

// The columns of one header, by their trimmed lower-case names; the rightmost of a name wins.
class CsvColumns {
public:
    explicit CsvColumns(const QStringList &header)
    {
        // Inserting an existing key replaces its index, which is how the rightmost column wins.
        for (qsizetype i = 0; i < header.size(); ++i)
            _columns.insert(header.at(i).trimmed().toLower(), i);
    }

    [[nodiscard]] bool has(const QString &name) const { return _columns.contains(name); }

    /// The trimmed cell of the column in `row`; empty when the column or the cell is missing.
    [[nodiscard]] QString cell(const QStringList &row, const QString &name) const
    {
        const auto column = _columns.constFind(name);
        // A row may have fewer cells than the header, so the index is checked against this row's
        // own length.
        if (column == _columns.cend() || *column >= row.size())
            return {};
        return row.at(*column).trimmed();
    }

    /// A size from its inch column, else from its centimetre column (or, in a metric shop, its
    /// plain column) truncated to hundredths of an inch.
    [[nodiscard]] std::optional<double> size(
        const QStringList &row, const QString &base, bool metric) const
    {
        // Inches win when they can be read. An unreadable inch cell does not stop the search: the
        // centimetre column is tried next.
        if (const auto inches = parseCatalogAmount(cell(row, base + u"_in"_s)))
            return inches;
        QString metricText = cell(row, base + u"_cm"_s);
        // Outside a metric shop a plain "width" column is ignored, because its unit would be
        // unclear.
        if (metricText.isEmpty() && metric)
            metricText = cell(row, base);
        if (metricText.isEmpty())
            return std::nullopt;
        const auto inches = layout::ShopUnits::parseMetric(metricText);
        if (!inches)
            return std::nullopt;
        // The small addition makes up for floating-point error before the cut: 23.9999999999
        // becomes 24 and not 23.99, while 24.0157 still becomes 24.01.
        return std::floor(*inches * 100 + 0.000001) / 100;
    }

private:
    QHash<QString, qsizetype> _columns;
};

ImportRow importRowOf(const CsvColumns &columns, const QStringList &row, bool metric)
{
    ImportRow read;
    // The SKU is read first and put in capitals because both the kind and the width may be worked
    // out from it below.
    read.sku = unguarded(columns.cell(row, u"sku"_s)).toUpper();
    read.listPrice = parseCatalogAmount(columns.cell(row, u"list_price"_s));
    read.kind = unguarded(columns.cell(row, u"kind"_s)).toLower();
    if (read.kind.isEmpty()) {
        // An empty kind is guessed, but a kind that is present and unknown is kept as written, so
        // that `reviewRows` can report it.
        read.kind = kindFromSku(read.sku);
        read.guessed = true;
    }
    const QString description = unguarded(columns.cell(row, u"description"_s));
    if (!description.isEmpty())
        read.description = description;
    read.widthIn = columns.size(row, u"width"_s, metric);
    // An unreadable width lands here just like a missing one. The guess flag is set only when the
    // SKU really gave a width.
    if (!read.widthIn) {
        read.widthIn = widthFromSku(read.sku);
        read.widthGuessed = read.widthIn.has_value();
    }
    read.heightIn = columns.size(row, u"height"_s, metric);
    read.depthIn = columns.size(row, u"depth"_s, metric);
    read.doors = smallCount(columns.cell(row, u"doors"_s));
    read.drawers = smallCount(columns.cell(row, u"drawers"_s));
    read.sink = parseCatalogFlag(columns.cell(row, u"sink"_s));
    read.falseFront = parseCatalogFlag(columns.cell(row, u"false_front"_s));
    return read;
}

QString numberCell(double value)
{
    // Whole values lose their decimals, so 24.0 is written "24" and 23.5 stays "23.5". The bound
    // keeps the cast well within qint64.
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString numberCell(const std::optional<double> &value)
{
    return value ? numberCell(*value) : QString();
}

QString optionCell(const CatalogItem &item, std::string_view key)
{
    if (!item.options)
        return {};
    const Json &value = item.options->at(key);
    // Flags are written as the words that `parseCatalogFlag` reads back.
    if (value.is_boolean())
        return value.get<bool>() ? u"yes"_s : u"no"_s;
    if (value.is_number())
        return numberCell(value.get<double>());
    if (value.is_string())
        return csvSafeText(QString::fromStdString(value.get<std::string>()));
    return {};
}

Json jsonOr(const std::optional<double> &value)
{
    return value ? Json(*value) : Json();
}

// These names are the keys of the JSON sent and, for doors, drawers, sink and false front, also
// the keys looked up in an item's options.
std::string_view fieldKey(ImportField field)
{
    switch (field) {
    case ImportField::kind:
        return "kind";
    case ImportField::description:
        return "description";
    case ImportField::widthIn:
        return "width_in";
    case ImportField::heightIn:
        return "height_in";
    case ImportField::depthIn:
        return "depth_in";
    case ImportField::listPrice:
        return "list_price";
    case ImportField::doors:
        return "doors";
    case ImportField::drawers:
        return "drawers";
    case ImportField::sink:
        return "sink";
    case ImportField::falseFront:
        return "false_front";
    }
    return {};
}

template <typename T>
void addPresent(
    QList<std::pair<ImportField, Json>> &values, ImportField field, const std::optional<T> &value)
{
    if (value)
        values.append({ field, Json(*value) });
}

// Every value the row holds, each under its field, guessed or read.
QList<std::pair<ImportField, Json>> everyValue(const ImportRow &row)
{
    // Absent values are left out rather than added as null, so a missing cell can never clear a
    // stored value.
    QList<std::pair<ImportField, Json>> values;
    if (!row.kind.isEmpty())
        values.append({ ImportField::kind, Json(row.kind.toStdString()) });
    if (row.description)
        values.append({ ImportField::description, Json(row.description->toStdString()) });
    addPresent(values, ImportField::widthIn, row.widthIn);
    addPresent(values, ImportField::heightIn, row.heightIn);
    addPresent(values, ImportField::depthIn, row.depthIn);
    addPresent(values, ImportField::listPrice, row.listPrice);
    addPresent(values, ImportField::doors, row.doors);
    addPresent(values, ImportField::drawers, row.drawers);
    addPresent(values, ImportField::sink, row.sink);
    addPresent(values, ImportField::falseFront, row.falseFront);
    return values;
}

// The values the price list itself gave: a kind or width guessed from the SKU is none.
QList<std::pair<ImportField, Json>> givenValues(const ImportRow &row)
{
    QList<std::pair<ImportField, Json>> values = everyValue(row);
    // A guess is dropped here so that it cannot overwrite a stored kind or width that may have
    // been set with care.
    values.removeIf([&row](const auto &value) {
        return (value.first == ImportField::kind && row.guessed)
            || (value.first == ImportField::widthIn && row.widthGuessed);
    });
    return values;
}

} // namespace

const QStringList &catalogKinds()
{
    static const QStringList kinds { u"base"_s, u"wall"_s, u"tall"_s, u"vanity"_s, u"accessory"_s,
        u"panel"_s, u"molding"_s, u"filler"_s };
    return kinds;
}

std::optional<int> frontCount(double count)
{
    // The upper test is on the uncut number: 99.7 passes and becomes 99, while 100 gives none. NaN
    // and infinity are refused first, since casting them to int is undefined.
    if (!std::isfinite(count) || count < 0 || count >= kMostFronts + 1)
        return std::nullopt;
    return static_cast<int>(std::trunc(count));
}

Json storedImportValue(const CatalogItem &item, ImportField field)
{
    switch (field) {
    case ImportField::kind:
        return Json(item.kind.toStdString());
    case ImportField::description:
        return item.description ? Json(item.description->toStdString()) : Json();
    case ImportField::widthIn:
        return jsonOr(item.widthIn);
    case ImportField::heightIn:
        return jsonOr(item.heightIn);
    case ImportField::depthIn:
        return jsonOr(item.depthIn);
    case ImportField::listPrice:
        return jsonOr(item.listPrice);
    case ImportField::doors:
    case ImportField::drawers:
    case ImportField::sink:
    case ImportField::falseFront:
        break;
    }
    // Fields with a column of their own have returned above; the other four live in the options,
    // and without an options object they are null.
    if (!item.options || !item.options->isObject())
        return Json();
    return item.options->at(fieldKey(field));
}

Json importValue(const ImportRow &row, ImportField field)
{
    for (const auto &[given, value] : everyValue(row)) {
        if (given == field)
            return value;
    }
    return Json();
}

QList<ImportChange> importChanges(const QList<ImportRow> &rows, const QList<CatalogItem> &items)
{
    QHash<QString, const CatalogItem *> bySku;
    // The hash points into `items`, which must stay unchanged during the call. If two items share
    // a trimmed SKU, the later one is compared.
    for (const CatalogItem &item : items)
        bySku.insert(item.sku.trimmed(), &item);
    QList<ImportChange> changes;
    for (const ImportRow &row : rows) {
        const CatalogItem *stored = bySku.value(row.sku.trimmed());
        if (!stored) {
            // A default change has no stored item, which is what marks the row as new. It is
            // appended even so, because results are matched to rows by position.
            changes.append(ImportChange {});
            continue;
        }
        ImportChange change { .stored = *stored };
        // Only values the list gave are compared. A row for a stored item with just a SKU and a
        // guessed kind therefore ends with no changed fields.
        for (const auto &[field, value] : givenValues(row)) {
            if (!jsonio::sameJson(
                    value, storedImportValue(*stored, field), jsonio::JsonSameness::Content))
                change.fields.append(field);
        }
        changes.append(std::move(change));
    }
    return changes;
}

// The values come from `row` and the choice of fields from `change`, so `change` must have been
// worked out from the row as it is now.
Json importRowBody(const ImportRow &row, const ImportChange &change)
{
    Json body { { "sku", row.sku.toStdString() } };
    if (change.isNew()) {
        for (const auto &[field, value] : everyValue(row))
            body[std::string(fieldKey(field))] = value;
        return body;
    }
    const QList<std::pair<ImportField, Json>> given = givenValues(row);
    // The value must be given as well as listed, so a guess is not sent for a stored item even if
    // its field is in `change`.
    for (const auto &[field, value] : given) {
        if (change.fields.contains(field))
            body[std::string(fieldKey(field))] = value;
    }
    return body;
}

// Walks the text once with a single piece of state, whether it is inside quotes. Commas and line
// breaks split only outside them, so `a"b,c"d` is the one cell `ab,cd`. A quote that is never
// closed takes the rest of the text into its cell.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote inside quotes stands for one quote, and the second is skipped. This
            // must be tested before the closing quote, which starts with the same character.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(std::exchange(cell, {}));
        } else if (c == u'\n' || c == u'\r') {
            // CR LF counts as one line end; without the skip each such line would be followed by
            // an empty row.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            row.append(std::exchange(cell, {}));
            rows.append(std::exchange(row, {}));
        } else {
            cell += c;
        }
    }
    // Keeps a last line that has no line break. After a final line break both are empty, so no
    // extra row appears.
    if (!cell.isEmpty() || !row.isEmpty()) {
        row.append(cell);
        rows.append(row);
    }
    return rows;
}

CatalogCsvReading parseCatalogCsv(const QString &text, bool metric)
{
    QString body = text;
    // A byte-order mark left in place would stick to the first header name, and "sku" would not be
    // found.
    if (const qsizetype mark = body.indexOf(QChar(0xFEFF)); mark >= 0)
        body.remove(mark, 1);
    const QList<QStringList> rows = parseCsv(body);
    if (rows.isEmpty())
        return { .headerMissing = true };
    const CsvColumns columns(rows.first());
    if (!columns.has(u"sku"_s) || !columns.has(u"list_price"_s))
        return { .headerMissing = true };
    CatalogCsvReading result;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList &row = rows.at(i);
        // Blank lines and lines of bare commas are dropped, but they still count towards `lineNo`:
        // with a blank second record, the next row is number 3.
        if (std::ranges::all_of(row, [](const QString &cell) { return cell.trimmed().isEmpty(); }))
            continue;
        ImportRow read = importRowOf(columns, row, metric);
        read.lineNo = int(i + 1);
        result.rows.append(std::move(read));
    }
    return result;
}

std::optional<double> parseCatalogAmount(const QString &text)
{
    QString plain;
    for (const QChar c : text) {
        // Commas are taken as thousands separators wherever they stand, so "1,234.50" gives 1234.5
        // and "12,5" gives 125.
        if (c != u'$' && c != u',' && !c.isSpace())
            plain += c;
    }
    if (plain.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> parseCatalogFlag(const QString &text)
{
    const QString word = text.toLower();
    if (word == u"yes"_s || word == u"true"_s || word == u"1"_s || word == u"on"_s)
        return true;
    if (word == u"no"_s || word == u"false"_s || word == u"0"_s || word == u"off"_s)
        return false;
    return std::nullopt;
}

QString catalogItemsCsv(const QList<CatalogItem> &items)
{
    QList<layout::CsvRow> rows { { u"sku"_s, u"kind"_s, u"description"_s, u"width_in"_s,
        u"height_in"_s, u"depth_in"_s, u"list_price"_s, u"doors"_s, u"drawers"_s, u"sink"_s } };
    for (const CatalogItem &item : items) {
        // A price of 0 is written as a blank cell, just like no price, and reads back as none.
        const bool priced = item.listPrice && *item.listPrice != 0;
        rows.append({ csvSafeText(item.sku), csvSafeText(item.kind),
            csvSafeText(item.description.value_or(QString())), numberCell(item.widthIn),
            numberCell(item.heightIn), numberCell(item.depthIn),
            priced ? numberCell(*item.listPrice) : QString(), optionCell(item, "doors"),
            optionCell(item, "drawers"), optionCell(item, "sink") });
    }
    return QChar(0xFEFF) + layout::csvFile(rows);
}

// Kinds are tried in order and the first match wins. The digit rule keeps short prefixes from
// taking longer codes: "WF330" is not a wall code because F follows the W, so it goes on to match
// "WF" as filler. Molding and panel prefixes need no digit after them.
QString kindFromSku(const QString &sku)
{
    if (skuStartsWithAny(sku, { u"SB", u"B", u"DB", u"LS", u"BLS", u"BBC", u"LSB", u"DSB" }, true))
        return u"base"_s;
    if (skuStartsWithAny(sku, { u"W", u"WBC", u"WDC", u"WM", u"DCW", u"WS", u"OH" }, true))
        return u"wall"_s;
    if (skuStartsWithAny(sku, { u"U", u"T", u"P", u"UT", u"PC", u"OV" }, true))
        return u"tall"_s;
    if (skuStartsWithAny(sku, { u"V", u"VSB", u"VDB" }, true))
        return u"vanity"_s;
    if (skuStartsWithAny(sku, { u"F", u"WF", u"BF", u"TF" }, true))
        return u"filler"_s;
    if (skuStartsWithAny(sku, { u"CM", u"CR", u"LR", u"SM", u"TK", u"BM", u"LM" }, false))
        return u"molding"_s;
    if (skuStartsWithAny(sku, { u"DWP", u"BEP", u"REP", u"WEP", u"PNL", u"FP" }, false))
        return u"panel"_s;
    return u"accessory"_s;
}

std::optional<double> widthFromSku(const QString &sku)
{
    static const QRegularExpression code(u"^[A-Z]+([0-9]+)"_s);
    const QRegularExpressionMatch match = code.match(sku);
    if (!match.hasMatch())
        return std::nullopt;
    const QString kind = kindFromSku(sku);
    // Digits in these codes are not taken as a width.
    if (kind == u"accessory"_s || kind == u"molding"_s || kind == u"panel"_s)
        return std::nullopt;
    const QString digits = match.captured(1);
    int width = 0;
    // An odd number of digits in a filler code means a one-digit width: "WF330" gives 3. Otherwise
    // the first two digits count, so "W3030" gives 30. A single digit in another kind, as in "B9",
    // leaves 0 and so gives none.
    if (kind == u"filler"_s && digits.size() % 2 == 1)
        width = digits.left(1).toInt();
    else if (digits.size() >= 2)
        width = digits.left(2).toInt();
    if (width <= 0)
        return std::nullopt;
    return double(width);
}

QList<ImportIssues> reviewRows(const QList<ImportRow> &rows)
{
    QList<ImportIssues> issues;
    QSet<QString> seen;
    for (const ImportRow &row : rows) {
        ImportIssues found;
        if (row.sku.isEmpty())
            found.append(ImportIssue::missingSku);
        // A negative price counts as missing, while 0 is accepted.
        if (!row.listPrice || *row.listPrice < 0)
            found.append(ImportIssue::missingPrice);
        if (!catalogKinds().contains(row.kind))
            found.append(ImportIssue::badKind);
        if (row.included && !row.sku.isEmpty()) {
            // Only the second and later included rows with a SKU are flagged, not the first.
            // Unticking a row takes it out of the count, so the issues must be worked out again
            // after such a change.
            if (seen.contains(row.sku))
                found.append(ImportIssue::duplicateSku);
            seen.insert(row.sku);
        }
        if (row.guessed)
            found.append(ImportIssue::kindGuessed);
        issues.append(found);
    }
    return issues;
}

bool isBlocking(const ImportIssues &issues)
{
    // A guessed kind is the one issue that does not block; an empty list does not block either.
    return std::ranges::any_of(
        issues, [](ImportIssue issue) { return issue != ImportIssue::kindGuessed; });
}
