/*
 * Checks which HTTP requests the discount preset repository makes and how it reads the replies.
 * Two tables of cases drive most of it: a Request gives a method, path, reply and call, at times
 * with the body wanted, and a Reply gives a reply shape with the failure it leads to, if any. Each
 * case comes in through GetParam and is handed to a check inherited from the shared fixture. Two
 * plain tests cover a server error and the values put into paths.
 */
#include "data/repositories/quotes/discount_preset_repository.h"

#include "data/datasources/quotes/discount_preset_datasource.h"
#include "data/models/quotes/discount_preset.h"

#include "../api_client_repository_fixture.h"

#include "support/wait.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace discountpresetrepositorytest {

using apiclientrepositorytest::ApiClientRepositoryTest;
using apiclientrepositorytest::Json;
using apiclientrepositorytest::kCaseName;
using apiclientrepositorytest::RepositoryCaseTest;

using Request = apiclientrepositorytest::RequestCase<DiscountPresetRepository>;
using Reply = apiclientrepositorytest::ReplyCase<DiscountPresetRepository>;

const Json kPreset = Json::parse(
    R"({"id":"d1","company_id":"co1","name":"Spring","type":"percentage","value":10})");
// The preset under "data", which is the reply the create and update cases get.
const Json kOne { { "data", kPreset } };

class PresetRequests
    : public RepositoryCaseTest<DiscountPresetRepository, DiscountPresetDatasource, Request> { };

TEST_P(PresetRequests, SendTheirMethodPathAndBody)
{
    expectRequest(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Operations, PresetRequests,
    testing::Values(
        Request { "list", "GET", u"/discount-presets"_s, { { "data", { kPreset, kPreset } } },
            [](DiscountPresetRepository &r) {
                // Two presets in braces are not key and value pairs, so they form a JSON array and
                // the list has 2 entries.
                EXPECT_EQ(awaitTask(r.getDiscountPresets()).size(), 2);
            } },
        Request { "createWithoutColour", "POST", u"/discount-presets"_s, kOne,
            [](DiscountPresetRepository &r) {
                // The body wanted has no color key, but it does have is_active as true: an unset
                // colour is left out while the default flag is sent.
                const DiscountPreset preset = awaitTask(r.createDiscountPreset(
                    { .name = u"Spring"_s, .type = u"percentage"_s, .value = 10 }));
                EXPECT_EQ(preset.id, u"d1"_s);
            },
            R"({"name":"Spring","type":"percentage","value":10.0,"is_active":true})" },
        Request { "createWithColour", "POST", u"/discount-presets"_s, kOne,
            [](DiscountPresetRepository &r) {
                // With isActive given as false, the flag still has to be in the body, and 25.5
                // keeps its fraction.
                awaitTask(r.createDiscountPreset({ .name = u"Fall"_s,
                    .type = u"fixed"_s,
                    .value = 25.5,
                    .color = u"#ff0000"_s,
                    .isActive = false }));
            },
            R"({"name":"Fall","type":"fixed","value":25.5,"color":"#ff0000","is_active":false})" },
        Request { "switchOffSendsTheFlagAlone", "PUT", u"/discount-presets/d1"_s, kOne,
            [](DiscountPresetRepository &r) {
                // Fields that are not set in an update stay out of the body.
                awaitTask(r.updateDiscountPreset(u"d1"_s, { .isActive = false }));
            },
            R"({"is_active":false})" },
        Request { "updateEverything", "PUT", u"/discount-presets/d1"_s, kOne,
            [](DiscountPresetRepository &r) {
                // An empty QString counts as a given colour and is sent as "color":"", unlike a
                // colour that is not set.
                awaitTask(r.updateDiscountPreset(u"d1"_s,
                    { .name = u"Spring"_s,
                        .type = u"percentage"_s,
                        .value = 12,
                        .color = QString(),
                        .isActive = true }));
            },
            R"({"name":"Spring","type":"percentage","value":12.0,"color":"","is_active":true})" },
        Request { "updateNothingSendsAnEmptyObject", "PUT", u"/discount-presets/d1"_s, kOne,
            [](DiscountPresetRepository &r) { awaitTask(r.updateDiscountPreset(u"d1"_s, {})); },
            "{}" },
        Request { "remove", "DELETE", u"/discount-presets/d1"_s, Json::object(),
            [](DiscountPresetRepository &r) { awaitTask(r.deleteDiscountPreset(u"d1"_s)); } }),
    kCaseName);

class PresetReplies
    : public RepositoryCaseTest<DiscountPresetRepository, DiscountPresetDatasource, Reply> { };

TEST_P(PresetReplies, ReadAsEmptyOrFailWithTheTypeFailure)
{
    expectReply(GetParam());
}

qsizetype listPresets(DiscountPresetRepository &r)
{
    return awaitTask(r.getDiscountPresets()).size();
}

qsizetype switchOff(DiscountPresetRepository &r)
{
    awaitTask(r.updateDiscountPreset(u"d1"_s, { .isActive = false }));
    // An update gives one preset and no list, so a fixed count is returned; this is reached only
    // when the reply was read without a failure.
    return 1;
}

// A missing "data" reads as an empty list for the list call but is a Missing failure for the
// update, which then has no preset to give. Data of the wrong shape, {"presets":[]} or ["d1"], is
// a Type failure.
INSTANTIATE_TEST_SUITE_P(Shapes, PresetReplies,
    testing::Values(
        Reply { "listWithoutData", "GET", u"/discount-presets"_s, Json::object(), listPresets },
        Reply { "listDataAnObject", "GET", u"/discount-presets"_s,
            { { "data", { { "presets", Json::array() } } } }, listPresets, JsonFailureKind::Type },
        Reply { "listElementNotAnObject", "GET", u"/discount-presets"_s, { { "data", { "d1" } } },
            listPresets, JsonFailureKind::Type },
        Reply { "updatedWithoutData", "PUT", u"/discount-presets/d1"_s, { { "success", true } },
            switchOff, JsonFailureKind::Missing }),
    kCaseName);

class PresetTest
    : public ApiClientRepositoryTest<DiscountPresetRepository, DiscountPresetDatasource> { };

TEST_F(PresetTest, ATransportFailureReachesTheCallerAsTheClientsOwn)
{
    // The path scripted here carries the /api/v1 prefix, which the paths in the case tables leave
    // out.
    server.script("GET", u"/api/v1/discount-presets"_s,
        testsupport::ScriptedReply::json(500, Json::object()));
    EXPECT_THROW(awaitTask(repository.getDiscountPresets()), http::Failure);
}

TEST_F(PresetTest, PathValuesStayInTheirSegmentOrSendNothing)
{
    // Each entry puts v where the preset id goes in the path; list and create take no id and so
    // have no entry.
    expectPathsGuarded({
        { "update",
            [](DiscountPresetRepository &r, QString v) {
                return dstest::discard(r.updateDiscountPreset(v, { .isActive = true }));
            } },
        { "remove",
            [](DiscountPresetRepository &r, QString v) {
                return dstest::discard(r.deleteDiscountPreset(v));
            } },
    });
}

} // namespace discountpresetrepositorytest
