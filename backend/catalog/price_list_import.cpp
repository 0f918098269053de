#include "backend/catalog/price_list_import.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"
#include "backend/server/uploaded_pdf.h"

#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

std::string skuOf(const Json &row)
{
    return toStd(fromStd(textOf(row, "sku")).trimmed());
}

// The row's problems, named by their field under `items.<index>.`: a SKU given once, and for a
// SKU the line does not hold yet a kind and a price. The values' own shapes are the body's
// shape's to check.
void checkRow(
    const Json &row, std::size_t index, bool held, std::set<std::string> &seen, FieldErrors &errors)
{
    const std::string field = "items." + std::to_string(index) + ".";
    const std::string sku = skuOf(row);
    if (sku.empty())
        errors.emplace_back(field + "sku", "Give the row a SKU.");
    else if (!seen.insert(sku).second)
        errors.emplace_back(field + "sku", "The SKU " + sku + " is given twice.");
    if (held || sku.empty())
        return;
    if (!row.contains("kind"))
        errors.emplace_back(field + "kind", "Give the new SKU " + sku + " its kind.");
    if (!row.contains("list_price"))
        errors.emplace_back(field + "list_price", "Give the new SKU " + sku + " its list price.");
}

// The row as the item keeps it, its SKU trimmed and its fronts under the options, where the
// item's readers take them, beside what the row's or the stored item's options held already.
Json itemFields(Json row, const std::optional<Json> &stored)
{
    row["sku"] = skuOf(row);
    Json options = Json::object();
    if (row.contains("options") && row["options"].is_object())
        options = row["options"];
    else if (stored && stored->contains("options") && stored->at("options").is_object())
        options = stored->at("options");
    bool fronts = false;
    for (const char *key : { "doors", "drawers", "sink", "false_front" }) {
        if (const auto found = row.find(key); found != row.end()) {
            options[key] = *found;
            row.erase(found);
            fronts = true;
        }
    }
    if (fronts)
        row["options"] = std::move(options);
    return row;
}

// The kind a cabinet code's letters name, as a list's reader guesses it: base, wall, tall and
// vanity codes, anything else an accessory.
std::string guessedKind(const QString &sku)
{
    static const std::pair<const char16_t *, const char *> kPrefixes[] { { u"SB", "base" },
        { u"DB", "base" }, { u"B", "base" }, { u"W", "wall" }, { u"UT", "tall" }, { u"T", "tall" },
        { u"V", "vanity" } };
    for (const auto &[prefix, kind] : kPrefixes) {
        const QString letters = QString::fromUtf16(prefix);
        if (sku.startsWith(letters) && sku.size() > letters.size()
            && sku.at(letters.size()).isDigit())
            return kind;
    }
    return "accessory";
}

// One item of a text line "SKU description price", the SKU holding a figure; none for a line of
// another shape.
std::optional<Json> itemOfLine(const QString &line)
{
    static const QRegularExpression shape(
        u"^\\s*([A-Za-z0-9][A-Za-z0-9\\-./]*)\\s+(.*?)\\s*\\$?\\s*([0-9][0-9,]*(?:\\.[0-9]+)?)\\s*$"_s);
    static const QRegularExpression digit(u"[0-9]"_s);
    const QRegularExpressionMatch match = shape.match(line);
    // A cabinet code holds a size: a heading such as "Shaker price list 2026" is no item.
    if (!match.hasMatch() || !match.captured(1).contains(digit))
        return std::nullopt;
    bool number = false;
    const double price = QString(match.captured(3)).remove(u',').toDouble(&number);
    if (!number)
        return std::nullopt;
    const QString description = match.captured(2).trimmed();
    const QString sku = match.captured(1).toUpper();
    return Json { { "sku", toStd(sku) }, { "kind", guessedKind(sku) },
        { "description", description.isEmpty() ? Json() : Json(toStd(description)) },
        { "list_price", price }, { "issues", Json::array({ "kind_guessed" }) } };
}

} // namespace

Json PriceListImport::importLine(std::int64_t companyId, const Json &body)
{
    const auto id = idOf(body, "line_id");
    if (!id)
        throw ApiError::validation({ { "line_id", "Name the line to import into." } });
    const auto line = _records.find(scopeOf(companyId, "catalog/lines"), *id);
    if (!line)
        throw ApiError::notFound();
    return *line;
}

Response PriceListImport::importRows(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    const Json line = importLine(companyId, body);
    const bool library = line.contains("library_key");
    const Json rows = body.value("items", Json::array());
    const RecordScope items = scopeOf(companyId, "catalog/items");
    std::map<std::string, std::int64_t> bySku;
    const std::string lineId = idText(line.at("id"));
    for (const Json &item : _records.list(items, wholeCollection()).items) {
        if (idText(item.value("line_id", Json())) == lineId)
            bySku[skuOf(item)] = recordId(item);
    }
    FieldErrors errors;
    std::set<std::string> seen;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // A library line takes prices only, for the SKUs it holds: another row is skipped.
        checkRow(rows[index], index, library || bySku.contains(skuOf(rows[index])), seen, errors);
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));

    std::int64_t created = 0;
    std::int64_t updated = 0;
    Json skipped = Json::array();
    for (const Json &row : rows) {
        const auto found = bySku.find(skuOf(row));
        // A library line keeps its SKUs, kinds and sizes: the company brings only its own
        // prices, for the SKUs the line already holds.
        if (library) {
            if (found == bySku.end()) {
                skipped.push_back(skuOf(row));
                continue;
            }
            if (row.contains("list_price"))
                _records.update(items, found->second, Json { { "list_price", row["list_price"] } });
            ++updated;
            continue;
        }
        // A row brings only what it changes: what it leaves out stays as stored.
        const bool held = found != bySku.end();
        Json fields = itemFields(row, held ? _records.find(items, found->second) : std::nullopt);
        if (held) {
            _records.update(items, found->second, fields);
            ++updated;
            continue;
        }
        fields["line_id"] = line.at("id");
        _records.insert(items, fields);
        ++created;
    }
    return Response::ok(
        Json { { "created", created }, { "updated", updated }, { "skipped", std::move(skipped) } });
}

Response PriceListImport::parse(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    Json fields = Json::object();
    if (request.form) {
        for (const FormPart &part : *request.form) {
            if (part.name == u"line_id" && !part.fileName)
                fields["line_id"] = toStd(QString::fromUtf8(part.data));
        }
    }
    importLine(companyId, fields);
    const FormPart &file = uploadedFile(request);
    if (!looksLikePdf(file.data))
        throw ApiError(422, "unreadable_file", "the local backend reads PDF text only",
            { { "file", "the local backend reads PDF text only" } });
    Json items = Json::array();
    const QStringList lines = uploadedPdfText(file.data).split(u'\n');
    for (const QString &line : lines) {
        if (auto item = itemOfLine(line))
            items.push_back(std::move(*item));
    }
    const Json note = items.empty() ? Json("No line of the PDF's text reads as SKU, description "
                                           "and price.")
                                    : Json();
    return Response::ok(Json { { "items", std::move(items) }, { "note", note } });
}

} // namespace backend
