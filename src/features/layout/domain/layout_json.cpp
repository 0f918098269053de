/*
 * Turns the layout model into JSON and back. Reading goes from the top down: the document reader
 * checks the version and the shape of the lists, then gives each entry to its record's fromJson,
 * which refuses unknown keys, reads typed fields and validates the result. Refused values leave as
 * LayoutFormatError, because guarded converts the argument errors of the model. Writing follows
 * the same tree, with a fixed key order and with most unset or empty optional fields left out.
 */
#include "features/layout/domain/layout_document.h"

#include "core/utils/json/json_qstring.h"
#include "features/layout/domain/layout_errors.h"

#include <QStringList>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw LayoutFormatError(message);
}

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// Runs one record reader; a constructor's refusal becomes a format failure with its text form.
template <typename Read> auto guarded(Read read)
{
    // Only argument errors are converted. A LayoutFormatError from fail or from a nested reader
    // has a different base and passes through unchanged, so the innermost message survives.
    try {
        return read();
    } catch (const LayoutArgumentError &error) {
        throw LayoutFormatError(error.text());
    }
}

// Treats a key with a null value like a missing key; the optional readers all rest on this.
bool isAbsent(const Json &json, const char *name)
{
    const auto found = json.find(name);
    return found == json.end() || found->is_null();
}

void requireKnownKeys(const Json &json, std::initializer_list<const char *> accepted)
{
    // Gathers all unknown keys before failing, so one message names them together.
    QStringList unknown;
    for (const auto &item : json.items()) {
        const bool known = std::any_of(
            accepted.begin(), accepted.end(), [&](const char *name) { return item.key() == name; });
        if (!known)
            unknown.append(QString::fromStdString(item.key()));
    }
    if (!unknown.isEmpty())
        fail(u"Unsupported geometry fields: "_s + unknown.join(u", "_s));
}

// Integers are accepted and widened to double. The finite check stops NaN and infinity, which a
// Json value built in memory can hold.
double readNumber(const Json &json, const char *name)
{
    const auto found = json.find(name);
    if (found == json.end() || !found->is_number() || !std::isfinite(found->get<double>()))
        fail(key(name) + u" must be a finite JSON number"_s);
    return found->get<double>();
}

std::optional<double> readOptionalNumber(const Json &json, const char *name)
{
    if (isAbsent(json, name))
        return std::nullopt;
    return readNumber(json, name);
}

// Null is not a string, so a required text given as null fails just as a missing one does.
QString readString(const Json &json, const char *name)
{
    const auto found = json.find(name);
    if (found == json.end() || !found->is_string())
        fail(key(name) + u" must be a string"_s);
    return found->get<QString>();
}

// Optional covers absence only: a present value of another type, such as 5, still fails.
std::optional<QString> readOptionalString(const Json &json, const char *name)
{
    if (isAbsent(json, name))
        return std::nullopt;
    return readString(json, name);
}

// Only true and false are accepted; 0, 1 or "true" fail.
bool readFlag(const Json &json, const char *name, bool absentValue = false)
{
    if (isAbsent(json, name))
        return absentValue;
    const Json &value = json.at(name);
    if (!value.is_boolean())
        fail(key(name) + u" must be a boolean"_s);
    return value.get<bool>();
}

std::optional<std::int64_t> integerOf(const Json &value)
{
    // Must come first, because is_number_integer is also true for unsigned values. Anything above
    // the signed maximum is clamped to it, so 18446744073709551615 reads as 9223372036854775807
    // instead of wrapping to -1.
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        return unsignedValue > std::uint64_t(std::numeric_limits<std::int64_t>::max())
            ? std::numeric_limits<std::int64_t>::max()
            : std::int64_t(unsignedValue);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    // Floating-point values end here, even whole ones such as 3.0.
    return std::nullopt;
}

// Compares the text with the wire name of each listed value and collects the names passed over, so
// that a failure can list every accepted word. The array bounds what is readable, not the enum
// itself.
template <typename Enum, std::size_t N>
std::optional<Enum> readEnum(const Json &json, const char *name, const Enum (&values)[N])
{
    if (isAbsent(json, name))
        return std::nullopt;
    const QString text = readString(json, name);
    QStringList names;
    for (Enum value : values) {
        if (wireName(value) == text)
            return value;
        names.append(wireName(value));
    }
    fail(key(name) + u" must be one of "_s + names.join(u", "_s));
}

// A new enumerator has to be added to its array here as well, or the readers will refuse its wire
// name.
constexpr WallJoin kJoins[] = { WallJoin::corner, WallJoin::open };
constexpr CornerType kCorners[]
    = { CornerType::blind, CornerType::lazySusan, CornerType::diagonal };
constexpr RunType kRunTypes[] = { RunType::island, RunType::peninsula };
constexpr MoldingKind kMoldings[]
    = { MoldingKind::crown, MoldingKind::lightRail, MoldingKind::toeKick };

// The Records rule: the key must exist; null is an empty list.
const Json *recordsOf(const Json &json, const char *name)
{
    const auto found = json.find(name);
    if (found == json.end())
        fail(u"Missing "_s + key(name));
    if (found->is_null())
        return nullptr;
    if (!found->is_array())
        fail(key(name) + u" must be an array or null"_s);
    // Entries are checked before any is read, so the record readers can count on getting an
    // object.
    for (const Json &entry : *found) {
        if (!entry.is_object())
            fail(key(name) + u" entries must be JSON objects"_s);
    }
    // Points into the caller's Json, so it is valid only while that value lives unchanged.
    return &*found;
}

// Relaxes recordsOf: a missing key also gives null here, which readRecords turns into an empty
// list.
const Json *optionalRecordsOf(const Json &json, const char *name)
{
    return isAbsent(json, name) ? nullptr : recordsOf(json, name);
}

// Works for any type with a static fromJson, and keeps the order of the array. The first bad entry
// ends the whole read by throwing.
template <typename Record> QList<Record> readRecords(const Json *array)
{
    QList<Record> records;
    if (array) {
        for (const Json &entry : *array)
            records.append(Record::fromJson(entry));
    }
    return records;
}

const Json *takeoffObject(const Json &document, const char *name)
{
    if (isAbsent(document, name))
        return nullptr;
    const Json &value = document.at(name);
    // An empty array counts as no choices, so "moldings": [] reads like a missing key, while [1]
    // fails as not being an object.
    if (value.is_array() && value.empty())
        return nullptr;
    if (!value.is_object())
        fail(key(name) + u" must be an object"_s);
    return &value;
}

MoldingChoice readMolding(const Json &json)
{
    return guarded([&] {
        requireKnownKeys(json, { "catalog_item_id", "enabled" });
        // A molding object without the enabled key is switched on.
        MoldingChoice choice { .catalogItemId = readOptionalString(json, "catalog_item_id"),
            .enabled = readFlag(json, "enabled", true) };
        choice.validate();
        return choice;
    });
}

// Skips the key instead of writing null; the optional readers give an unset value for either.
void putOptional(Json &json, const char *name, const std::optional<QString> &text)
{
    if (text)
        json[name] = *text;
}

} // namespace

WallOpening WallOpening::fromJson(const Json &json)
{
    return guarded([&] {
        requireKnownKeys(json, { "id", "type", "offset_in", "width_in", "height_in", "sill_in" });
        WallOpening opening { .id = readString(json, "id"),
            .type = readString(json, "type"),
            .offsetIn = readNumber(json, "offset_in"),
            .widthIn = readNumber(json, "width_in"),
            .heightIn = readNumber(json, "height_in"),
            .sillIn = readOptionalNumber(json, "sill_in").value_or(0.0) };
        opening.validate();
        return opening;
    });
}

Json WallOpening::toJson() const
{
    Json json = Json::object();
    json["id"] = id;
    json["type"] = type;
    json["offset_in"] = offsetIn;
    json["width_in"] = widthIn;
    json["height_in"] = heightIn;
    // Depends on the type text: "door" drops the sill, any other type writes it, even when it is
    // 0.
    if (!isDoor())
        json["sill_in"] = sillIn;
    return json;
}

LayoutWall LayoutWall::fromJson(const Json &json)
{
    return guarded([&] {
        requireKnownKeys(json, { "id", "length_in", "openings", "start_join", "end_join" });
        LayoutWall wall;
        wall.id = readString(json, "id");
        wall.lengthIn = readNumber(json, "length_in");
        // Missing, null and empty openings all give an empty list, which is why toJson can drop
        // the key for a wall without openings.
        wall.openings = readRecords<WallOpening>(optionalRecordsOf(json, "openings"));
        wall.startJoin = readEnum(json, "start_join", kJoins);
        wall.endJoin = readEnum(json, "end_join", kJoins);
        wall.validate();
        return wall;
    });
}

Json LayoutWall::toJson() const
{
    Json json = Json::object();
    json["id"] = id;
    json["length_in"] = lengthIn;
    if (!openings.isEmpty()) {
        Json list = Json::array();
        for (const WallOpening &opening : openings)
            list.push_back(opening.toJson());
        json["openings"] = std::move(list);
    }
    if (startJoin)
        json["start_join"] = wireName(*startJoin);
    if (endJoin)
        json["end_join"] = wireName(*endJoin);
    return json;
}

BoxPlacement BoxPlacement::fromJson(const Json &json)
{
    return guarded([&] {
        requireKnownKeys(json,
            { "id", "wall_id", "catalog_item_id", "kind", "plane", "x_in", "bottom_in", "width_in",
                "height_in", "depth_in", "hinge", "finished_end_left", "finished_end_right",
                "appliance", "corner", "corner_return_in" });
        BoxPlacement box;
        // Read ahead of the other fields because it decides whether catalog_item_id is required.
        box.appliance = readOptionalString(json, "appliance");
        box.id = readString(json, "id");
        box.wallId = readString(json, "wall_id");
        if (!box.appliance)
            box.catalogItemId = readString(json, "catalog_item_id");
        else
            box.catalogItemId = readOptionalString(json, "catalog_item_id").value_or(QString());
        box.kind = readString(json, "kind");
        // Uses contains and not isAbsent, so a missing plane means "front" but an explicit null
        // fails as not being a string.
        box.plane = json.contains("plane") ? readString(json, "plane") : u"front"_s;
        box.xIn = readNumber(json, "x_in");
        box.bottomIn = readNumber(json, "bottom_in");
        box.widthIn = readNumber(json, "width_in");
        box.heightIn = readNumber(json, "height_in");
        box.depthIn = readOptionalNumber(json, "depth_in");
        box.hinge = readOptionalString(json, "hinge");
        // A missing flag means false, which lets toJson write the finished ends only when they are
        // true.
        box.finishedEndLeft = readFlag(json, "finished_end_left");
        box.finishedEndRight = readFlag(json, "finished_end_right");
        box.corner = readEnum(json, "corner", kCorners);
        box.cornerReturnIn = readOptionalNumber(json, "corner_return_in");
        // Runs after all fields are set, since a check may need more than one of them; a refusal
        // leaves as a format error through guarded.
        box.validate();
        return box;
    });
}

Json BoxPlacement::toJson() const
{
    Json json = Json::object();
    // The object of an ordered Json is a vector of pairs, so reserving avoids regrowth while keys
    // are added. At most 15 are written, as appliance and catalog_item_id exclude each other.
    json.get_ref<Json::object_t &>().reserve(16);
    json["id"] = id;
    json["wall_id"] = wallId;
    json["plane"] = plane;
    if (appliance)
        json["appliance"] = *appliance;
    else
        json["catalog_item_id"] = catalogItemId;
    json["kind"] = kind;
    json["x_in"] = xIn;
    json["bottom_in"] = bottomIn;
    json["width_in"] = widthIn;
    json["height_in"] = heightIn;
    if (depthIn)
        json["depth_in"] = *depthIn;
    putOptional(json, "hinge", hinge);
    if (finishedEndLeft)
        json["finished_end_left"] = true;
    if (finishedEndRight)
        json["finished_end_right"] = true;
    if (corner)
        json["corner"] = wireName(*corner);
    if (cornerReturnIn)
        json["corner_return_in"] = *cornerReturnIn;
    return json;
}

FreestandingRun FreestandingRun::fromJson(const Json &json)
{
    return guarded([&] {
        // The keys of both run types are accepted for either one. A peninsula with x_in or an
        // island with wall_end is read without error, and the foreign value is ignored.
        requireKnownKeys(json,
            { "id", "type", "length_in", "depth_in", "back_depth_in", "overhang_in", "x_in", "y_in",
                "rotation", "wall_id", "wall_end", "line_id", "door_color_hex" });
        // A missing type is not refused until the shared fields have been read, so a run lacking
        // both type and id is reported for its id.
        const std::optional<RunType> type = readEnum(json, "type", kRunTypes);
        const QString id = readString(json, "id");
        const double length = readNumber(json, "length_in");
        // Required, unlike the back depth and the overhang, which fall back to 0.
        const double depth = readNumber(json, "depth_in");
        const double backDepth = readOptionalNumber(json, "back_depth_in").value_or(0.0);
        const double overhang = readOptionalNumber(json, "overhang_in").value_or(0.0);
        if (type == RunType::island) {
            std::int64_t rotation = 0;
            if (!isAbsent(json, "rotation")) {
                // Goes through integerOf, so 90 is taken but 90.0 and "90" fail. A missing or null
                // rotation stays 0.
                const auto integer = integerOf(json.at("rotation"));
                if (!integer)
                    fail(u"rotation must be an integer"_s);
                rotation = *integer;
            }
            // Checked apart from readNumber so that a missing position gets one message naming
            // both keys.
            if (isAbsent(json, "x_in") || isAbsent(json, "y_in"))
                fail(u"An island needs x_in and y_in"_s);
            auto lineId = readOptionalString(json, "line_id");
            auto color = readOptionalString(json, "door_color_hex");
            const double x = readNumber(json, "x_in");
            const double y = readNumber(json, "y_in");
            // Building through the factory keeps type and position fields consistent. The color
            // goes in before the line id, the reverse of the order in which they are read.
            return island(id, length, overhang, x, y, backDepth, depth, rotation, std::move(color),
                std::move(lineId));
        }
        if (!type)
            fail(u"type must be island or peninsula"_s);
        // Required for a peninsula, with no default end; the comparison is exact, so "End" fails.
        const QString wallEnd = readString(json, "wall_end");
        if (wallEnd != u"start"_s && wallEnd != u"end"_s)
            fail(u"wall_end must be start or end"_s);
        auto lineId = readOptionalString(json, "line_id");
        auto color = readOptionalString(json, "door_color_hex");
        const QString wallId = readString(json, "wall_id");
        return peninsula(wallEnd == u"end"_s, id, wallId, length, overhang, backDepth, depth,
            std::move(color), std::move(lineId));
    });
}

Json FreestandingRun::toJson() const
{
    Json json = Json::object();
    json["id"] = id;
    json["type"] = wireName(type);
    putOptional(json, "line_id", lineId);
    putOptional(json, "door_color_hex", doorColorHex);
    json["length_in"] = lengthIn;
    json["depth_in"] = depthIn;
    // Zero is left out because the reader supplies 0 for a missing key; a back depth of 12 is
    // written as 12.0.
    if (backDepthIn > 0)
        json["back_depth_in"] = backDepthIn;
    if (overhangIn > 0)
        json["overhang_in"] = overhangIn;
    // Writes only the fields of the run's own type, matching what fromJson reads for it.
    if (type == RunType::island) {
        json["x_in"] = xIn.value_or(0.0);
        json["y_in"] = yIn.value_or(0.0);
        json["rotation"] = rotation;
    } else {
        json["wall_id"] = wallId.value_or(QString());
        json["wall_end"] = atEnd ? "end" : "start";
    }
    return json;
}

LayoutNote LayoutNote::fromJson(const Json &json)
{
    return guarded([&] {
        requireKnownKeys(json, { "id", "placement_id", "text" });
        const QString id = readString(json, "id");
        auto placementId = readOptionalString(json, "placement_id");
        const QString text = readString(json, "text");
        // Goes through make and not a plain aggregate, so the text is trimmed and checked: "  oak
        // " is stored as "oak".
        return make(id, std::move(placementId), text);
    });
}

Json LayoutNote::toJson() const
{
    Json json = Json::object();
    json["id"] = id;
    // Writes null for a note without a placement instead of dropping the key. Both branches are
    // wrapped in Json because the conditional needs one common type.
    json["placement_id"] = placementId ? Json(*placementId) : Json(nullptr);
    json["text"] = text;
    return json;
}

Json MoldingChoice::toJson() const
{
    Json json = Json::object();
    putOptional(json, "catalog_item_id", catalogItemId);
    // Written even when true, so the stored form does not lean on the reader's default.
    json["enabled"] = enabled;
    return json;
}

CountertopChoice CountertopChoice::fromJson(const Json &json)
{
    return guarded([&] {
        requireKnownKeys(json, { "labor_rate_id", "backsplash" });
        CountertopChoice choice { .laborRateId = readOptionalString(json, "labor_rate_id"),
            .backsplash = readOptionalString(json, "backsplash").value_or(u"none"_s) };
        choice.validate();
        return choice;
    });
}

Json CountertopChoice::toJson() const
{
    Json json = Json::object();
    putOptional(json, "labor_rate_id", laborRateId);
    json["backsplash"] = backsplash;
    return json;
}

// Takes the whole document and not a nested object, because the two takeoff keys sit at its top
// level beside walls and placements.
TakeoffChoices TakeoffChoices::fromDocumentJson(const Json &document)
{
    return guarded([&] {
        const Json *moldings = takeoffObject(document, "moldings");
        const Json *countertop = takeoffObject(document, "countertop");
        TakeoffChoices choices;
        if (moldings) {
            for (const auto &item : moldings->items()) {
                const QString name = QString::fromStdString(item.key());
                // Matches the key against the wire names. An unknown molding stops the read, so a
                // misspelled name cannot drop a choice silently.
                const auto kind = std::find_if(std::begin(kMoldings), std::end(kMoldings),
                    [&](MoldingKind k) { return wireName(k) == name; });
                if (kind == std::end(kMoldings))
                    fail(u"moldings."_s + name + u" is not crown, light_rail or toe_kick"_s);
                if (!item.value().is_object())
                    fail(u"moldings."_s + name + u" must be an object"_s);
                choices.moldings[*kind] = readMolding(item.value());
            }
        }
        if (countertop)
            choices.countertop = CountertopChoice::fromJson(*countertop);
        return choices;
    });
}

Json TakeoffChoices::toDocumentJson() const
{
    Json json = Json::object();
    if (!moldings.empty()) {
        Json list = Json::object();
        // The map is sorted by kind, so crown comes before light_rail and toe_kick whatever order
        // the input had.
        for (const auto &[kind, choice] : moldings)
            list[wireName(kind).toStdString()] = choice.toJson();
        json["moldings"] = std::move(list);
    }
    if (countertop)
        json["countertop"] = countertop->toJson();
    return json;
}

// The order of the checks decides which fault is reported when there are several: version first,
// then the shape of the lists, then the document's own fields, and the contents of walls,
// placements, runs and notes last. Unlike the records, the document does not refuse unknown keys;
// it ignores them, and toJson does not write them back.
LayoutDocument LayoutDocument::fromJson(const Json &json)
{
    return guarded([&] {
        // Something that is not an object has no version either, so it gets the same message as a
        // document without one.
        if (!json.is_object())
            fail(u"version must be an integer"_s);
        const auto version
            = json.contains("version") ? integerOf(json.at("version")) : std::nullopt;
        if (!version)
            fail(u"version must be an integer"_s);
        // Walls and placements must be present, though null is accepted as empty; runs may be
        // missing altogether.
        const Json *walls = recordsOf(json, "walls");
        const Json *placements = recordsOf(json, "placements");
        const Json *runs = optionalRecordsOf(json, "runs");
        Fields fields;
        fields.version = *version;
        fields.lineId = readOptionalString(json, "line_id");
        fields.doorColorHex = readOptionalString(json, "door_color_hex");
        fields.wallColorHex = readOptionalString(json, "wall_color_hex");
        fields.takeoff = TakeoffChoices::fromDocumentJson(json);
        const Json *notes = optionalRecordsOf(json, "notes");
        fields.walls = readRecords<LayoutWall>(walls);
        fields.placements = readRecords<BoxPlacement>(placements);
        fields.runs = readRecords<FreestandingRun>(runs);
        // Leaves the field unset for a missing or null key but stores an empty list for [], so
        // that toJson writes the key again only in the second case.
        if (!isAbsent(json, "notes"))
            fields.notes = readRecords<LayoutNote>(notes);
        // The constructor applies the model's own checks, and being inside guarded its refusals
        // also become format errors.
        return LayoutDocument(std::move(fields));
    });
}

Json LayoutDocument::toJson() const
{
    Json json = Json::object();
    Json wallList = Json::array();
    for (const LayoutWall &wall : walls())
        wallList.push_back(wall.toJson());
    json["walls"] = std::move(wallList);
    Json placementList = Json::array();
    for (const BoxPlacement &box : placements())
        placementList.push_back(box.toJson());
    json["placements"] = std::move(placementList);
    if (!runs().isEmpty()) {
        Json runList = Json::array();
        for (const FreestandingRun &run : runs())
            runList.push_back(run.toJson());
        json["runs"] = std::move(runList);
    }
    json["version"] = version();
    putOptional(json, "line_id", lineId());
    putOptional(json, "door_color_hex", doorColorHex());
    putOptional(json, "wall_color_hex", wallColorHex());
    // Held in a named variable because items() only refers to the object; looping over the items
    // of a temporary would leave them dangling.
    const Json takeoffKeys = takeoff().toDocumentJson();
    for (const auto &item : takeoffKeys.items())
        json[item.key()] = item.value();
    // Asks whether the document carries notes, not whether there are some, so an empty list is
    // written as []. The entries come from liveNotes(), not from the stored list.
    if (carriesNotes()) {
        Json noteList = Json::array();
        for (const LayoutNote &note : liveNotes())
            noteList.push_back(note.toJson());
        json["notes"] = std::move(noteList);
    }
    return json;
}

// The Json type keeps insertion order, so this text depends on the order in which toJson adds its
// keys. Moving an assignment there would make an unchanged layout differ from text encoded
// earlier.
std::string LayoutDocument::encoded() const
{
    return toJson().dump();
}

} // namespace layout
