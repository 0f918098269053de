/*
 * Checks the rules behind the visualizer page on plain values: which choices count as offered, how
 * a settings reply is read, what a save sends, where the preview opens and which embed origins are
 * refused. Three tables each pair a struct of inputs and expected results with one parameterized
 * test, and the struct's name field becomes the suffix of the test's name. The save test chains
 * reading, editing and building the body, so it also shows which values do not travel back.
 * Nothing here needs a window or a backend.
 */
#include "presentation/features/integrations/visualizer/visualizer_origins.h"
#include "presentation/features/integrations/visualizer/visualizer_settings.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace visualizerrulestest {

// One toggle of a value in a stored set: whether the value shows as offered beforehand, the state
// it is switched to, and the set expected afterwards. GoogleTest accepts only letters, digits and
// underscores in `name`, and each name must be unique in its table.
struct ChoiceCase {
    const char *name;
    QStringList chosen;
    QString value;
    bool shownBefore;
    bool turnedOn;
    QStringList after;
};

class VisualizerChoices : public testing::TestWithParam<ChoiceCase> { };

TEST_P(VisualizerChoices, AnEmptySetOffersAllAndStaysEmptyWhenOneIsTakenOut)
{
    const ChoiceCase &choice = GetParam();
    EXPECT_EQ(isOffered(choice.chosen, choice.value), choice.shownBefore);
    const QStringList after = withOffered(choice.chosen, choice.value, choice.turnedOn);
    EXPECT_EQ(after, choice.after);
    // Only turning on promises a result here. Taking kitchen out of { kitchen } leaves an empty
    // set, which offers kitchen again.
    EXPECT_TRUE(isOffered(after, choice.value) || !choice.turnedOn);
}

// Turning bathroom on in an empty set narrows the offer from everything to bathroom alone. New
// values go to the end without sorting: 202, 101 plus 201 gives 202, 101, 201.
INSTANTIATE_TEST_SUITE_P(Visualizer, VisualizerChoices,
    testing::Values(ChoiceCase { "EmptyShowsAll", {}, u"kitchen"_s, true, false, {} },
        ChoiceCase { "EmptyTakesAValueTurnedOn", {}, u"bathroom"_s, true, true, { u"bathroom"_s } },
        ChoiceCase { "OtherValueShowsOff", { u"kitchen"_s }, u"bathroom"_s, false, true,
            { u"kitchen"_s, u"bathroom"_s } },
        ChoiceCase { "LastValueOutMeansAllAgain", { u"kitchen"_s }, u"kitchen"_s, true, false, {} },
        ChoiceCase { "ScenesKeepTheirOrder", { u"202"_s, u"101"_s }, u"201"_s, false, true,
            { u"202"_s, u"101"_s, u"201"_s } },
        ChoiceCase { "OneSceneOut", { u"202"_s, u"101"_s }, u"202"_s, true, false, { u"101"_s } },
        ChoiceCase { "NoValueTwice", { u"101"_s }, u"101"_s, true, true, { u"101"_s } }),
    [](const testing::TestParamInfo<ChoiceCase> &info) { return std::string(info.param.name); });

struct ReadCase {
    const char *name;
    Json data;
    bool enabled;
    QStringList sceneIds;
    QString companyId;
};

class VisualizerReplies : public testing::TestWithParam<ReadCase> { };

TEST_P(VisualizerReplies, AreReadWithTheirDefaultsAndIdsAsText)
{
    const VisualizerSettings settings = visualizerSettingsOf(GetParam().data);
    EXPECT_EQ(settings.enabled, GetParam().enabled);
    EXPECT_EQ(settings.enabledSceneIds, GetParam().sceneIds);
    EXPECT_EQ(settings.companyId, GetParam().companyId);
}

// A reply without `enabled` reads as switched on, and absent ids read as empty. Ids may arrive as
// numbers or text: 101 and "202" both end up as text. `company_id` wins over the nested company,
// so 12 is kept and not 7.
INSTANTIATE_TEST_SUITE_P(Visualizer, VisualizerReplies,
    testing::Values(ReadCase { "NothingStored", Json::object(), true, {}, u""_s },
        ReadCase { "SwitchedOff", Json { { "enabled", false }, { "company_id", 12 } }, false, {},
            u"12"_s },
        ReadCase { "NumericSceneIds",
            Json { { "enabled_scene_ids", Json::array({ 101, "202" }) },
                { "company", { { "id", "7" } } } },
            true, { u"101"_s, u"202"_s }, u"7"_s },
        ReadCase { "CompanyIdBeforeTheCompany",
            Json { { "company_id", "12" }, { "company", { { "id", "7" } } } }, true, {}, u"12"_s }),
    [](const testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

TEST(VisualizerSave, SendsTheFourEditedValuesAndNothingElse)
{
    VisualizerSettings settings = visualizerSettingsOf(Json { { "enabled", true },
        { "available_scenes",
            Json::array(
                { { { "id", 101 }, { "name", "Shaker white kitchen" }, { "category", "kitchen" },
                    { "thumbnail_url", "https://cdn.example/101.jpg" } } }) },
        { "embed_snippet", "<div></div>" }, { "company_id", "12" } });
    ASSERT_EQ(settings.scenes.size(), 1);
    EXPECT_EQ(settings.scenes.first().id, u"101"_s);
    EXPECT_EQ(settings.scenes.first().thumbnailUrl, u"https://cdn.example/101.jpg"_s);
    settings.enabled = false;
    // The reply named no scene ids, so the set starts empty and becomes just 101.
    settings.enabledSceneIds = withOffered(settings.enabledSceneIds, u"101"_s, true);
    settings.embedOrigins = { u"https://oak.example"_s };
    // The scenes, snippet and company id that were read must not appear in the body. An empty
    // choice is still sent, as an empty array. Objects of this Json type compare in order, so the
    // order of the keys counts too.
    EXPECT_EQ(visualizerSettingsBody(settings),
        (Json { { "enabled", false }, { "enabled_categories", Json::array() },
            { "enabled_scene_ids", Json::array({ "101" }) },
            { "embed_origins", Json::array({ "https://oak.example" }) } }));
}

TEST(VisualizerPreview, OpensTheWidgetPageAtTheBackendsOrigin)
{
    EXPECT_EQ(visualizerPreviewUrl(QUrl(u"http://127.0.0.1:8080/api/v1"_s), u"12"_s).toString(),
        u"http://127.0.0.1:8080/widget/visualizer.html?company=12"_s);
    // The path and query of the base address are dropped, and an empty company id still leaves the
    // parameter in place.
    EXPECT_EQ(
        visualizerPreviewUrl(QUrl(u"https://api.torvanel.com/api/v1/?x=1"_s), QString()).toString(),
        u"https://api.torvanel.com/widget/visualizer.html?company="_s);
    // An ampersand or equals sign inside the id is encoded, so it cannot start a second parameter.
    EXPECT_EQ(visualizerPreviewUrl(QUrl(u"https://api.torvanel.com/api/v1"_s), u"1&admin=1"_s)
                  .query(QUrl::FullyEncoded),
        u"company=1%26admin%3D1"_s);
}

// An empty `refusal` means that the origin is accepted.
struct OriginCase {
    const char *name;
    QString origin;
    std::optional<EmbedOriginRefusal> refusal;
};

class VisualizerOrigins : public testing::TestWithParam<OriginCase> { };

TEST_P(VisualizerOrigins, AreSchemeHostAndPortListedOnce)
{
    const QStringList listed { u"https://elm.example"_s };
    EXPECT_EQ(embedOriginRefusal(GetParam().origin, listed), GetParam().refusal);
}

// The ports 0 and 65536 lie just outside the valid range of 1 to 65535. A lone trailing slash
// already counts as a path, and so does a fragment. Duplicates are found regardless of case, so
// the last entry matches the one origin already listed.
INSTANTIATE_TEST_SUITE_P(Visualizer, VisualizerOrigins,
    testing::Values(OriginCase { "Https", u"https://oak.example"_s, std::nullopt },
        OriginCase { "HttpWithPort", u"http://localhost:8080"_s, std::nullopt },
        OriginCase { "CapitalScheme", u"HTTPS://Oak.Example"_s, std::nullopt },
        OriginCase { "BareDomain", u"oak.example"_s, EmbedOriginRefusal::needsScheme },
        OriginCase { "OtherScheme", u"ftp://oak.example"_s, EmbedOriginRefusal::needsScheme },
        OriginCase { "Path", u"https://oak.example/kitchens"_s, EmbedOriginRefusal::hasPath },
        OriginCase { "TrailingSlash", u"https://oak.example/"_s, EmbedOriginRefusal::hasPath },
        OriginCase { "Fragment", u"https://oak.example#top"_s, EmbedOriginRefusal::hasPath },
        OriginCase { "NoHost", u"https://"_s, EmbedOriginRefusal::badHost },
        OriginCase { "UserInHost", u"https://ann@oak.example"_s, EmbedOriginRefusal::badHost },
        OriginCase { "DotAtTheEnd", u"https://oak."_s, EmbedOriginRefusal::badHost },
        OriginCase { "PortZero", u"https://oak.example:0"_s, EmbedOriginRefusal::badPort },
        OriginCase { "PortTooLarge", u"https://oak.example:65536"_s, EmbedOriginRefusal::badPort },
        OriginCase {
            "ListedInOtherCase", u"HTTPS://ELM.example"_s, EmbedOriginRefusal::listedTwice }),
    [](const testing::TestParamInfo<OriginCase> &info) { return std::string(info.param.name); });

} // namespace visualizerrulestest
