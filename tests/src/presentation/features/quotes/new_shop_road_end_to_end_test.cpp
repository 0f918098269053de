// A new shop's first road, clicked through against a fresh backend stand-in: signing up, the
// company with its postal code, the first client and project, a quote made in the editor and
// mailed to the client, who approves it in a browser through the mailed link, or which the shop
// marks accepted on the quote page.

#include "new_shop_road_fixture.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace newshoproadtest {

TEST_F(NewShopRoad, FromSigningUpToTheClientsApprovalThroughTheMailedLink)
{
    ASSERT_NO_FATAL_FAILURE(signUpAndSetUpTheCompany());
    // Right after signing up the workspace offers to verify the address.
    appRouter->go(u"/dashboard"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"emailVerificationBanner"_s); }));

    const Json company = get(u"/companies/"_s + container.read(authProvider).user->company->id);
    EXPECT_EQ(company["zip_code"], "10036");

    ASSERT_NO_FATAL_FAILURE(makeTheAccountClientAndProject());
    ASSERT_NO_FATAL_FAILURE(makeTheQuote());

    ASSERT_NO_FATAL_FAILURE(verifyTheAddressOnTheFirstMail());
    EXPECT_FALSE(shown<QWidget>(u"emailVerificationBanner"_s));

    // Sent with the link; the preview is the mail that goes out.
    openQuote();
    clickCard(u"quoteAction_sendToClient"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"sendQuoteDialog"_s); }));
    EXPECT_FALSE(shown<QWidget>(u"verifyBeforeMailingDialog"_s));
    QLabel *subject = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        subject = shown<QLabel>(u"sendQuotePreviewSubject"_s);
        return subject && !subject->text().isEmpty();
    }));
    auto *previewHtml = shown<HtmlPreviewWidget>(u"sendQuotePreviewHtml"_s);
    ASSERT_NE(previewHtml, nullptr);
    const QString previewSubject = subject->text();
    const QString previewText = previewHtml->browser()->toPlainText();
    click(u"sendQuoteSend"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["status"] == "sent"; }, 60s));
    const QString mail = lastMailTo(u"ann@lee.com"_s);
    ASSERT_FALSE(mail.isEmpty()) << backend->log().toStdString();
    EXPECT_EQ(u"Email Subject: "_s + mail.section(u'\n', 0, 0), previewSubject);
    // The mail reads as its preview did, in the company's frame.
    EXPECT_TRUE(mailedText(mail.section(u'\n', 1)).contains(comparable(previewText)))
        << mailedText(mail.section(u'\n', 1)).toStdString() << "\n"
        << comparable(previewText).toStdString();

    // The mailed document carries the company's address with its postal code and the way the
    // client pays.
    QString pdfText;
    ASSERT_NO_FATAL_FAILURE(readTheLinkedPdf(mail, pdfText));
    // The company with its postal code, and the account the quote is billed to.
    for (const QString &expected :
        { u"Oak Kitchens"_s, u"1585 Broadway"_s, u"10036"_s, u"Lee Builders"_s, u"Base 30"_s })
        EXPECT_TRUE(pdfText.contains(expected)) << expected.toStdString() << "\n"
                                                << pdfText.toStdString();
    // The way the client pays, as the editor set it, under its heading.
    EXPECT_TRUE(QRegularExpression(u"Payment Terms\\s+Cash\\b"_s).match(pdfText).hasMatch())
        << pdfText.toStdString();

    // The client opens the mailed link in a browser and approves with their name.
    const QString link = approvalLink(mail);
    ASSERT_FALSE(link.isEmpty()) << mail.toStdString();
    ASSERT_NO_FATAL_FAILURE(approveThroughTheMailedLink(link, u"Ann Lee"_s));
    EXPECT_EQ(get(u"/projects/"_s + projectId)["stage"], "approved");

    // The order: the company's rules (the defaults) move no project on an order, and the dialog
    // announces no move.
    openQuote();
    clickCard(u"quoteAction_createOrder"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"createOrderDialog"_s); }));
    QStringList announced;
    for (QLabel *label : shown<QWidget>(u"createOrderDialog"_s)->findChildren<QLabel *>())
        announced.append(label->text());
    EXPECT_FALSE(announced.join(u' ').contains(u"Production"_s))
        << announced.join(u' ').toStdString();
    click(u"createOrderConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !get(u"/orders"_s).empty(); }));
    EXPECT_EQ(get(u"/projects/"_s + projectId)["stage"], "approved");

    // The board counts the accepted quote in its value.
    appRouter->go(u"/projects/kanban"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        auto *value = shown<QLabel>(u"summaryValueText"_s);
        return value && value->text().contains(u"$1,200.00"_s);
    })) << (shown<QLabel>(u"summaryValueText"_s)
            ? shown<QLabel>(u"summaryValueText"_s)->text().toStdString()
            : std::string("no value shown"));
}

// Where the road to the accept parts: whether the quote is sent (and its approval page read)
// before the shop marks it accepted, and whether the company turned its acceptance rule off.
struct AcceptRoad {
    const char *name;
    bool sent;
    bool ruleOff;
    const char *after; // the stage the acceptance leaves the project in
};

void PrintTo(const AcceptRoad &c, std::ostream *out)
{
    *out << c.name;
}

class NewShopAcceptRoad : public NewShopRoad, public testing::WithParamInterface<AcceptRoad> { };

// A shop in the United States set up through the wizard, its first client's address typed in the
// client form and its account made from there, a quote with 10 % off, sent to the client or not,
// marked accepted on the quote page with the mouse: the company is on Letter paper, the client
// page lists the address, the account is active, the client's approval page shows the figures of
// the quote page, and what the accept dialog says is where the project goes.
TEST_P(NewShopAcceptRoad, AUsShopsQuoteFromTheWizardToTheAccept)
{
    const AcceptRoad &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(signUpAndSetUpTheCompany());
    const QString companyId = container.read(authProvider).user->company->id;
    EXPECT_EQ(get(u"/companies/"_s + companyId)["country"], "US");
    EXPECT_EQ(
        get(u"/companies/"_s + companyId + u"/settings/quote-pdf"_s)["page_format"], "letter");
    // The shop that accepts its quotes without a stage move turned the rule off first.
    if (c.ruleOff) {
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/companies/"_s + companyId + u"/settings/crm-workflow"_s,
                    Json { { "automatic_transitions",
                        Json { { "quote_accepted_internally",
                            Json { { "enabled", false }, { "from_slug", "quoted" },
                                { "to_slug", "approved" } } } } } }));
    }

    // The client's address chosen from the suggestions, the account made in the client form.
    appRouter->go(u"/clients/create"_s);
    type(u"clientName"_s, u"Ann Lee"_s);
    type(u"clientEmail"_s, u"ann@lee.com"_s);
    ASSERT_NO_FATAL_FAILURE(pickAddress(u"clientStreet"_s, u"120 Main"_s, u"us-main-120"_s));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<ui::TextField>(u"clientCity"_s)->text() == u"Ames"_s; }));
    QWidget *picker = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (picker = shown<QWidget>(u"clientAccountPicker"_s)); }));
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(40, 20));
    click(u"accountSelectorNew"_s);
    type(u"accountSelectorName"_s, u"Lee Builders"_s);
    click(u"accountSelectorCreate"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        const auto *chosen = shown<QLabel>(u"clientAccountShown"_s);
        return chosen && chosen->text() == u"Lee Builders"_s;
    }));
    click(u"saveButton"_s);
    click(u"afterCreateDetail"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return location().startsWith(u"/clients/detail/"_s);
    })) << location().toStdString();
    const QString clientId = location().section(u'/', -1);

    // The client page lists the address typed in the form as the client's primary address.
    const Json addresses = get(u"/clients/"_s + clientId + u"/addresses"_s)["addresses"];
    ASSERT_EQ(addresses.size(), 1u) << addresses.dump();
    EXPECT_EQ(addresses[0]["address_line_1"], "120 Main Street");
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shown<QWidget>(u"clientAddress_"_s + idText(addresses[0])); }));
    EXPECT_FALSE(shown<QWidget>(u"clientAddressesEmpty"_s));
    EXPECT_TRUE(shown<QWidget>(u"clientAddressPrimaryBadge"_s));

    // The account made in the form is active, stored and shown.
    const Json account = get(u"/clients/"_s + clientId);
    accountId = idText(Json { { "id", account["account_id"] } });
    EXPECT_EQ(get(u"/accounts/"_s + accountId)["status"], "active");
    appRouter->go(u"/accounts/detail/"_s + accountId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"accountActiveBadge"_s); }));
    EXPECT_FALSE(shown<QWidget>(u"accountInactiveBadge"_s));

    // The project and its quote, 10 % off 1,200.00.
    appRouter->go(u"/projects/create?clientId="_s + clientId);
    ASSERT_NO_FATAL_FAILURE(saveTheFirstProject(u"Lee kitchen remodel"_s));
    projectId = location().section(u'/', -1);
    ASSERT_NO_FATAL_FAILURE(makeTheQuote(u"10"_s, 1080));

    // The quote page's figures.
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteTotal"_s); }));
    EXPECT_EQ(quotePageAmount(u"quoteSubtotal"_s), u"$1,200.00"_s);
    EXPECT_EQ(quotePageAmount(u"quoteDiscount"_s), u"-$120.00"_s);
    EXPECT_EQ(quotePageAmount(u"quoteTotal"_s), u"$1,080.00"_s);

    if (c.sent)
        ASSERT_NO_FATAL_FAILURE(sendAndReadTheApprovalPage());
    ASSERT_NO_FATAL_FAILURE(acceptAndCheckTheAnnouncedMove(c.after));
}

INSTANTIATE_TEST_SUITE_P(NewShopRoad, NewShopAcceptRoad,
    testing::Values(AcceptRoad { "AcceptedBeforeSending", false, false, "design" },
        AcceptRoad { "AcceptedAfterSending", true, false, "approved" },
        AcceptRoad { "AcceptedWithTheRuleOff", true, true, "quoted" }),
    [](const testing::TestParamInfo<AcceptRoad> &info) { return std::string(info.param.name); });

} // namespace newshoproadtest
