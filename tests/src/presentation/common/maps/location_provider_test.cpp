/*
 * Follows the search for the user's location through its fallbacks: the device's last known
 * position, a current one, the company's point and finally a default taken from the locale. Each
 * test sets up the fakes and the shared sources, then calls resolve, which runs the look-up while
 * a timer pushes the manual clock forward. The header cache is checked as well, since a device
 * position is also stored there and a company point is not.
 */
#include "presentation/common/maps/location_provider.h"

#include "core/network/position_header_cache.h"
#include "core/services/position_source.h"
#include "core/utils/time/app_clock.h"

#include "../../../core/services/fake_os_permissions.h"

#include "support/wait.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace locationprovidertest {

/// Positions as the test tells them; a current position that never comes waits for the outer
/// limit.
class FakePositionSource final : public PositionSource {
public:
    std::optional<PositionFix> lastKnown;
    std::optional<PositionFix> current;
    bool failLastKnown = false;
    int currentRequests = 0;
    std::chrono::milliseconds requestedLimit { 0 };

    QCoro::Task<std::optional<PositionFix>> lastKnownPosition() override
    {
        if (failLastKnown)
            throw std::runtime_error("no cache");
        co_return lastKnown;
    }

    QCoro::Task<PositionFix> currentPosition(std::chrono::milliseconds limit) override
    {
        ++currentRequests;
        requestedLimit = limit;
        // Without a scripted position the call stays suspended, so the look-up can end only
        // through its own limit.
        if (!current) {
            co_await QCoro::sleepFor(std::chrono::hours(1));
            throw std::runtime_error("never answered");
        }
        co_return *current;
    }
};

const PositionFix kDevice { -22.9, -43.2, 35 };

class UserLocationTest : public testing::Test {
protected:
    std::shared_ptr<FakeOsPermissions> permissions = std::make_shared<FakeOsPermissions>();
    std::shared_ptr<FakePositionSource> positions = std::make_shared<FakePositionSource>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<PositionHeaderCache> headers = std::make_shared<PositionHeaderCache>();
    // Built from the members above, which therefore have to be declared first. The two empty
    // values are the company's latitude and longitude, and the Mexican locale decides the final
    // fallback.
    UserLocationSources sources { permissions, positions, clock, std::nullopt, std::nullopt,
        QLocale(QLocale::Spanish, QLocale::Mexico), headers };

    UserLocationTest() { permissions->location = LocationPermission::whileInUse; }

    UserLocation resolve()
    {
        // The clock gains 500 ms for every 5 ms of real time, so a limit of 7 s passes in about 14
        // ticks. The timer fires only while the event loop runs, that is, while the task is
        // awaited.
        QTimer mover;
        QObject::connect(&mover, &QTimer::timeout, [this] { clock->advance(500); });
        mover.start(5);
        return testsupport::awaitTask(userLocation(sources));
    }
};

TEST_F(UserLocationTest, ServiceOffFallsToTheCompanyPoint)
{
    permissions->serviceEnabled = false;
    // A last known position is at hand but must not be used while the location service is off.
    positions->lastKnown = kDevice;
    sources.companyLatitude = 10.5;
    sources.companyLongitude = -20.25;

    EXPECT_EQ(resolve(), (UserLocation { 10.5, -20.25, 0, false, std::nullopt }));
    EXPECT_EQ(headers->position(), std::nullopt);
}

TEST_F(UserLocationTest, CompanyWithoutLongitudeFallsToTheLocaleDefault)
{
    permissions->location = LocationPermission::deniedForever;
    // Half a point counts as none, so the result is the Mexican default.
    sources.companyLatitude = 10.5;

    EXPECT_EQ(resolve(), (UserLocation { 19.4326, -99.1332, 0, true, u"MX"_s }));
}

// No current position is scripted, so asking for one would hang until the outer limit.
TEST_F(UserLocationTest, LastKnownPositionAnswersWithoutAskingForACurrentOne)
{
    positions->lastKnown = kDevice;

    EXPECT_EQ(resolve(), (UserLocation { -22.9, -43.2, 35, false, std::nullopt, true }));
    EXPECT_EQ(positions->currentRequests, 0);
    ASSERT_TRUE(headers->position());
    EXPECT_EQ(headers->position()->accuracy, 35);
}

TEST_F(UserLocationTest, UndeterminedPermissionStillAsksForTheCurrentPosition)
{
    permissions->location = LocationPermission::unableToDetermine;
    // A failing last known position must not end the search, nor must an undetermined permission:
    // the current position is still asked for, without prompting.
    positions->failLastKnown = true;
    positions->current = kDevice;

    EXPECT_EQ(resolve().latitude, -22.9);
    EXPECT_EQ(positions->currentRequests, 1);
    EXPECT_EQ(positions->requestedLimit, std::chrono::seconds(5));
    EXPECT_EQ(permissions->locationRequests, 0);
}

TEST_F(UserLocationTest, ASilentDeviceEndsAtTheOuterLimit)
{
    const QDateTime start = clock->now();

    EXPECT_EQ(resolve(), UserLocation::defaultLocation(sources.locale));
    // The clock moves in steps of 500 ms and may overshoot, hence a lower bound in place of an
    // exact value.
    EXPECT_GE(start.msecsTo(clock->now()), 7000);
}

struct LocaleCase {
    const char *name;
    QLocale locale;
    UserLocation location;
};

class DefaultLocation : public testing::TestWithParam<LocaleCase> { };

TEST_P(DefaultLocation, ByCountryElseByLanguage)
{
    EXPECT_EQ(UserLocation::defaultLocation(GetParam().locale), GetParam().location);
}

// A country in the table wins. Otherwise the language decides: Portuguese in Angola gives the
// Brazilian point and Spanish in Peru the Spanish one. French in France matches neither way and
// ends at the United States.
INSTANTIATE_TEST_SUITE_P(Locales, DefaultLocation,
    testing::Values(LocaleCase { "countryInTable", QLocale(QLocale::English, QLocale::Australia),
                        { -33.8688, 151.2093, 0, true, u"AU"_s } },
        LocaleCase { "frenchInFrance", QLocale(QLocale::French, QLocale::France),
            { 40.7128, -74.006, 0, true, u"US"_s } },
        LocaleCase { "portugueseOutsideTable", QLocale(QLocale::Portuguese, QLocale::Angola),
            { -23.5505, -46.6333, 0, true, u"BR"_s } },
        LocaleCase { "spanishOutsideTable", QLocale(QLocale::Spanish, QLocale::Peru),
            { 40.4168, -3.7038, 0, true, u"ES"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UserLocationText, NamesEveryField)
{
    EXPECT_EQ((UserLocation { 19.4326, -99.1332, 0, true, u"MX"_s }).toText(),
        u"UserLocation(lat: 19.4326, lng: -99.1332, accuracy: 0.0, isDefault: true, country: MX)"_s);
}

} // namespace locationprovidertest
