/*
 * Runs a backend process with two companies, sends a mail as the owner of the first, finds its id
 * in the mail list and reads it back by that id. The owner of the second company asks for the same
 * id and has to get 404.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace emaillogdetailtest {

// A sent e-mail is read back whole, body included, and only by its own company.
TEST(EmailLogDetail, GivesTheStoredBodyToItsCompanyOnly)
{
    BackendProcess backend;
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    const QString cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
    const std::string body = "<p>Dear Tom,</p><script>alert(1)</script>";
    const Reply sent = backend.json("POST", u"/email-logs/send"_s,
        Json { { "recipient_email", "tom@example.com" }, { "subject", "Your quote" },
            { "body", body } },
        ann);
    ASSERT_EQ(sent.status, 201) << sent.bytes.toStdString();
    const Json listed = backend.get(u"/email-logs"_s, ann).data();
    ASSERT_EQ(listed.size(), 1u);
    // A numeric id dumps as 7 and a text one as "7"; with the quotes removed, both give the same
    // path segment.
    const QString id = QString::fromStdString(listed[0]["id"].dump()).remove(u'"');

    const Reply detail = backend.get(u"/email-logs/"_s + id, ann);
    ASSERT_EQ(detail.status, 200) << detail.bytes.toStdString();
    EXPECT_EQ(detail.data()["body_html"], body);
    EXPECT_EQ(detail.data()["subject"], "Your quote");
    EXPECT_EQ(backend.get(u"/email-logs/"_s + id, cat).status, 404);
}

} // namespace emaillogdetailtest
