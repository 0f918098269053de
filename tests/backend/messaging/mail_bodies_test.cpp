/*
 * Sends a table of request bodies to the mail, template, company settings and changelog routes,
 * and checks the answer to each one. The last field of a case decides what is expected: null for a
 * body that is taken, otherwise the member that the refusal has to name. The suite's set-up stores
 * the company's id once, before the cases run, because some paths contain {company}.
 */
#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;

namespace mailbodiestest {

// Ann, who owns Oak, writes mail and tests the company's e-mail and text messages.
class MailBodies : public backendtest::BodyTable<MailBodies> {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the base class's one of the same name and googletest calls
        // just this one, so the base set-up has to be called by hand. It comes first because the
        // next line uses the backend.
        BodyTable::SetUpTestSuite();
        // The key matches the {company} placeholder in the paths of the cases below.
        values[u"company"_s] = backend->companyId(firstCaller());
    }
};

TEST_P(MailBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// A member inside a list is named by its zero-based position, so the bad first entry of
// attachment_ids is attachment_ids.0. The first field of each case becomes the end of the test's
// name: it must be unique and hold only characters googletest allows there, so no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Cases, MailBodies,
    testing::Values(BodyCase { "MailOfTheUsersOwn", "POST", "/email-logs/send",
                        R"({"recipient_email":"tom@example.com","subject":"Your kitchen",)"
                        R"("body":"<p>Hi Tom</p>","cc":["amy@example.com"],"attachment_ids":[]})",
                        nullptr },
        BodyCase { "WorkflowTemplateAsTheComposerReadsIt", "POST", "/workflow-email-templates",
            R"({"name":"Boas-vindas","subject":"Olá {{client_first_name}}",)"
            R"("body_html":"<p>Caro {{client_name}}</p>","trigger_event":"custom"})",
            nullptr },
        BodyCase { "WorkflowTemplateAsTheStagePreviewReadsIt", "POST", "/workflow-email-templates",
            R"({"slug":"moved","name":"Moved","trigger_event":"stage_changed",)"
            R"("subject":"{{project_name}} moved","body":"<p>{{project_name}}</p>"})",
            nullptr },
        BodyCase { "WorkflowTemplateWithoutAName", "POST", "/workflow-email-templates",
            R"({"subject":"Hi"})", "name" },
        BodyCase { "WorkflowTemplateBodyOfAList", "POST", "/workflow-email-templates",
            R"({"name":"Hi","body_html":["<p>"]})", "body_html" },
        BodyCase { "WorkflowTemplateOfTheSystem", "POST", "/workflow-email-templates",
            R"({"name":"Hi","is_system":true})", "is_system" },
        BodyCase { "TestMail", "POST", "/companies/{company}/settings/email-template/send-test",
            R"({"email":"ann@example.com"})", nullptr },
        BodyCase { "TestTextMessage", "POST", "/companies/{company}/settings/sms/send-test",
            R"({"phone":"+1 (555) 010-0199"})", nullptr },
        BodyCase { "Reaction", "PUT", "/changelog/interactions/2.4.0/reaction",
            R"({"reaction":"like"})", nullptr },
        BodyCase { "CommentRemoved", "PUT", "/changelog/interactions/2.4.0/comment",
            R"({"comment":null})", nullptr },
        BodyCase { "MailMarkedDelivered", "POST", "/email-logs/send",
            R"({"recipient_email":"tom@example.com","subject":"Hi","body":"x",)"
            R"("status":"delivered"})",
            "status" },
        BodyCase { "AttachmentOfNoId", "POST", "/email-logs/send",
            R"({"recipient_email":"tom@example.com","subject":"Hi","body":"x",)"
            R"("attachment_ids":[0]})",
            "attachment_ids.0" },
        BodyCase { "TestMailWithASubjectOfItsOwn", "POST",
            "/companies/{company}/settings/email-template/send-test",
            R"({"email":"ann@example.com","subject":"Win a prize"})", "subject" },
        BodyCase { "ReactionWithAComment", "PUT", "/changelog/interactions/2.4.0/reaction",
            R"({"reaction":"like","comment":"Nice"})", "comment" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace mailbodiestest
