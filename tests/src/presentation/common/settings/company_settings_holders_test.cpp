#include "presentation/common/settings/company_settings_holders.h"

#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include "../../../core/network/network_fixture.h"

#include "support/wait.h"

#include "state/widgets.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace companysettingsholderstest {

using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

const QString kSettings = u"/api/v1/companies/c1/settings/"_s;

// The company settings holders over the real repository against a scripted server, for the
// company c1 or for no company.
class CompanySettingsHolders : public nettest::SharedClientTest {
protected:
    CompanySettingsHolders()
    {
        container.overrideWith(currentCompanyIdProvider,
            [this](state::Ref &) { return hasCompany ? std::optional(u"c1"_s) : std::nullopt; });
        container.overrideWithValue(
            settingsRepositoryProvider, std::make_shared<SettingsRepository>(client));
    }

    template <typename P> auto settled(const P &provider)
    {
        _watches.push_back(state::watch(container, provider, &_owner, [](const auto &) {}));
        EXPECT_TRUE(waitUntil([&] { return !container.read(provider).isLoading(); }));
        return container.read(provider);
    }

    bool hasCompany = true;

private:
    QObject _owner;
    std::vector<state::Subscription> _watches;
};

TEST_F(CompanySettingsHolders, WithoutACompanyEveryGroupIsItsDefaultAndNothingIsSent)
{
    hasCompany = false;
    EXPECT_EQ(settled(invoiceSettingsProvider).valueOrNull(), InvoiceSettings {});
    EXPECT_EQ(settled(quoteWorkflowSettingsProvider).valueOrNull(), QuoteWorkflowSettings {});
    EXPECT_EQ(settled(paymentReceivedNotificationProvider).valueOrNull(),
        PaymentReceivedNotificationConfig {});
    awaitTask(container.notifier(invoiceSettingsProvider)->save(InvoiceSettings {}));
    awaitTask(container.notifier(jobWorkflowSettingsProvider)->save(JobWorkflowSettings {}));
    EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(CompanySettingsHolders, AnUnsetQuoteWorkflowReadsAsTheDefault)
{
    server.script("GET", kSettings + u"quote-workflow"_s,
        ScriptedReply::json(404, Json { { "message", "Not found" } }));
    const auto value = settled(quoteWorkflowSettingsProvider);
    ASSERT_TRUE(value.hasValue());
    EXPECT_EQ(value.valueOrNull()->approverRoles, (QStringList { u"owner"_s, u"admin"_s }));
}

struct PaymentCase {
    const char *name;
    const char *data;
    bool enabled;
    QStringList recipients;
};

class PaymentReceivedRead : public testing::TestWithParam<PaymentCase> { };

TEST_P(PaymentReceivedRead, IsOnOnlyForABooleanTrue)
{
    const PaymentCase &c = GetParam();
    const auto config
        = PaymentReceivedNotificationConfig::fromNotificationSettings(Json::parse(c.data));
    EXPECT_EQ(config.enabled, c.enabled);
    EXPECT_EQ(config.recipients, c.recipients);
}

INSTANTIATE_TEST_SUITE_P(Replies, PaymentReceivedRead,
    testing::Values(
        PaymentCase { "on", R"({"payment_received":{"enabled":true,"recipients":["a@x.io"]}})",
            true, { u"a@x.io"_s } },
        PaymentCase { "textTrueIsOff", R"({"payment_received":{"enabled":"true"}})", false, {} },
        PaymentCase { "noGroup", R"({})", false, {} },
        PaymentCase { "notAnObject", R"([])", false, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompanySettingsHolders, ARefusedInvoiceSavePutsTheStateBackAndThrows)
{
    server.script("GET", kSettings + u"invoice"_s,
        ScriptedReply::json(200, Json { { "data", Json { { "default_due_days", 45 } } } }));
    server.script(
        "PUT", kSettings + u"invoice"_s, ScriptedReply::json(500, Json { { "message", "Boom" } }));
    const auto before = settled(invoiceSettingsProvider);
    InvoiceSettings changed = *before.valueOrNull();
    changed.defaultDueDays = 10;
    EXPECT_ANY_THROW(awaitTask(container.notifier(invoiceSettingsProvider)->save(changed)));
    EXPECT_EQ(container.read(invoiceSettingsProvider).valueOrNull(), before.valueOrNull());
    EXPECT_FALSE(container.read(invoiceSettingsProvider).hasError());
}

TEST_F(CompanySettingsHolders, ARefusedJobWorkflowSaveLeavesAnErrorWithoutThrowing)
{
    server.script("GET", kSettings + u"job-workflow"_s,
        ScriptedReply::json(200, Json { { "data", Json::object() } }));
    server.script("PUT", kSettings + u"job-workflow"_s,
        ScriptedReply::json(500, Json { { "message", "Boom" } }));
    settled(jobWorkflowSettingsProvider);
    EXPECT_NO_THROW(
        awaitTask(container.notifier(jobWorkflowSettingsProvider)->save(JobWorkflowSettings {})));
    EXPECT_TRUE(container.read(jobWorkflowSettingsProvider).hasError());
}

} // namespace companysettingsholderstest
