/*
 * Tables pin down what each reply shape gives for good and odd bodies. Bodies are JSON text parsed
 * inside the test; a result is dumped back to text and compared, or its exception is matched
 * against a Fault. The first suite runs a shape over seven kinds of body, the second reads list
 * elements by two routes, and the third reads one number out of meta. The first two share
 * expectFailure, which alone ties faults to exception types.
 */
#include "data/wire/reply_shapes.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_failures.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using Json = nlohmann::ordered_json;
using replyshape::Fault;

namespace {

// What a shape gives for one kind of body: a value (as JSON text; "none" for no value) or a
// failure of a named kind.
struct Outcome {
    // Null exactly when fault is set. expectOutcome looks at fault first, so it never compares
    // against a null text.
    const char *json = nullptr;
    std::optional<Fault> fault;
};

// The text must be just what dump() writes: compact, with the keys in the order the body has them,
// since ordered_json keeps insertion order and the comparison is between strings.
Outcome gives(const char *json)
{
    return { json, std::nullopt };
}

Outcome failsWith(Fault fault)
{
    return { nullptr, fault };
}

// Plain none cannot be mistaken for a value: a JSON string dumps with its quotes, as the text "x"
// does in the data row.
const Outcome kNone = gives("none");

// The body kinds a reply comes in.
constexpr const char *kDataObject = R"({"success":true,"data":{"id":5}})";
constexpr const char *kDataList = R"({"success":true,"data":[{"id":1}]})";
// What data holds here is itself an object, so shapes that want an object accept it whole, while
// the page shapes go one level deeper and give [{"id":3}].
constexpr const char *kPage = R"({"data":{"data":[{"id":3}]}})";
constexpr const char *kDataNull = R"({"success":true,"data":null})";
// The id is a number at the top level, so namedRecord and foundRecord asked for the key id fail
// here with WrongKind; asked for a key the body lacks, namedRecord gives the whole body and
// foundRecord fails with NotFound.
constexpr const char *kNoData = R"({"id":2})";
constexpr const char *kDataText = R"({"success":true,"data":"x"})";
// Valid JSON whose top level is a list. Each shape in the table must refuse it, also those that
// otherwise fall back to an empty value or to the body.
constexpr const char *kNotObject = R"([{"id":1}])";

using Shape = std::function<const Json *(const Json &)>;

// One shape with its expected outcome for each body constant above.
struct ShapeRow {
    const char *name;
    Shape shape;
    // In the order of the body constants. The rows fill these by position and all share one type,
    // so two swapped outcomes still compile and are then checked against the wrong bodies.
    Outcome dataObject, dataList, page, dataNull, noData, dataText, notObject;
};

// Adapts a shape that returns a reference. The address of a reference is never null, so rows built
// this way cannot expect kNone; shapes that may give no value return a pointer and are wrapped in
// a lambda in the table.
template <const Json &(*read)(const Json &)> Shape whole()
{
    return [](const Json &body) { return &read(body); };
}

// Same for shapes that take a key. Only the pointer is captured, so the key must outlive the
// Shape; the table passes string literals.
template <const Json &(*read)(const Json &, std::string_view)> Shape keyed(const char *key)
{
    return [key](const Json &body) { return &read(body, key); };
}

// The exception each named kind reaches callers as.
void expectFailure(const std::function<void()> &read, Fault fault)
{
    // An exception of a type not caught here leaves the function and fails the test through gtest,
    // so an unexpected kind of failure is not swallowed.
    try {
        read();
        // Reached only when read() returned normally. Without it, a shape that stopped failing
        // would pass.
        ADD_FAILURE() << "no failure";
    } catch (const NotFoundException &) {
        EXPECT_EQ(fault, Fault::NotFound);
    } catch (const JsonMissingError &) {
        EXPECT_EQ(fault, Fault::Missing);
    } catch (const JsonTypeError &) {
        // One exception type carries three kinds of fault, so this branch accepts any of the three
        // and does not tell them apart.
        EXPECT_TRUE(fault == Fault::BodyNotObject || fault == Fault::WrongKind
            || fault == Fault::ElementNotObject);
    }
}

void expectOutcome(const Shape &shape, const char *bodyText, const Outcome &outcome)
{
    SCOPED_TRACE(bodyText);
    // A named local, because the shape may return a pointer into the body, which has to live until
    // dump() has run below.
    const Json body = Json::parse(bodyText);
    if (outcome.fault) {
        // The shape is called inside the lambda so that its exception arises within the try block
        // of expectFailure.
        expectFailure([&] { shape(body); }, *outcome.fault);
        return;
    }
    const Json *value = shape(body);
    EXPECT_EQ(value ? value->dump() : std::string("none"), outcome.json);
}

class ReplyShapeTable : public testing::TestWithParam<ShapeRow> { };

// Each row is a test of its own, named after the shape; SCOPED_TRACE in expectOutcome adds the
// body that failed.
TEST_P(ReplyShapeTable, GivesItsValueOrItsFailureForEachKindOfBody)
{
    const ShapeRow &row = GetParam();
    expectOutcome(row.shape, kDataObject, row.dataObject);
    expectOutcome(row.shape, kDataList, row.dataList);
    expectOutcome(row.shape, kPage, row.page);
    expectOutcome(row.shape, kDataNull, row.dataNull);
    expectOutcome(row.shape, kNoData, row.noData);
    expectOutcome(row.shape, kDataText, row.dataText);
    expectOutcome(row.shape, kNotObject, row.notObject);
}

const Outcome kWrong = failsWith(Fault::WrongKind);
const Outcome kMissing = failsWith(Fault::Missing);
const Outcome kNotFound = failsWith(Fault::NotFound);
const Outcome kNoBody = failsWith(Fault::BodyNotObject);
// Defaults the shape supplies itself: for null or missing data dataListOrEmpty gives [], but data
// of another kind, such as the text "x", is still a failure.
const Outcome kEmptyList = gives("[]");
const Outcome kEmptyObject = gives("{}");
const Outcome kObject = gives(R"({"id":5})");
const Outcome kList = gives(R"([{"id":1}])");
const Outcome kPageObject = gives(R"({"data":[{"id":3}]})");

// Columns: data object, data list, page object, data null, no data, data of another kind, body
// not an object.
INSTANTIATE_TEST_SUITE_P(Shapes, ReplyShapeTable,
    testing::Values(ShapeRow { "data", [](const Json &body) { return replyshape::data(body); },
                        kObject, kList, kPageObject, kNone, kNone, gives(R"("x")"), kNoBody },
        ShapeRow { "dataObject", whole<replyshape::dataObject>(), kObject, kWrong, kPageObject,
            kWrong, kWrong, kWrong, kNoBody },
        ShapeRow { "requiredDataObject", whole<replyshape::requiredDataObject>(), kObject, kWrong,
            kPageObject, kMissing, kMissing, kWrong, kNoBody },
        ShapeRow { "optionalDataObject",
            [](const Json &body) { return replyshape::optionalDataObject(body); }, kObject, kWrong,
            kPageObject, kNone, kNone, kWrong, kNoBody },
        ShapeRow { "dataObjectOrEmpty", whole<replyshape::dataObjectOrEmpty>(), kObject, kWrong,
            kPageObject, kEmptyObject, kEmptyObject, kWrong, kNoBody },
        ShapeRow { "dataList", whole<replyshape::dataList>(), kWrong, kList, kWrong, kWrong, kWrong,
            kWrong, kNoBody },
        ShapeRow { "requiredDataList", whole<replyshape::requiredDataList>(), kWrong, kList, kWrong,
            kMissing, kMissing, kWrong, kNoBody },
        ShapeRow { "dataListOrEmpty", whole<replyshape::dataListOrEmpty>(), kWrong, kList, kWrong,
            kEmptyList, kEmptyList, kWrong, kNoBody },
        ShapeRow { "pageDataList", whole<replyshape::pageDataList>(), kEmptyList, kList,
            gives(R"([{"id":3}])"), kEmptyList, kEmptyList, kEmptyList, kNoBody },
        ShapeRow { "pageDataListOrItems", whole<replyshape::pageDataListOrItems>(), kEmptyList,
            kList, gives(R"([{"id":3}])"), kEmptyList, kEmptyList, kEmptyList, kNoBody },
        ShapeRow { "dataOrBody", whole<replyshape::dataOrBody>(), kObject, kWrong, kPageObject,
            gives(kDataNull), gives(kNoData), kWrong, kNoBody },
        ShapeRow { "dataObjectOrBody", whole<replyshape::dataObjectOrBody>(), kObject,
            gives(kDataList), kPageObject, gives(kDataNull), gives(kNoData), gives(kDataText),
            kNoBody },
        ShapeRow { "envelopeDataOrBody", whole<replyshape::envelopeDataOrBody>(), kObject,
            gives(kDataList), gives(kPage), gives(kDataNull), gives(kNoData), gives(kDataText),
            kNoBody },
        ShapeRow { "namedRecordAbsent", keyed<replyshape::namedRecord>("record"), kObject, kWrong,
            kPageObject, gives(kDataNull), gives(kNoData), kWrong, kNoBody },
        ShapeRow { "namedRecordNotObject", keyed<replyshape::namedRecord>("id"), kObject, kWrong,
            kPageObject, gives(kDataNull), kWrong, kWrong, kNoBody },
        ShapeRow { "foundRecordAbsent", keyed<replyshape::foundRecord>("record"), kObject,
            kNotFound, kPageObject, kNotFound, kNotFound, kNotFound, kNoBody },
        ShapeRow { "foundRecordInsideData", keyed<replyshape::foundRecord>("id"), kWrong, kNotFound,
            kPageObject, kNotFound, kWrong, kNotFound, kNoBody },
        ShapeRow { "member", keyed<replyshape::member>("data"), kObject, kWrong, kPageObject,
            kWrong, kWrong, kWrong, kNoBody },
        ShapeRow { "memberOrEmpty", keyed<replyshape::memberOrEmpty>("data"), kObject, kWrong,
            kPageObject, kEmptyObject, kEmptyObject, kWrong, kNoBody },
        ShapeRow { "memberOrSelf", keyed<replyshape::memberOrSelf>("data"), kObject, kWrong,
            kPageObject, gives(kDataNull), gives(kNoData), kWrong, kNoBody },
        ShapeRow { "memberListOrEmpty", keyed<replyshape::memberListOrEmpty>("data"), kWrong, kList,
            kWrong, kEmptyList, kEmptyList, kWrong, kNoBody },
        ShapeRow { "pageMeta", [](const Json &body) { return replyshape::pageMeta(body); }, kNone,
            kNone, kNone, kNone, kNone, kNone, kNoBody }),
    [](const auto &info) { return std::string(info.param.name); });

// Reading the records of a list: an element that is no object is a failure of its own kind,
// whichever shape found the list.
struct ElementsCase {
    const char *name;
    const char *body;
    std::optional<int> count; // empty: the elements' failure
};

class ReplyShapeElements : public testing::TestWithParam<ElementsCase> { };

// The same elements are read through readEach and through memberElements, and both must agree on
// the count or on the failure.
TEST_P(ReplyShapeElements, ReadsEachObjectOrFails)
{
    const ElementsCase &c = GetParam();
    const Json body = Json::parse(c.body);
    // Both reads are lambdas so that nothing is read, and nothing thrown, before the branch below
    // decides what to expect.
    const auto readAll = [&] {
        return replyshape::readEach(replyshape::dataListOrEmpty(body),
            [](const Json &each) { return int(each.at("id").get<qint64>()); });
    };
    const auto elements = [&] { return replyshape::memberElements(body, "data"); };
    if (!c.count) {
        expectFailure([&] { readAll(); }, Fault::ElementNotObject);
        expectFailure([&] { elements(); }, Fault::ElementNotObject);
        return;
    }
    EXPECT_EQ(readAll().size(), *c.count);
    EXPECT_EQ(elements().size(), *c.count);
}

// In the number case the first element is a good record and the second is 7: one bad element fails
// the whole read instead of being skipped. A null element and a nested list are refused likewise.
INSTANTIATE_TEST_SUITE_P(Lists, ReplyShapeElements,
    testing::Values(ElementsCase { "objects", R"({"data":[{"id":1},{"id":2}]})", 2 },
        ElementsCase { "none", R"({"data":[]})", 0 },
        ElementsCase { "number", R"({"data":[{"id":1},7]})", {} },
        ElementsCase { "nullElement", R"({"data":[null]})", {} },
        ElementsCase { "nestedList", R"({"data":[[{"id":1}]]})", {} }),
    [](const auto &info) { return std::string(info.param.name); });

// The paging numbers of `meta`: a fraction or a text is refused rather than rounded, since a
// wrong last page stops or loops the "more" of a list.
struct PageNumberCase {
    const char *name;
    const char *body;
    std::optional<int> lastPage; // empty: a type failure
};

class ReplyShapePageNumber : public testing::TestWithParam<PageNumberCase> { };

// The fallback passed is 1. It is expected when meta is missing, when it is null and when it lacks
// last_page, but not when a value is there and has the wrong type.
TEST_P(ReplyShapePageNumber, ReadsTheWholeNumberOrTheFallback)
{
    const PageNumberCase &c = GetParam();
    const Json body = Json::parse(c.body);
    // Deferred because either call may be the one that throws: a list as meta is a type failure
    // just as 2.5 or "4" as last_page is.
    const auto lastPage
        = [&] { return replyshape::pageNumber(replyshape::pageMeta(body), "last_page", 1); };
    if (c.lastPage)
        EXPECT_EQ(lastPage(), *c.lastPage);
    else
        EXPECT_THROW(lastPage(), JsonTypeError);
}

// Whole numbers out of range are clamped, not wrapped: 10000000000 gives the largest int and
// -10000000000 the smallest. 18446744073709551615 exceeds a signed 64-bit integer and would turn
// into -1 if cast to one, so it has a row of its own.
INSTANTIATE_TEST_SUITE_P(Meta, ReplyShapePageNumber,
    testing::Values(PageNumberCase { "given", R"({"meta":{"last_page":4}})", 4 },
        PageNumberCase { "noMeta", R"({"data":[]})", 1 },
        PageNumberCase { "nullMeta", R"({"meta":null})", 1 },
        PageNumberCase { "noNumber", R"({"meta":{"page":2}})", 1 },
        PageNumberCase { "fraction", R"({"meta":{"last_page":2.5}})", {} },
        PageNumberCase { "text", R"({"meta":{"last_page":"4"}})", {} },
        PageNumberCase { "metaNotObject", R"({"meta":[4]})", {} },
        PageNumberCase { "beyondAnInt", R"({"meta":{"last_page":10000000000}})",
            std::numeric_limits<int>::max() },
        PageNumberCase { "beyondSigned64Bits", R"({"meta":{"last_page":18446744073709551615}})",
            std::numeric_limits<int>::max() },
        PageNumberCase { "belowAnInt", R"({"meta":{"last_page":-10000000000}})",
            std::numeric_limits<int>::min() }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
