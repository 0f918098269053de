/*
 * Checks how the visualizer settings are read and updated over one path, with GET and PUT. A reply
 * with status 200 is taken only if its `success` is the JSON value true; otherwise the call throws
 * VisualizerSettingsError with the server's message or a fixed text in the user's language. A
 * failing HTTP status takes another route and arrives as the client's own exception.
 */
#include "data/datasources/company/visualizer_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "l10n/localization_scope.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include <QWidget>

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
    // Raw text, so that a row can give `success` a wrong type or leave it out.
    const char *reply;
    const char *message;
};

class VisualizerRefusal : public VisualizerTest,
                          public testing::WithParamInterface<RefusalCase> { };

// The status is 200 for each row, so the refusal can come from the body alone.
TEST_P(VisualizerRefusal, OnlySuccessTrueSucceeds)
{
    server.script("GET", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::bytes(200, GetParam().reply, "application/json"));
    try {
        awaitTask(visualizer.getSettings());
        FAIL() << "a reply without success was taken";
    } catch (const VisualizerSettingsError &failure) {
        EXPECT_EQ(failure.message(), QString::fromUtf8(GetParam().message));
        // The exception carries no status, because reporting 200 as the cause of a failure would
        // mislead.
        EXPECT_EQ(failure.statusCode(), std::nullopt) << "the reply refused, not its status";
    }
}

// The text "true" is not converted to a flag and counts as a refusal. The server's own message
// wins where there is one, and the other rows fall back to the fixed text.
INSTANTIATE_TEST_SUITE_P(Replies, VisualizerRefusal,
    testing::Values(
        RefusalCase { "noMessage", R"({"success":false})", "Failed to load visualizer settings" },
        RefusalCase { "withMessage", R"({"success":false,"message":"Plan"})", "Plan" },
        RefusalCase { "successAsText", R"({"success":"true","data":{}})",
            "Failed to load visualizer settings" },
        RefusalCase { "noSuccess", R"({"data":{}})", "Failed to load visualizer settings" }),
    [](const auto &info) { return std::string(info.param.name); });

// The result comes from the reply's `data`, not from what was sent: `embed_origins` goes out but
// is missing from the reply, so it must be missing from the result too.
TEST_F(VisualizerTest, SettingsAreACopyOfData)
{
    server.script("PUT", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::json(200, { { "success", true }, { "data", { { "enabled", true } } } }));
    const Json sent { { "enabled", true }, { "embed_origins", Json::array({ "https://a.io" }) } };
    EXPECT_EQ(awaitTask(visualizer.updateSettings(sent)), Json::parse(R"({"enabled":true})"));
    EXPECT_EQ(server.requests().first().json(), sent);
}

// The reply has no message, which brings out the fixed text for updates, distinct from the one for
// loading.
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

struct FixedTextsCase {
    const char *name;
    QLocale locale;
    QString load;
    QString update;
};

class VisualizerFixedTexts : public VisualizerTest,
                             public testing::WithParamInterface<FixedTextsCase> { };

TEST_P(VisualizerFixedTexts, FollowTheUsersLanguage)
{
    // Declared before the language scope that points to it, so it is destroyed after that scope.
    QWidget root;
    // Has to live until both calls below are done, since their fixed texts depend on it.
    const LocalizationScope language(&root, GetParam().locale);
    server.script("GET", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::json(200, { { "success", false } }));
    server.script("PUT", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::json(200, { { "success", false } }));
    EXPECT_EQ(dstest::refusalOf(visualizer.getSettings()), GetParam().load);
    EXPECT_EQ(dstest::refusalOf(visualizer.updateSettings(Json::object())), GetParam().update);
}

// Each row pairs a locale with both fixed texts, so a language with one translation missing would
// fail.
INSTANTIATE_TEST_SUITE_P(Languages, VisualizerFixedTexts,
    testing::Values(
        FixedTextsCase { "english", QLocale(QLocale::English, QLocale::UnitedStates),
            u"Failed to load visualizer settings"_s, u"Failed to update visualizer settings"_s },
        FixedTextsCase { "portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil),
            u"Falha ao carregar as configurações do visualizador"_s,
            u"Falha ao atualizar as configurações do visualizador"_s },
        FixedTextsCase { "spanish", QLocale(QLocale::Spanish, QLocale::Spain),
            u"No se pudo cargar la configuración del visualizador"_s,
            u"No se pudo actualizar la configuración del visualizador"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// The empty object lacks `success` as well, so this also shows that the status is judged before
// the body: otherwise VisualizerSettingsError would come out.
TEST_F(VisualizerTest, ATransportFailureIsTheClientsOwn)
{
    server.script(
        "GET", u"/api/v1/visualizer/settings"_s, ScriptedReply::json(500, Json::object()));
    EXPECT_THROW(awaitTask(visualizer.getSettings()), http::Failure);
}

} // namespace
