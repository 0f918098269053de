#include "data/wire/reply_shapes.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_failures.h"

#include <gtest/gtest.h>

#include <functional>

using Json = nlohmann::ordered_json;

namespace {

// The record a data source reads from a reply that may name it, wrap it or be it.
int recordOf(const Json &body, const std::optional<std::string> &key,
    const std::function<int(const Json &)> &read)
{
    return read(key ? replyshape::foundRecord(body, *key) : replyshape::envelopeDataOrBody(body));
}

QList<int> recordsOf(const Json &body, const std::function<int(const Json &)> &read)
{
    return replyshape::readEach(replyshape::pageDataListOrItems(body), read);
}

enum class Pick { Record, NotFound, TypeFailure };

struct ObjectCase {
    const char *name;
    const char *body;
    std::optional<std::string> dataKey;
    Pick outcome;
    int id; // of the record read
};

class ObjectReply : public testing::TestWithParam<ObjectCase> { };

TEST_P(ObjectReply, PicksTheRecordOrFails)
{
    const ObjectCase &c = GetParam();
    const Json body = Json::parse(c.body);
    const std::function<int(const Json &)> readId
        = [](const Json &json) { return json.value("id", -1); };
    const auto read = [&] { return recordOf(body, c.dataKey, readId); };
    switch (c.outcome) {
    case Pick::Record:
        EXPECT_EQ(read(), c.id);
        break;
    case Pick::NotFound:
        try {
            read();
            ADD_FAILURE() << "no failure";
        } catch (const NotFoundException &failure) {
            EXPECT_EQ(failure.statusCode(), 404);
        }
        break;
    case Pick::TypeFailure:
        EXPECT_THROW(read(), JsonTypeError);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Envelopes, ObjectReply,
    testing::Values(
        ObjectCase { "envelope", R"({"success":true,"data":{"id":5}})", {}, Pick::Record, 5 },
        ObjectCase { "bare", R"({"id":5})", {}, Pick::Record, 5 },
        ObjectCase {
            "failedEnvelope", R"({"success":false,"data":null,"id":3})", {}, Pick::Record, 3 },
        ObjectCase { "dataWithoutSuccess", R"({"data":{"id":5},"id":2})", {}, Pick::Record, 2 },
        ObjectCase { "ownKey", R"({"project":{"id":5}})", "project", Pick::Record, 5 },
        ObjectCase {
            "keyInsideData", R"({"data":{"project":{"id":5}}})", "project", Pick::Record, 5 },
        ObjectCase { "dataItself", R"({"data":{"id":5}})", "project", Pick::Record, 5 },
        ObjectCase { "nothing", R"({})", "project", Pick::NotFound, 0 },
        ObjectCase { "nullData", R"({"data":null})", "data", Pick::NotFound, 0 },
        ObjectCase { "listData", R"({"data":[1,2]})", "project", Pick::NotFound, 0 },
        ObjectCase { "keyNotObject", R"({"project":7})", "project", Pick::TypeFailure, 0 },
        ObjectCase { "bodyNotObject", R"([1])", {}, Pick::TypeFailure, 0 },
        ObjectCase { "noBody", R"(null)", {}, Pick::TypeFailure, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

struct DataCase {
    const char *name;
    const char *body;
    std::optional<int> count; // empty: a type failure
};

class ListReply : public testing::TestWithParam<DataCase> { };

TEST_P(ListReply, FindsTheListOrFails)
{
    const DataCase &c = GetParam();
    const Json body = Json::parse(c.body);
    const std::function<int(const Json &)> readId
        = [](const Json &json) { return json.value("id", -1); };
    if (c.count)
        EXPECT_EQ(recordsOf(body, readId).size(), *c.count);
    else
        EXPECT_THROW(recordsOf(body, readId), JsonTypeError);
}

INSTANTIATE_TEST_SUITE_P(Envelopes, ListReply,
    testing::Values(DataCase { "data", R"({"data":[{"id":1},{"id":2}]})", 2 },
        DataCase { "nestedData", R"({"data":{"data":[{"id":1},{"id":2}]}})", 2 },
        DataCase { "items", R"({"data":{"items":[{"id":1},{"id":2}]}})", 2 },
        DataCase {
            "nullDataThenItems", R"({"data":{"data":null,"items":[{"id":1},{"id":2}]}})", 2 },
        DataCase { "empty", R"({})", 0 }, DataCase { "nullData", R"({"data":null})", 0 },
        DataCase { "emptyObject", R"({"data":{}})", 0 }, DataCase { "number", R"({"data":7})", 0 },
        DataCase { "topLevelItems", R"({"items":[{"id":1}]})", 0 },
        DataCase { "bareArray", R"([{"id":1}])", {} },
        DataCase { "nestedObject", R"({"data":{"data":{"id":1}}})", {} },
        DataCase { "elementNotObject", R"({"data":[1]})", {} },
        DataCase { "noBody", R"(null)", {} }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
