// The application's pages, each opened through its route against the backend stand-in with
// the company's owner signed in: no piece of a page opens as a window of its own. A piece shown
// before its page has placed it is a window for a moment; on a desktop it flashes, and its coming
// and going takes the focus from the application, which closes the pop-up menu open meanwhile.

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/utils/json/opaque_json.h"
#include "data/models/billing/payment_gateway_config.h"
#include "presentation/common/payments/payment_settings_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "../presentation/features/auth/screens/auth_screen_fixture.h"

#include "support/printers.h"
#include "support/wait.h"
#include "support/windows_shown.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace apppageswindowstest {

using authtest::Json;

class PageWindows;

struct PageCase {
    const char *name;
    const char *path;
    /// Stores what the page shows and gives the rest of its location; none for a page that
    /// shows what the signed-in owner has from the start.
    QString (*store)(PageWindows &test);
    /// A piece of the page that shows once the page has read what it shows.
    const char *loaded;
};

void PrintTo(const PageCase &c, std::ostream *out)
{
    *out << c.name;
}

class PageWindows : public authtest::AuthScreenTest, public testing::WithParamInterface<PageCase> {
public:
    // The cases' records are made by free functions of the table.
    using AuthScreenTest::postedId;

    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    [[nodiscard]] AuthUser owner() { return *container.read(authProvider).user; }

    /// The company's gateway charges a card fee, read already when the page opens, as a page
    /// standing behind it that shows the fee has read it.
    static QString chargingCardFees(PageWindows &test)
    {
        PaymentGatewayConfig gateway;
        gateway.gateway = u"stripe"_s;
        gateway.supportsSurcharge = gateway.isConfigured = gateway.isActive = gateway.isDefault
            = true;
        gateway.settings = OpaqueJson(Json { { "surcharge_enabled", true } });
        test.container.overrideWithValue(
            paymentGatewaysProvider, QList<PaymentGatewayConfig> { gateway });
        return {};
    }
};

TEST_P(PageWindows, NoPieceOfThePageOpensAsAWindowOfItsOwn)
{
    const PageCase &c = GetParam();
    const QString location = QString::fromLatin1(c.path) + (c.store ? c.store(*this) : QString());
    const testsupport::WindowsShown shown;
    open(location, QLocale(QLocale::English), QSize(1280, 900));
    const QString loaded = QString::fromLatin1(c.loaded);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto *piece = window->findChild<QWidget *>(loaded);
        return piece && piece->isVisible();
    })) << c.loaded;
    EXPECT_EQ(shown.names(), QStringList { u"QWidget"_s }) << "only the test's window";
}

INSTANTIATE_TEST_SUITE_P(Pages, PageWindows,
    testing::Values(
        // The hero, the getting-started checklist and the grid of cards show as they read.
        PageCase { "dashboard", "/dashboard", nullptr, "dashboardHero" },
        PageCase { "invoices", "/invoices", nullptr, "invoiceStatsArea" },
        PageCase { "quickPayment", "/quick-payment", nullptr, "quickPaymentAmount" },
        PageCase { "newClient", "/clients/create", nullptr, "clientDiscount" },
        PageCase { "newAccount", "/accounts/create", nullptr, "managePaymentTerms" },
        // The choice of the card fee shows as it reads the company's fee.
        PageCase { "newClientWithCardFee", "/clients/create", &PageWindows::chargingCardFees,
            "surchargeOverrideField" },
        PageCase { "newAccountWithCardFee", "/accounts/create", &PageWindows::chargingCardFees,
            "surchargeOverrideField" },
        PageCase { "newProjectWithCardFee", "/projects/create", &PageWindows::chargingCardFees,
            "surchargeOverrideField" },
        PageCase { "settings", "/settings", nullptr, "storageSettingsCard" },
        PageCase { "preferences", "/settings/preferences", nullptr, "preferencesAccountTypeRow" },
        PageCase { "activityMap", "/calendar/map", nullptr, "activityMapGroup" },
        PageCase { "account", "/accounts/detail/",
            [](PageWindows &test) {
                return test.postedId(u"/accounts"_s,
                    Json { { "name", "Birch Builders" }, { "email", "office@birch.com" } });
            },
            "accountCardsGrid" },
        PageCase { "memberEdit", "/company/team/member-form",
            [](PageWindows &test) {
                const AuthUser owner = test.owner();
                return u"?companyId="_s + owner.company->id + u"&memberId="_s + owner.id
                    + u"&memberName=Ana%20Souza&memberEmail=ana%40shop.com"_s;
            },
            "memberFormEmail" },
        PageCase { "quoteEdit", "/quotes/edit/",
            [](PageWindows &test) {
                const QString project
                    = test.postedId(u"/projects"_s, Json { { "title", "Walnut kitchen" } });
                return test.postedId(u"/quotes"_s,
                    Json { { "project_id", project.toStdString() }, { "status", "draft" } });
            },
            "quoteFormScreen" },
        PageCase { "departments", "/settings/departments",
            [](PageWindows &test) {
                test.postedId(u"/departments"_s,
                    Json { { "name", "Installation" }, { "activity_types", { "install" } } });
                return QString();
            },
            "departmentEdit" },
        // The log's rows are painted by its list: no entry is a window of its own.
        PageCase { "auditLog", "/settings/audit-log",
            [](PageWindows &test) {
                test.postedId(u"/clients"_s, Json { { "name", "Inês Araújo" } });
                return QString();
            },
            "auditLogEntries" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace apppageswindowstest
