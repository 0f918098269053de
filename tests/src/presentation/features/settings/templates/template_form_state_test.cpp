/*
 * Walks two template forms, one for text messages and one for workflow emails, from their opening
 * state to the state filled from a stored template. Both start on the same trigger event, and
 * withLoaded then copies the stored values over those defaults. The text-message form also tracks
 * whether it is still loading, which decides whether a save may count as an update.
 */
#include "presentation/features/settings/templates/template_form_state.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace templateformstatetest {

TEST(SmsTemplateFormState, ANewTemplateStartsOnStageChangesActiveAndNotLoading)
{
    const SmsTemplateFormState fresh = SmsTemplateFormState::opening(std::nullopt);
    EXPECT_EQ(fresh.triggerEvent, u"stage_changed"_s);
    EXPECT_TRUE(fresh.isActive);
    EXPECT_FALSE(fresh.isLoading);
    EXPECT_TRUE(fresh.name.isEmpty() && fresh.body.isEmpty());
    // With no id there is no stored template, so a new form never reports an update.
    EXPECT_FALSE(fresh.updates(std::nullopt));
}

TEST(SmsTemplateFormState, OnlyATemplateThatWasReadIsUpdated)
{
    const std::optional<QString> id = u"12"_s;
    const SmsTemplateFormState opening = SmsTemplateFormState::opening(id);
    EXPECT_TRUE(opening.isLoading);
    EXPECT_FALSE(opening.updates(id)) << "a read that failed leaves nothing to update";

    SmsTemplate found;
    found.id = u"12"_s;
    found.name = u"On our way"_s;
    found.body = u"{{company_name}} is 20 minutes away"_s;
    found.triggerEvent = u"appointment_reminder"_s;
    found.isActive = false;
    found.isSystem = true;
    // The opening state is const, so withLoaded hands back a new state and leaves the loading one
    // as it was.
    const SmsTemplateFormState loaded = opening.withLoaded(found);
    EXPECT_FALSE(loaded.isLoading);
    EXPECT_EQ(loaded.name, found.name);
    EXPECT_EQ(loaded.body, found.body);
    EXPECT_EQ(loaded.triggerEvent, u"appointment_reminder"_s);
    // The stored false must win over the default of true that a new form starts with.
    EXPECT_FALSE(loaded.isActive);
    EXPECT_TRUE(loaded.isSystem);
    EXPECT_TRUE(loaded.updates(id));
}

TEST(WorkflowEmailTemplateFormState, TakesTheTemplatesEmailFieldsAndNoAddressAsEmpty)
{
    const WorkflowEmailTemplateFormState fresh;
    EXPECT_EQ(fresh.triggerEvent, u"stage_changed"_s);
    EXPECT_FALSE(fresh.replyToMode.has_value());
    EXPECT_FALSE(fresh.isSystem);

    WorkflowEmailTemplate found;
    found.subject = u"Your quote {{quote_number}}"_s;
    found.triggerEvent = u"quote_sent"_s;
    found.isSystem = true;
    found.replyToMode = u"sender"_s;
    const WorkflowEmailTemplateFormState loaded = fresh.withLoaded(found);
    EXPECT_EQ(loaded.subject, found.subject);
    EXPECT_EQ(loaded.triggerEvent, u"quote_sent"_s);
    EXPECT_EQ(loaded.replyToMode, std::optional<QString>(u"sender"_s));
    // The found template sets no reply-to address, and the form holds that as an empty string.
    EXPECT_EQ(loaded.replyToEmail, QString());
    EXPECT_TRUE(loaded.isSystem);
}

} // namespace templateformstatetest
