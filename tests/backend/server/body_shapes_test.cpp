/*
 * Runs sample request bodies through body shapes and checks which are taken, which are refused,
 * and which field a refusal names. Most cases share the single shape built by `lineBody()`: the
 * table pairs a JSON body with the path expected in the first error, and the later tests reuse
 * that shape for forms and for its schema. `check` reports by throwing `ApiError`, while
 * `checkObject` fills a list of errors the caller passes in. The remaining tests build small
 * shapes of their own for an empty body, for form fields and for coordinates.
 */
#include "backend/server/api_description.h"
#include "backend/server/body_shape.h"
#include "backend/server/multipart.h"

#include <gtest/gtest.h>

#include <string>

using backend::BodyShape;
using backend::FieldShape;
using backend::Json;
using backend::optional;
using backend::Request;
using backend::required;

namespace bodyshapestest {

// The body of an invoice line as a shop writes one, with its limits.
const BodyShape &lineBody()
{
    // Built on the first call and shared by the tests that ask for it, so nothing may change it.
    // Its limits are what the table's bodies are written against: altering one here, such as the
    // 20 of `description` or the 2 of `parts`, means altering the cases and the schema test as
    // well.
    static const BodyShape shape {
        required("description", FieldShape::text(20)),
        required("quantity", FieldShape::quantity()),
        optional("unit_price", FieldShape::money()),
        optional("discount_percent", FieldShape::percent().orNull()),
        optional("kind", FieldShape::choice({ "cabinet", "labour" })),
        optional("taxable", FieldShape::boolean()),
        optional("position", FieldShape::integer(0, 500)),
        optional("latitude", FieldShape::number(-90, 90)),
        optional("client_id", FieldShape::reference().orNull()),
        optional("parts",
            FieldShape::arrayOf(FieldShape::object({ required("sku", FieldShape::text(8)) }), 2)),
        optional("extra", FieldShape::document()),
        optional("delivered_at", FieldShape::moment().orNull()),
        optional("prices", FieldShape::object(BodyShape::mapOf(FieldShape::money().orNull(), 2))),
    };
    return shape;
}

// One character more than a key may have. `BodyCase` holds bare pointers, so the strings built at
// run time are kept at namespace scope, where they outlive every case that points into them
// through `c_str()`.
const std::string kLongKey(BodyShape::kMaxKeyLength + 1, 'k');
const std::string kPriceUnderALongKey
    = R"({"description":"x","quantity":1,"prices":{")" + kLongKey + R"(":1}})";
// A refusal under a map names the field and the key joined by a dot, so the whole overlong key is
// expected back in the error.
const std::string kLongKeyName = "prices." + kLongKey;
// Five letters fewer than the limit, then five accented ones: exactly `kMaxKeyLength` characters,
// yet `kMaxKeyLength + 5` bytes in UTF-8. Counting bytes would refuse this key.
const std::string kPriceUnderTheLongestKey = R"({"description":"x","quantity":1,"prices":{")"
    + std::string(BodyShape::kMaxKeyLength - 5, 'k') + R"(ççççç":1}})";

// One row of the table. The name becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores.
struct BodyCase {
    const char *name;
    const char *body;
    const char *refusedField; // nullptr: taken
};

class Bodies : public testing::TestWithParam<BodyCase> { };

TEST_P(Bodies, AreTakenOrRefusedNamingTheField)
{
    // The reference is to the parameter GoogleTest keeps for the running test, so nothing is
    // copied.
    const BodyCase &c = GetParam();
    Request request;
    request.method = "POST";
    request.body = c.body;
    // A body expected to be taken ends here; what follows handles refusals alone.
    if (!c.refusedField) {
        EXPECT_NO_THROW(lineBody().check(request));
        return;
    }
    // The exception is caught by hand, not with `EXPECT_THROW`, because its status and its errors
    // are examined afterwards.
    try {
        lineBody().check(request);
        // Reached only when `check` returned without throwing. The failure is recorded with the
        // body that slipped through, and the test then ends normally.
        ADD_FAILURE() << "taken: " << c.body;
    } catch (const backend::ApiError &error) {
        EXPECT_EQ(error.status(), 422);
        // Fatal on purpose: `front()` on an empty list would be undefined.
        ASSERT_FALSE(error.errors().empty());
        // Only the first error is compared, so each body in the table should break one rule. The
        // message is printed on a mismatch to show what was refused instead.
        EXPECT_EQ(error.errors().front().first, c.refusedField) << error.what();
    }
}

// Paths are dotted, with list items counted from zero: an unknown `cost` in the first part is
// `parts.0.cost`. A list that is too long is refused under its own name (`parts` with three items
// against 2), but a map with too many entries is refused at the key past the limit (`prices.c`). A
// body that is no object has no field to name and is reported as `body`. Bounds differ too: a
// latitude of 90 is taken at its limit, while a quantity of 1e12 is already refused.
INSTANTIATE_TEST_SUITE_P(Cases, Bodies,
    testing::Values(
        BodyCase { "TwoOfOneSkuAtAFractionalPrice",
            R"({"description":"Base 600","quantity":2,"unit_price":289.95,"discount_percent":5,)"
            R"("parts":[{"sku":"B600"},{"sku":"B600"}]})",
            nullptr },
        BodyCase { "AmountsTypedAsText",
            R"({"description":"Fit","quantity":"1.5","unit_price":"80.10"})", nullptr },
        BodyCase { "NullWhereNullIsTaken",
            R"({"description":"x","quantity":1,"discount_percent":null,"client_id":null})",
            nullptr },
        BodyCase {
            "ReferenceAsDigits", R"({"description":"x","quantity":1,"client_id":"42"})", nullptr },
        BodyCase { "AStoredDocument",
            R"({"description":"x","quantity":1,"extra":{"any":[1,{"b":2}]}})", nullptr },
        BodyCase { "MomentsAsTheAppWritesThem",
            R"({"description":"x","quantity":1,"delivered_at":"2027-01-02T16:30:00.250-03:00"})",
            nullptr },
        BodyCase {
            "ADay", R"({"description":"x","quantity":1,"delivered_at":"2027-01-02"})", nullptr },
        BodyCase { "AMomentInWords",
            R"({"description":"x","quantity":1,"delivered_at":"yesterday"})", "delivered_at" },
        BodyCase { "ADayThatIsNone",
            R"({"description":"x","quantity":1,"delivered_at":"2027-02-30"})", "delivered_at" },
        BodyCase { "TextOfAccentedLettersAtItsLimit",
            R"({"description":"Armário de canto","quantity":1})", nullptr },
        BodyCase { "RequiredMemberAbsent", R"({"quantity":1})", "description" },
        BodyCase {
            "UnknownMember", R"({"description":"x","quantity":1,"status":"paid"})", "status" },
        BodyCase { "TextTooLong", R"({"description":"012345678901234567890","quantity":1})",
            "description" },
        BodyCase { "TextOfAnotherKind", R"({"description":5,"quantity":1})", "description" },
        BodyCase { "NegativeQuantity", R"({"description":"x","quantity":-5})", "quantity" },
        BodyCase { "QuantityAsWords", R"({"description":"x","quantity":"abc"})", "quantity" },
        BodyCase { "HugeQuantity", R"({"description":"x","quantity":1e308})", "quantity" },
        BodyCase { "QuantityAtTheBound", R"({"description":"x","quantity":1e12})", "quantity" },
        BodyCase {
            "NumberAtItsGreatest", R"({"description":"x","quantity":1,"latitude":90})", nullptr },
        BodyCase { "NumberPastItsGreatest", R"({"description":"x","quantity":1,"latitude":90.5})",
            "latitude" },
        BodyCase { "NegativePrice", R"({"description":"x","quantity":1,"unit_price":-100})",
            "unit_price" },
        BodyCase {
            "PriceAsTrue", R"({"description":"x","quantity":1,"unit_price":true})", "unit_price" },
        BodyCase { "PercentAbove100", R"({"description":"x","quantity":1,"discount_percent":120})",
            "discount_percent" },
        BodyCase { "NullWhereNullIsNot", R"({"description":"x","quantity":null})", "quantity" },
        BodyCase { "WordOutsideTheChoice", R"({"description":"x","quantity":1,"kind":"<script>"})",
            "kind" },
        BodyCase { "FlagAsText", R"({"description":"x","quantity":1,"taxable":"yes"})", "taxable" },
        BodyCase { "WholeNumberAboveItsRange", R"({"description":"x","quantity":1,"position":501})",
            "position" },
        BodyCase { "WholeNumberAsFraction", R"({"description":"x","quantity":1,"position":1.5})",
            "position" },
        BodyCase { "WholeNumberAboveTheSignedRange",
            R"({"description":"x","quantity":1,"position":18446744073709551615})", "position" },
        BodyCase { "ReferenceThatIsNoId", R"({"description":"x","quantity":1,"client_id":"abc"})",
            "client_id" },
        BodyCase {
            "ReferenceZero", R"({"description":"x","quantity":1,"client_id":0})", "client_id" },
        BodyCase { "ListOfAnotherKind", R"({"description":"x","quantity":1,"parts":{"sku":"a"}})",
            "parts" },
        BodyCase { "ListTooLong",
            R"({"description":"x","quantity":1,"parts":[{"sku":"a"},{"sku":"b"},{"sku":"c"}]})",
            "parts" },
        BodyCase {
            "ItemOfAnotherKind", R"({"description":"x","quantity":1,"parts":[1,2]})", "parts.0" },
        BodyCase { "ItemWithAnUnknownMember",
            R"({"description":"x","quantity":1,"parts":[{"sku":"a","cost":1}]})", "parts.0.cost" },
        BodyCase { "DocumentThatIsNoObject", R"({"description":"x","quantity":1,"extra":"text"})",
            "extra" },
        BodyCase { "PricesUnderKeysOfAnyLetters",
            R"({"description":"x","quantity":1,"prices":{"mármore":12.5,"":null}})", nullptr },
        // The bound counts characters: accented letters take two bytes each.
        BodyCase { "PriceUnderTheLongestKey", kPriceUnderTheLongestKey.c_str(), nullptr },
        BodyCase { "PriceUnderAKeyOfAnotherKind",
            R"({"description":"x","quantity":1,"prices":{"hinge":"three"}})", "prices.hinge" },
        BodyCase { "NegativePriceUnderAKey",
            R"({"description":"x","quantity":1,"prices":{"a":1,"b":-1}})", "prices.b" },
        BodyCase { "MorePricesThanTaken",
            R"({"description":"x","quantity":1,"prices":{"a":1,"b":2,"c":3}})", "prices.c" },
        BodyCase { "PriceUnderTooLongAKey", kPriceUnderALongKey.c_str(), kLongKeyName.c_str() },
        BodyCase { "PricesOfAList", R"({"description":"x","quantity":1,"prices":[1]})", "prices" },
        BodyCase { "BodyThatIsNoObject", R"([1,2])", "body" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BodyShapeOfNone, TakesNothingButAnEmptyBody)
{
    // `body` is left unset for the first check, then the same request is used again with an empty
    // object: both count as nothing sent. A single member is enough for a refusal.
    Request request;
    request.method = "POST";
    EXPECT_NO_THROW(BodyShape::none().check(request));
    request.body = "{}";
    EXPECT_NO_THROW(BodyShape::none().check(request));
    request.body = R"({"status":"paid"})";
    EXPECT_THROW(BodyShape::none().check(request), backend::ApiError);
}

// A record the client writes with its files comes as a form, whose fields the handler reads;
// the same route's JSON is still checked, and a route of JSON alone refuses a form.
TEST(BodyShapeOrForm, TakesAFormBesideItsCheckedJson)
{
    Request form;
    form.method = "POST";
    // A request counts as a form as soon as this pointer is set, even to a list with no parts.
    // That is why an empty list is enough here, and why the required `description` is not missed.
    form.form = std::make_shared<const QList<backend::FormPart>>();
    EXPECT_NO_THROW(lineBody().orForm().check(form));
    // Besides the refusal, this shows that `orForm()` returns a shape of its own: the shared one
    // still takes no form after the line above.
    EXPECT_THROW(lineBody().check(form), backend::ApiError);

    Request json;
    json.method = "POST";
    json.body = R"({"description":"x","quantity":"abc"})";
    // Taking forms does not loosen the JSON side: the quantity in words is refused just as it is
    // without `orForm()`.
    EXPECT_THROW(lineBody().orForm().check(json), backend::ApiError);
    EXPECT_TRUE(lineBody().orForm().takesForm());
    EXPECT_FALSE(lineBody().takesForm());
}

TEST(BodyShapeSchema, DescribesTheBoundsItChecks)
{
    const Json schema = lineBody().schema();
    EXPECT_EQ(schema["additionalProperties"], false);
    // Arrays compare in order, so the required names are expected in the order the shape declares
    // them.
    EXPECT_EQ(schema["required"], Json::array({ "description", "quantity" }));
    EXPECT_EQ(schema["properties"]["description"]["maxLength"], 20);
    EXPECT_EQ(schema["properties"]["quantity"]["minimum"], 0);
    EXPECT_EQ(schema["properties"]["kind"]["enum"], Json::array({ "cabinet", "labour" }));
    // `orNull()` shows in the schema as a second type beside the field's own, so `type` becomes a
    // list.
    EXPECT_EQ(schema["properties"]["discount_percent"]["type"], Json::array({ "number", "null" }));
    EXPECT_EQ(schema["properties"]["parts"]["items"]["properties"]["sku"]["maxLength"], 8);
    const Json &prices = schema["properties"]["prices"];
    // A map has no fixed members, so the schema of its values stands under `additionalProperties`,
    // where a plain object has `false`. The number of entries and the length of the keys are
    // bounded separately below.
    EXPECT_EQ(prices["additionalProperties"], FieldShape::money().orNull().schema());
    EXPECT_EQ(prices["maxProperties"], 2);
    EXPECT_EQ(prices["propertyNames"]["maxLength"], BodyShape::kMaxKeyLength);
    EXPECT_FALSE(prices.contains("properties"));
}

// A body that may come as a form: its JSON is checked at the row, and the members the handler
// reads from a form are checked against the same shape.
TEST(BodyShapeOrForm, ChecksTheJsonAndLeavesTheFormToItsHandler)
{
    const BodyShape shape = BodyShape { required("name", FieldShape::text(8)) }.orForm();
    Request json;
    json.method = "POST";
    // `Oak` fits the eight letters allowed, so the refusal can only come from `owner`, which the
    // shape does not know.
    json.body = R"({"name":"Oak","owner":"me"})";
    EXPECT_THROW(shape.check(json), backend::ApiError);
    // Copied from the JSON request to keep its method; the body is cleared so that the form is all
    // it carries.
    Request form = json;
    form.body.clear();
    form.form = std::make_shared<const QList<backend::FormPart>>();
    EXPECT_NO_THROW(shape.check(form));
    // `check` let the form through without looking at its members, so a handler has to pass what
    // it read to `checkFields`. The same shape then refuses a name that is a number.
    EXPECT_THROW(shape.checkFields(Json { { "name", 5 } }), backend::ApiError);
    EXPECT_NO_THROW(shape.checkFields(Json { { "name", "Oak" } }));
    // A shape that takes no form refuses one.
    EXPECT_THROW(BodyShape { required("name", FieldShape::text()) }.check(form), backend::ApiError);

    // The description is made from the same shape the route checks with, so a shape that takes
    // forms must be listed under both content types.
    const Json described = backend::describeApi({ backend::DescribedRow {
        "POST", QStringLiteral("/companies"), backend::RouteRight::signedIn(), shape } });
    const Json &content = described["paths"]["/companies"]["post"]["requestBody"]["content"];
    EXPECT_TRUE(content.contains("application/json"));
    EXPECT_TRUE(content.contains("multipart/form-data"));
}

TEST(FieldShapeCoordinate, TakesItsLimitsAndNothingPast)
{
    // One argument sets both ends: 90 gives the range from -90 to 90, ends included.
    const BodyShape shape { required("latitude", FieldShape::coordinate(90)) };
    for (const double latitude : { -90.0, 0.0, 90.0 }) {
        // A fresh list for each value: errors left from an earlier one would otherwise count
        // against the next.
        backend::FieldErrors errors;
        shape.checkObject(Json { { "latitude", latitude } }, {}, errors);
        EXPECT_TRUE(errors.empty()) << latitude;
    }
    // One value past each end, the upper one by very little, so that rounding or a loose
    // comparison would show.
    for (const double latitude : { -90.5, 90.0001 }) {
        backend::FieldErrors errors;
        shape.checkObject(Json { { "latitude", latitude } }, {}, errors);
        EXPECT_FALSE(errors.empty()) << latitude;
    }
}

} // namespace bodyshapestest
