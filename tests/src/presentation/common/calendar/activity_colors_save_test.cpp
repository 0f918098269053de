/*
 * Checks that saving activity colours shows them before the answer arrives, merges them over the
 * stored ones, and takes them back when the backend refuses. The successful save runs against a
 * backend that really stores the colours, and the refused one against a scripted server. In both,
 * the colours must be loaded and watched before saveColors() is called, and the result is read
 * through the type lookup that screens would use.
 */
#include "presentation/common/calendar/activity_colors_notifier.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include "core/network/api_client.h"
#include "presentation/common/company/current_company_id_provider.h"

#include "../../features/auth/screens/auth_screen_fixture.h"

#include "http/response.h"

using namespace Qt::StringLiterals;

namespace activitycolorssavetest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// The company's colours of the built-in types, saved by the owner of a company.
class ActivityColorsSave : public authtest::AuthScreenTest {
protected:
    // Ana owns a company on the stand-in that stores `colors`.
    void signInWithColors(const Json &colors)
    {
        ASSERT_TRUE(useBackend());
        // An ASSERT inside the helper only leaves the helper; this wrapper makes its failure end
        // this function too.
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        // Built after signing in, as the company's id is not known earlier.
        companyPath = u"/companies/"_s
            + container.read(currentCompanyIdProvider).value_or(QString())
            + u"/settings/activity-colors"_s;
        // Written through the client, not the notifier, and before loaded(), so the first load
        // already finds these colours.
        awaitTask(client()->put(companyPath, Json { { "colors", colors } }));
        loaded();
    }

    // Watches the lookup until the stored colours are in.
    void loaded()
    {
        // Kept in a member so that the subscription lasts for the whole test. The callback is
        // empty because the values are read from the container instead.
        watching = container.listen(activityTypeLookupProvider, [](const auto &, const auto &) {});
        ASSERT_TRUE(waitUntil([&] { return container.read(activityColorsProvider).hasValue(); }));
    }

    std::shared_ptr<ApiClient> client() { return container.read(apiClientProvider); }

    // QRgb is laid out as AARRGGBB, so an opaque #1E88E5 reads as 0xFF1E88E5.
    QRgb shown(ScheduledActivityType type)
    {
        return container.read(activityTypeLookupProvider).activityColor(type).rgba();
    }

    // Asks the backend afresh instead of the provider. It needs companyPath, which
    // signInWithColors() sets.
    Json stored() { return awaitTask(client()->get(companyPath)).data["data"]["colors"]; }

    QString companyPath;
    state::Subscription watching;
};

TEST_F(ActivityColorsSave, OneColourIsMergedOverTheStoredOnesAndShownAtOnce)
{
    signInWithColors(Json { { "install", "#1E88E5" }, { "template", "#43A047" } });
    ASSERT_EQ(shown(ScheduledActivityType::Install), 0xFF1E88E5);

    TextKeyMap<QString> change;
    change.insert(u"install"_s, u"#E53935"_s);
    // The task starts running at the call and is kept without being awaited, which leaves a moment
    // to look at the colours before the reply is handled.
    QCoro::Task<std::optional<QString>> saving
        = container.notifier(activityColorsProvider)->saveColors(change);
    // Before the backend answers.
    EXPECT_EQ(shown(ScheduledActivityType::Install), 0xFFE53935);
    // No message means that the save went through.
    EXPECT_EQ(awaitTask(std::move(saving)), std::nullopt);

    EXPECT_EQ(shown(ScheduledActivityType::Install), 0xFFE53935);
    EXPECT_EQ(shown(ScheduledActivityType::Template), 0xFF43A047);
    // Only install was passed in, so template surviving here shows that the save did not replace
    // the whole set.
    EXPECT_EQ(stored(), (Json { { "install", "#E53935" }, { "template", "#43A047" } }));
}

// A refused save, as the backend refuses a colour it cannot read.
TEST_F(ActivityColorsSave, ARefusalPutsThePreviousColoursBackAndAnswersTheMessage)
{
    connectTo(server.url(u"/api/v1"_s).toString());
    // Takes the place of signing in and fixes the company to 3, which the scripted paths must
    // match.
    container.overrideWithValue(currentCompanyIdProvider, std::optional<QString>(u"3"_s));
    server.script("GET", u"/api/v1/companies/3/settings/activity-colors"_s,
        ScriptedReply::json(200, { { "data", { { "colors", { { "install", "#1E88E5" } } } } } }));
    server.script("PUT", u"/api/v1/companies/3/settings/activity-colors"_s,
        ScriptedReply::json(422, { { "message", "Colours are # and six hexadecimal digits." } }));
    loaded();

    TextKeyMap<QString> change;
    // Five digits instead of six. The repair colour beside it is well formed, but the refusal
    // covers the whole change.
    change.insert(u"install"_s, u"#E5393"_s);
    change.insert(u"repair"_s, u"#FB8C00"_s);
    // The refusal comes back as the answer's text and is not thrown.
    EXPECT_EQ(awaitTask(container.notifier(activityColorsProvider)->saveColors(change)),
        u"Colours are # and six hexadecimal digits."_s);

    EXPECT_EQ(shown(ScheduledActivityType::Install), 0xFF1E88E5);
    // Nothing was stored for repair, so it returns to the lookup's own colour, not to a saved one.
    EXPECT_EQ(shown(ScheduledActivityType::Repair), 0xFFF97316);
    // The last request is the PUT. Its body holds both colours exactly as given, so the malformed
    // one was left for the backend to judge.
    const Json sent = Json::parse(server.requests().last().body.toStdString());
    EXPECT_EQ(sent, (Json { { "colors", { { "install", "#E5393" }, { "repair", "#FB8C00" } } } }));
}

} // namespace activitycolorssavetest
