/*
 * Checks that the rows-or-columns answer for a detail page is worked out again when the company's
 * calendar settings or the user's own settings change. A test first sets the fake user's settings
 * and scripts the server's replies, because watching the page starts the reads. It then waits
 * until both settings have stopped loading and enough answers have come in, and judges the last
 * one.
 */
#include "presentation/common/settings/detail_layout_provider.h"

#include "data/models/calendar/calendar_settings.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "data/repositories/identity/auth_repository_provider.h"
#include "features/layout/domain/shop_units.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "../../../core/network/network_fixture.h"
#include "../session/fake_auth_repository.h"

#include "support/wait.h"

#include "state/widgets.h"

#include <QObject>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace detaillayoutprovidertest {

using authtest::FakeAuthRepository;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

const QString kCalendarPath = u"/api/v1/companies/c1/settings/calendar"_s;

// Starts from the defaults so that the replies of a test differ in nothing but the layout and the
// stacked pages.
ScriptedReply companyLayout(const QString &layout, const QStringList &stacked)
{
    CalendarSettings settings = CalendarSettings::defaults();
    settings.activityDetailLayout = layout;
    settings.stackedDetailScreens = stacked;
    return ScriptedReply::json(200, Json { { "data", settings.toJson() } });
}

// The signed-in company c1, its calendar settings from the scripted server and the user's own
// settings from the fake repository; the project page's answers as a watching page sees them.
class DetailLayoutWatch : public nettest::SharedClientTest {
protected:
    // The members are built before this body runs, so `repo` already exists when it is handed to
    // the container.
    DetailLayoutWatch()
    {
        container.overrideWith(
            currentCompanyIdProvider, [](state::Ref &) { return std::optional(u"c1"_s); });
        container.overrideWithValue(
            settingsRepositoryProvider, std::make_shared<SettingsRepository>(client));
        container.overrideWithValue(authRepositoryProvider, std::shared_ptr<AuthRepository>(repo));
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &) { return std::optional(u"7"_s); });
    }
    // The shop units are synced through a static call and outlive the container, so they go back
    // to default settings before the next test.
    ~DetailLayoutWatch() override { layout::ShopUnits::sync(UserSettings {}); }

    void watchProjectPage()
    {
        _subscription = state::watch(container, detailRowsLayoutProvider(DetailScreen::project),
            &_page, [this](bool rows) { answers.push_back(rows); });
    }

    // The count is a lower bound, since an answer may also come while settings load; callers
    // therefore look at the last answer.
    bool settledAt(std::size_t count)
    {
        return waitUntil([&] {
            const bool loading = container.read(userSettingsProvider).isLoading()
                || container.read(calendarSettingsProvider(QString())).isLoading();
            return !loading && answers.size() >= count;
        });
    }

    std::shared_ptr<FakeAuthRepository> repo
        = std::make_shared<FakeAuthRepository>(container.read(tokenInvalidationManagerProvider));
    std::vector<bool> answers;

private:
    // Declared before the subscription, so the subscription ends first and never outlives the page
    // it was made for.
    QObject _page;
    state::Subscription _subscription;
};

TEST_F(DetailLayoutWatch, AChangeInEitherSettingsLaysThePageOutAgain)
{
    repo->settings.detailLayout = u"auto"_s;
    // Replies for one path are used in order: the first read gets rows for the project page, the
    // read after the invalidation gets columns.
    server.script("GET", kCalendarPath, companyLayout(u"rows"_s, { u"project"_s }));
    server.script("GET", kCalendarPath, companyLayout(u"columns"_s, {}));
    watchProjectPage();
    ASSERT_TRUE(settledAt(2));
    EXPECT_TRUE(answers.back()) << "the company stacks the project page";

    container.invalidate(calendarSettingsProvider);
    ASSERT_TRUE(settledAt(3));
    EXPECT_FALSE(answers.back()) << "the company went back to columns";

    repo->settings.detailLayout = u"rows"_s;
    testsupport::awaitTask(container.notifier(userSettingsProvider)->refresh());
    ASSERT_TRUE(settledAt(4));
    EXPECT_TRUE(answers.back()) << "the user's own choice wins";
    // One request for each calendar read; refreshing the user's settings goes to the fake
    // repository and adds none.
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(DetailLayoutWatch, UnreadableCompanySettingsMeanColumns)
{
    repo->settings.detailLayout = u"auto"_s;
    server.script("GET", kCalendarPath, ScriptedReply::json(500, Json::object()));
    watchProjectPage();
    ASSERT_TRUE(
        waitUntil([&] { return container.read(calendarSettingsProvider(QString())).hasError(); }));
    // One answer is enough here: columns is also the answer while loading, so the failure need not
    // bring a second.
    ASSERT_TRUE(settledAt(1));
    EXPECT_FALSE(answers.back());
}

} // namespace detaillayoutprovidertest
