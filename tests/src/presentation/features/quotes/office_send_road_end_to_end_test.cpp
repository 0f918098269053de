// The office's road from a quote typed by hand to the maker's order, against a fresh backend
// stand-in and with the mouse: the quote for an Iowa client takes Iowa's rate, goes out with its
// lines priced one by one, a copy to the client's partner and a note; the mail lies in the
// stand-in's outbox with the copy and the note, the document it links shows each line's price
// and the tax, the client accepts through the mailed link while the quote's page is open, which
// follows, and the accepted quote's order goes to the maker.

#include "new_shop_road_fixture.h"

#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"

#include "support/mail_file.h"

#include "ui/buttons/radio_button.h"
#include "ui/buttons/switch.h"

using namespace Qt::StringLiterals;

namespace newshoproadtest {

namespace {

/// The badges the quote page's header shows.
QStringList headerBadges(QWidget *window)
{
    QStringList shown;
    auto *header = testsupport::shownChild<QWidget>(*window, u"quoteHeaderCard"_s);
    if (!header)
        return shown;
    for (StatusBadge *badge : header->findChildren<StatusBadge *>())
        if (badge->isVisible())
            shown.append(badge->text());
    return shown;
}

} // namespace

class OfficeSendRoad : public NewShopRoad {
protected:
    /// The outbox's file of the last mail of `type` to `recipient`, read as a mail program does.
    Json mailedFromOutbox(const char *type, const QString &recipient)
    {
        Json entry;
        for (const Json &mail : get(u"/email-logs?type="_s + QString::fromLatin1(type)))
            if (mail.value("recipient_email", "") == recipient.toStdString())
                entry = mail;
        if (entry.is_null())
            return {};
        const testsupport::ProgramRun read = testsupport::readMailFile(backend->dataFolder()
            + u"/outbox/"_s + QString::fromStdString(entry["id"].get<std::string>()) + u".eml"_s);
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        return Json::parse(read.out.toStdString());
    }

    /// Opens the send dialog of the open quote page and makes the user's choices: each line
    /// priced in the document, looked at in the preview, a copy to `cc` and the note `note`.
    void chooseDetailedWithACopyAndANote(const QString &cc, const QString &note)
    {
        clickCard(u"quoteAction_sendToClient"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"sendQuoteDialog"_s); }));
        auto *detailed = shown<ui::RadioButton>(u"sendQuotePricing_detailed"_s);
        ASSERT_NE(detailed, nullptr);
        QTest::mouseClick(detailed, Qt::LeftButton);
        ASSERT_TRUE(detailed->isChecked());
        // The document tab, shown once built, and built again once the choice has settled.
        auto *tabs = shown<QWidget>(u"sendQuotePreviewTabs"_s);
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(
            tabs, Qt::LeftButton, {}, QPoint(tabs->width() * 3 / 4, tabs->height() / 2));
        LivePdfPreview *preview = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            preview = shown<LivePdfPreview>(u"sendQuotePdfPreview"_s);
            return preview && preview->generation() == 1 && !preview->building();
        }));
        clock->moveAhead(500);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return preview->generation() == 2 && !preview->building(); }));
        type(u"ccField"_s, cc);
        QTest::keyClick(shown<ui::TextField>(u"ccField"_s)->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"ccEditor"_s); }));
        auto *message = shown<ui::TextArea>(u"sendQuoteMessage"_s);
        ASSERT_NE(message, nullptr);
        QTest::mouseClick(message->textEdit()->viewport(), Qt::LeftButton);
        QTest::keyClicks(message->textEdit(), note);
    }
};

TEST_F(OfficeSendRoad, AQuoteSentDetailedWithACopyAndANoteIsAcceptedByLinkWhileItsPageIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(signUpAndSetUpTheCompany());
    ASSERT_NO_FATAL_FAILURE(makeTheAccountClientAndProject());
    // The shop's rates, Iowa's among them, and an account and client in Iowa.
    const QString rates
        = u"/companies/"_s + container.read(authProvider).user->company->id + u"/tax-rates"_s;
    post(rates,
        Json { { "name", "NY Sales Tax" }, { "tax_percentage", 8.875 }, { "state", "NY" },
            { "is_active", true } });
    post(rates,
        Json { { "name", "IA Sales Tax" }, { "tax_percentage", 6 }, { "state", "IA" },
            { "is_active", true } });
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/accounts/"_s + accountId, Json { { "state", "IA" } }));
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/clients/"_s + idText(get(u"/clients"_s)[0]), Json { { "state", "IA" } }));
    // 6 % of the 1,200.00.
    ASSERT_NO_FATAL_FAILURE(makeTheQuote({}, 1272, true));
    EXPECT_NEAR(fetchQuote()["tax"].get<double>(), 72, 0.001) << fetchQuote().dump();
    ASSERT_NO_FATAL_FAILURE(verifyTheAddressOnTheFirstMail());

    const QString note = u"Doors in white oak, as we agreed on Tuesday."_s;
    openQuote();
    ASSERT_NO_FATAL_FAILURE(chooseDetailedWithACopyAndANote(u"sam@lee.com"_s, note));
    click(u"sendQuoteSend"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["status"] == "sent"; }, 60s))
        << backend->log().toStdString();

    // The mails as the outbox holds them: the client's and the partner's copy, each with the
    // note.
    const Json mail = mailedFromOutbox("quote", u"ann@lee.com"_s);
    ASSERT_FALSE(mail.is_null()) << backend->log().toStdString();
    const QString html = QString::fromStdString(mail["html"].get<std::string>());
    EXPECT_TRUE(mailedText(html).contains(note)) << html.toStdString();
    const Json copy = mailedFromOutbox("quote", u"sam@lee.com"_s);
    ASSERT_FALSE(copy.is_null()) << backend->log().toStdString();
    EXPECT_TRUE(mailedText(QString::fromStdString(copy["html"].get<std::string>())).contains(note));
    for (const Json &each : { mail, copy }) {
        const Json &files = each["attachments"];
        EXPECT_TRUE(std::any_of(files.begin(), files.end(), [](const Json &file) {
            return file["pdf"] == true && file["size"] > 1000;
        })) << files.dump();
    }

    // The document it links prices each line, as chosen.
    QString pdfText;
    ASSERT_NO_FATAL_FAILURE(readTheLinkedPdf(html, pdfText));
    for (const QString &figure :
        { u"$450.00"_s, u"$900.00"_s, u"$300.00"_s, u"$1,200.00"_s, u"$72.00"_s, u"$1,272.00"_s })
        EXPECT_TRUE(pdfText.contains(figure)) << figure.toStdString() << "\n"
                                              << pdfText.toStdString();
    EXPECT_EQ(fetchQuote()["pdf_share"]["pricing_mode"], "detailed");

    // The client accepts through the mailed link while the page shows the quote.
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil([this] { return headerBadges(window).contains(u"Sent"_s); }))
        << headerBadges(window).join(u", "_s).toStdString();
    const QString link = approvalLink(html);
    ASSERT_FALSE(link.isEmpty()) << html.toStdString();
    ASSERT_NO_FATAL_FAILURE(approveThroughTheMailedLink(link, u"Ann Lee"_s));
    // Half a minute later the page has read the quote again on its own.
    clock->moveAhead(30'000);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return headerBadges(window).contains(u"Accepted"_s);
    })) << headerBadges(window).join(u", "_s).toStdString();

    // The accepted quote's order, made on its page, goes to the maker the shop buys from.
    post(u"/catalog/manufacturers"_s, Json { { "name", "Oak Works" } });
    QString orderId;
    ASSERT_NO_FATAL_FAILURE(createTheOrderOnThePage(orderId));
    appRouter->go(u"/orders/detail/"_s + orderId + u"/fulfillment"_s);
    click(u"manufacturerOrderMarkOrdered"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return get(u"/orders/"_s + orderId + u"/fulfillment"_s)["order"]["sent_at"].is_string();
    })) << get(u"/orders/"_s + orderId + u"/fulfillment"_s).dump();
}

} // namespace newshoproadtest

namespace quotedetailscreentest {

// A send the stand-in refuses gives the dialog back as the user left it.
TEST_F(QuoteDetailScreens, ARefusedSendGivesTheDialogBackWithTheChoicesAndTheNote)
{
    ASSERT_NO_FATAL_FAILURE(openTheSendDialog());
    QTest::mouseClick(shown<ui::RadioButton>(u"sendQuotePricing_detailed"_s), Qt::LeftButton);
    type(u"ccField"_s, u"sam@lee.com"_s);
    QTest::keyClick(shown<ui::TextField>(u"ccField"_s)->lineEdit(), Qt::Key_Return);
    auto *message = shown<ui::TextArea>(u"sendQuoteMessage"_s);
    ASSERT_NE(message, nullptr);
    QTest::keyClicks(message->textEdit(), u"Doors in white oak"_s);
    // Gone meanwhile, as another member may delete it: the upload is refused.
    testsupport::awaitTask(
        container.read(apiClientProvider)->deleteRequest(u"/quotes/"_s + quoteId));
    click(u"sendQuoteSend"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return notice().contains(u"not found"_s, Qt::CaseInsensitive);
    })) << notice().toStdString();
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"sendQuoteDialog"_s); }));
    EXPECT_TRUE(shown<ui::RadioButton>(u"sendQuotePricing_detailed"_s)->isChecked());
    EXPECT_EQ(shown<ui::TextArea>(u"sendQuoteMessage"_s)->text(), u"Doors in white oak"_s);
    EXPECT_TRUE(shown<QWidget>(u"ccEditor"_s));
    click(u"sendQuoteCancel"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"sendQuoteDialog"_s); }));
}

// The e-mail beside the choices carries the message as it is typed, as the mail sent then does,
// without leaving the field first.
TEST_F(QuoteDetailScreens, TheSendDialogsPreviewCarriesTheTypedMessage)
{
    ASSERT_NO_FATAL_FAILURE(openTheSendDialog());
    HtmlPreviewWidget *preview = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (preview = shown<HtmlPreviewWidget>(u"sendQuotePreviewHtml"_s)); }));
    auto *message = shown<ui::TextArea>(u"sendQuoteMessage"_s);
    QTest::mouseClick(message->textEdit()->viewport(), Qt::LeftButton);
    QTest::keyClicks(message->textEdit(), u"Doors in white oak & brass"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return preview->browser()->toPlainText().contains(u"Doors in white oak & brass"_s);
    })) << preview->browser()->toPlainText().toStdString();
    EXPECT_TRUE(message->textEdit()->hasFocus());
    click(u"sendQuoteCancel"_s);
}

} // namespace quotedetailscreentest
