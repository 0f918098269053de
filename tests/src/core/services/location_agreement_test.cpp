/*
 * Checks that consent to location belongs to the signed-in user and outlives a run of the
 * application. Each step builds a new permission facility over one shared preferences store, so an
 * answer can pass from step to step only through what was stored. The table lists steps with the
 * answer expected after each, and the last test starts from a value stored under the machine-wide
 * key.
 */
#include "core/services/os_permissions.h"
#include "core/storage/preferences_source.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "prefs/preferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

enum class Step { check, agree, withdraw };

// One machine's preferences file, shared by whoever signs in on it; each step is a run of the
// application (a fresh facility over the same file) by the user named, or nobody.
class LocationAgreement : public testing::Test {
protected:
    // Sets the user before the facility is used, as the facility asks for it through a callback.
    // Agreeing returns the answer of the request itself, while withdrawing goes on to the check at
    // the end, so its answer shows what was left behind.
    LocationPermission run(std::optional<QString> user, Step step)
    {
        signedIn = std::move(user);
        const auto facility = makeDesktopOsPermissions(source, [this] { return signedIn; });
        switch (step) {
        case Step::agree:
            return testsupport::awaitTask(facility->requestLocationPermission());
        case Step::withdraw:
            testsupport::awaitTask(facility->withdrawLocationPermission());
            break;
        case Step::check:
            break;
        }
        return testsupport::awaitTask(facility->checkLocationPermission());
    }

    testsupport::TemporaryDataFolder folder;
    prefs::Preferences preferences { folder.filePath(u"prefs.ini"_s) };
    std::shared_ptr<PreferencesSource> source = std::make_shared<PreferencesSource>(
        [this]() -> prefs::Preferences & { return preferences; });
    std::optional<QString> signedIn;
};

constexpr auto kNo = LocationPermission::denied;
constexpr auto kYes = LocationPermission::whileInUse;

struct AgreementRun {
    std::optional<QString> user;
    Step step;
    LocationPermission answer;
};

struct AgreementCase {
    const char *name;
    std::vector<AgreementRun> runs;
};

class LocationAgreementCases : public LocationAgreement,
                               public testing::WithParamInterface<AgreementCase> { };

TEST_P(LocationAgreementCases, BelongToTheUserWhoGaveIt)
{
    int index = 0;
    for (const AgreementRun &step : GetParam().runs) {
        // Adds the zero-based step number to a failure message, so 2 means the third step of the
        // case.
        SCOPED_TRACE(index++);
        EXPECT_EQ(run(step.user, step.step), step.answer);
    }
}

// For two users on one machine: 7 agrees, 9 is still denied, and a withdrawal by 9 leaves the yes
// of 7 in place. With nobody signed in, agreeing is denied and leaves nothing for 7 to inherit.
INSTANTIATE_TEST_SUITE_P(States, LocationAgreementCases,
    testing::Values(AgreementCase { "None", { { u"7"_s, Step::check, kNo } } },
        AgreementCase { "GivenStaysForTheNextRun",
            { { u"7"_s, Step::agree, kYes }, { u"7"_s, Step::check, kYes } } },
        AgreementCase { "WithdrawnStaysWithdrawn",
            { { u"7"_s, Step::agree, kYes }, { u"7"_s, Step::withdraw, kNo },
                { u"7"_s, Step::check, kNo } } },
        AgreementCase { "AnotherUserOnTheSameMachineIsNotAsked",
            { { u"7"_s, Step::agree, kYes }, { u"9"_s, Step::check, kNo },
                { u"9"_s, Step::withdraw, kNo }, { u"7"_s, Step::check, kYes } } },
        AgreementCase { "NobodySignedInAgreesToNothing",
            { { std::nullopt, Step::agree, kNo }, { std::nullopt, Step::check, kNo },
                { u"7"_s, Step::check, kNo } } }),
    [](const auto &info) { return std::string(info.param.name); });

// The machine-wide yes of an older run was given under a text that hid who sees the position:
// it binds no user.
TEST_F(LocationAgreement, AnOlderMachineWideYesBindsNoUser)
{
    preferences.setBool(u"location_access_agreed"_s, true);
    EXPECT_EQ(run(u"7"_s, Step::check), kNo);
}

} // namespace
