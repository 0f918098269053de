#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::BodyCase;

namespace mailbodiestest {

// Ann, who owns Oak, writes mail and tests the company's e-mail and text messages.
class MailBodies : public backendtest::BodyTable<MailBodies> {
protected:
    static void SetUpTestSuite()
    {
        shared = new BackendProcess();
        tokens[u"ann"_s] = shared->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        values[u"company"_s] = shared->companyId(tokens[u"ann"_s]);
    }
};

TEST_P(MailBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

INSTANTIATE_TEST_SUITE_P(Cases, MailBodies,
    testing::Values(BodyCase { "MailOfTheUsersOwn", "POST", "/email-logs/send",
                        R"({"recipient_email":"tom@example.com","subject":"Your kitchen",)"
                        R"("body":"<p>Hi Tom</p>","cc":["amy@example.com"],"attachment_ids":[]})",
                        nullptr },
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
