/*
 * Checks where the onboarding settings come from and which change notices make them load again.
 * Each test connects to a server, signs in where it needs to, then watches the provider and polls
 * until it holds the expected state. Signed out, the value is the one for no company; signed in,
 * it is read from the company's settings at the backend.
 */
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "presentation/features/dashboard/providers/onboarding_settings_provider.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "support/sent_request_log.h"

#include "state/widgets.h"

using namespace Qt::StringLiterals;

namespace onboardingsettingstest {

using authtest::Json;

// A view that watches the source keeps it while the case reads it.
class OnboardingSettingsSource : public authtest::AuthScreenTest {
protected:
    void watchSource()
    {
        // The listener does nothing; the subscription is held only so that the provider stays
        // alive between reads.
        watched = state::watch(container, onboardingSettingsProvider, &owner, [](const auto &) {});
    }

    QObject owner;
    // Declared after owner and so destroyed before it.
    state::Subscription watched;
};

TEST_F(OnboardingSettingsSource, SignedOutSaysTheListIsHiddenWithoutAsking)
{
    connectTo(server.url(u"/api/v1"_s).toString());
    watchSource();
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return container.read(onboardingSettingsProvider).hasValue(); }));
    EXPECT_EQ(
        container.read(onboardingSettingsProvider).value(), OnboardingSettings::withoutCompany());
    // Other requests are allowed; only a path that mentions onboarding fails the test.
    for (const testsupport::RecordedRequest &request : server.requests())
        EXPECT_FALSE(request.path.contains(u"onboarding"_s)) << request.path.toStdString();
}

TEST_F(OnboardingSettingsSource, ReadsTheCompanysMapFromTheStandIn)
{
    ASSERT_TRUE(useBackend());
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    const QString company = container.read(authProvider).user->company->id;
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/companies/"_s + company + u"/settings/onboarding"_s,
                Json { { "has_kitchen_layout", false }, { "feature_interests", { "layout" } } }));
    // Watching starts after the write, so the first load can already find the stored values.
    watchSource();
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto value = container.read(onboardingSettingsProvider);
        // Waits for the mark itself and not just for a value: the stored false has to arrive as
        // notDrawn.
        return value.hasValue() && value.value().kitchenLayout == KitchenLayoutMark::notDrawn;
    }));
    EXPECT_EQ(container.read(onboardingSettingsProvider).value().featureInterests,
        QStringList { u"layout"_s });
}

// The backend marks the first quote and the drawn kitchen in these settings, so a quote's or a
// layout's change notice loads them again, as a change of the company's settings does; the
// notice of a write they do not show leaves them be.
TEST_F(OnboardingSettingsSource, LoadAgainOnTheWritesThatChangeThem)
{
    ASSERT_TRUE(useBackend());
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    // Attached after signing in but before watching, so the log also holds the first load of the
    // settings.
    const auto log = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
    // Counts over the whole log, and only GET requests, so a write to the same path would not pass
    // for a load.
    const auto reads = [&] {
        return std::count_if(log->sent.cbegin(), log->sent.cend(), [](const auto &sent) {
            return sent.method == "GET" && sent.encodedPath.endsWith(u"/settings/onboarding"_s);
        });
    };
    watchSource();
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return container.read(onboardingSettingsProvider).hasValue(); }));
    const struct {
        const char *path;
        bool loadsAgain;
    } cases[] = {
        { "/tasks/4", false },
        { "/quotes/7", true },
        { "/projects/3/layout", true },
        { "/companies/1/settings/onboarding/dismiss-item", true },
        { "/reminders/2", false },
    };
    for (const auto &c : cases) {
        // Taken anew for each case because the count keeps growing: starting from 1, the three
        // cases that load again bring it to 4, and the last leaves it there.
        const auto before = reads();
        // Only the notice is sent; nothing is written at the backend, so a new load can come only
        // from the path.
        container.read(apiMutationEventsProvider)->emitChange(QString::fromLatin1(c.path));
        if (c.loadsAgain) {
            EXPECT_TRUE(testsupport::waitUntil([&] { return reads() == before + 1; })) << c.path;
        }
        EXPECT_TRUE(testsupport::waitUntil(
            [this] { return !container.read(onboardingSettingsProvider).isLoading(); }));
        // Lets pending work finish before the exact count, so that a second load, or one that
        // should not happen, would show up.
        container.settle();
        EXPECT_EQ(reads(), before + (c.loadsAgain ? 1 : 0)) << c.path;
    }
}

} // namespace onboardingsettingstest
