#pragma once

#include "data/models/catalog/catalog.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

/// The kinds of catalog item, in the order every list of them shows.
const QStringList &catalogKinds();

/// One price-list row on its way into a line; the review changes it in place.
struct ImportRow {
    QString sku;
    QString kind;
    std::optional<QString> description;
    std::optional<double> widthIn;
    std::optional<double> heightIn;
    std::optional<double> depthIn;
    std::optional<double> listPrice;
    std::optional<int> doors;
    std::optional<int> drawers;
    std::optional<bool> sink;
    std::optional<bool> falseFront;
    /// The kind was not given and was guessed from the SKU.
    bool guessed = false;
    /// The width was not given and was read from the SKU.
    bool widthGuessed = false;
    /// The row's record in the file, the header being 1; none for rows the backend read.
    std::optional<int> lineNo;
    bool included = true;

    /// A row the backend read from a document: the SKU trimmed in capitals, numbers from JSON
    /// numbers or numeric texts, the door and drawer counts cut to whole numbers (none beyond
    /// kMostFronts), ticked. A key
    /// holding a value of another type throws std::invalid_argument.
    static ImportRow fromParsed(const nlohmann::ordered_json &parsed);
    bool operator==(const ImportRow &) const = default;
};

/// The most doors or drawers a box's front can have; a count beyond is no count.
inline constexpr int kMostFronts = 99;
/// A count of doors or drawers cut to a whole number; none outside 0 to kMostFronts.
std::optional<int> frontCount(double count);

/// A value of a catalog item that an import row can bring.
enum class ImportField {
    kind,
    description,
    widthIn,
    heightIn,
    depthIn,
    listPrice,
    doors,
    drawers,
    sink,
    falseFront
};

/// What saving a row does to its line: a new item, or these fields of the item the line holds
/// under the row's SKU changed. A value the row does not bring, or only guessed, leaves the
/// stored one; a row that changes nothing changes no field.
struct ImportChange {
    std::optional<CatalogItem> stored;
    QList<ImportField> fields;

    [[nodiscard]] bool isNew() const { return !stored; }
    [[nodiscard]] bool changesSomething() const { return isNew() || !fields.isEmpty(); }
    bool operator==(const ImportChange &) const = default;
};

/// The row's value of a field as it would be sent, guessed or read; null when it has none.
nlohmann::ordered_json importValue(const ImportRow &row, ImportField field);
/// The item's value of a field as an import row writes it; null when it has none.
nlohmann::ordered_json storedImportValue(const CatalogItem &item, ImportField field);
/// Each row's change against the line's items, in row order.
QList<ImportChange> importChanges(const QList<ImportRow> &rows, const QList<CatalogItem> &items);
/// The row as sent to the backend: a new item with every value the row has, the guessed kind
/// and width too; a stored one with its SKU and the fields that change.
nlohmann::ordered_json importRowBody(const ImportRow &row, const ImportChange &change);

/// What can be wrong with an import row, in the order a review lists them.
enum class ImportIssue { missingSku, missingPrice, badKind, duplicateSku, kindGuessed };

using ImportIssues = QList<ImportIssue>;

struct CatalogCsvReading {
    QList<ImportRow> rows;
    /// No header row with both `sku` and `list_price`; no rows then.
    bool headerMissing = false;
};

/// The rows of a comma-separated text, each a list of cells; quotes may open anywhere in a
/// cell. Never fails.
QList<QStringList> parseCsv(const QString &text);
/// A price list's rows for one line; `metric` lets plain size columns read as centimetres.
CatalogCsvReading parseCatalogCsv(const QString &text, bool metric);
/// A price as a list writes it ("$1,234.50"): dollar signs, commas and blanks left out.
std::optional<double> parseCatalogAmount(const QString &text);
/// yes, true, 1, on and no, false, 0, off in any case; none for anything else.
std::optional<bool> parseCatalogFlag(const QString &text);
/// A line's items as a CSV file the reader takes back: a byte-order mark, CR LF line ends,
/// text cells that a spreadsheet would read as formulas written as text.
QString catalogItemsCsv(const QList<CatalogItem> &items);

/// The kind a cabinet code names ("B24" base, "W3030" wall); "accessory" when none.
QString kindFromSku(const QString &sku);
/// The width in inches a cabinet code names, none when it names none.
std::optional<double> widthFromSku(const QString &sku);

/// Each row's issues, in row order; duplicates count among included rows only.
QList<ImportIssues> reviewRows(const QList<ImportRow> &rows);
/// True when any issue is more than a warning.
bool isBlocking(const ImportIssues &issues);
