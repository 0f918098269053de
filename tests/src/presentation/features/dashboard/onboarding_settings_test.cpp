#include "core/network/api_client.h"
#include "presentation/features/dashboard/providers/onboarding_settings_provider.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "state/widgets.h"

using namespace Qt::StringLiterals;

namespace onboardingsettingstest {

using authtest::Json;

// A view that watches the source keeps it while the case reads it.
class OnboardingSettingsSource : public authtest::AuthScreenTest {
protected:
    void watchSource()
    {
        watched = state::watch(container, onboardingSettingsProvider, &owner, [](const auto &) {});
    }

    QObject owner;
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
    watchSource();
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto value = container.read(onboardingSettingsProvider);
        return value.hasValue() && value.value().kitchenLayout == KitchenLayoutMark::notDrawn;
    }));
    EXPECT_EQ(container.read(onboardingSettingsProvider).value().featureInterests,
        QStringList { u"layout"_s });
}

} // namespace onboardingsettingstest
