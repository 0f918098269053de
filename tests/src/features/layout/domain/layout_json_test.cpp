/*
 * Checks how a layout document is read from JSON and written back. Small helpers wrap one wall,
 * box, run or other fragment in an otherwise valid document, so that a case shows only the part
 * under test. Reading cases compare the complete failure message, and an empty message means the
 * text was accepted. Writing cases compare the output as text, so key order, number format and the
 * choice of omitted keys are all covered.
 */
#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/layout_errors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

// The format failure of reading `text`, or "" when it reads.
std::string readFailure(const std::string &text)
{
    try {
        // Parsing comes first, then the reader. A range or id rule broken inside the model also
        // arrives as a format error, with the model's own "Invalid argument" text as its message.
        LayoutDocument::fromJson(Json::parse(text));
    } catch (const LayoutFormatError &error) {
        return error.what();
    }
    // Other exception types are not caught above, so they fail the test and do not count as a
    // successful read.
    return {};
}

// The text goes straight between the array brackets, so it may hold several objects separated by
// commas, as the duplicate wall case does.
std::string withWall(const std::string &wallObject)
{
    return R"({"version":1,"placements":[],"walls":[)" + wallObject + "]}";
}

// Supplies the wall w, 120 in long. A box must name it as its wall_id, or the unknown wall would
// be refused as well.
std::string withBox(const std::string &boxObject)
{
    return R"({"version":1,"walls":[{"id":"w","length_in":120}],"placements":[)" + boxObject + "]}";
}

// The wall w is there for peninsulas to attach to; islands do not refer to it.
std::string withRun(const std::string &runObject)
{
    return R"({"version":1,"walls":[{"id":"w","length_in":120}],"placements":[],"runs":[)"
        + runObject + "]}";
}

// Takes complete key and value pairs for the top level, and also serves for notes. The text must
// not be empty, because the comma before it would then make the JSON malformed.
std::string withTakeoff(const std::string &keys)
{
    return R"({"version":1,"walls":[],"placements":[],)" + keys + "}";
}

struct JsonCase {
    const char *name;
    // Holds its own string because many cases are put together by the helpers at run time.
    std::string json;
    const char *failure; // empty: the text reads
};

class DocumentRead : public testing::TestWithParam<JsonCase> { };

// Two sources of messages meet here. Wrong JSON types and missing keys are reported by key name,
// such as "length_in must be a finite JSON number". Values of the right type that break a model
// rule give the model's text with its field name, such as "Invalid argument (lengthIn)" for a
// length of -1.
TEST_P(DocumentRead, ReadsOrFailsWithTheAgreedMessage)
{
    EXPECT_EQ(readFailure(GetParam().json), GetParam().failure);
}

// Integer fields take no decimals, so a version of 1.0 or a rotation of 90.0 fails although the
// value is whole. A null runs list reads, but a null plane is refused, while a box that leaves
// plane out can be read. Unknown keys are ignored at the top level and refused inside a wall. An
// appliance needs no catalog item, whereas a base box does. Empty arrays are accepted for moldings
// and countertop, which otherwise have to be objects. Corner names use the underscore form, so
// lazySusan is refused.
INSTANTIATE_TEST_SUITE_P(Json, DocumentRead,
    testing::Values(JsonCase { "emptyDocument", R"({"version":1,"walls":[],"placements":[]})", "" },
        JsonCase { "missingPlacements", R"({"version":1,"walls":[]})", "Missing placements" },
        JsonCase { "versionAsText", R"({"version":"1","walls":[],"placements":[]})",
            "version must be an integer" },
        JsonCase { "versionAsFloat", R"({"version":1.0,"walls":[],"placements":[]})",
            "version must be an integer" },
        JsonCase { "versionOutOfRange", R"({"version":0,"walls":[],"placements":[]})",
            "Invalid argument (version): Must fit a positive database integer: 0" },
        JsonCase { "nullRuns", R"({"version":1,"walls":[],"placements":[],"runs":null})", "" },
        JsonCase { "wallsNotArray", R"({"version":1,"walls":{},"placements":[]})",
            "walls must be an array or null" },
        JsonCase { "wallEntryNotObject", R"({"version":1,"walls":[3],"placements":[]})",
            "walls entries must be JSON objects" },
        JsonCase { "extraWallKey", withWall(R"({"id":"w","length_in":120,"height_in":96})"),
            "Unsupported geometry fields: height_in" },
        JsonCase {
            "extraTopLevelKey", R"({"version":1,"walls":[],"placements":[],"title":"x"})", "" },
        JsonCase { "wallLengthMissing", withWall(R"({"id":"w"})"),
            "length_in must be a finite JSON number" },
        JsonCase { "wallJoinUnknown", withWall(R"({"id":"w","length_in":120,"end_join":"x"})"),
            "end_join must be one of corner, open" },
        JsonCase { "wallNegativeLength", withWall(R"({"id":"w","length_in":-1})"),
            "Invalid argument (lengthIn): Must be finite and positive inches: -1.0" },
        JsonCase { "duplicateWall",
            withWall(R"({"id":"w","length_in":1},{"id":"w","length_in":2})"),
            "Invalid argument(s): Duplicate wall id: w" },
        JsonCase { "openingBadType",
            withWall(R"({"id":"w","length_in":120,"openings":[{"id":"o","type":"arch",)"
                     R"("offset_in":0,"width_in":30,"height_in":80}]})"),
            "Invalid argument (type): Must be one of [window, door]: \"arch\"" },
        JsonCase { "applianceWithoutItem",
            withBox(R"({"id":"r","wall_id":"w","appliance":"range","kind":"appliance",)"
                    R"("x_in":0,"bottom_in":0,"width_in":30,"height_in":36})"),
            "" },
        JsonCase { "applianceOfBaseKind",
            withBox(R"({"id":"r","wall_id":"w","appliance":"range","kind":"base",)"
                    R"("x_in":0,"bottom_in":0,"width_in":30,"height_in":36})"),
            "Invalid argument (appliance): Must be one of [range, refrigerator, "
            "dishwasher, hood, cooktop, wall_oven, microwave, wine_cooler, toilet, "
            "bathtub, shower] with kind appliance: \"range\"" },
        JsonCase { "boxWithoutItem",
            withBox(R"({"id":"b","wall_id":"w","kind":"base","x_in":0,"bottom_in":0,)"
                    R"("width_in":30,"height_in":36})"),
            "catalog_item_id must be a string" },
        JsonCase { "nullPlane",
            withBox(R"({"id":"b","wall_id":"w","catalog_item_id":"i","kind":"base",)"
                    R"("plane":null,"x_in":0,"bottom_in":0,"width_in":30,"height_in":36})"),
            "plane must be a string" },
        JsonCase { "finishedEndAsText",
            withBox(R"({"id":"b","wall_id":"w","catalog_item_id":"i","kind":"base",)"
                    R"("x_in":0,"bottom_in":0,"width_in":30,"height_in":36,)"
                    R"("finished_end_left":"yes"})"),
            "finished_end_left must be a boolean" },
        JsonCase { "cornerInCamelCase",
            withBox(R"({"id":"b","wall_id":"w","catalog_item_id":"i","kind":"base",)"
                    R"("x_in":0,"bottom_in":0,"width_in":30,"height_in":36,)"
                    R"("corner":"lazySusan","corner_return_in":36})"),
            "corner must be one of blind, lazy_susan, diagonal" },
        JsonCase { "islandRotation45",
            withRun(R"({"id":"k","type":"island","length_in":72,"depth_in":24,)"
                    R"("x_in":0,"y_in":0,"rotation":45})"),
            "Invalid argument (rotation): Must be one of [0, 90, 180, 270]: 45" },
        JsonCase { "islandRotationAsFloat",
            withRun(R"({"id":"k","type":"island","length_in":72,"depth_in":24,)"
                    R"("x_in":0,"y_in":0,"rotation":90.0})"),
            "rotation must be an integer" },
        JsonCase { "islandWithoutY",
            withRun(R"({"id":"k","type":"island","length_in":72,"depth_in":24,"x_in":0})"),
            "An island needs x_in and y_in" },
        JsonCase { "islandWithoutDepth",
            withRun(R"({"id":"k","type":"island","length_in":72,"x_in":0,"y_in":0})"),
            "depth_in must be a finite JSON number" },
        JsonCase { "runTypeUnknown",
            withRun(R"({"id":"k","type":"bar","length_in":72,"depth_in":24})"),
            "type must be one of island, peninsula" },
        JsonCase { "runTypeMissing", withRun(R"({"id":"k","length_in":72,"depth_in":24})"),
            "type must be island or peninsula" },
        JsonCase { "peninsulaBadEnd",
            withRun(R"({"id":"p","type":"peninsula","length_in":60,"depth_in":24,)"
                    R"("wall_id":"w","wall_end":"middle"})"),
            "wall_end must be start or end" },
        JsonCase { "peninsulaOnMissingWall",
            withRun(R"({"id":"p","type":"peninsula","length_in":60,"depth_in":24,)"
                    R"("wall_id":"x","wall_end":"end"})"),
            "Invalid argument(s): Unknown wall: x" },
        JsonCase { "takeoffAsEmptyArrays", withTakeoff(R"("moldings":[],"countertop":[])"), "" },
        JsonCase {
            "moldingsAsText", withTakeoff(R"("moldings":"crown")"), "moldings must be an object" },
        JsonCase { "crownAsBoolean", withTakeoff(R"("moldings":{"crown":true})"),
            "moldings.crown must be an object" },
        JsonCase { "unknownMolding", withTakeoff(R"("moldings":{"base":{}})"),
            "moldings.base is not crown, light_rail or toe_kick" },
        JsonCase { "blankMoldingItem",
            withTakeoff(R"("moldings":{"crown":{"catalog_item_id":" "}})"),
            "Invalid argument (catalogItemId): Must not be blank: \" \"" },
        JsonCase { "unlistedBacksplash", withTakeoff(R"("countertop":{"backsplash":"2in"})"),
            "Invalid argument (backsplash): Must be one of [none, 4in, full]: \"2in\"" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DocumentRead, OverlongNoteIsRefused)
{
    // One character over the limit of 500, with no spaces that trimming could remove.
    const std::string text
        = withTakeoff(R"("notes":[{"id":"n","text":")" + std::string(501, 'x') + R"("}])");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It leaves open what follows the fixed wording, where such messages quote the refused value.
    EXPECT_EQ(
        readFailure(text).rfind("Invalid argument (text): Must be 1 to 500 characters", 0), 0u);
}

// The presence of the key is what switches a molding on: enabled defaults to true when it is left
// out. The item stays unset, which is allowed, while a blank item id is refused.
TEST(DocumentRead, EmptyCrownIsAnEnabledMoldingWithoutItem)
{
    const auto doc
        = LayoutDocument::fromJson(Json::parse(withTakeoff(R"("moldings":{"crown":{}})")));
    // Fatal on failure, since at() below would throw for a missing key.
    ASSERT_EQ(doc.takeoff().moldings.count(MoldingKind::crown), 1u);
    EXPECT_TRUE(doc.takeoff().moldings.at(MoldingKind::crown).enabled);
    EXPECT_FALSE(doc.takeoff().moldings.at(MoldingKind::crown).catalogItemId);
}

struct RoundTripCase {
    const char *name;
    const char *json; // already in the writer's form: reads and writes back byte for byte
};

class DocumentRoundTrip : public testing::TestWithParam<RoundTripCase> { };

TEST_P(DocumentRoundTrip, WritesBackTheSameText)
{
    const std::string text = GetParam().json;
    // Comparing text with text also catches a key that is read but never written, and a key
    // written in another place.
    EXPECT_EQ(LayoutDocument::fromJson(Json::parse(text)).encoded(), text);
}

// Lengths are written with a decimal part, as in 24.0, while version and rotation stay integers.
// Optional values that are unset leave no key: the door has no sill_in, and w1 has end_join but no
// start_join. A general note is the exception and is written with a placement_id of null. Colours
// keep the case they came with. The row with empty notes shows that an empty list is kept and not
// dropped.
INSTANTIATE_TEST_SUITE_P(Json, DocumentRoundTrip,
    testing::Values(RoundTripCase { "empty", R"({"walls":[],"placements":[],"version":1})" },
        RoundTripCase {
            "emptyNotesStayEmpty", R"({"walls":[],"placements":[],"version":3,"notes":[]})" },
        RoundTripCase { "everything",
            R"({"walls":[{"id":"w1","length_in":120.5,"openings":[{"id":"o1","type":"window",)"
            R"("offset_in":10.0,"width_in":30.0,"height_in":40.0,"sill_in":42.0},{"id":"o2",)"
            R"("type":"door","offset_in":80.0,"width_in":32.0,"height_in":80.0}],)"
            R"("end_join":"corner"},{"id":"w2","length_in":96.0,"start_join":"open"}],)"
            R"("placements":[{"id":"b1","wall_id":"w1","plane":"front","catalog_item_id":"c1",)"
            R"("kind":"base","x_in":0.0,"bottom_in":0.0,"width_in":24.0,"height_in":34.5,)"
            R"("depth_in":24.0,"hinge":"L","finished_end_left":true,"corner":"lazy_susan",)"
            R"("corner_return_in":36.0},{"id":"r1","wall_id":"w2","plane":"front",)"
            R"("appliance":"range","kind":"appliance","x_in":0.0,"bottom_in":0.0,)"
            R"("width_in":30.0,"height_in":36.0,"depth_in":25.0}],)"
            R"("runs":[{"id":"k1","type":"island","line_id":"L2","door_color_hex":"#112233",)"
            R"("length_in":72.0,"depth_in":24.0,"back_depth_in":12.0,"overhang_in":10.0,)"
            R"("x_in":30.0,"y_in":40.0,"rotation":90},{"id":"p1","type":"peninsula",)"
            R"("length_in":60.0,"depth_in":24.0,"wall_id":"w1","wall_end":"start"}],)"
            R"("version":7,"line_id":"L1","door_color_hex":"#AABBCC","wall_color_hex":"#ddeeff",)"
            R"("moldings":{"crown":{"catalog_item_id":"m1","enabled":true},)"
            R"("toe_kick":{"enabled":false}},"countertop":{"labor_rate_id":"r9",)"
            R"("backsplash":"4in"},"notes":[{"id":"n1","placement_id":"b1","text":"Check"},)"
            R"({"id":"n2","placement_id":null,"text":"General"}]})" }),
    [](const auto &info) { return std::string(info.param.name); });

// The input names toe_kick first, yet the output runs crown, light_rail, toe_kick, so the order in
// the source text has no influence. The default for enabled is written out as true, even where the
// input object was empty.
TEST(DocumentWrite, MoldingsAreWrittenInTheirFixedOrder)
{
    const auto doc = LayoutDocument::fromJson(Json::parse(
        withTakeoff(R"("moldings":{"toe_kick":{},"crown":{"enabled":false},"light_rail":{}})")));
    // dump() gives the keys in the order the object holds them, so this comparison checks the
    // order as well as the values.
    EXPECT_EQ(doc.toJson()["moldings"].dump(),
        R"({"crown":{"enabled":false},"light_rail":{"enabled":true},"toe_kick":{"enabled":true}})");
}

// A note for a box that does not exist is no reading error. It is kept out of the written text, so
// a document with such a leftover note encodes the same as one that never had it.
TEST(DocumentWrite, NotesOfRemovedBoxesAreNotWritten)
{
    // Ends inside the open notes array; each use below adds the notes, the closing bracket and the
    // last brace.
    const std::string base
        = R"({"version":1,"walls":[{"id":"w","length_in":120}],"placements":[],"notes":[)";
    const auto a = LayoutDocument::fromJson(Json::parse(base + R"({"id":"g","text":"x"}])" + "}"));
    // The note old points to the box gone, which is not among the placements. The note g has no
    // placement_id and is therefore general, so it is written.
    const auto b = LayoutDocument::fromJson(Json::parse(
        base + R"({"id":"old","placement_id":"gone","text":"y"},{"id":"g","text":"x"}])" + "}"));
    EXPECT_EQ(a.encoded(), b.encoded());
}

// Complements the round trip with an empty notes list: a document read without the key must not
// gain one when written. The same holds for runs.
TEST(DocumentWrite, ReadingWithoutNotesWritesNoNotes)
{
    const auto doc
        = LayoutDocument::fromJson(Json::parse(R"({"version":1,"walls":[],"placements":[]})"));
    EXPECT_FALSE(doc.toJson().contains("notes"));
    EXPECT_FALSE(doc.toJson().contains("runs"));
}

} // namespace
} // namespace layout
