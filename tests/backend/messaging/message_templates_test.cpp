/*
 * Runs the template endpoints for workflow e-mails, SMS texts, contracts and install sign-offs
 * against a live backend process and judges them by status codes and JSON replies. The fixture
 * starts that process once per suite and signs in three people, so templates made in one test are
 * still stored when the next one runs. Tests that compare a whole list therefore sign up a company
 * of their own, while the others look at a single entry or at a count taken beforehand. Requests
 * from the tests pass through send(), on which made() and names() build.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace messagetemplatestest {

// Ann owns Harbor Kitchens and edits its templates; Sam sells there and may send mail but not
// change the company's settings; Ivo owns another shop.
class MessageTemplatesStandIn : public testing::Test {
protected:
    // GoogleTest runs this once for each suite, not for each test. RefusedTemplates inherits it
    // and is a suite of its own, so it gets a new process and new tokens.
    static void SetUpTestSuite()
    {
        backend = new BackendProcess();
        ann = backend->ownerWithCompany(u"ann@harbor.test"_s, u"Harbor Kitchens"_s);
        // Sam joins through Ann's token, so Ann's company has to exist first.
        sam = backend->memberOf(ann, u"sam@harbor.test"_s, u"sales"_s);
        ivo = backend->ownerWithCompany(u"ivo@other.test"_s, u"Other Shop"_s);
    }
    static void TearDownTestSuite()
    {
        delete backend;
        // The pointer is shared by both suites; clearing it leaves no dangling address between one
        // suite's end and the next one's start.
        backend = nullptr;
    }

    // A null body goes out as a plain request with an empty payload, anything else as JSON; an
    // empty object is not null and so counts as a body. The default token is evaluated at each
    // call, so it is the Ann of the running suite.
    static Reply send(const QByteArray &method, const QString &path, const Json &body = nullptr,
        const QString &token = ann)
    {
        return body.is_null() ? backend->send(method, path, {}, token)
                              : backend->json(method, path, body, token);
    }
    // Creates a template and returns its id for building paths. A status other than 201 is
    // recorded without stopping the test, since a fatal assertion can't be used in a function that
    // returns a value. A reply object without an id gives an empty string.
    static QString made(const QString &base, const Json &fields, const QString &token = ann)
    {
        const Reply reply = send("POST", base, fields, token);
        EXPECT_EQ(reply.status, 201) << reply.bytes.toStdString();
        return QString::fromStdString(reply.data().value("id", std::string()));
    }
    // Keeps the order in which the backend lists the templates, so callers can compare positions
    // as well as contents.
    static Json names(const QString &base, const QString &token = ann)
    {
        Json result = Json::array();
        for (const Json &entry : send("GET", base, nullptr, token).data())
            result.push_back(entry["name"]);
        return result;
    }

    // Static because the suite's set-up is static and runs before any fixture object exists.
    static inline BackendProcess *backend = nullptr;
    static inline QString ann;
    static inline QString sam;
    static inline QString ivo;
};

// A complete e-mail template whose variables are all filled for its event: the last test relies on
// it being saved without warnings. It is shared and constant, so a test that needs other fields
// copies it first.
const Json kWelcome { { "name", "Welcome" }, { "subject", "Hello {{client_first_name}}" },
    { "body_html", "<p>Dear {{client_name}}, from {{company_name}}</p>" },
    { "trigger_event", "project_created" }, { "is_active", true } };

struct RefusedTemplate {
    // Also becomes the test's suffix, so it must be unique among the cases and hold only letters,
    // digits or underscores.
    const char *name;
    const char *path;
    Json body;
    // The field under which the reply's errors must report the refusal.
    const char *member;
};

// Joins the shared process of the fixture with GetParam(), which TEST_P needs.
class RefusedTemplates : public MessageTemplatesStandIn,
                         public testing::WithParamInterface<RefusedTemplate> { };

// Takes the number of stored templates before and after the refused request; equal counts show
// that nothing was kept. Comparing with the earlier count makes no assumption about what the
// company starts with.
TEST_P(RefusedTemplates, AreNotStoredAndNameTheMember)
{
    const RefusedTemplate &given = GetParam();
    const QString path = QString::fromLatin1(given.path);
    const std::size_t before = send("GET", path).data().size();
    const Reply reply = send("POST", path, given.body);
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    EXPECT_TRUE(reply.json["errors"].contains(given.member)) << reply.bytes.toStdString();
    EXPECT_EQ(send("GET", path).data().size(), before);
}

// Each row leaves out or spoils one thing in an otherwise complete template, so the expected
// member points at a single cause. A name of two spaces and a body of a space and a line break are
// refused like missing ones. An unknown variable is an error in a contract or a sign-off, whereas
// in an e-mail it leads to a warning. A custom reply mode needs an address that is both present
// and well formed.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedTemplates,
    testing::Values(RefusedTemplate { "EmailWithABlankName", "/workflow-email-templates",
                        Json { { "name", "  " }, { "subject", "Hi" }, { "body_html", "<p>x</p>" },
                            { "trigger_event", "quote_sent" } },
                        "name" },
        RefusedTemplate { "EmailOfAnUnknownEvent", "/workflow-email-templates",
            Json { { "name", "Hi" }, { "subject", "Hi" }, { "body_html", "<p>x</p>" },
                { "trigger_event", "moon_landing" } },
            "trigger_event" },
        RefusedTemplate { "EmailWithoutASubject", "/workflow-email-templates",
            Json {
                { "name", "Hi" }, { "body_html", "<p>x</p>" }, { "trigger_event", "quote_sent" } },
            "subject" },
        RefusedTemplate { "EmailWithoutABody", "/workflow-email-templates",
            Json { { "name", "Hi" }, { "subject", "Hi" }, { "body_html", " \n" },
                { "trigger_event", "quote_sent" } },
            "body_html" },
        RefusedTemplate { "CustomReplyToWithoutAnAddress", "/workflow-email-templates",
            Json { { "name", "Hi" }, { "subject", "Hi" }, { "body_html", "<p>x</p>" },
                { "trigger_event", "quote_sent" }, { "reply_to_mode", "custom" } },
            "reply_to_email" },
        RefusedTemplate { "CustomReplyToOfABadAddress", "/workflow-email-templates",
            Json { { "name", "Hi" }, { "subject", "Hi" }, { "body_html", "<p>x</p>" },
                { "trigger_event", "quote_sent" }, { "reply_to_mode", "custom" },
                { "reply_to_email", "office at harbor" } },
            "reply_to_email" },
        RefusedTemplate { "ReplyToOfNoMode", "/workflow-email-templates",
            Json { { "name", "Hi" }, { "subject", "Hi" }, { "body_html", "<p>x</p>" },
                { "trigger_event", "quote_sent" }, { "reply_to_mode", "everyone" } },
            "reply_to_mode" },
        RefusedTemplate { "EmailMarkedSystem", "/workflow-email-templates",
            Json { { "name", "Hi" }, { "subject", "Hi" }, { "body_html", "<p>x</p>" },
                { "trigger_event", "quote_sent" }, { "is_system", true } },
            "is_system" },
        RefusedTemplate { "ContractWithAnUnknownVariable", "/contract-templates",
            Json { { "name", "Standard" }, { "body_html", "<p>{{stage_name}}</p>" } },
            "body_html" },
        RefusedTemplate { "SignOffWithAContractVariable", "/install-sign-off-templates",
            Json { { "name", "Install" }, { "body_html", "<p>{{contract_number}}</p>" } },
            "body_html" },
        RefusedTemplate { "TextWithoutABody", "/sms-templates",
            Json { { "name", "Reminder" }, { "trigger_event", "appointment_reminder" } }, "body" },
        RefusedTemplate { "TextOfAnUnknownEvent", "/sms-templates",
            Json { { "name", "Reminder" }, { "body", "Hi" }, { "trigger_event", "" } },
            "trigger_event" },
        RefusedTemplate { "ContractWithoutABody", "/contract-templates",
            Json { { "name", "Standard" } }, "body_html" },
        RefusedTemplate { "SignOffWithoutAName", "/install-sign-off-templates",
            Json { { "body_html", "<p>Signed</p>" } }, "name" }),
    [](const auto &info) { return std::string(info.param.name); });

// A PUT carries just the changed fields; the backend lays them over the stored template and checks
// the result. The same mode is refused when sent alone and accepted when the address comes with
// it.
TEST_F(MessageTemplatesStandIn, AChangeIsCheckedAgainstTheWholeTemplate)
{
    const QString id = made(u"/workflow-email-templates"_s, kWelcome);
    const QString path = u"/workflow-email-templates/"_s + id;
    // Custom without an address, given only the mode: the stored template has none either.
    const Reply refused = send("PUT", path, Json { { "reply_to_mode", "custom" } });
    EXPECT_EQ(refused.status, 422) << refused.bytes.toStdString();
    // The default makes a missing member and a null one equal, so either passes; what matters is
    // that the refused mode was not stored.
    EXPECT_EQ(send("GET", path).data().value("reply_to_mode", Json()), Json());

    // Read before the rename below, while the name the slug came from is still in place: "Welcome"
    // gives "welcome".
    EXPECT_EQ(send("GET", path).data()["slug"], "welcome")
        << "a template is given a slug of its name";
    const Reply renamed = send("PUT", path,
        Json { { "name", "Welcome aboard" }, { "reply_to_mode", "custom" },
            { "reply_to_email", "office@harbor.test" } });
    // Fatal, because the checks below read members that an error reply would not hold.
    ASSERT_EQ(renamed.status, 200) << renamed.bytes.toStdString();
    EXPECT_EQ(renamed.data()["name"], "Welcome aboard");
    // The subject was not sent, so it must still be the stored one.
    EXPECT_EQ(renamed.data()["subject"], kWelcome["subject"]);
    EXPECT_EQ(renamed.data()["is_system"], false);
}

TEST_F(MessageTemplatesStandIn, ADuplicateIsACopyOfTheCompanysOwnPlacedLast)
{
    const QString kind = u"/sms-templates"_s;
    const QString first = made(kind,
        Json { { "name", "On our way" }, { "body", "{{company_name}} is on the way" },
            { "trigger_event", "appointment_reminder" } });
    // A second text after the first gives "last" a meaning: with one template alone, a copy placed
    // right behind its source would also come last.
    made(kind,
        Json { { "name", "Paid" }, { "body", "Thanks {{client_first_name}}" },
            { "trigger_event", "payment_received" } });
    const Reply copy = send("POST", kind + u'/' + first + u"/duplicate"_s);
    ASSERT_EQ(copy.status, 201) << copy.bytes.toStdString();
    EXPECT_EQ(copy.data()["name"], "On our way (Copy)");
    // The slug follows the copy's new name: lower case, hyphens for the spaces and no brackets, so
    // "On our way (Copy)" becomes "on-our-way-copy".
    EXPECT_EQ(copy.data()["slug"], "on-our-way-copy");
    EXPECT_EQ(copy.data()["body"], "{{company_name}} is on the way");
    EXPECT_EQ(copy.data()["is_system"], false);
    EXPECT_NE(copy.data()["id"], first.toStdString());
    const Json listed = names(kind);
    // The list may also hold texts left by other tests, so just its last entry is compared.
    EXPECT_EQ(listed.back(), "On our way (Copy)");
}

// Seeds a new company twice, then changes it in three ways and restores it. The company is its own
// because the test compares full lists and because restoring removes the templates a company made
// itself.
TEST_F(MessageTemplatesStandIn, DefaultsAreSeededOnceAndRestoringDropsTheCompanysOwn)
{
    const QString kind = u"/workflow-email-templates"_s;
    BackendProcess &b = *backend;
    const QString owner = b.ownerWithCompany(u"lia@seed.test"_s, u"Seed Shop"_s);
    ASSERT_EQ(send("POST", kind + u"/seed-defaults"_s, nullptr, owner).status, 200);
    // This snapshot is the yardstick twice: after the second seeding and after the restore.
    const Json seeded = names(kind, owner);
    // An empty list would let the comparisons below pass without proving anything, and there would
    // be no first entry to edit.
    ASSERT_FALSE(seeded.empty());
    EXPECT_EQ(send("POST", kind + u"/seed-defaults"_s, nullptr, owner).status, 200);
    EXPECT_EQ(names(kind, owner), seeded) << "a second seeding adds nothing";

    const Json system = send("GET", kind, nullptr, owner).data()[0];
    EXPECT_EQ(system["is_system"], true);
    const QString systemId = QString::fromStdString(system["id"].get<std::string>());
    // The copy, the edited default and the added template are the three departures from the
    // defaults that the restore has to undo.
    ASSERT_EQ(send("POST", kind + u'/' + systemId + u"/duplicate"_s, nullptr, owner).status, 201);
    ASSERT_EQ(
        send("PUT", kind + u'/' + systemId, Json { { "subject", "Changed" } }, owner).status, 200);
    made(kind, kWelcome, owner);

    ASSERT_EQ(send("POST", kind + u"/restore-defaults"_s, nullptr, owner).status, 200);
    const Json restored = send("GET", kind, nullptr, owner).data();
    // Equal names show that the copy and "Welcome" are gone and that no default came back twice.
    // They can't show whether the edited subject was reset, which is why the last check looks at
    // it.
    EXPECT_EQ(names(kind, owner), seeded);
    EXPECT_TRUE(std::all_of(restored.begin(), restored.end(),
        [](const Json &entry) { return entry["is_system"] == true; }));
    // The names are back in their first order, so entry 0 is the default that was edited above.
    EXPECT_NE(restored[0]["subject"], "Changed");
}

// Creates the templates with sort orders 30, 0 and 20, so neither the order of creation nor its
// reverse gives the expected list. The 0 has to count as a real position: taken for "not set" and
// moved to the end, it would put "First" last.
TEST_F(MessageTemplatesStandIn, TheListIsInTheCompanysOrder)
{
    const QString kind = u"/install-sign-off-templates"_s;
    const QString owner = backend->ownerWithCompany(u"eva@order.test"_s, u"Order Shop"_s);
    made(kind, Json { { "name", "Third" }, { "body_html", "<p>3</p>" }, { "sort_order", 30 } },
        owner);
    made(kind, Json { { "name", "First" }, { "body_html", "<p>1</p>" }, { "sort_order", 0 } },
        owner);
    made(kind, Json { { "name", "Second" }, { "body_html", "<p>2</p>" }, { "sort_order", 20 } },
        owner);
    EXPECT_EQ(names(kind, owner), (Json { "First", "Second", "Third" }));
}

TEST_F(MessageTemplatesStandIn, VariablesArePublishedPerEventAndPerDocument)
{
    // An object keyed by event, each holding the variables that a message of that event can use.
    const Json events = send("GET", u"/workflow-email-templates/trigger-events"_s).data();
    ASSERT_TRUE(events.contains("stage_changed"));
    EXPECT_TRUE(events["stage_changed"].contains("stage_name"));
    EXPECT_TRUE(events["stage_changed"].contains("client_name"));
    // The stage belongs to the stage event; a quote's mail has no such value to offer.
    EXPECT_FALSE(events["quote_sent"].contains("stage_name"));
    EXPECT_TRUE(events["custom"].contains("custom_message"));
    // Compares the whole objects, so an event or variable added for e-mails must be added for
    // texts as well.
    EXPECT_EQ(send("GET", u"/sms-templates/trigger-events"_s).data(), events);
    // Documents have no event, so a contract's variables form one flat object from name to text.
    const Json contract = send("GET", u"/contract-templates/variables"_s).data();
    EXPECT_TRUE(contract["client_name"].is_string());
    EXPECT_TRUE(
        send("GET", u"/install-sign-off-templates/variables"_s).data().contains("install_date"));
}

TEST_F(MessageTemplatesStandIn, APreviewFillsTheCompanysOwnValuesAndSampleRecords)
{
    // The company name is the caller's real one, while the client is a sample, Maria Santos. The
    // second client variable has spaces inside its braces and must come back untouched: just the
    // tight form is replaced.
    const Reply email = send("POST", u"/workflow-email-templates/preview"_s,
        Json { { "subject", "News from {{company_name}}" },
            { "body_html", "<p>{{company_name}} for {{client_name}} {{ client_name }}</p>" },
            { "trigger_event", "stage_changed" } });
    ASSERT_EQ(email.status, 200) << email.bytes.toStdString();
    EXPECT_EQ(email.data()["subject"], "News from Harbor Kitchens");
    EXPECT_EQ(
        email.data()["body_html"], "<p>Harbor Kitchens for Maria Santos {{ client_name }}</p>");
    const Reply text = send("POST", u"/sms-templates/preview"_s,
        Json { { "body", "{{company_name}}: see you" }, { "trigger_event", "stage_changed" } });
    EXPECT_EQ(text.data()["body"], "Harbor Kitchens: see you");
    // A document preview needs no event, and its result comes under "html" instead of "body_html".
    const Reply document = send("POST", u"/contract-templates/preview"_s,
        Json { { "body_html", "<h1>{{company_name}}</h1>" } });
    EXPECT_EQ(document.data()["html"], "<h1>Harbor Kitchens</h1>");
}

// Ann makes the template and Sam sends it, so the test also covers a member who may send mail
// without being allowed to edit templates.
TEST_F(MessageTemplatesStandIn, SendingMailsTheFilledTemplateThroughTheOutbox)
{
    const QString id = made(u"/workflow-email-templates"_s,
        Json { { "name", "Note" }, { "subject", "A note for {{recipient_name}}" },
            { "body_html", "<p>{{custom_message}}</p>" }, { "trigger_event", "custom" } });
    const QString path = u"/workflow-email-templates/"_s + id + u"/send"_s;
    // The address has no @ sign, so the request must fail before any mail is made.
    const Reply refused = send("POST", path, Json { { "recipient_email", "tom at example" } });
    EXPECT_EQ(refused.status, 422);

    const Reply sent = send("POST", path,
        Json { { "recipient_email", "tom@example.com" }, { "recipient_name", "Tom Reyes" },
            { "custom_message", "Doors <b>& drawers</b> arrive Monday" } },
        sam);
    ASSERT_EQ(sent.status, 201) << sent.bytes.toStdString();
    const Json logged = send("GET", u"/email-logs"_s).data();
    // The log may hold other mails, so the entry is found by its filled subject, which also proves
    // that the recipient's name was put in.
    const auto entry = std::find_if(logged.begin(), logged.end(),
        [](const Json &e) { return e.value("subject", "") == "A note for Tom Reyes"; });
    // Must be fatal, since the lines below dereference the iterator.
    ASSERT_NE(entry, logged.end()) << logged.dump();
    EXPECT_EQ((*entry)["recipient_email"], "tom@example.com");
    // The sender's message is text, so its angle brackets and ampersand must arrive escaped and
    // not as markup. JSON output leaves these characters as they are, so the escaped text can be
    // searched for in the dumped entry whichever member holds it.
    EXPECT_NE((*entry).dump().find("Doors &lt;b&gt;&amp; drawers&lt;/b&gt; arrive Monday"),
        std::string::npos);
}

// Tells two refusals apart: a member without the right gets 403, because he may see the template,
// and an owner of another company gets 404, as if it did not exist.
TEST_F(MessageTemplatesStandIn, WritesNeedTheCompanySettingsRightAndStayInTheCompany)
{
    const QString id = made(u"/contract-templates"_s,
        Json { { "name", "Standard" }, { "body_html", "<p>{{client_name}}</p>" } });
    const QString path = u"/contract-templates/"_s + id;
    // Sam reads and previews, but changes nothing.
    EXPECT_EQ(send("GET", path, nullptr, sam).status, 200);
    EXPECT_EQ(
        send("POST", u"/contract-templates/preview"_s, Json { { "body_html", "x" } }, sam).status,
        200);
    EXPECT_EQ(send("PUT", path, Json { { "name", "Mine" } }, sam).status, 403);
    EXPECT_EQ(send("DELETE", path, nullptr, sam).status, 403);
    EXPECT_EQ(send("POST", path + u"/duplicate"_s, nullptr, sam).status, 403);
    EXPECT_EQ(send("POST", u"/contract-templates"_s, kWelcome, sam).status, 403);
    EXPECT_EQ(send("POST", u"/sms-templates/seed-defaults"_s, nullptr, sam).status, 403);
    // Another company's owner finds no such template.
    for (const QByteArray method : { "GET", "PUT", "DELETE" })
        EXPECT_EQ(
            send(method, path, method == "PUT" ? Json { { "name", "x" } } : Json(), ivo).status,
            404)
            << method.toStdString();
    EXPECT_EQ(send("POST", path + u"/duplicate"_s, nullptr, ivo).status, 404);
    // Read back as Ann at the end: the name shows that neither Sam's nor Ivo's change went through
    // and that neither deletion did.
    EXPECT_EQ(send("GET", path).data()["name"], "Standard");
}

TEST_F(MessageTemplatesStandIn, ADeletedTemplateIsGone)
{
    const QString id = made(u"/sms-templates"_s,
        Json { { "name", "Bye" }, { "body", "Bye" }, { "trigger_event", "project_completed" } });
    EXPECT_EQ(send("DELETE", u"/sms-templates/"_s + id).status, 200);
    EXPECT_EQ(send("GET", u"/sms-templates/"_s + id).status, 404);
    // The id is already gone, yet the answer is 405 and not 404: the method is refused before the
    // template is looked up. Changes go through PUT.
    EXPECT_EQ(send("PATCH", u"/sms-templates/"_s + id, Json { { "name", "x" } }).status, 405);
}

} // namespace messagetemplatestest

namespace messagetemplatestest {

// A template set back to the company's rule keeps no rule of its own.
TEST_F(MessageTemplatesStandIn, ATemplateSetBackToTheCompanysRuleKeepsNoRuleOfItsOwn)
{
    // A copy, as the shared template is constant and has no reply rule.
    Json fields = kWelcome;
    fields["reply_to_mode"] = "custom";
    fields["reply_to_email"] = "quotes@harbor.test";
    const QString id = made(u"/workflow-email-templates"_s, fields);
    // A change of the name alone keeps the rule.
    ASSERT_EQ(send("PUT", u"/workflow-email-templates/"_s + id, Json { { "name", "Welcome!" } })
                  .data()["reply_to_mode"],
        "custom");
    // An explicit null clears a member, whereas a member left out, as in the rename above, keeps
    // its value.
    const Reply updated = send("PUT", u"/workflow-email-templates/"_s + id,
        Json { { "reply_to_mode", nullptr }, { "reply_to_email", nullptr } });
    ASSERT_EQ(updated.status, 200) << updated.bytes.toStdString();
    EXPECT_TRUE(updated.data()["reply_to_mode"].is_null());
    EXPECT_TRUE(updated.data()["reply_to_email"].is_null());
    // A new read shows that the nulls were stored and not merely echoed in the reply.
    EXPECT_TRUE(
        send("GET", u"/workflow-email-templates/"_s + id).data()["reply_to_mode"].is_null());
}

} // namespace messagetemplatestest

namespace messagetemplatestest {

// The editor lets an e-mail's event change whatever its text holds: the template is kept, and the
// reply names each variable no mail of its event fills.
TEST_F(MessageTemplatesStandIn, AnEmailWithVariablesItsEventLacksIsKeptWithAWarning)
{
    // Mixes three cases: a name no event knows in the subject, a variable of another event in the
    // body, and one that a quote's mail does fill.
    const Reply saved = send("POST", u"/workflow-email-templates"_s,
        Json { { "name", "Moved" }, { "subject", "Quote {{quote_numbr}}" },
            { "body_html", "<p>{{client_name}} is in {{stage_name}}</p>" },
            { "trigger_event", "quote_sent" } });
    ASSERT_EQ(saved.status, 201) << saved.bytes.toStdString();
    // Warnings stand beside the data in the reply and are keyed by member, as errors are.
    const Json warnings = saved.json["warnings"];
    // Searching the dumped value leaves the wording and shape of a warning open and fixes just the
    // variable it must name.
    EXPECT_NE(warnings["subject"].dump().find("{{quote_numbr}}"), std::string::npos)
        << saved.bytes.toStdString();
    EXPECT_NE(warnings["body_html"].dump().find("{{stage_name}}"), std::string::npos);
    EXPECT_EQ(warnings["body_html"].dump().find("{{client_name}}"), std::string::npos);
    const Reply fine = send("POST", u"/workflow-email-templates"_s, kWelcome);
    // With nothing to warn about, the member is absent altogether and not an empty object.
    EXPECT_FALSE(fine.json.contains("warnings")) << fine.bytes.toStdString();
}

} // namespace messagetemplatestest
