/*
 * Clicks the location sharing switch on the preferences page and checks, after each click, how
 * many positions the backend lists for the team. The device is replaced by a source that gives one
 * fixed position, so sharing never depends on real hardware. The switch and the backend's list
 * both change some time after a click, so the test polls them instead of reading once. At the end
 * the page is opened again in three languages and two widths to see that the withdrawal lasts.
 */
#include "core/network/api_client.h"
#include "core/services/position_source.h"
#include "core/services/position_source_provider.h"
#include "pages/location_consent_binding.h"

#include "settings_screen_fixture.h"

#include "ui/buttons/switch.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace locationsharingcardtest {

using settingstest::Json;
using testsupport::waitUntil;

// The device, always at the same spot.
class FixedPosition final : public PositionSource {
public:
    QCoro::Task<std::optional<PositionFix>> lastKnownPosition() override
    {
        co_return PositionFix { -23.5, -46.25, 5 };
    }
    QCoro::Task<PositionFix> currentPosition(std::chrono::milliseconds) override
    {
        co_return PositionFix { -23.5, -46.25, 5 };
    }
};

// The preferences over the stand-in, with the run's own location sharing and the machine's
// own record of each user's agreement.
class LocationSharingCardTest : public settingstest::SettingsScreenTest {
protected:
    void SetUp() override
    {
        // The position source and the consent binding go into the container before the page is
        // opened, so the page is built with them in place.
        container.overrideWithValue(
            positionSourceProvider, std::shared_ptr<PositionSource>(new FixedPosition));
        bindLocationConsent(container);
        signInToBackend(true);
        open(u"/settings/preferences"_s, QLocale(QLocale::English), QSize(1280, 900));
    }

    // On a timeout the failure is recorded and the test goes on with whatever was last found, null
    // included.
    ui::Switch *toggle()
    {
        ui::Switch *found = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            found = window->findChild<ui::Switch *>(u"locationSharingSwitch"_s);
            return found && found->isVisible() && found->isEnabled();
        }));
        return found;
    }

    // Sends a new request at each call and blocks until the reply, so it can be polled. The list
    // is counted whether it comes bare or wrapped in a data member.
    qsizetype teamPositions()
    {
        const Json team
            = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/locations/team"_s))
                  .data;
        return (team.contains("data") ? team["data"] : team).size();
    }
};

TEST_F(LocationSharingCardTest, SharingIsGivenAndWithdrawnHereAndTheTeamForgetsThePosition)
{
    ui::Switch *share = toggle();
    ASSERT_NE(share, nullptr);
    EXPECT_FALSE(share->isChecked());
    EXPECT_EQ(teamPositions(), 0);

    QTest::mouseClick(share, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return teamPositions() == 1; }));
    // Looked up again, which also waits until the switch is enabled after the change.
    share = toggle();
    EXPECT_TRUE(share->isChecked());

    QTest::mouseClick(share, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return teamPositions() == 0; }));
    share = toggle();
    EXPECT_FALSE(share->isChecked());
    // The next run of the same user shares nothing until she agrees again, in every language.
    const struct {
        QLocale locale;
        const char *code;
    } languages[] = { { QLocale(QLocale::English), "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    for (const auto &language : languages) {
        for (const int width : { 1280, 500 }) {
            SCOPED_TRACE(std::string(language.code) + " " + std::to_string(width));
            open(u"/settings/preferences"_s, language.locale, QSize(width, 900));
            EXPECT_FALSE(toggle()->isChecked());
            render(u"location-sharing-withdrawn-"_s + QString::fromLatin1(language.code) + u'-'
                    + QString::number(width),
                window->findChild<QWidget *>(u"preferencesLocationSharingCard"_s));
        }
    }
}

} // namespace locationsharingcardtest
