#include "data/datasources/base_datasource.h"

#include "core/errors/app_exception.h"
#include "core/utils/json_failures.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

class Probe : public BaseDataSource {
public:
    using BaseDataSource::parseListResponse;
    using BaseDataSource::parseObjectResponse;
};

enum class Outcome { Record, NotFound, TypeFailure };

struct ObjectCase {
    const char *name;
    const char *body;
    std::optional<std::string> dataKey;
    Outcome outcome;
    int id; // of the record read
};

class ObjectReply : public testing::TestWithParam<ObjectCase> { };

TEST_P(ObjectReply, PicksTheRecordOrFails)
{
    const ObjectCase &c = GetParam();
    const Json body = Json::parse(c.body);
    const std::function<int(const Json &)> readId
        = [](const Json &json) { return json.value("id", -1); };
    const auto read = [&] { return Probe::parseObjectResponse<int>(body, readId, c.dataKey); };
    switch (c.outcome) {
    case Outcome::Record:
        EXPECT_EQ(read(), c.id);
        break;
    case Outcome::NotFound:
        try {
            read();
            ADD_FAILURE() << "no failure";
        } catch (const NotFoundException &failure) {
            EXPECT_EQ(failure.statusCode(), 404);
        }
        break;
    case Outcome::TypeFailure:
        EXPECT_THROW(read(), JsonTypeError);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Envelopes, ObjectReply,
    testing::Values(
        ObjectCase { "envelope", R"({"success":true,"data":{"id":5}})", {}, Outcome::Record, 5 },
        ObjectCase { "bare", R"({"id":5})", {}, Outcome::Record, 5 },
        ObjectCase {
            "failedEnvelope", R"({"success":false,"data":null,"id":3})", {}, Outcome::Record, 3 },
        ObjectCase { "dataWithoutSuccess", R"({"data":{"id":5},"id":2})", {}, Outcome::Record, 2 },
        ObjectCase { "ownKey", R"({"project":{"id":5}})", "project", Outcome::Record, 5 },
        ObjectCase {
            "keyInsideData", R"({"data":{"project":{"id":5}}})", "project", Outcome::Record, 5 },
        ObjectCase { "dataItself", R"({"data":{"id":5}})", "project", Outcome::Record, 5 },
        ObjectCase { "nothing", R"({})", "project", Outcome::NotFound, 0 },
        ObjectCase { "nullData", R"({"data":null})", "data", Outcome::NotFound, 0 },
        ObjectCase { "listData", R"({"data":[1,2]})", "project", Outcome::NotFound, 0 },
        ObjectCase { "keyNotObject", R"({"project":7})", "project", Outcome::TypeFailure, 0 },
        ObjectCase { "bodyNotObject", R"([1])", {}, Outcome::TypeFailure, 0 },
        ObjectCase { "noBody", R"(null)", {}, Outcome::TypeFailure, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

struct ListCase {
    const char *name;
    const char *body;
    std::optional<int> count; // empty: a type failure
};

class ListReply : public testing::TestWithParam<ListCase> { };

TEST_P(ListReply, FindsTheListOrFails)
{
    const ListCase &c = GetParam();
    const Json body = Json::parse(c.body);
    const std::function<int(const Json &)> readId
        = [](const Json &json) { return json.value("id", -1); };
    if (c.count)
        EXPECT_EQ(Probe::parseListResponse<int>(body, readId).size(), *c.count);
    else
        EXPECT_THROW(Probe::parseListResponse<int>(body, readId), JsonTypeError);
}

INSTANTIATE_TEST_SUITE_P(Envelopes, ListReply,
    testing::Values(ListCase { "data", R"({"data":[{"id":1},{"id":2}]})", 2 },
        ListCase { "nestedData", R"({"data":{"data":[{"id":1},{"id":2}]}})", 2 },
        ListCase { "items", R"({"data":{"items":[{"id":1},{"id":2}]}})", 2 },
        ListCase {
            "nullDataThenItems", R"({"data":{"data":null,"items":[{"id":1},{"id":2}]}})", 2 },
        ListCase { "empty", R"({})", 0 }, ListCase { "nullData", R"({"data":null})", 0 },
        ListCase { "emptyObject", R"({"data":{}})", 0 }, ListCase { "number", R"({"data":7})", 0 },
        ListCase { "topLevelItems", R"({"items":[{"id":1}]})", 0 },
        ListCase { "bareArray", R"([{"id":1}])", {} },
        ListCase { "nestedObject", R"({"data":{"data":{"id":1}}})", {} },
        ListCase { "elementNotObject", R"({"data":[1]})", {} },
        ListCase { "noBody", R"(null)", {} }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
