/*
 * Converts the CSV import's data between JSON and typed values: the kind of file, the column
 * mapping, the preview, saved templates and import results. Previews and templates are read
 * strictly, so a missing required key or a wrongly shaped list or mapping throws, while the error
 * and duplicate lists of an import result are read leniently and become display lines. The mapping
 * helpers work on an ordered list of entries and are shared by the preview and the templates.
 * Results of several batches can be folded into one with the merge function at the end.
 */
#include "data/models/clients/csv_import_models.h"

#include "core/utils/json/json_io.h"
#include "core/utils/record_hash.h"
#include "core/utils/text_form.h"

#include <array>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// `name` feeds text(), `value` serves both value() and the lookup in fromString(), and `label`
// feeds label().
struct TypeNames {
    CsvType type;
    const char *name;
    const char *value;
    const char *label;
};

// The unknown row must stay last, because namesOf falls back to the last row for a value that
// matches none. A new kind needs a row before it and a larger array size.
constexpr std::array<TypeNames, 6> kTypes { {
    { CsvType::clients, "clients", "clients", "Clients" },
    { CsvType::customers, "customers", "customers", "Customers" },
    { CsvType::contacts, "contacts", "contacts", "Contacts" },
    { CsvType::quotes, "quotes", "quotes", "Quotes" },
    { CsvType::projects, "projects", "projects", "Projects" },
    { CsvType::unknown, "unknown", "unknown", "Unknown" },
} };

const TypeNames &namesOf(CsvType type)
{
    for (const TypeNames &names : kTypes) {
        if (names.type == type)
            return names;
    }
    return kTypes.back();
}

// Relies on failMissing throwing, since the pointer is dereferenced right after it. Gives back a
// reference rather than a copy.
const Json &requiredMember(const Json &json, const char *key)
{
    const Json *value = jsonio::find(json, key);
    if (!value)
        jsonio::failMissing(key);
    return *value;
}

// `required` only decides about an absent key: then the list is empty or the read fails. A value
// that is present must be a list of texts either way, and one wrong item, as in ["a", 1], fails
// the whole list.
QStringList csvTextList(const Json &json, const char *key, bool required)
{
    const Json *value = jsonio::find(json, key);
    if (!value) {
        if (required)
            jsonio::failMissing(key);
        return {};
    }
    if (!value->is_array())
        jsonio::failType(key, "a list");
    QStringList texts;
    for (const Json &item : *value) {
        if (!item.is_string())
            jsonio::failType(key, "a list of texts");
        texts.append(QString::fromStdString(item.get<std::string>()));
    }
    return texts;
}

Json textListJson(const QStringList &texts)
{
    // Starts as an array because a default Json is null: an empty list is written as [], not null.
    Json list = Json::array();
    for (const QString &text : texts)
        list.push_back(text.toStdString());
    return list;
}

QString withoutExceptionPrefix(QString text)
{
    // 11 is the length of "Exception: " with its space. One prefix is removed, at the start only,
    // so "Exception: Exception: x" becomes "Exception: x".
    if (text.startsWith(u"Exception: "_s))
        text.remove(0, 11);
    return text;
}

} // namespace

namespace csvtype {

QString value(CsvType type)
{
    return QString::fromLatin1(namesOf(type).value);
}

QString label(CsvType type)
{
    return QString::fromLatin1(namesOf(type).label);
}

QString text(CsvType type)
{
    return u"CsvType."_s + QString::fromLatin1(namesOf(type).name);
}

CsvType fromString(const QString &text)
{
    const QString lower = text.toLower();
    // Must come before the table lookup, whose own rows for these two would otherwise match. As a
    // result value(CsvType::customers) does not read back as customers but as clients.
    if (lower == u"customers" || lower == u"contacts")
        return CsvType::clients;
    for (const TypeNames &names : kTypes) {
        if (QString::fromLatin1(names.value).toLower() == lower)
            return names.type;
    }
    return CsvType::unknown;
}

bool isClientData(CsvType type)
{
    // Tests all three kinds although fromString folds two of them into clients, since a caller can
    // still hold the other enumerators directly.
    return type == CsvType::clients || type == CsvType::customers || type == CsvType::contacts;
}

} // namespace csvtype

QString CsvMappingEntry::toText() const
{
    return column + u": "_s + TextForm::text(key);
}

// Covers the same members as the defaulted ==. Equal entries must hash alike, so never add
// something here that == ignores; the same holds for the other qHash functions below.
std::size_t qHash(const CsvMappingEntry &value, std::size_t seed)
{
    return RecordHash("CsvMappingEntry", seed).field(value.column).field(value.key).value();
}

namespace csvmapping {

// `what` is the name a failure reports. The ordered JSON type keeps members as they were sent,
// which gives the mapping its column order.
CsvMapping fromJson(const Json &object, const char *what)
{
    if (!object.is_object())
        jsonio::failType(what, "an object");
    CsvMapping mapping;
    // `column` is the member's name and `key` its value: {"Tel": "phone", "Misc": null} gives Tel
    // filling phone and Misc with no key.
    for (const auto &[column, key] : object.items()) {
        if (!key.is_null() && !key.is_string())
            jsonio::failType(what, "an object of texts");
        mapping.append({ QString::fromStdString(column),
            key.is_string() ? std::optional(QString::fromStdString(key.get<std::string>()))
                            : std::nullopt });
    }
    return mapping;
}

Json toJson(const CsvMapping &mapping)
{
    Json object = Json::object();
    // An ignored column is written as null instead of being left out, so it is still in the
    // mapping after a round trip. Assignment goes by name, so entries with the same column end up
    // as one member.
    for (const CsvMappingEntry &entry : mapping)
        object[entry.column.toStdString()] = entry.key ? Json(entry.key->toStdString()) : Json();
    return object;
}

std::optional<QString> keyOf(const CsvMapping &mapping, const QString &column)
{
    for (const CsvMappingEntry &entry : mapping) {
        if (entry.column == column)
            return entry.key;
    }
    return std::nullopt;
}

// Takes the mapping by value, so the caller's list stays as it was. A known column keeps its
// position, and passing no key leaves its entry in place, marked as ignored, instead of removing
// it.
CsvMapping with(CsvMapping mapping, const QString &column, std::optional<QString> key)
{
    for (CsvMappingEntry &entry : mapping) {
        if (entry.column == column) {
            entry.key = std::move(key);
            return mapping;
        }
    }
    mapping.append({ column, std::move(key) });
    return mapping;
}

// The order of `columns`, not that of the mapping, decides which column is the earlier one. With
// A, B and C all mapped to phone, `filledBy` keeps phone with A, and the result is B with A and C
// with A; A itself is not listed.
QMap<QString, QString> clashes(const CsvMapping &mapping, const QStringList &columns)
{
    QMap<QString, QString> clashing;
    QMap<QString, QString> filledBy;
    for (const QString &column : columns) {
        const std::optional<QString> key = keyOf(mapping, column);
        // An empty key counts as no field, so two columns mapped to "" do not clash.
        if (!key || key->isEmpty() || *key == u"name")
            continue;
        if (const auto earlier = filledBy.constFind(*key); earlier != filledBy.cend())
            clashing.insert(column, *earlier);
        else
            filledBy.insert(*key, column);
    }
    return clashing;
}

} // namespace csvmapping

TargetField TargetField::fromJson(const Json &json)
{
    jsonio::requireObject(json, "target field");
    // The values follow the member order of the struct. Key and label are both texts, so swapping
    // them in the header would still compile and silently exchange them.
    return { jsonio::readString(json, "key"), jsonio::readString(json, "label"),
        jsonio::readBoolOr(json, "required", false) };
}

Json TargetField::toJson() const
{
    return { { "key", key.toStdString() }, { "label", label.toStdString() },
        { "required", required } };
}

QString TargetField::toText() const
{
    return TextForm("TargetField")
        .field("key", key)
        .field("label", label)
        .field("required", required)
        .toString();
}

std::size_t qHash(const TargetField &value, std::size_t seed)
{
    return RecordHash("TargetField", seed)
        .field(value.key)
        .field(value.label)
        .field(value.required)
        .value();
}

// The row count, the rows, the headers and the type must be present. The original headers, the
// suggested mapping and the target fields may be absent and then stay empty, which is what
// sourceColumns() relies on to fall back to the headers.
CsvPreviewResult CsvPreviewResult::fromJson(const Json &json)
{
    jsonio::requireObject(json, "CSV preview");
    CsvPreviewResult result;
    result.totalRows = jsonio::intFromNumber(requiredMember(json, "total_rows"), "total_rows");
    const Json &preview = requiredMember(json, "preview");
    if (!preview.is_array())
        jsonio::failType("preview", "a list");
    for (const Json &row : preview) {
        if (!row.is_object())
            jsonio::failType("preview", "a list of objects");
        // Each row is only checked to be an object; its cells are kept as they came, without
        // checking their types.
        result.preview.append(OpaqueJson(row));
    }
    result.headers = csvTextList(json, "headers", true);
    result.type = jsonio::readString(json, "type");
    result.originalHeaders = csvTextList(json, "original_headers", false);
    if (const Json *mapping = jsonio::find(json, "suggested_mapping"))
        result.suggestedMapping = csvmapping::fromJson(*mapping, "suggested_mapping");
    if (const Json *fields = jsonio::find(json, "target_fields")) {
        if (!fields->is_array())
            jsonio::failType("target_fields", "a list");
        for (const Json &field : *fields)
            result.targetFields.append(TargetField::fromJson(field));
    }
    return result;
}

Json CsvPreviewResult::toJson() const
{
    Json rows = Json::array();
    for (const OpaqueJson &row : preview)
        rows.push_back(row.json());
    Json fields = Json::array();
    for (const TargetField &field : targetFields)
        fields.push_back(field.toJson());
    // The optional lists are written even when empty, so the output holds every key whether or not
    // the reply had it.
    return { { "total_rows", totalRows }, { "preview", std::move(rows) },
        { "headers", textListJson(headers) }, { "type", type.toStdString() },
        { "original_headers", textListJson(originalHeaders) },
        { "suggested_mapping", csvmapping::toJson(suggestedMapping) },
        { "target_fields", std::move(fields) } };
}

QString CsvPreviewResult::toText() const
{
    return TextForm("CsvPreviewResult")
        .field("totalRows", totalRows)
        .field("preview", preview)
        .field("headers", headers)
        .field("type", type)
        .field("originalHeaders", originalHeaders)
        .field("suggestedMapping", suggestedMapping)
        .field("targetFields", targetFields)
        .toString();
}

std::size_t qHash(const CsvPreviewResult &value, std::size_t seed)
{
    return RecordHash("CsvPreviewResult", seed)
        .field(value.totalRows)
        .field(value.preview)
        .field(value.headers)
        .field(value.type)
        .field(value.originalHeaders)
        .field(value.suggestedMapping)
        .field(value.targetFields)
        .value();
}

ImportMapping ImportMapping::fromJson(const Json &json)
{
    jsonio::requireObject(json, "import mapping");
    // Positional again: id, type and name are all texts and must stay in the struct's order.
    // Unlike a preview's suggested mapping, the mapping of a template is required.
    return { jsonio::readIdText(json, "id"), jsonio::readString(json, "type"),
        jsonio::readString(json, "name"),
        csvmapping::fromJson(requiredMember(json, "mapping"), "mapping"),
        jsonio::readOptionalString(json, "dedupe_strategy") };
}

Json ImportMapping::toJson() const
{
    // An absent strategy is written as null. Both branches are spelled as Json because the
    // conditional needs one common type.
    return { { "id", id.toStdString() }, { "type", type.toStdString() },
        { "name", name.toStdString() }, { "mapping", csvmapping::toJson(mapping) },
        { "dedupe_strategy", dedupeStrategy ? Json(dedupeStrategy->toStdString()) : Json() } };
}

QString ImportMapping::toText() const
{
    return TextForm("ImportMapping")
        .field("id", id)
        .field("type", type)
        .field("name", name)
        .field("mapping", mapping)
        .field("dedupeStrategy", dedupeStrategy)
        .toString();
}

std::size_t qHash(const ImportMapping &value, std::size_t seed)
{
    return RecordHash("ImportMapping", seed)
        .field(value.id)
        .field(value.type)
        .field(value.name)
        .field(value.mapping)
        .field(value.dedupeStrategy)
        .value();
}

namespace {

// The possible duplicates of a reply, in the form of its errors: "Row 5: Maria Silva".
QStringList possibleDuplicatesOf(const Json &json)
{
    const Json *listed = jsonio::find(json, "possible_duplicates");
    // An absent list or a value of another shape gives no duplicates and does not fail the read,
    // so the counts still get through.
    if (!listed || !listed->is_array())
        return {};
    // Renames `name` to `message` so that errorsFromJson can build the line: {"row": 5, "name":
    // "Maria Silva"} comes out as "Row 5: Maria Silva". Entries that are not objects are passed on
    // unchanged.
    Json lines = Json::array();
    for (const Json &entry : *listed) {
        if (entry.is_object())
            lines.push_back({ { "row", entry.value("row", Json()) },
                { "message", entry.value("name", Json()) } });
        else
            lines.push_back(entry);
    }
    return errorsFromJson(lines);
}

} // namespace

CsvImportResult CsvImportResult::fromJson(const Json &json)
{
    jsonio::requireObject(json, "CSV import result");
    const Json *errors = jsonio::find(json, "errors");
    // The three counts are required and share one type, so their order here must match the struct.
    // Errors, type and duplicates may be absent.
    return { jsonio::intFromNumber(requiredMember(json, "imported"), "imported"),
        jsonio::intFromNumber(requiredMember(json, "updated"), "updated"),
        jsonio::intFromNumber(requiredMember(json, "skipped"), "skipped"),
        errors ? errorsFromJson(*errors) : QStringList {}, jsonio::readOptionalString(json, "type"),
        possibleDuplicatesOf(json) };
}

// Errors and duplicates are written as finished lines, not as the objects they came from. Reading
// them back keeps them, since texts pass through errorsFromJson unchanged.
Json CsvImportResult::toJson() const
{
    return { { "imported", imported }, { "updated", updated }, { "skipped", skipped },
        { "errors", textListJson(errors) }, { "type", type ? Json(type->toStdString()) : Json() },
        { "possible_duplicates", textListJson(possibleDuplicates) } };
}

QString CsvImportResult::toText() const
{
    return TextForm("CsvImportResult")
        .field("imported", imported)
        .field("updated", updated)
        .field("skipped", skipped)
        .field("errors", errors)
        .field("type", type)
        .field("possibleDuplicates", possibleDuplicates)
        .toString();
}

std::size_t qHash(const CsvImportResult &value, std::size_t seed)
{
    return RecordHash("CsvImportResult", seed)
        .field(value.imported)
        .field(value.updated)
        .field(value.skipped)
        .field(value.errors)
        .field(value.type)
        .field(value.possibleDuplicates)
        .value();
}

QStringList errorsFromJson(const Json &errors)
{
    if (!errors.is_array())
        return {};
    QStringList lines;
    for (const Json &error : errors) {
        if (error.is_string()) {
            lines.append(QString::fromStdString(error.get<std::string>()));
        } else if (error.is_object()) {
            const Json *message = jsonio::find(error, "message");
            // An object without a message is shown whole in its text form, so the problem is not
            // lost.
            const QString text = message ? jsonio::textForm(*message) : jsonio::textForm(error);
            const Json *row = jsonio::find(error, "row");
            lines.append(row ? u"Row "_s + jsonio::textForm(*row) + u": "_s + text : text);
        } else {
            // Numbers, null and nested lists still give a line each. Only these have the prefix
            // removed; texts and messages keep theirs.
            lines.append(withoutExceptionPrefix(jsonio::textForm(error)));
        }
    }
    return lines;
}

CsvImportResult mergeCsvImportResults(const CsvImportResult &first, const CsvImportResult &second)
{
    // A default-constructed result changes nothing when merged, so a series of batches can start
    // from one. Lines are joined as they are: a "Row 5" of the second result stays "Row 5". The
    // order of the arguments matters for the type and the lists, not for the sums.
    return { first.imported + second.imported, first.updated + second.updated,
        first.skipped + second.skipped, first.errors + second.errors,
        first.type ? first.type : second.type,
        first.possibleDuplicates + second.possibleDuplicates };
}
