#include "data/datasources/company/visualizer_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"

#include "../../../core/network/network_fixture.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

class VisualizerTest : public nettest::SharedClientTest {
protected:
    VisualizerDatasource visualizer { std::make_shared<ApiClient>(client, context) };
};

struct RefusalCase {
    const char *name;
    const char *reply;
    const char *message;
};

class VisualizerRefusal : public VisualizerTest,
                          public testing::WithParamInterface<RefusalCase> { };

TEST_P(VisualizerRefusal, OnlySuccessTrueSucceeds)
{
    server.script("GET", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::bytes(200, GetParam().reply, "application/json"));
    try {
        awaitTask(visualizer.getSettings());
        FAIL() << "a reply without success was taken";
    } catch (const AppException &) {
        FAIL() << "a refusal of the settings is no typed failure";
    } catch (const VisualizerSettingsError &failure) {
        EXPECT_EQ(failure.message(), QString::fromUtf8(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, VisualizerRefusal,
    testing::Values(
        RefusalCase { "noMessage", R"({"success":false})", "Failed to load visualizer settings" },
        RefusalCase { "withMessage", R"({"success":false,"message":"Plan"})", "Plan" },
        RefusalCase { "successAsText", R"({"success":"true","data":{}})",
            "Failed to load visualizer settings" },
        RefusalCase { "noSuccess", R"({"data":{}})", "Failed to load visualizer settings" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(VisualizerTest, SettingsAreACopyOfData)
{
    server.script("PUT", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::json(200, { { "success", true }, { "data", { { "enabled", true } } } }));
    const Json sent { { "enabled", true }, { "embed_origins", Json::array({ "https://a.io" }) } };
    EXPECT_EQ(awaitTask(visualizer.updateSettings(sent)), Json::parse(R"({"enabled":true})"));
    EXPECT_EQ(server.requests().first().json(), sent);
}

TEST_F(VisualizerTest, AFailedUpdateSaysSo)
{
    server.script("PUT", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::json(200, { { "success", false } }));
    try {
        awaitTask(visualizer.updateSettings(Json::object()));
        FAIL() << "the update was taken";
    } catch (const VisualizerSettingsError &failure) {
        EXPECT_EQ(failure.message(), u"Failed to update visualizer settings"_s);
    }
}

TEST_F(VisualizerTest, ATransportFailureIsTheClientsOwn)
{
    server.script(
        "GET", u"/api/v1/visualizer/settings"_s, ScriptedReply::json(500, Json::object()));
    EXPECT_THROW(awaitTask(visualizer.getSettings()), http::Failure);
}

} // namespace
