/*
 * Checks the reading of workflow mail templates and the shorter form in which they are written.
 * Each input is one valid template with a few members changed, so a failure can be traced to the
 * change. The table compares outcomes only, and the plain test compares complete written objects.
 */
#include "data/models/messaging/workflow_email_template.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char *kEmailTemplateJson = R"({"id":"e","name":"Quote sent","slug":"quote-sent",
    "subject":"Your quote {{quote_number}}","body_html":"<p>Hi {{client_name}}</p>",
    "trigger_event":"quote_sent"})";

// The template above with members replaced or added.
Json emailTemplateWith(const char *changes)
{
    Json json = Json::parse(kEmailTemplateJson);
    // Existing keys are overwritten and new ones added. A null in the changes is stored as null
    // and does not remove the key, so the subjectMissing row shows that a null subject counts as
    // missing.
    json.update(Json::parse(changes));
    return json;
}

struct EmailTemplateCase {
    const char *name;
    const char *changes;
    Outcome outcome;
};

class WorkflowEmailTemplateRead : public testing::TestWithParam<EmailTemplateCase> { };

TEST_P(WorkflowEmailTemplateRead, FailsAsAgreed)
{
    const Json json = emailTemplateWith(GetParam().changes);
    EXPECT_EQ(outcomeOf([&] { WorkflowEmailTemplate::fromJson(json); }), GetParam().outcome);
}

// The sort order must be a JSON integer: even the whole real 1.0 is refused. Available variables
// must form an object, whose values may be of mixed kinds, but an empty list is refused.
INSTANTIATE_TEST_SUITE_P(Json, WorkflowEmailTemplateRead,
    testing::Values(EmailTemplateCase { "variablesAsObject",
                        R"({"available_variables":{"a":1,"b":[2]}})", Outcome::Value },
        EmailTemplateCase { "sortOrderAsReal", R"({"sort_order":1.0})", Outcome::Type },
        EmailTemplateCase { "variablesAsList", R"({"available_variables":[]})", Outcome::Type },
        EmailTemplateCase { "subjectMissing", R"({"subject":null})", Outcome::Missing },
        EmailTemplateCase { "companyAsNumber", R"({"company_id":3})", Outcome::Type },
        EmailTemplateCase { "updateTimeNoDate", R"({"updated_at":"x"})", Outcome::Format },
        EmailTemplateCase { "systemAsText", R"({"is_system":"no"})", Outcome::Type }),
    CaseName());

TEST(WorkflowEmailTemplate, ReadsDefaultsAndWritesOnlyWhatIsSet)
{
    const auto plain = WorkflowEmailTemplate::fromJson(emailTemplateWith("{}"));
    EXPECT_TRUE(plain.isActive);
    EXPECT_FALSE(plain.isSystem);
    EXPECT_EQ(plain.bodyHtml, u"<p>Hi {{client_name}}</p>"_s);
    // The id and slug were read but are not written, and unset optional fields are left out
    // instead of being written as null. Comparing ordered_json values also takes key order into
    // account, so the writer must keep this order.
    EXPECT_EQ(
        plain.toJson(), Json::parse(R"({"name":"Quote sent","subject":"Your quote {{quote_number}}",
            "body_html":"<p>Hi {{client_name}}</p>","trigger_event":"quote_sent",
            "is_active":true,"sort_order":0})"));

    // The input sets is_system to true, yet the expected output has no such key, so that flag is
    // read but not sent back.
    const auto withReplyTo = WorkflowEmailTemplate::fromJson(emailTemplateWith(
        R"({"reply_to_mode":"company","body_text":"Hi","sort_order":3,"is_system":true})"));
    EXPECT_EQ(withReplyTo.toJson(),
        Json::parse(R"({"name":"Quote sent","subject":"Your quote {{quote_number}}",
            "body_html":"<p>Hi {{client_name}}</p>","body_text":"Hi",
            "trigger_event":"quote_sent","is_active":true,"sort_order":3,
            "reply_to_mode":"company"})"));
}

} // namespace
