#include "presentation/features/settings/sms/sms_settings_state.h"

#include "l10n/app_localizations.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace smssettingsstatetest {

TEST(SmsSettingsState, AReplyReadsItsFlagsStrictlyAndKeepsTheEventOrder)
{
    const SmsSettingsState state = SmsSettingsState::fromReply(
        Json { { "settings",
                   { { "enabled", "true" }, { "events", { "quote_sent" } }, { "is_sandbox", 1 },
                       { "sandbox_verified_numbers", { "+15550100" } } } },
            { "available_events",
                { { "invoice_sent", "Invoice sent" }, { "quote_sent", "Quote sent" } } } });
    EXPECT_FALSE(state.enabled);
    EXPECT_FALSE(state.isSandbox);
    EXPECT_TRUE(state.deliveryAvailable) << "missing reads as deliverable";
    EXPECT_EQ(state.enabledEvents, QStringList { u"quote_sent"_s });
    EXPECT_EQ(state.sandboxVerifiedNumbers, QStringList { u"+15550100"_s });
    ASSERT_EQ(state.availableEvents.size(), 2);
    EXPECT_EQ(state.availableEvents.first().first, u"invoice_sent"_s);

    EXPECT_FALSE(
        SmsSettingsState::fromReply(Json { { "settings", { { "delivery_available", false } } } })
            .deliveryAvailable);
}

TEST(SmsSettingsState, AnEventIsAddedOnceAndRemovedOnce)
{
    SmsSettingsState state;
    state.enabledEvents = { u"quote_sent"_s, u"invoice_sent"_s, u"quote_sent"_s };
    EXPECT_EQ(state.withEvent(u"invoice_sent"_s, true).enabledEvents, state.enabledEvents);
    EXPECT_EQ(state.withEvent(u"quote_sent"_s, false).enabledEvents,
        (QStringList { u"invoice_sent"_s, u"quote_sent"_s }));
    EXPECT_EQ(state.withEvent(u"contract_sent"_s, true).enabledEvents.last(), u"contract_sent"_s);
}

TEST(SmsSettingsState, AnEventOfNoKnownKeyIsLookedUpUnderItself)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    const SmsEventLook unknown = smsEventLook(u"warranty_due"_s, l10n);
    EXPECT_EQ(unknown.description, u"SMS notification"_s);
    EXPECT_EQ(unknown.icon, u"notifications"_s);
    EXPECT_EQ(unknown.trigger, u"warranty_due"_s);
    EXPECT_EQ(smsEventLook(u"review_invitation"_s, l10n).trigger, u"review_request"_s);
    EXPECT_EQ(smsEventLook(u"project_stage_changed"_s, l10n).trigger, u"stage_changed"_s);
}

} // namespace smssettingsstatetest
