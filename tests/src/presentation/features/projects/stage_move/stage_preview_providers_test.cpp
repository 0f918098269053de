/*
 * Checks the providers that fill the stage move with data, by scripting one HTTP reply per test
 * and reading the state a provider ends in. Each test scripts its reply first, then calls
 * settled(), which starts the provider and waits until it stops loading. The notification tests
 * also look at the request body that was sent, while the travel and transition tests look at
 * whether a bad reply ends as an error instead of a value.
 */
#include "stage_move_fixture.h"

#include "presentation/common/projects/stage_preview_providers.h"

using namespace Qt::StringLiterals;

namespace stagepreviewproviderstest {

using stagemovefixture::Json;

class StagePreviewProvidersTest : public stagemovefixture::StageMoveTest {
protected:
    // Listening comes before the wait, and the subscription is kept in the fixture, so the
    // provider still has a listener after this returns. A wait that runs out is recorded but does
    // not stop the test: the caller then gets a state that is still loading, which its own
    // assertions have to catch.
    template <typename P> auto settled(const P &provider)
    {
        subscriptions.push_back(container.listen(provider, [](const auto &, const auto &) {}));
        EXPECT_TRUE(testsupport::waitUntil([&] { return !container.read(provider).isLoading(); }));
        return container.read(provider);
    }
    // Declared in the derived class, so these are destroyed before the inherited container they
    // were taken from.
    std::vector<state::Subscription> subscriptions;
};

struct NotificationBodyCase {
    const char *name;
    // In the order of the values below: action type, project, stage, template id, template slug.
    // The stage shows up in the request's path and not in its body.
    NotificationPreviewKey key;
    const char *body;
};

class NotificationPreviewRequest : public StagePreviewProvidersTest,
                                   public testing::WithParamInterface<NotificationBodyCase> { };

TEST_P(NotificationPreviewRequest, SendsOnlyWhatIsKnown)
{
    const NotificationBodyCase &c = GetParam();
    answer("POST", u"/kanban-stages/s1/notification-preview"_s,
        Json { { "type", "notify_client" }, { "previews", Json::object() } });
    const auto preview = settled(notificationPreviewProvider(c.key));
    ASSERT_TRUE(preview.hasValue());
    const auto sent = requestsTo("POST", u"/kanban-stages/s1/notification-preview"_s);
    ASSERT_EQ(sent.size(), 1);
    // Parsing and dumping the expected text evens out its white space, so the line break inside
    // the longest case does not matter. A missing value has to be left out entirely: a body with
    // "template_id":null would differ from the expected one.
    EXPECT_EQ(sent.first().json().dump(), Json::parse(c.body).dump());
}

INSTANTIATE_TEST_SUITE_P(Keys, NotificationPreviewRequest,
    testing::Values(NotificationBodyCase { "withoutTemplate",
                        { u"notify_client"_s, u"p1"_s, u"s1"_s, std::nullopt, std::nullopt },
                        R"({"action_type":"notify_client","project_id":"p1"})" },
        NotificationBodyCase { "sampleDataWithSlug",
            { u"notify_client"_s, std::nullopt, u"s1"_s, std::nullopt, u"welcome"_s },
            R"({"action_type":"notify_client","template_slug":"welcome"})" },
        NotificationBodyCase { "everything",
            { u"notify_client"_s, u"p1"_s, u"s1"_s, u"t1"_s, u"welcome"_s },
            R"({"action_type":"notify_client","project_id":"p1","template_id":"t1",
                "template_slug":"welcome"})" }),
    [](const auto &info) { return std::string(info.param.name); });

struct TravelCase {
    const char *name;
    int status;
    Json reply;
    // Kept apart from false, which is a successful read of "not available".
    std::optional<bool> available; // none: the read fails
};

class ProjectTravelInfoRequest : public StagePreviewProvidersTest,
                                 public testing::WithParamInterface<TravelCase> { };

// A failed or unreadable reply is the holder's failure; it was once read as travel information
// that is not available, which the stage move could not tell from the backend's own answer.
TEST_P(ProjectTravelInfoRequest, ReadsTheReplyOrFails)
{
    const TravelCase &c = GetParam();
    server.script("GET", u"/api/v1/projects/p1/travel-info"_s,
        testsupport::ScriptedReply::json(c.status, c.reply));
    const auto travel = settled(projectTravelInfoProvider(u"p1"_s));
    // Ties both outcomes together: an error where a value is expected fails here, and so does a
    // value where the read should fail. It is fatal, so the value below is not touched after a
    // mismatch.
    ASSERT_EQ(travel.hasError(), !c.available.has_value());
    if (c.available) {
        ASSERT_TRUE(travel.hasValue());
        EXPECT_EQ(travel.valueOrNull()->available, *c.available);
    }
}

// Failure takes three forms: a 500 status, a 200 without "data", and a 200 whose "available" is
// the text "yes" instead of a boolean, which must not be converted to true or false.
INSTANTIATE_TEST_SUITE_P(Replies, ProjectTravelInfoRequest,
    testing::Values(
        TravelCase { "available", 200,
            Json { { "data", { { "available", true }, { "duration_text", "20 min" } } } }, true },
        TravelCase { "notAvailable", 200, Json { { "data", { { "available", false } } } }, false },
        TravelCase { "serverError", 500, Json { { "message", "down" } }, std::nullopt },
        TravelCase { "withoutData", 200, Json { { "success", true } }, std::nullopt },
        TravelCase {
            "unreadable", 200, Json { { "data", { { "available", "yes" } } } }, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StagePreviewProvidersTest, PreviewThatCannotBeReadIsAnError)
{
    // The amount arrives as the text "1500" and not as a number, and the preview as a whole is
    // expected to fail.
    answerPreview(Json { { "deposit_request", { { "amount", "1500" } } } });
    const auto preview = settled(
        stageTransitionPreviewProvider(StageTransitionPreviewKey { u"p1"_s, u"quoted"_s }));
    EXPECT_TRUE(preview.hasError());
}

} // namespace stagepreviewproviderstest
