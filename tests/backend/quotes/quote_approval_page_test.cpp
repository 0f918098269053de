/*
 * Builds a shop with a client, a project and a sent quote, then plays the client on the page
 * behind the quote's view link. The fixture's constructor creates the records in the order their
 * ids are needed and keeps the link's path, so a test begins with a quote already in the status
 * "sent". Requests to the link carry no session, while the owner's token reads back what a
 * decision did to the quote and to the project's stage. Tests on amounts or languages make a
 * second quote and open that one's link instead of the fixture's.
 */
#include "backend_process.h"
#include "stand_in_database.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace quoteapprovalpagetest {

// The id has to be a JSON string: get<std::string>() throws a type error on a number or null, so a
// creation that answered with something else stops the test here.
QString textId(const Json &record)
{
    return QString::fromStdString(record["id"].get<std::string>());
}

// A quote with one line whose name holds markup, sent to its client; the client decides on the
// page its view link opens.
class QuoteApprovalPage : public testing::Test {
protected:
    // GoogleTest's ASSERT macros return from the function they stand in, which a constructor does
    // not allow, so the setup checks with EXPECT and runs on after a failure.
    QuoteApprovalPage()
    {
        // The angle brackets in the company's name give the page a second text to escape, besides
        // the line's name.
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak <Cabinets>"_s);
        client
            = textId(backend
                         .json("POST", u"/clients"_s,
                             Json { { "name", "Tom Hill" }, { "email", "tom@example.com" } }, ann)
                         .data());
        // The project's body carries the client's id, so the client has to exist by now. Ids are
        // kept as QString for building paths and turned into std::string for Json.
        project = textId(
            backend
                .json("POST", u"/projects"_s,
                    Json { { "title", "Hill kitchen" }, { "client_id", client.toStdString() } },
                    ann)
                .data());
        // The amounts agree with each other: 2 x 250 = 500, no tax, total 500, which the page has
        // to write as $500.00.
        const Reply made = backend.json("POST", u"/quotes"_s,
            Json { { "project_id", project.toStdString() }, { "client_id", client.toStdString() },
                { "line_items",
                    Json::array({ Json { { "name", "Base <b>B24</b>" }, { "qty", 2 },
                        { "unit_price", 250 }, { "total", 500 } } }) },
                { "subtotal", 500 }, { "tax", 0 }, { "total", 500 } },
            ann);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        quote = textId(made.data());
        // Sending comes last because it needs the quote's id; the tests that compare the status
        // with "sent" rely on it having happened here.
        link = sentLink(quote);
    }

    /// Sends the quote with its link; the link as the client receives it (the mail log keeps
    /// none in the clear).
    QString sentLink(const QString &id)
    {
        // Sending and asking for the address are two requests: the first moves the quote on and
        // mails it, the second answers with the address itself.
        const Reply sent = backend.json("POST", u"/quotes/"_s + id + u"/send"_s,
            Json { { "send_pdf", false }, { "send_link", true } }, ann);
        EXPECT_EQ(sent.status, 200) << sent.bytes.toStdString();
        const Reply shared
            = backend.json("POST", u"/quotes/"_s + id + u"/share-link"_s, Json::object(), ann);
        const QString url = QString::fromStdString(shared.data().value("url", std::string()));
        // Keeps the path and drops whatever stands before it, as the requests here take paths. The
        // $ demands that the token ends the address. Without a match captured(1) is empty, which
        // the check below reports.
        const QString found
            = QRegularExpression(u"(/quote-links/view/[A-Za-z0-9_-]+)$"_s).match(url).captured(1);
        EXPECT_FALSE(found.isEmpty()) << shared.bytes.toStdString();
        return found;
    }

    // The decision, "approve" or "decline", becomes the last part of the path. The form is passed
    // on as it stands, so callers encode it themselves: "Tom+Hill" for a space, "%3C" for "<". The
    // empty argument after it is the session token, since a client has none.
    Reply decide(const char *decision, const QByteArray &form)
    {
        return backend.send("POST", link + u'/' + QString::fromLatin1(decision), form, {},
            "application/x-www-form-urlencoded");
    }

    // The link as a browser opens it.
    Reply page(const QString &opened = {})
    {
        // A default argument cannot name the member link, so an empty path stands for it. The
        // Accept header names HTML, as a browser's does.
        return backend.json("GET", opened.isEmpty() ? link : opened, Json::object(), {},
            { { "Accept", "text/html,application/xhtml+xml" } });
    }

    // Asks the backend anew at each call, so it has to be called after the decision whose effect
    // is wanted; a copy kept from before does not change.
    Json stored() { return backend.get(u"/quotes/"_s + quote, ann).data(); }
    // The stage belongs to the project, not to the quote; a decision on the quote is expected to
    // move it.
    std::string stage() { return backend.get(u"/projects/"_s + project, ann).data()["stage"]; }

    // GoogleTest constructs the fixture anew for each test, so a decision made in one test does
    // not use up the quote of another.
    BackendProcess backend;
    // ann is the owner's session token, not her name or id. client, project and quote are record
    // ids, and link is a path without a host.
    QString ann, client, project, quote, link;
};

TEST_F(QuoteApprovalPage, ShowsTheQuoteAsAPageWithItsTextsEscaped)
{
    const Reply opened = page();
    ASSERT_EQ(opened.status, 200);
    // A Content-Disposition header could make the browser save the page instead of showing it, so
    // none may be sent.
    EXPECT_TRUE(opened.disposition.isEmpty()) << opened.disposition.toStdString();
    const QString html = QString::fromUtf8(opened.bytes);
    EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html>"_s)) << html.left(80).toStdString();
    // The escaped form must be there and the raw one absent: either check alone would pass a page
    // that prints the name twice, once unescaped.
    EXPECT_TRUE(html.contains(u"Base &lt;b&gt;B24&lt;/b&gt;"_s));
    EXPECT_FALSE(html.contains(u"<b>B24"_s));
    EXPECT_TRUE(html.contains(u"Oak &lt;Cabinets&gt;"_s));
    EXPECT_TRUE(html.contains(u"$500.00"_s));
    // Both addresses a decision is posted to have to stand on the page, built from the same link
    // that opened it.
    EXPECT_TRUE(html.contains(link + u"/approve"_s));
    EXPECT_TRUE(html.contains(link + u"/decline"_s));
    // The attribute is matched without quotes, as the page writes it; a template that put quotes
    // around the value would fail here though a browser reads both alike.
    EXPECT_TRUE(html.contains(u"name=signer_name"_s));
}

// A quote with 10 % off: its page shows what the quote page shows, the lines adding up to the
// subtotal and the discount taken off under it; it showed the subtotal after the discount under
// lines that added up to more.
TEST_F(QuoteApprovalPage, ShowsTheSubtotalTheLinesAddUpToAndTheDiscountUnderIt)
{
    // The lines are 4 x 1850.50 = 7402.00 and 3 x 999.70 = 2999.10, together 10401.10. Ten percent
    // of that is 1040.11, which leaves the 9360.99 sent as subtotal; with 772.28 tax the total is
    // 10133.27. The 10,401.10 expected on the page is thus in no member of this body.
    const Reply made = backend.json("POST", u"/quotes"_s,
        Json { { "project_id", project.toStdString() }, { "client_id", client.toStdString() },
            { "line_items",
                Json::array({ Json { { "name", "Base B24" }, { "qty", 4 }, { "unit_price", 1850.5 },
                                  { "total", 7402 } },
                    Json { { "name", "Wall W3030" }, { "qty", 3 }, { "unit_price", 999.7 },
                        { "total", 2999.1 } } }) },
            { "discount_type", "percentage" }, { "discount_value", 10 },
            { "discount_amount", 1040.11 }, { "subtotal", 9360.99 }, { "tax", 772.28 },
            { "total", 10133.27 } },
        ann);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    // This quote has a link of its own only once it is sent, and the page is asked for by that
    // link, not by the fixture's.
    const Reply opened = page(sentLink(textId(made.data())));
    ASSERT_EQ(opened.status, 200);
    const QString html = QString::fromUtf8(opened.bytes);
    // The line totals are looked for together with their table cell, so the same amount elsewhere
    // on the page does not satisfy them.
    for (const QString &shown : { u"<td class=n>$7,402.00</td>"_s, u"<td class=n>$2,999.10</td>"_s,
             u"Subtotal: $10,401.10"_s, u"Discount @ -10%: -$1,040.11"_s, u"Tax: $772.28"_s,
             u"Total: $10,133.27"_s })
        EXPECT_TRUE(html.contains(shown)) << shown.toStdString() << "\n" << html.toStdString();
    // The subtotal after the discount may not appear at all, so it is searched for without a label
    // or currency sign.
    EXPECT_FALSE(html.contains(u"9,360.99"_s)) << html.toStdString();
}

// The page reads in the client's language, else the company's: its words, its amounts as that
// language writes money in the company's country, whole quantities without decimals and the day
// written out. It was English only, with "6.0", "450.00 USD" and "2027-01-31"; then a Portuguese
// shop's euros read "€ 6.517,29" as Brazil writes them, a Mexican shop's pesos "56.235,60 MXN".
struct LanguageCase {
    // Becomes the end of the test's name, where GoogleTest takes letters, digits and underscores
    // but no spaces or dashes.
    const char *name;
    const char *clientLocale; // none: the client names no language
    // Sent in each case, so unlike the client's locale it may not be null.
    const char *companyLocale;
    // Pieces of UTF-8 text that must all stand on the page, in any order.
    std::vector<const char *> shown;
    const char *nameNeeded; // the answer to a decision without a name
    const char *country = nullptr; // the company's, which it prices in: none names none
};

// QuoteApprovalPage is a testing::Test already, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class QuoteApprovalPageLanguages : public QuoteApprovalPage,
                                   public testing::WithParamInterface<LanguageCase> { };

TEST_P(QuoteApprovalPageLanguages, ReadsInTheClientsLanguageWithItsFormats)
{
    const LanguageCase &c = GetParam();
    const std::string company = backend.get(u"/auth/user"_s, ann).data()["user"]["company"]["id"];
    // The company's locale and country are set before the quote is made. The country is added only
    // where the case names one, so the other cases keep what the company has.
    Json changes { { "locale", c.companyLocale } };
    if (c.country)
        changes["country"] = c.country;
    ASSERT_LT(backend.json("PUT", u"/companies/"_s + QString::fromStdString(company), changes, ann)
                  .status,
        300);
    if (c.clientLocale)
        ASSERT_LT(
            backend.json("PUT", u"/clients/"_s + client, Json { { "locale", c.clientLocale } }, ann)
                .status,
            300);
    // The lines are 6 x 450 = 2700 and 2.5 x 38.90 = 97.25, together 2797.25. One quantity is
    // whole and one is not, to show "6" beside "2,5" or "2.5". No currency is named, so the euros
    // and pesos some cases expect have to come from the company's country.
    const Reply made = backend.json("POST", u"/quotes"_s,
        Json { { "project_id", project.toStdString() }, { "client_id", client.toStdString() },
            { "number", "Q-2027-0001" }, { "valid_until", "2027-01-31" },
            { "line_items",
                Json::array({ Json { { "name", "Base B30" }, { "qty", 6.0 }, { "unit_price", 450 },
                                  { "total", 2700 } },
                    Json { { "name", "Crown moulding" }, { "qty", 2.5 }, { "unit_price", 38.9 },
                        { "total", 97.25 } } }) },
            { "subtotal", 2797.25 }, { "tax", 0 }, { "total", 2797.25 } },
        ann);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const QString html = QString::fromUtf8(page(sentLink(textId(made.data()))).bytes);
    for (const char *expected : c.shown)
        EXPECT_TRUE(html.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << html.toStdString();
    // The "<" ties "6.0" to the end of a cell, so that a longer number containing 6.0 does not
    // count as a leftover.
    for (const char *left : { "6.0<", "450.00 USD", "2027-01-31" })
        EXPECT_FALSE(html.contains(QString::fromUtf8(left))) << left;
    // The member link leads to the fixture's first quote, so this one's path is read from its
    // page. The pattern has no $, as more text follows on the page, and it stops at the slash
    // before the action. "signer_name=+" decodes to a single space, a blank name, which must be
    // refused in the page's language.
    const Reply declined = backend.send("POST",
        QRegularExpression(u"(/quote-links/view/[A-Za-z0-9_-]+)"_s).match(html).captured(1)
            + u"/decline"_s,
        "signer_name=+", {}, "application/x-www-form-urlencoded");
    EXPECT_EQ(declined.status, 422);
    EXPECT_TRUE(QString::fromUtf8(declined.bytes).contains(QString::fromUtf8(c.nameNeeded)))
        << declined.bytes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, QuoteApprovalPageLanguages,
    testing::Values(LanguageCase { "clientInPortuguese", "pt-BR", "en-US",
                        { "<html lang=pt>", "Orçamento Q-2027-0001", "<td class=n>6</td>",
                            "<td class=n>2,5</td>", "US$\u00a0450,00", "US$\u00a02.797,25",
                            "Válido até 31 de janeiro de 2027", "Aprovar", "Seu nome completo" },
                        "Seu nome é necessário" },
        LanguageCase { "companyInSpanish", nullptr, "es-ES",
            { "<html lang=es>", "Presupuesto Q-2027-0001", "<td class=n>6</td>",
                "<td class=n>2,5</td>", "450,00\u00a0US$", "2.797,25\u00a0US$",
                "Válido hasta 31 de enero de 2027", "Aprobar", "Su nombre completo" },
            "Se necesita su nombre" },
        LanguageCase { "portugueseShopInBrazilianPortuguese", nullptr, "pt-BR",
            { "<html lang=pt>", "450,00\u00a0€", "2\u00a0797,25\u00a0€",
                "Válido até 31 de janeiro de 2027" },
            "Seu nome é necessário", "PT" },
        LanguageCase { "mexicanShopInSpanish", nullptr, "es-ES",
            { "<html lang=es>", "$450.00", "$2,797.25", "Válido hasta 31 de enero de 2027" },
            "Se necesita su nombre", "MX" },
        LanguageCase { "clientInEnglish", "en-US", "pt-BR",
            { "<html lang=en>", "Quote Q-2027-0001", "<td class=n>6</td>", "<td class=n>2.5</td>",
                "$450.00", "$2,797.25", "Valid until January 31, 2027", "Approve",
                "Your full name" },
            "Your name is needed" }),
    [](const auto &info) { return std::string(info.param.name); });

// The client's approval is no member's write: the Approved stage's actions are carried out as
// the member who saved them, its owner for actions kept from before the saver was.
TEST_F(QuoteApprovalPage, TheApprovedStagesActionsRunForTheClientsApproval)
{
    // The stage is found by its slug because its id is known only to the running backend.
    std::string approvedStage;
    for (const Json &stage : backend.get(u"/kanban-stages"_s, ann).data()) {
        if (stage["slug"] == "approved")
            approvedStage = stage["id"].get<std::string>();
    }
    // The actions are written straight into the stored stage, with nothing that says who saved
    // them, so they have to run as the owner. They must be in place before the client approves.
    backendtest::StandInDatabase(backend.dataFolder())
        .setMember(QString::fromStdString(approvedStage), "auto_actions",
            Json::array({ Json { { "type", "create_task" }, { "enabled", true },
                { "title", "Order the boxes for :client" } } }));
    ASSERT_EQ(decide("approve", "signer_name=Tom+Hill").status, 200);
    EXPECT_EQ(stage(), "approved");
    const Json tasks = backend.get(u"/tasks?all=true&project_id="_s + project, ann).data();
    // Stops the test if the count is wrong, since the checks below read tasks[0].
    ASSERT_EQ(tasks.size(), 1u) << tasks.dump();
    EXPECT_EQ(tasks[0]["title"], "Order the boxes for Tom Hill");
    // The client has no user of their own, so the task is expected to carry Ann's id.
    EXPECT_EQ(tasks[0]["created_by"], backend.userId(ann).toStdString());
}

TEST_F(QuoteApprovalPage, TheClientApprovesWithTheirNameOnceAndTheProjectMoves)
{
    // A name of one space is no name: the answer is 422 and the quote stays open for the real
    // approval below.
    EXPECT_EQ(decide("approve", "signer_name=+").status, 422);
    EXPECT_EQ(stored()["status"], "sent");

    // "+" and "%20" both decode to a space, and "%3Cx%3E" to "<x>". The name has to be stored as
    // typed, since escaping belongs to the page that shows it.
    const Reply approved = decide("approve", "signer_name=Maria+Souza%20%3Cx%3E");
    ASSERT_EQ(approved.status, 200) << approved.bytes.toStdString();
    const Json quoteNow = stored();
    EXPECT_EQ(quoteNow["status"], "accepted");
    EXPECT_EQ(quoteNow["accepted_by_name"], "Maria Souza <x>");
    EXPECT_EQ(stage(), "approved");
    const Json history = backend.get(u"/quotes/"_s + quote + u"/approval-history"_s, ann).data();
    // The newest entry comes first: the fixture's sending happened earlier, yet the approval is at
    // index 0.
    EXPECT_EQ(history["history"][0]["action"], "accepted_by_client");

    // Once decided, the quote takes neither a second approval nor a change of mind; both answer
    // 409. The link itself still opens and tells how it was decided.
    EXPECT_EQ(decide("approve", "signer_name=Maria").status, 409);
    EXPECT_EQ(decide("decline", "signer_name=Maria").status, 409);
    EXPECT_TRUE(QString::fromUtf8(page().bytes).contains(u"was approved"_s));
}

TEST_F(QuoteApprovalPage, TheClientDeclinesWithAReasonAndTheProjectGoesBackToDesign)
{
    // The form's name and reason land in two members of the quote, rejected_by and
    // rejection_reason, with "Too+dear" decoded to "Too dear".
    const Reply declined = decide("decline", "signer_name=Tom&reason=Too+dear");
    ASSERT_EQ(declined.status, 200) << declined.bytes.toStdString();
    const Json quoteNow = stored();
    EXPECT_EQ(quoteNow["status"], "rejected");
    EXPECT_EQ(quoteNow["rejected_by"], "Tom");
    EXPECT_EQ(quoteNow["rejection_reason"], "Too dear");
    EXPECT_EQ(stage(), "design");
}

TEST_F(QuoteApprovalPage, AnUnknownLinkOrAWrongMethodOpensNothing)
{
    // An unknown token has to give 404 both for reading the page and for deciding on it.
    EXPECT_EQ(backend
                  .json("GET", u"/quote-links/view/not-a-token"_s, Json::object(), {},
                      { { "Accept", "text/html" } })
                  .status,
        404);
    EXPECT_EQ(backend
                  .send("POST", u"/quote-links/view/not-a-token/approve"_s, "signer_name=Maria", {},
                      "application/x-www-form-urlencoded")
                  .status,
        404);
    // The link is good here and only the method is wrong. A GET must not decide, or merely
    // following or prefetching the address would approve the quote; the status read next proves
    // that nothing changed.
    EXPECT_EQ(backend.send("GET", link + u"/approve"_s).status, 405);
    EXPECT_EQ(stored()["status"], "sent");
}

} // namespace quoteapprovalpagetest
