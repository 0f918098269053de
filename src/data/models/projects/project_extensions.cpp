/*
 * Reads a drawing summary into a shared data block and writes part of it back. fromJson fills a
 * block that is still writable and hands it to the private constructor; from then on it is reached
 * only through a pointer to const, so copies can share it. The id, and a total that was not
 * understood, are kept raw in `unread`, from where toJson takes them again.
 */
#include "data/models/projects/project_extensions.h"

#include "core/utils/json/json_io.h"
#include "core/utils/numbers/lenient_number.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The area list: `area_summaries` when sent, else `areas`; only its objects count.
QList<const Json *> rawDrawingAreas(const Json &json)
{
    // The key is chosen by presence alone: an empty `area_summaries` list still hides a filled
    // `areas`.
    const char *key = jsonio::find(json, "area_summaries") ? "area_summaries" : "areas";
    const Json *list = jsonio::find(json, key);
    // These point into the given json, so they are valid only while it lives and stays unchanged.
    QList<const Json *> objects;
    if (!list)
        return objects;
    if (!list->is_array())
        jsonio::failType(key, "a list");
    for (const Json &element : *list) {
        if (element.is_object())
            objects.append(&element);
    }
    return objects;
}

// `material_name` wins over the name inside `material`. The kind of `material` is checked first,
// so one that is not an object fails the reading even when `material_name` holds the answer.
std::optional<QString> drawingMaterialName(const Json &json)
{
    const Json *material = jsonio::find(json, "material");
    if (material && !material->is_object())
        jsonio::failType("material", "an object");
    if (auto name = jsonio::readOptionalString(json, "material_name"))
        return name;
    return material ? jsonio::readOptionalString(*material, "name") : std::nullopt;
}

} // namespace

DrawingAreaSummary DrawingAreaSummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "drawing area");
    jsonio::readOptionalString(json, "area_type");
    return {
        .id = jsonio::readOptionalString(json, "id"),
        .name = jsonio::readStringOr(json, "name", QString()),
        .totalAreaSqft
        = jsonio::readLenientRealOrZero(json, "total_area_sqft", jsonio::numbers::records).value,
        .materialName = jsonio::readOptionalString(json, "material_name"),
    };
}

DrawingSummary::DrawingSummary(std::shared_ptr<const Data> data)
    : _data(std::move(data))
{ }

DrawingSummary DrawingSummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "drawing summary");
    auto data = std::make_shared<Data>();
    // The drawing's id is not read into a member of its own: it goes back out with the summary.
    if (const Json *id = jsonio::find(json, "id"); id && (id->is_string() || id->is_number()))
        jsonio::keepUnread(data->unread, "id", *id);
    data->materialName = drawingMaterialName(json);
    for (const Json *raw : rawDrawingAreas(json)) {
        DrawingAreaSummary area = DrawingAreaSummary::fromJson(*raw);
        // The name is collected before the size is looked at: an area "Island" of size 0 is
        // missing from the areas but still adds "Island" to the names. Equal names are not merged.
        // The area may be moved from below, so nothing should read it after that.
        const QString name = area.name.trimmed();
        if (!name.isEmpty())
            data->areaNames.append(name);
        if (area.totalAreaSqft > 0)
            data->areas.append(std::move(area));
    }
    const auto total = jsonio::readLenientReal(json, "total_area_sqft", jsonio::numbers::records);
    data->totalAreaSqft = total.value;
    // Dereferencing the found value relies on an absent total counting as understood; only a key
    // that is there may be reported as not understood.
    if (!total.understood)
        jsonio::keepUnread(data->unread, "total_area_sqft", *jsonio::find(json, "total_area_sqft"));
    data->observations = jsonio::readOptionalString(json, "observations");
    return DrawingSummary(std::move(data));
}

Json DrawingSummary::toJson() const
{
    Json json = Json::object();
    if (const Json *id = jsonio::findUnread(_data->unread, "id"))
        json["id"] = *id;
    const Json *rawTotal = jsonio::findUnread(_data->unread, "total_area_sqft");
    // The raw total goes first, so a value that could not be read as a number goes back out as it
    // came.
    json["total_area_sqft"] = rawTotal ? *rawTotal : jsonio::write(_data->totalAreaSqft);
    json["observations"] = jsonio::write(_data->observations);
    // The inner braces make a pair, so the result is an object with the one key `name`. Without a
    // material name the key is still written, as null.
    json["material"]
        = _data->materialName ? Json { { "name", jsonio::write(*_data->materialName) } } : Json();
    return json;
}

std::optional<double> DrawingSummary::totalAreaSqft() const
{
    return _data->totalAreaSqft;
}

std::optional<QString> DrawingSummary::observations() const
{
    return _data->observations;
}

std::optional<QString> DrawingSummary::materialName() const
{
    return _data->materialName;
}

const QList<DrawingAreaSummary> &DrawingSummary::areas() const
{
    return _data->areas;
}

const QStringList &DrawingSummary::areaNames() const
{
    return _data->areaNames;
}

QString DrawingSummary::toText() const
{
    return u"DrawingSummary"_s;
}

std::size_t qHash(const DrawingSummary &value, std::size_t seed)
{
    // Hashes the address of the shared block, the same thing that operator== compares, so equal
    // summaries get equal hashes.
    return qHash(value._data.get(), seed);
}
