/*
 * Checks contracts over HTTP: filling a template, sending and resending with the mail log, the
 * signed PDF, and who may change or delete one. The fixture's helpers are chained, since a
 * client's id goes into the project and the ids of project and template go into the contract. The
 * tests then use act() for sending and plain requests for the rest. GoogleTest builds the fixture
 * anew for each test, and with it the SalesShop, so exact counts of contracts and mails can be
 * expected.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Qt::StringLiterals;
using backendtest::Json;
using salestest::SalesShop;

namespace contractstest {

class Contracts : public ::testing::Test {
protected:
    // The fields go out as given, so a test can leave out the name or the address; some send an
    // empty object.
    QString client(const Json &fields)
    {
        return salestest::idOf(s.backend.json("POST", u"/clients"_s, fields, s.ann));
    }
    // Called with {}, it sends an empty client_id, and the project is still created. The angle
    // brackets in the title are there for the escaping check.
    QString projectOf(const QString &clientId)
    {
        return salestest::idOf(s.backend.json("POST", u"/projects"_s,
            Json { { "title", "Oak <kitchen>" }, { "client_id", clientId.toStdString() } }, s.ann));
    }
    // The slug is fixed, which suits the tests because none of them calls this more than once.
    QString templateWith(const std::string &body)
    {
        return salestest::idOf(s.backend.json("POST", u"/contract-templates"_s,
            Json { { "name", "Standard" }, { "slug", "standard" }, { "body_html", body } }, s.ann));
    }
    // Returns the whole reply instead of an id, so that a refusal's status can be checked too.
    backendtest::Reply create(const QString &templ, const QString &project)
    {
        return s.backend.json("POST", u"/contracts"_s,
            Json { { "contract_template_id", templ.toStdString() },
                { "project_id", project.toStdString() } },
            s.ann);
    }
    backendtest::Reply act(const QString &contract, const char *action, const Json &body)
    {
        return s.backend.json(
            "POST", u"/contracts/"_s + contract + u"/"_s + QLatin1String(action), body, s.ann);
    }
    /// The contract mails of Ann's e-mail log.
    Json mailLog()
    {
        Json contracts = Json::array();
        for (const Json &entry : s.backend.get(u"/email-logs"_s, s.ann).data())
            if (entry["type"] == "contract")
                contracts.push_back(entry);
        return contracts;
    }

    SalesShop s;
};

// Values are escaped as they go in, so the name's angle brackets and ampersand arrive as entities
// and cannot become markup. Only the tight form {{client_name}} is filled; the one with spaces
// inside the braces stays in the text as it was.
TEST_F(Contracts, ATemplateIsFilledWithEscapedValuesAndListedUnderItsProject)
{
    const QString ana = client(
        Json { { "name", "Ana <b>&" }, { "email", "ana@example.test" }, { "cell_phone", "555" } });
    const QString project = projectOf(ana);
    const QString templ = templateWith(
        "<p>{{client_name}} / {{client_phone}} / {{project_title}} / {{ client_name }}</p>");
    const backendtest::Reply made = create(templ, project);
    ASSERT_EQ(made.status, 201);
    const Json contract = made.data();
    EXPECT_EQ(contract["body_html"],
        "<p>Ana &lt;b&gt;&amp; / 555 / Oak &lt;kitchen&gt; / {{ client_name }}</p>");
    EXPECT_EQ(contract["status"], "draft");
    // The title comes from the template's name, not from the project.
    EXPECT_EQ(contract["title"], "Standard");
    EXPECT_EQ(contract["client"]["email"], "ana@example.test");
    EXPECT_FALSE(contract["number"].get<std::string>().empty());

    const Json listed = s.backend.get(u"/projects/"_s + project + u"/contracts"_s, s.ann).data();
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0]["id"], contract["id"]);
    // A second project of the same company has no contracts, which shows that the list is filtered
    // by project.
    EXPECT_TRUE(
        s.backend.get(u"/projects/"_s + projectOf({}) + u"/contracts"_s, s.ann).data().empty());
}

struct RefusedCreate {
    const char *name;
    bool knownTemplate;
    bool knownProject;
    // Wins over knownProject: the project just created is replaced by one made with another
    // company's token.
    bool othersProject;
};

class ContractCreateRefusals : public Contracts,
                               public ::testing::WithParamInterface<RefusedCreate> { };

// A project of another company gets the same 422 as an id that does not exist, and after each
// refusal the list of contracts is still empty.
TEST_P(ContractCreateRefusals, StoreNothing)
{
    const RefusedCreate &c = GetParam();
    const QString templ = c.knownTemplate ? templateWith("<p>x</p>") : u"987654"_s;
    QString project = c.knownProject ? projectOf({}) : u"987654"_s;
    if (c.othersProject)
        project = s.project(s.bob);
    EXPECT_EQ(create(templ, project).status, 422);
    EXPECT_TRUE(s.backend.get(u"/contracts"_s, s.ann).data().empty());
}

INSTANTIATE_TEST_SUITE_P(Contracts, ContractCreateRefusals,
    ::testing::Values(RefusedCreate { "UnknownTemplate", false, true, false },
        RefusedCreate { "UnknownProject", true, false, false },
        RefusedCreate { "AnotherCompanysProject", true, true, true }),
    [](const auto &info) { return std::string(info.param.name); });

// Walks one contract through its states: resend is refused while it is a draft, send works once
// and is refused the second time, and resend works from then on.
TEST_F(Contracts, SendingMailsTheClientOrTheGivenAddressAndResendingNeedsASentContract)
{
    const QString project
        = projectOf(client(Json { { "name", "Ana" }, { "email", "ana@x.test" } }));
    const QString contract = salestest::idOf(create(templateWith("<p>Hi</p>"), project));

    EXPECT_EQ(act(contract, "resend", Json::object()).status, 422);
    const backendtest::Reply sent = act(contract, "send", Json::object());
    ASSERT_EQ(sent.status, 200);
    EXPECT_EQ(sent.data()["status"], "sent");
    EXPECT_TRUE(sent.data()["sent_at"].is_string());
    EXPECT_EQ(act(contract, "send", Json::object()).status, 422);
    // A given address takes the place of the client's, and it is logged without the spaces around
    // it.
    EXPECT_EQ(act(contract, "resend", Json { { "email", "  boss@y.test " } }).status, 200);

    const Json log = mailLog();
    // Four requests were made but two entries are expected, so the refused ones must not have been
    // logged.
    ASSERT_EQ(log.size(), 2U);
    std::set<std::string> recipients;
    for (const Json &entry : log) {
        EXPECT_EQ(entry["project_id"], project.toStdString());
        recipients.insert(entry["recipient_email"].get<std::string>());
    }
    // A set ignores the order of the log; with the size of two checked above, it also proves that
    // each address was mailed once.
    EXPECT_EQ(recipients, (std::set<std::string> { "ana@x.test", "boss@y.test" }));
}

// An address of blanks counts as none given, and this client has none to fall back on. The refusal
// must leave no mail and no change of status.
TEST_F(Contracts, AClientWithoutAddressCannotBeSentTo)
{
    const QString project = projectOf(client(Json { { "name", "Ana" } }));
    const QString contract = salestest::idOf(create(templateWith("<p>Hi</p>"), project));
    EXPECT_EQ(act(contract, "send", Json { { "email", "   " } }).status, 422);
    EXPECT_TRUE(mailLog().empty());
    EXPECT_EQ(s.backend.get(u"/contracts/"_s + contract, s.ann).data()["status"], "draft");
}

TEST_F(Contracts, TheSignedPdfExistsOnlyForASignedContract)
{
    const QString contract
        = salestest::idOf(create(templateWith("<p>Hi</p>"), projectOf(client(Json::object()))));
    const QString pdf = u"/contracts/"_s + contract + u"/signed-pdf"_s;
    EXPECT_EQ(s.backend.get(pdf, s.ann).status, 404);
    s.backend.json("PUT", u"/contracts/"_s + contract,
        Json { { "has_signed_pdf", true }, { "signed_by_name", "Ana" } }, s.ann);
    // The flag and the signer's name are not enough; the PDF appears once signed_at is set, though
    // the status is never sent here.
    EXPECT_EQ(s.backend.get(pdf, s.ann).status, 404);
    s.backend.json("PUT", u"/contracts/"_s + contract,
        Json { { "signed_at", "2026-03-01T10:00:00Z" } }, s.ann);
    const backendtest::Reply signedPdf = s.backend.get(pdf, s.ann);
    EXPECT_EQ(signedPdf.status, 200);
    EXPECT_TRUE(signedPdf.bytes.startsWith("%PDF"));
    EXPECT_EQ(s.backend.get(pdf, s.bob).status, 404);
}

// The refused writes come first and the draft status is read after them, so a write that slipped
// through would show. A member without the right gets 403, while another company gets 404, as if
// the contract did not exist. The owner's delete comes last because every other request needs the
// contract.
TEST_F(Contracts, ChangingOrDeletingOneNeedsTheRightToEditProjects)
{
    const QString contract
        = salestest::idOf(create(templateWith("<p>Hi</p>"), projectOf(client(Json::object()))));
    const QString path = u"/contracts/"_s + contract;
    const Json signing { { "status", "signed" }, { "signed_by_name", "Ana" } };
    // Sam sells: he reads projects but may not change them.
    EXPECT_EQ(s.backend.get(path, s.sam).status, 200);
    EXPECT_EQ(s.backend.json("PUT", path, signing, s.sam).status, 403);
    EXPECT_EQ(s.backend.send("DELETE", path, {}, s.sam).status, 403);
    EXPECT_EQ(s.backend.json("PUT", path, signing, s.bob).status, 404);
    EXPECT_EQ(s.backend.send("DELETE", path, {}, s.bob).status, 404);
    EXPECT_EQ(s.backend.get(path, s.ann).data()["status"], "draft");
    EXPECT_EQ(s.backend.json("PUT", path, signing, s.ann).status, 200);
    EXPECT_EQ(s.backend.send("DELETE", path, {}, s.ann).status, 200);
}

} // namespace contractstest
