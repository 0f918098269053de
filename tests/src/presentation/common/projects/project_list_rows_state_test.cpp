/*
 * Checks that the board and dashboard rows take the visibility of amounts and the currency from
 * the application's state, and follow it while they are on screen. The fixture signs in a member
 * who may view prices, loads Brazilian settings through a fake repository and turns the amounts
 * switch on. The tests then build rows on the container, flip the switch and look for named child
 * widgets.
 */
#include "presentation/common/projects/project_list_rows.h"

#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_map.h"
#include "data/repositories/identity/auth_repository_provider.h"
#include "features/layout/domain/shop_units.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "../../../core/providers/scratch_container.h"
#include "../session/fake_auth_repository.h"

#include "support/wait.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectlistrowsstatetest {

// Holds the company in a provider of its own, which the signed-in company override below watches.
// The permission to view prices matters: the member role alone is not what the fixture relies on.
inline const auto rowsCompanyProvider = state::stateProvider(
    [](state::Ref &) {
        AuthCompany company;
        company.userRole = u"member"_s;
        company.userPermissions = PermissionMap { { u"pricing.view_prices"_s, true } };
        return std::optional<AuthCompany>(company);
    },
    state::Lifetime::KeepAlive);

Project valuedProject()
{
    Project p;
    p.id = u"7"_s;
    p.title = u"Walnut pantry"_s;
    p.estimatedValue = 1500;
    p.totalValue = 1800;
    return p;
}

// For a label the tool tip takes precedence over the text; for any other widget the texts of the
// labels inside it are joined. A missing widget and one without text both give an empty string, so
// the tests check absence with findChild instead.
QString shownText(const QWidget *root, const QString &name)
{
    const auto *holder = root->findChild<QWidget *>(name);
    if (!holder)
        return {};
    if (const auto *label = qobject_cast<const QLabel *>(holder))
        return label->toolTip().isEmpty() ? label->text() : label->toolTip();
    QString text;
    for (const QLabel *label : holder->findChildren<QLabel *>())
        text += label->text();
    return text;
}

// A member who may see prices, with Brazilian settings, and the amounts switch on.
class RowsReadTheState : public providertest::ScratchContainer, public testing::Test {
protected:
    // The repository's settings are filled in before SetUp makes the first read of the user
    // settings, so the load already finds the Brazilian values.
    RowsReadTheState()
    {
        repo->settings.currency = u"BRL"_s;
        repo->settings.locale = u"pt-BR"_s;
        container.overrideWithValue(authRepositoryProvider, std::shared_ptr<AuthRepository>(repo));
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &) { return std::optional(u"7"_s); });
        container.overrideWith(signedInCompanyProvider,
            [](state::Ref &ref) { return ref.watch(rowsCompanyProvider); });
        preferences.store().setBool(u"auth_show_financials"_s, true);
    }
    // ShopUnits is used without an object, so what it was given outlives this fixture. Default
    // settings are put back for the tests that follow.
    ~RowsReadTheState() override { layout::ShopUnits::sync(UserSettings {}); }

    void SetUp() override
    {
        // The first read starts the load and the wait lets it finish, so rows are built with the
        // currency known. It is done here because GoogleTest's ASSERT macros cannot be used in a
        // constructor.
        container.read(userSettingsProvider);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return container.read(userSettingsProvider).hasValue(); }));
    }

    void toggleVisibility()
    {
        // The container settles first, then the event loop runs, so the existing rows have caught
        // up with the switch before a test looks at them.
        container.notifier(financialVisibilityProvider)->toggle();
        container.settle();
        QCoreApplication::processEvents();
    }

    // The initializer reads from the container, which works because base classes are constructed
    // before members. The container's override shares this same object.
    std::shared_ptr<authtest::FakeAuthRepository> repo
        = std::make_shared<authtest::FakeAuthRepository>(
            container.read(tokenInvalidationManagerProvider));
};

TEST_F(RowsReadTheState, AmountsFollowTheUsersSwitchInTheUsersCurrency)
{
    const AppLocalizations l10n(u"en"_s);
    ProjectBoardRow board(container, l10n, valuedProject(), std::nullopt, false, false);
    ProjectDashboardRow dashboard(container, l10n, valuedProject());
    EXPECT_TRUE(shownText(&board, u"projectEstimatedValue"_s).contains(u"R$"_s));
    EXPECT_TRUE(shownText(&dashboard, u"projectDashboardTotal"_s).contains(u"R$"_s));

    // The two rows hide amounts differently: the board row drops the widget, while the dashboard
    // row keeps its total and shows dots.
    toggleVisibility();
    EXPECT_EQ(board.findChild<QWidget *>(u"projectEstimatedValue"_s), nullptr);
    EXPECT_EQ(shownText(&dashboard, u"projectDashboardTotal"_s), u"•••"_s);
    // Exactly one label by this name may remain, so an update must not leave the old total beside
    // the new one.
    EXPECT_EQ(dashboard.findChildren<QLabel *>(u"projectDashboardTotal"_s).size(), 1);

    // The same row object must bring the amount back; it is not enough for a newly built row to
    // show it.
    toggleVisibility();
    EXPECT_NE(board.findChild<QWidget *>(u"projectEstimatedValue"_s), nullptr);
}

// The user's switch is still on here, so the missing amount can be put down to the company's
// setting alone.
TEST_F(RowsReadTheState, TheCompanyHidingProjectValuesWinsOverTheSwitch)
{
    CrmWorkflowSettings settings;
    settings.hideProjectValues = true;
    ProjectBoardRow board(
        container, AppLocalizations(u"en"_s), valuedProject(), settings, false, false);
    EXPECT_EQ(board.findChild<QWidget *>(u"projectEstimatedValue"_s), nullptr);
}

} // namespace projectlistrowsstatetest
