/*
 * Drives the quote's page in a window with mouse and keys, and checks both what it shows and what
 * the backend has stored. The tests share the fixture's quoteId, projectId, window, container and
 * clock: they prepare the data through the API, open the page, act, and then read the quote back
 * with fetchQuote. Answers arrive asynchronously, so a step that depends on one waits for its
 * visible or stored effect before going on. Handlers for menus and dialogs are set up before the
 * click that opens them. A test that needs another size or language deletes the window and clears
 * its pointer before opening the page again.
 */
#include "quote_page_fixture.h"

#include "core/navigation/push_page.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/company/company_form_documents_provider.h"
#include "presentation/common/email/email_log_tile.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/widgets/cross_fade_switcher.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/radio_button.h"
#include "ui/dialog.h"
#include "ui/text_field.h"

#include <QRegularExpression>
#include <QTextBrowser>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace quotedetailscreentest {

// The amounts follow from one another: $2,100.00 less the 10 % discount of $210.00 leaves
// $1,890.00. Several other tests of this fixture rest on the same figures.
TEST_F(QuoteDetailScreens, ShowsTheQuoteGroupedByAreaWithItsTotals)
{
    openQuote();
    EXPECT_EQ(shown<QLabel>(u"quoteNumber"_s)->text().isEmpty(), false);
    EXPECT_TRUE(shown<QWidget>(u"quoteProjectLink"_s));
    EXPECT_TRUE(shown<QWidget>(u"quoteClientCard"_s));
    EXPECT_EQ(shown<QLabel>(u"quoteNotesText"_s)->text(), u"Delivery in March"_s);
    // Two kitchen lines share their prefix; the single pantry line keeps its whole name.
    EXPECT_EQ(shownTexts(u"quoteLineName"_s),
        (QStringList { u"Base 30"_s, u"Wall 30"_s, u"Pantry - Tall 84"_s }));
    // Three lines give one header: the two kitchen lines form an area, while a prefix used by a
    // single line does not.
    EXPECT_EQ(window->findChildren<QWidget *>(u"quoteAreaHeader"_s).size(), 1);
    // The stand-in's subtotal is after the discount; the page shows it before.
    EXPECT_EQ(shown<QLabel>(u"quoteSubtotalAmount"_s)->text(), u"$2,100.00"_s);
    EXPECT_EQ(shown<QLabel>(u"quoteDiscountAmount"_s)->text(), u"-$210.00"_s);
    EXPECT_EQ(shown<QLabel>(u"quoteTotalAmount"_s)->text(), u"$1,890.00"_s);
    renderSettled(u"quote-page-draft-1280"_s);

    // A fatal assertion inside a helper returns from the helper only; the wrapper makes the test
    // stop there as well.
    ASSERT_NO_FATAL_FAILURE(renderNarrow(u"quote-page-draft-500"_s));
}

// Walks one page through its send, e-mail, share, discount and approval dialogs in both languages.
// Each dialog is closed, and its closing waited for, before the next is opened, so that the next
// click reaches the page and not a dialog still on its way out.
TEST_F(QuoteDetailScreens, ReadsInEachLanguage)
{
    // With terms on the quote, the send card leads straight to the send dialog; without them a
    // question about the terms comes first, as the narrow send bar's test shows.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/quotes/"_s + quoteId, Json { { "payment_terms", "cash" } }));
    for (const char *language : { "pt_BR", "es" }) {
        // The language is given when the page is opened, so each pass starts with a new window.
        // Deleting a null pointer does nothing, which spares the first pass a check.
        delete window;
        window = nullptr;
        const QString suffix = QString::fromLatin1(language);
        openQuote(1280, 720, QLocale(suffix));
        renderSettled(u"quote-page-draft-1280-"_s + suffix);
        clickCard(u"quoteAction_sendToClient"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return shown<QLabel>(u"sendQuotePreviewSubject"_s) != nullptr; }));
        renderDialog(u"sendQuoteDialog"_s, u"quote-send-dialog-1280-"_s + suffix);
        click(u"sendQuoteCancel"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return !shown<QWidget>(u"sendQuoteDialog"_s); }));
        chooseMenuEntry(u"email"_s);
        // The preview is there before its document is, so the wait is for the bytes too; rendering
        // earlier would show a dialog without its PDF. Making the document can take long, hence
        // the wider limit.
        ASSERT_TRUE(testsupport::waitUntil(
            [this] {
                auto *preview = shown<LivePdfPreview>(u"quoteEmailPdfPreview"_s);
                return preview && preview->bytes().has_value();
            },
            std::chrono::seconds(60)));
        renderDialog(u"quoteEmailDialog"_s, u"quote-email-dialog-1280-"_s + suffix);
        click(u"quoteEmailCancel"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return !shown<QWidget>(u"quoteEmailDialog"_s); }));
        chooseMenuEntry(u"share"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return shown<ui::SegmentedButton>(u"quoteShareLinkType"_s); }));
        auto *type = shown<ui::SegmentedButton>(u"quoteShareLinkType"_s);
        // The two link types are segments of one widget, so the click is aimed at the centre of
        // the second segment. The validity field that shows next belongs to that type.
        QTest::mouseClick(type, Qt::LeftButton, {}, type->itemRect(1).center());
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"quoteShareValidUntil"_s); }));
        renderDialog(u"quoteShareLinkDialog"_s, u"quote-share-dialog-"_s + suffix);
        click(u"shareLinkClose"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return !shown<QWidget>(u"quoteShareLinkDialog"_s); }));
        click(u"quoteEditDiscount"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"quoteDiscountDialog"_s); }));
        renderDialog(u"quoteDiscountDialog"_s, u"quote-discount-dialog-"_s + suffix);
        click(u"quoteDiscountCancel"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return !shown<QWidget>(u"quoteDiscountDialog"_s); }));
        clickCard(u"quoteAction_submitForApproval"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return shown<QWidget>(u"submitForApprovalDialog"_s); }));
        // The preview is opened first so that the rendered dialog includes the e-mail in this
        // language.
        click(u"approvalPreviewEmail"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"approvalEmailPreview"_s); }));
        renderDialog(u"submitForApprovalDialog"_s, u"quote-submit-for-approval-"_s + suffix);
        click(u"submitForApprovalCancel"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return !shown<QWidget>(u"submitForApprovalDialog"_s); }));
    }
}

// Follows one click through three places in turn: the provider's value, the switch drawn from it,
// and the quote stored by the backend.
TEST_F(QuoteDetailScreens, ThePriceDetailsSwitchIsSavedAndReloaded)
{
    openQuote();
    auto *toggle = shown<ui::Switch>(u"quoteShowPriceSwitch"_s);
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->isChecked());
    QTest::mouseClick(toggle, Qt::LeftButton);
    // The page shows the quote as the backend answers it after the change.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        // A provider that is reloading may still hold its earlier value, so the wait asks for a
        // value that is no longer loading as well as for the changed flag.
        const auto quote = container.read(quoteDetailProvider(quoteId));
        return quote.hasValue() && !quote.isLoading() && !quote.value().showPriceDetails;
    }));
    // The switch is looked up again instead of through `toggle`, as the reload may have put
    // another widget in its place.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        auto *reloaded = shown<ui::Switch>(u"quoteShowPriceSwitch"_s);
        return reloaded && !reloaded->isChecked();
    }));
    EXPECT_EQ(fetchQuote()["show_price_details"], false);
}

TEST_F(QuoteDetailScreens, TheMenuOpensTheEditor)
{
    openQuote();
    // The handler is registered before the click, since the menu opens as a result of it. It picks
    // the entry by its data and not its label, so the wording does not matter, and confirms it
    // with Return as a keyboard user would.
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == u"edit")
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    click(u"quoteDetailMenu"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return location() == u"/quotes/edit/"_s + quoteId; }));
}

// The menu's payment entry opens the receipt page for this quote: what it records belongs to the
// quote, and the page goes back to the quote.
TEST_F(QuoteDetailScreens, TheMenuRecordsAReceiptForTheQuote)
{
    // The test never chooses a payment method itself: the page fills one in, and for that an
    // active one has to exist before the page opens.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/payment-methods"_s,
                Json { { "name", "Cash" }, { "is_active", true }, { "sequence", 1 } }));
    openQuote();
    chooseMenuEntry(u"payment"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quickPaymentScreen"_s); }));
    auto *banner = shown<QWidget>(u"quickPaymentBanner"_s);
    ASSERT_TRUE(banner);
    // The banner's words are spread over several labels, so they are joined before the search; a
    // failure prints them separated by bars.
    QStringList said;
    for (QLabel *label : banner->findChildren<QLabel *>())
        said << label->text();
    EXPECT_TRUE(said.join(u' ').contains(u"Quote"_s)) << said.join(u'|').toStdString();
    // The client is not asked for, as the receipt already belongs to a quote.
    EXPECT_FALSE(shown<QWidget>(u"quickPaymentClient"_s));
    auto *amount = shown<ui::TextField>(u"quickPaymentAmount"_s);
    ASSERT_TRUE(amount);
    amount->lineEdit()->setFocus();
    // Typed digits fill the amount from the cents upwards: 12500 becomes 125.00, the figure the
    // stored payment is checked against below.
    QTest::keyClicks(amount->lineEdit(), u"12500"_s);
    // Saving waits until the page has filled the method in; a click before that would send a
    // receipt without one.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        auto *method = shown<PaymentMethodSelectorField>(u"quickPaymentMethod"_s);
        return method && method->value().has_value();
    }));
    click(u"quickPaymentSave"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return location() == u"/quotes/detail/"_s + quoteId; }));
    const Json payments = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/payments?quote_id="_s + quoteId))
                              .data["data"];
    ASSERT_EQ(payments.size(), 1u) << payments.dump();
    EXPECT_EQ(payments[0]["amount"], 125.0);
    // A missing key and a stored null both read as null here, so either form of "no invoice"
    // passes.
    EXPECT_EQ(payments[0].value("invoice_id", Json()), Json());
}

TEST_F(QuoteDetailScreens, TheMenuOffersItsSevenEntriesAndMakesAVisualizerLinkForTheQuote)
{
    openQuote();
    QStringList offered;
    // `offered` is compared right after the click below with no wait between, so this handler must
    // have run by the time the click returns. That is also why it may write to a local by
    // reference.
    testsupport::whenShown<ui::PopupMenu>([&offered](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions())
            offered.append(action->data().toString());
        // The entries are all collected before one is chosen, so the list checked is the whole
        // menu in its order.
        for (QAction *action : menu->actions())
            if (action->data().toString() == u"visualizer"_s)
                menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    click(u"quoteDetailMenu"_s);
    EXPECT_EQ(offered,
        (QStringList { u"edit"_s, u"catalog"_s, u"email"_s, u"share"_s, u"visualizer"_s, u"pdf"_s,
            u"payment"_s }));
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QLabel>(u"visualizerLink"_s); }));
    click(u"visualizerClose"_s);
    // The link's session belongs to this quote as well as to its project.
    const Json sessions
        = testsupport::awaitTask(container.read(apiClientProvider)
                                     ->get(u"/visualizer/photo-sessions?project_id="_s + projectId,
                                         {}, http::RequestOptions {}))
              .data["data"]["sessions"];
    // One session only: making the link once must not leave a second one behind.
    ASSERT_EQ(sessions.size(), 1u);
    // idText reads the "id" of an object, so a reference held under another key is wrapped into
    // one first.
    EXPECT_EQ(idText(Json { { "id", sessions[0]["quote_id"] } }), quoteId);
}

TEST_F(QuoteDetailScreens, DeletingAsksThenLeavesThePage)
{
    openQuote();
    // Set up before the card is clicked, because the question appears as a consequence of that
    // click and has to be answered while it is open.
    testsupport::clickWhenShown(window, u"confirmationConfirm"_s);
    clickCard(u"quoteAction_delete"_s);
    // The list below the page shows again, and the quote is gone.
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"quoteDetailScreen"_s); }));
    // Reading a quote that no longer exists throws, which is how the deletion is confirmed on the
    // backend's side.
    EXPECT_ANY_THROW(fetchQuote());
    EXPECT_EQ(notice(), u"Quote deleted!"_s);
}

// The page rebuilt while the question is open (here for a narrower window) takes the clicked
// card with it; the answer still deletes the quote and leaves the page.
TEST_F(QuoteDetailScreens, APageRebuiltWhileDeletingIsAskedStillDeletes)
{
    // Checks that the deletion does not depend on the card that started it. A timer waits for the
    // question, narrows the window, waits for the clicked card to be destroyed and only then
    // answers.
    openQuote();
    ui::Card *card = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        card = shown<ui::Card>(u"quoteAction_delete"_s);
        return card && card->isEnabled();
    }));
    // Turns null by itself when the card is destroyed, so the timer can tell that the page was
    // really rebuilt; a plain pointer would go on holding the old address.
    const QPointer<ui::Card> clicked(card);
    bool rebuilt = false;
    // The window's: it goes with the window when the test ends first.
    auto *poll = new QTimer(window);
    poll->setInterval(30);
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        auto *confirm = shown<QAbstractButton>(u"confirmationConfirm"_s);
        // A button that is not enabled yet would ignore the click, so the timer tries again at its
        // next tick, 30 ms later.
        if (!confirm || !confirm->isEnabled())
            return;
        // Stopped before the wait below: that wait lets events run, and a timer still active would
        // enter this handler again from inside it.
        poll->stop();
        poll->deleteLater();
        // From the page's opening size down to 500 wide, which moves it to its narrow layout and
        // makes it build its cards anew.
        window->resize(500, 900);
        rebuilt = testsupport::waitUntil([&] { return !clicked; });
        // Looked up again after the rebuild rather than kept from before it. Should the question
        // have gone with the page, nothing is clicked and the wait for the page to close fails.
        if (auto *again = shown<QAbstractButton>(u"confirmationConfirm"_s))
            QTest::mouseClick(again, Qt::LeftButton);
    });
    poll->start();
    // Clicks the very card that `clicked` watches; a fresh lookup might reach another one.
    QTest::mouseClick(card, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"quoteDetailScreen"_s); }));
    // Without this check the test would also pass when the page was never rebuilt, and so would
    // prove no more than the plain deletion does.
    EXPECT_TRUE(rebuilt);
    EXPECT_ANY_THROW(fetchQuote());
    EXPECT_EQ(notice(), u"Quote deleted!"_s);
}

TEST_F(QuoteDetailScreens, AQuoteSubmittedByASellerIsApprovedByTheOwnerWithTheMouse)
{
    const QString sam = salesMember();
    // Submitted before the page is opened, so the first load already finds the request pending and
    // the window needs no refresh to show the decision cards.
    const Json submitted = sendAs(sam, u"/quotes/"_s + quoteId + u"/submit-for-approval"_s,
        Json { { "comment", "Please check" } });
    ASSERT_EQ(submitted["success"], true) << submitted.dump();
    openQuote();
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"quoteAction_approve"_s); }));
    EXPECT_TRUE(shown<QWidget>(u"quoteAction_reject"_s));
    EXPECT_EQ(shown<StatusBadge>(u"quoteApprovalStatus"_s)->text(), u"Pending"_s);
    renderSettled(u"quote-page-awaiting-approval-1280"_s);
    ASSERT_NO_FATAL_FAILURE(renderNarrow(u"quote-page-awaiting-approval-500"_s));

    // The approval asks for an optional comment in a dialog; this confirms it as it appears, with
    // the comment left empty.
    testsupport::clickWhenShown(window, u"approvalCommentConfirm"_s);
    clickCard(u"quoteAction_approve"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return notice() == u"Quote approved successfully"_s; }));
    EXPECT_EQ(fetchQuote()["approval_status"], "approved");
    // The history reloads with the decision on top of the seller's request.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        // The whole list is compared, so a missing, repeated or misplaced entry fails: the
        // decision, the request, then the creation, newest first.
        return shownTexts(u"quoteHistoryLabel"_s)
            == QStringList { u"Approved"_s, u"Submitted for approval"_s, u"Quote created"_s };
    })) << shownTexts(u"quoteHistoryLabel"_s).join(u", "_s).toStdString();
    EXPECT_TRUE(shownTexts(u"quoteHistoryComment"_s).contains(u"Please check"_s));
    // The approved draft asks for no second submission and offers no decision.
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return !shown<QWidget>(u"quoteAction_approve"_s); }));
    // Needs no wait of its own: the approve card has gone, so the page is already drawn from the
    // approved quote.
    EXPECT_FALSE(shown<QWidget>(u"quoteAction_submitForApproval"_s));
}

// Goes through the dialog in the order a user might: choose an approver, look at the e-mail,
// change the choice and look again, return to the first approver and submit. What the backend
// stored must then match the last choice and the last comment, not an earlier one.
TEST_F(QuoteDetailScreens, ASubmissionForApprovalGoesToTheApproverChosen)
{
    ASSERT_NO_FATAL_FAILURE(openSubmissionWithAnApprover());
    renderDialog(u"submitForApprovalDialog"_s, u"quote-submit-for-approval"_s);
    auto *dialog = shown<QWidget>(u"submitForApprovalDialog"_s);
    // The owner submitting is not offered; the admin is, after everyone, who is chosen first.
    const QList<ui::RadioButton *> choices = dialog->findChildren<ui::RadioButton *>();
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices.at(0)->objectName(), u"approverChoice_all"_s);
    EXPECT_TRUE(choices.at(0)->isChecked());
    // The approver's id is cut from the button's object name: "approverChoice_7" would give "7".
    // It is compared at the end with the id stored in the history.
    const QString sam = choices.at(1)->objectName().mid(QStringLiteral("approverChoice_").size());
    QTest::mouseClick(choices.at(1), Qt::LeftButton);
    EXPECT_FALSE(choices.at(0)->isChecked()) << "one approver at most is chosen";
    // The angle brackets are there to test the escaping. Put into the message as they are, they
    // would be read as a tag and be missing from the preview's plain text, which is checked below.
    dialog->findChild<ui::TextArea *>(u"approvalCommentField"_s)->setText(u"Please <check>"_s);
    // The e-mail the admin receives, with the comment escaped.
    click(u"approvalPreviewEmail"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"approvalEmailPreview"_s); }));
    EXPECT_TRUE(shown<QWidget>(u"approvalPreviewEmail"_s)->isEnabled());
    // The line may be drawn shortened for want of room, so the full text is compared and not what
    // fits.
    EXPECT_EQ(shown<ElidedLine>(u"approvalPreviewRecipient"_s)->fullText(), u"sam@shop.com"_s);
    EXPECT_TRUE(shown<ElidedLine>(u"approvalPreviewSubject"_s)
                    ->fullText()
                    .startsWith(u"Approval requested"_s));
    EXPECT_TRUE(shown<HtmlPreviewWidget>(u"approvalPreviewHtml"_s)
                    ->browser()
                    ->toPlainText()
                    .contains(u"Please <check>"_s));
    renderDialog(u"submitForApprovalDialog"_s, u"quote-submit-for-approval-preview"_s);
    // Another choice hides the preview; the one for all approvers names no recipient.
    QTest::mouseClick(choices.at(0), Qt::LeftButton);
    // Checked with no wait: changing the approver hides the preview at once, as it was made for
    // somebody else.
    EXPECT_FALSE(shown<QWidget>(u"approvalEmailPreview"_s));
    click(u"approvalPreviewEmail"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"approvalEmailPreview"_s); }));
    EXPECT_FALSE(shown<QWidget>(u"approvalPreviewRecipient"_s));
    // Back to the named approver with another comment, so the values stored below can come only
    // from the state at the moment of submitting.
    QTest::mouseClick(choices.at(1), Qt::LeftButton);
    dialog->findChild<ui::TextArea *>(u"approvalCommentField"_s)->setText(u"Please check"_s);
    click(u"submitForApprovalConfirm"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return fetchQuote()["approval_status"] == "pending"; }));
    const Json history = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->get(u"/quotes/"_s + quoteId + u"/approval-history"_s, {}, http::RequestOptions {}))
                             .data["data"]["history"];
    ASSERT_FALSE(history.empty());
    // The newest entry is first, so index 0 is the submission just made and not the quote's
    // creation.
    EXPECT_EQ(history[0]["comment"], "Please check");
    EXPECT_EQ(idText(Json { { "id", history[0]["metadata"]["approver_id"] } }), sam);
}

// A preview is made successfully first and then fails, which shows that the old e-mail does not
// stay in the dialog as though it were the answer to the second request.
TEST_F(QuoteDetailScreens, APreviewTheBackendCannotMakeHidesItsBoxAndOffersTheButtonAgain)
{
    ASSERT_NO_FATAL_FAILURE(openSubmissionWithAnApprover());
    const QList<ui::RadioButton *> choices
        = shown<QWidget>(u"submitForApprovalDialog"_s)->findChildren<ui::RadioButton *>();
    ASSERT_EQ(choices.size(), 2);
    QTest::mouseClick(choices.at(1), Qt::LeftButton);
    click(u"approvalPreviewEmail"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"approvalEmailPreview"_s); }));
    // The admin leaves the company meanwhile: the backend makes no message for them.
    const QString admin = choices.at(1)->objectName().mid(QStringLiteral("approverChoice_").size());
    const QString company = container.read(authProvider).user->company->id;
    // Removed through the API while the dialog is open, so the dialog still lists the approver and
    // can ask for a preview the backend refuses.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->deleteRequest(u"/companies/"_s + company + u"/team/"_s + admin));
    click(u"approvalPreviewEmail"_s);
    // Both conditions are needed: the box may be hidden while the request is still running, and it
    // is the enabled button that shows the request has ended.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        auto *button = shown<QWidget>(u"approvalPreviewEmail"_s);
        return !shown<QWidget>(u"approvalEmailPreview"_s) && button && button->isEnabled();
    }));
    // A failed preview must not close the dialog, or the choice and comment already entered would
    // be lost.
    EXPECT_TRUE(shown<QWidget>(u"submitForApprovalDialog"_s));
}

// Answers the dialog twice from a timer: first with blanks only, which must be refused, then with
// a real reason. `step` counts the refused attempt, and the check at the end makes sure that the
// first branch did run.
TEST_F(QuoteDetailScreens, ARejectionNeedsAReason)
{
    const QString sam = salesMember();
    sendAs(sam, u"/quotes/"_s + quoteId + u"/submit-for-approval"_s, Json::object());
    openQuote();
    auto *poll = new QTimer;
    poll->setInterval(30);
    // Shared and captured by value, so the counter lives as long as the handler or the test needs
    // it.
    auto step = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, step] {
        auto *field = shown<ui::TextArea>(u"rejectionReasonField"_s);
        auto *confirm = shown<QAbstractButton>(u"rejectQuoteConfirm"_s);
        if (!field || !confirm)
            return;
        // The two attempts fall on different ticks, so the dialog has had time to close in between
        // if it were going to; finding its field again is the proof that it stayed.
        if (*step == 0) {
            field->setText(u"   "_s);
            QTest::mouseClick(confirm, Qt::LeftButton);
            *step = 1;
            return;
        }
        // The blank reason kept the dialog open.
        field->setText(u"   Too cheap"_s);
        // Stopped before the click that closes the dialog, so that no later tick can answer a
        // second time.
        poll->stop();
        poll->deleteLater();
        QTest::mouseClick(confirm, Qt::LeftButton);
    });
    poll->start();
    clickCard(u"quoteAction_reject"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice() == u"Quote rejected"_s; }))
        << *step << notice().toStdString() << fetchQuote()["approval_status"].dump();
    EXPECT_EQ(*step, 1);
    const Json stored = fetchQuote();
    EXPECT_EQ(stored["approval_status"], "rejected");
    // Blanks alone do not count as a reason, yet a reason is stored just as typed, its three
    // leading spaces included.
    EXPECT_EQ(stored["approval_notes"], "   Too cheap");
}

TEST_F(QuoteDetailScreens, AMissingQuoteShowsTheFailureWithRetry)
{
    // The id belongs to no quote. The fixture's own id is replaced so that the address below is
    // built from the missing one.
    quoteId = u"999999"_s;
    open(u"/quotes/detail/"_s + quoteId, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteLoadError"_s); }));
    // The menu's entries act on a loaded quote, so it must not be offered beside the failure.
    EXPECT_FALSE(shown<QWidget>(u"quoteDetailMenu"_s));
}

// Follows a quote from the narrow layout's send bar to the client's copy of the document: terms,
// send dialog, mail, link, PDF and view count. The fixture's quote has no payment terms, which is
// what brings the question up.
TEST_F(QuoteDetailScreens, TheNarrowSendBarAsksForTermsThenSendsTheQuoteWithItsPdf)
{
    openQuote(800, 900);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quote-send-bar"_s); }));
    EXPECT_EQ(shown<QLabel>(u"quoteSendBarTotal"_s)->text(), u"$1,890.00"_s);
    renderSettled(u"quote-page-send-bar-800"_s);
    click(u"quoteSendBarSend"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"quick-terms-deposit50"_s); }));
    renderDialog(u"quickPaymentTermsDialog"_s, u"quote-terms-prompt"_s);
    QTest::mouseClick(shown<QWidget>(u"quick-terms-deposit50"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"sendQuoteDialog"_s); }));
    auto *recipient = shown<ui::TextField>(u"sendQuoteRecipient"_s);
    ASSERT_TRUE(recipient);
    EXPECT_EQ(recipient->text(), u"ann@lee.com"_s);
    // Half of 1890 is 945. The amount is already stored when the send dialog shows, so the terms
    // are saved before the sending starts.
    EXPECT_EQ(fetchQuote()["deposit_amount"], 945.0);
    // The e-mail as the stand-in renders it, then the document as it is attached.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QLabel>(u"sendQuotePreviewSubject"_s) != nullptr; }));
    renderDialog(u"sendQuoteDialog"_s, u"quote-send-dialog-800"_s);
    click(u"sendQuoteSend"_s);
    // Sending includes making the PDF, so this wait is given a minute instead of the usual limit.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return fetchQuote()["status"] == "sent"; }, std::chrono::seconds(60)));
    const Json sent = fetchQuote();
    EXPECT_FALSE(sent["sent_at"].is_null());
    // The 50 % choice is a shortcut of the dialog; what the quote keeps for it is "custom"
    // together with the deposit amount.
    EXPECT_EQ(sent["payment_terms"], "custom");
    const QString log = backend->log();
    EXPECT_TRUE(log.contains(u"quote to ann@lee.com"_s));
    // The mail carries the link the share made for it; the quote as read holds none.
    const QString mail = backend->lastMailHtml(u"ann@lee.com"_s);
    // Takes the address out of the mail's link, capturing what stands between the quotes;
    // requiring the PDF path skips other links the mail may hold.
    const QRegularExpressionMatch mailed
        = QRegularExpression(u"href=\"([^\"]+/quote-links/pdf/[^\"]+)\""_s).match(mail);
    ASSERT_TRUE(mailed.hasMatch()) << mail.toStdString();
    EXPECT_FALSE(sent["pdf_share"].contains("url"));
    // The document kept for the link is one a PDF checker accepts.
    QNetworkAccessManager network;
    // Fetched with a network manager of its own and not the application's API client, so the link
    // has to work for someone without the user's session.
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(mailed.captured(1))));
    ASSERT_TRUE(testsupport::waitUntil([reply] { return reply->isFinished(); }));
    const QByteArray pdf = reply->readAll();
    reply->deleteLater();
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(pdf);
    // The checker is another process that opens the file by name; bytes still in this process's
    // buffer would be missing for it, and the PDF would look cut off.
    file.flush();
    QProcess check;
    // The test needs the qpdf program on the machine. If it cannot be started, the wait below
    // returns false and the test fails there.
    check.start(u"qpdf"_s, { u"--check"_s, file.fileName() });
    ASSERT_TRUE(check.waitForFinished(30000));
    // qpdf ends with 0 only when it found neither errors nor warnings, so a document that is
    // merely readable is not enough.
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    // Opening the shared document counted as a view of the quote.
    EXPECT_EQ(fetchQuote()["view_count"], 1);
}

// A quote's mail that failed stays on the quote: its own mails are listed there, the failed one
// with its reason, its status in the user's language and its resend.
TEST_F(QuoteDetailScreens, AFailedMailOfTheQuoteIsShownOnTheQuote)
{
    // The domain ends in .invalid, which is reserved and can never receive mail, so the failure
    // does not depend on any outside server. The mail is sent before the page opens and is read
    // with it.
    post(u"/quotes/"_s + quoteId + u"/send"_s, Json { { "email", "ann@lee.invalid" } });
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"emailErrorLine"_s); }));
    const auto tiles = window->findChildren<EmailLogTile *>();
    // Exactly one tile: the page lists this quote's own mail once and nothing else.
    ASSERT_EQ(tiles.size(), 1);
    EXPECT_EQ(tiles.front()->findChild<ElidedLine *>(u"emailRecipient"_s)->fullText(),
        u"ann@lee.invalid"_s);
    EXPECT_EQ(shown<QWidget>(u"emailStatusIcon"_s)->toolTip(), u"Failed"_s);
    EXPECT_TRUE(shown<QWidget>(u"emailResend"_s));
}

TEST_F(QuoteDetailScreens, SendingStopsOnAnInvalidRecipient)
{
    ASSERT_NO_FATAL_FAILURE(openTheSendDialog());
    shown<ui::TextField>(u"sendQuoteRecipient"_s)->setText(u"ann at home"_s);
    // The address is checked within the click itself, so the expectations below need no wait.
    click(u"sendQuoteSend"_s);
    // The dialog stays with its message; nothing went out.
    EXPECT_TRUE(shown<QWidget>(u"sendQuoteDialog"_s));
    EXPECT_EQ(shown<ui::TextField>(u"sendQuoteRecipient"_s)->errorText(),
        u"Please enter a valid email"_s);
    click(u"sendQuoteCancel"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"sendQuoteDialog"_s); }));
    // The status is read after the dialog has closed, so a sending started by mistake would have
    // had a chance to show.
    EXPECT_EQ(fetchQuote()["status"], "draft");
}

// An address not verified yet is offered its verification before the quote goes to the client:
// choosing to verify opens that page and sends nothing; choosing to go on reaches the sending.
TEST_F(QuoteDetailScreens, AnUnverifiedAddressIsOfferedItsVerificationBeforeTheMail)
{
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/quotes/"_s + quoteId, Json { { "payment_terms", "cash" } }));
    // A new address waits for its own link.
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/auth/profile"_s,
                                   Json { { "name", "Ana Souza" }, { "email", "ana@oak.com" } }));
    // The application keeps its own copy of the user; without the refresh it would still hold the
    // address as verified and ask nothing.
    testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
    ASSERT_FALSE(container.read(authProvider).user->emailVerifiedAt.has_value());

    openQuote();
    clickCard(u"quoteAction_sendToClient"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"verifyBeforeMailingDialog"_s); }));
    renderDialog(u"verifyBeforeMailingDialog"_s, u"verify-before-mailing"_s);
    // The first of three passes: verify instead of sending, send without verifying, and send once
    // verified. The unchanged draft status shows that the first choice sent nothing.
    click(u"verifyBeforeMailingVerify"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/email-verification"_s; }))
        << location().toStdString();
    EXPECT_FALSE(shown<QWidget>(u"sendQuoteDialog"_s));
    EXPECT_EQ(fetchQuote()["status"], "draft");

    openQuote();
    clickCard(u"quoteAction_sendToClient"_s);
    click(u"verifyBeforeMailingSend"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"sendQuoteDialog"_s); }));
    click(u"sendQuoteCancel"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"sendQuoteDialog"_s); }));

    // Once the link is opened the sending goes straight on.
    ASSERT_NO_FATAL_FAILURE(followVerificationLink(u"ana@oak.com"_s));
    // The session is read again past the half second in which a read is answered from memory.
    clock->moveAhead(600);
    testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
    ASSERT_TRUE(container.read(authProvider).user->emailVerifiedAt.has_value());
    openQuote();
    clickCard(u"quoteAction_sendToClient"_s);
    // Waits for either dialog, so that an unwanted verification question is reported by the check
    // below and not as a wait that ran out.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return shown<QWidget>(u"sendQuoteDialog"_s)
            || shown<QWidget>(u"verifyBeforeMailingDialog"_s);
    }));
    EXPECT_FALSE(shown<QWidget>(u"verifyBeforeMailingDialog"_s));
    click(u"sendQuoteCancel"_s);
}

TEST_F(QuoteDetailScreens, AQuoteBilledToAnAccountShowsItsCard)
{
    // The e-mail is empty and a city is the only part of an address, so the card must leave out
    // both of those lines and still show the phone.
    const QString account = idText(post(u"/accounts"_s,
        Json { { "name", "Acme Builders" }, { "email", "" }, { "phone", "555 0101" },
            { "city", "Austin" } }));
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/quotes/"_s + quoteId,
                                   Json { { "bill_to_type", "account" },
                                       { "bill_to_account_id", account.toStdString() } }));
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteBillToCard"_s); }));
    // The account's card takes the place of the client's; showing both would leave it unclear who
    // is billed.
    EXPECT_FALSE(shown<QWidget>(u"quoteClientCard"_s));
    EXPECT_FALSE(shown<QWidget>(u"quoteBillToEmail"_s));
    EXPECT_FALSE(shown<QWidget>(u"quoteBillToAddress"_s));
    EXPECT_TRUE(shown<QWidget>(u"quoteBillToPhone"_s));
    QTest::mouseClick(shown<QWidget>(u"quoteBillToName"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [this, &account] { return location() == u"/accounts/detail/"_s + account; }));
}

/// The block of the page's body that holds `block`: its column, or the header above them.
QWidget *columnOf(QWidget *block)
{
    // Climbs from parent to parent and stops at the direct child of the body, so two blocks share
    // a column exactly when they end at the same widget. Null gives null, and a block outside the
    // body ends at its topmost ancestor.
    while (block && block->parentWidget()
        && block->parentWidget()->objectName() != u"quoteDetailBody"_s)
        block = block->parentWidget();
    return block;
}

// One expectation: at this window width, `block` stands in the same column as `besides`.
struct ColumnCase {
    int width;
    const char *block;
    const char *besides;
};

// The map stands under the lines in both layouts with columns; what came of the quote stands
// under its client, and the notes under the lines only while there are two columns.
TEST_F(QuoteDetailScreens, EachBlockStandsInItsLayoutsColumn)
{
    const Json project = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->get(u"/projects/"_s + projectId, {}, http::RequestOptions {}))
                             .data["data"];
    // The map needs a place to show, so the client gets coordinates; the acceptance and the order
    // below do the same for the block of related orders.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/clients/"_s + idText(Json { { "id", project["client_id"] } }),
                Json { { "latitude", 30.27 }, { "longitude", -97.74 } }));
    post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
    post(u"/orders/from-quote/"_s + quoteId,
        Json {
            { "payment_terms", "custom" }, { "deposit_required", false }, { "po_number", "A" } });
    // Kept in order of width, because the window is opened anew only when the width changes: six
    // cases need two windows. The notes are the block that moves, from beside the lines at 1280 to
    // beside the client at 1800.
    const std::vector<ColumnCase> cases { { 1280, "quoteClientMap", "quoteLineItemsCard" },
        { 1280, "quoteNotesText", "quoteLineItemsCard" },
        { 1280, "quoteRelatedOrders", "quoteClientCard" },
        { 1800, "quoteClientMap", "quoteLineItemsCard" },
        { 1800, "quoteNotesText", "quoteClientCard" },
        { 1800, "quoteRelatedOrders", "quoteClientCard" } };
    for (const ColumnCase &each : cases) {
        // Adds the width and the block to any failure in the loop, which would otherwise not say
        // which case it came from.
        SCOPED_TRACE(std::to_string(each.width) + " " + each.block);
        if (!window || window->width() != each.width) {
            delete window;
            window = nullptr;
            openQuote(each.width, 900);
        }
        QWidget *block = nullptr;
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return (block = shown<QWidget>(QString::fromLatin1(each.block))) != nullptr; }));
        QWidget *besides = shown<QWidget>(QString::fromLatin1(each.besides));
        ASSERT_TRUE(besides);
        EXPECT_EQ(columnOf(block), columnOf(besides));
        // Guards the comparison above: two blocks that both stood in the header would also count
        // as being in one column.
        EXPECT_NE(columnOf(block), columnOf(shown<QWidget>(u"quoteHeaderCard"_s)));
    }
    // Uses the window the last case left open, which is 1800 wide.
    renderSettled(u"quote-page-ordered-1800"_s);
}

TEST_F(QuoteDetailScreens, AcceptingBesideAnAcceptedQuoteSupersedesItAndCarriesItsPayment)
{
    const QString earlier = paidAcceptedQuote();
    ASSERT_NO_FATAL_FAILURE(acceptUpToTheSupersedeDialog());
    // The payment moves from the earlier quote to this one: 1890 less the 300 already paid leaves
    // 1590.
    EXPECT_EQ(shown<QLabel>(u"supersedePaymentSummary"_s)->text(),
        u"Already paid $300.00. New total $1,890.00. Remaining $1,590.00."_s);
    renderDialog(u"supersedeQuoteDialog"_s, u"quote-supersede-dialog"_s);
    click(u"supersedeConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["status"] == "accepted"; }));
    const Json replaced
        = testsupport::awaitTask(container.read(apiClientProvider)
                                     ->get(u"/quotes/"_s + earlier, {}, http::RequestOptions {}))
              .data["data"];
    EXPECT_EQ(replaced["status"], "superseded");
    // The replaced quote points to its successor, so the link between the two can be followed from
    // the old one.
    EXPECT_EQ(replaced["superseded_by_id"], quoteId.toStdString());
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice() == u"Quote Accepted"_s; }));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QWidget>(u"quoteAction_cancelAcceptance"_s); }));
    renderSettled(u"quote-page-accepted-1280"_s);
    ASSERT_NO_FATAL_FAILURE(renderNarrow(u"quote-page-accepted-500"_s));
}

// Another quote accepted over the paid one while the user is asked about it: the confirmation
// replaces only the quote it was given for, and the user is asked again about the newer one.
TEST_F(QuoteDetailScreens, AQuoteAcceptedWhileTheUserIsAskedIsAskedAboutAgain)
{
    const QString earlier = paidAcceptedQuote();
    ASSERT_NO_FATAL_FAILURE(acceptUpToTheSupersedeDialog());
    // Kept so that the second dialog can be told from this one. A guarded pointer is needed: once
    // the first is destroyed it reads null, whereas a plain address could by chance be reused by
    // the new dialog and look the same.
    const QPointer<QWidget> first = shown<QWidget>(u"supersedeQuoteDialog"_s);
    Json lines = Json::array();
    lines.push_back(line("Kitchen - Wall 24", 2, 412.5));
    const QString meanwhile = idText(post(u"/quotes"_s,
        Json { { "project_id", projectId.toStdString() }, { "status", "sent" },
            { "line_items", lines } }));
    // Accepted through the API with the confirmation already given, as another user would do it;
    // it takes over the payment while this user's dialog still speaks of the earlier quote.
    post(u"/quotes/"_s + meanwhile + u"/mark-accepted"_s,
        Json { { "confirm_supersede", true }, { "payment_action", "carry_over" } });

    click(u"supersedeConfirm"_s);
    // Waiting for just any such dialog would succeed at once with the old one, so it has to be a
    // different widget.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        QWidget *now = shown<QWidget>(u"supersedeQuoteDialog"_s);
        return now && now != first;
    }));
    EXPECT_EQ(fetchQuote(meanwhile)["status"], "accepted");
    // The first confirmation was for the earlier quote, so it must leave this quote unaccepted and
    // the newer one in place.
    EXPECT_NE(fetchQuote()["status"], "accepted");

    click(u"supersedeConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["status"] == "accepted"; }));
    // The replacements form a chain: the earlier quote gave way to the one accepted meanwhile, and
    // that one to the quote on the page.
    EXPECT_EQ(fetchQuote(meanwhile)["status"], "superseded");
    EXPECT_EQ(fetchQuote(earlier)["status"], "superseded");
}

// A seller's quote awaiting approval, approved, accepted over a paid quote and ordered for a
// client who gives purchase-order numbers, read in the other two languages, light and dark.
TEST_F(QuoteDetailScreens, ApprovalAcceptanceAndTheOrderReadInEachLanguage)
{
    const QString sam = salesMember();
    const Json project = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->get(u"/projects/"_s + projectId, {}, http::RequestOptions {}))
                             .data["data"];
    const QString client = idText(Json { { "id", project["client_id"] } });
    // Set on the client, whom both projects below share, so it is enough to do it once before the
    // loop.
    post(u"/clients/"_s + client + u"/po-required"_s, Json { { "po_required", true } });
    for (const char *language : { "pt_BR", "es" }) {
        const QString suffix = QString::fromLatin1(language);
        // Each language on a project of its own, beside a paid accepted quote.
        projectId = idText(post(u"/projects"_s,
            Json { { "title", "Lee kitchen " + std::string(language) },
                { "client_id", client.toStdString() } }));
        // Has to come after the new projectId and before the new quote: the question about
        // superseding appears only when the same project already has an accepted quote.
        paidAcceptedQuote();
        Json lines = Json::array();
        lines.push_back(line("Kitchen - Base 30", 1, 1000));
        lines.push_back(line("Pantry - Tall 84", 1, 900));
        quoteId = idText(post(u"/quotes"_s,
            Json { { "project_id", projectId.toStdString() }, { "name", "Main offer" },
                { "status", "draft" }, { "line_items", lines } }));
        // Sent in the seller's name, so that the owner, who uses the window, is the one to decide.
        sendAs(sam, u"/quotes/"_s + quoteId + u"/submit-for-approval"_s, Json::object());

        delete window;
        window = nullptr;
        openQuote(1280, 720, QLocale(suffix));
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"quoteAction_approve"_s); }));
        renderSettled(u"quote-page-awaiting-approval-1280-"_s + suffix);
        ASSERT_NO_FATAL_FAILURE(renderNarrow(u"quote-page-awaiting-approval-500-"_s + suffix));
        testsupport::clickWhenShown(window, u"approvalCommentConfirm"_s);
        clickCard(u"quoteAction_approve"_s);
        // Both conditions together mark the page as redrawn with the approval; the acceptance card
        // alone could still belong to the page as it was before.
        ASSERT_TRUE(testsupport::waitUntil([this] {
            return !shown<QWidget>(u"quoteAction_approve"_s)
                && shown<QWidget>(u"quoteAction_markAccepted"_s);
        }));

        clickCard(u"quoteAction_markAccepted"_s);
        click(u"markAcceptedConfirm"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"supersedeQuoteDialog"_s); }));
        renderDialog(u"supersedeQuoteDialog"_s, u"quote-supersede-dialog-"_s + suffix);
        click(u"supersedeConfirm"_s);
        // The order the page then offers is refused for want of a purchase-order number.
        click(u"confirmationConfirm"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"createOrderDialog"_s); }));
        click(u"createOrderConfirm"_s);
        ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"poNumberDialog"_s); }));
        renderDialog(u"poNumberDialog"_s, u"quote-order-po-refusal-"_s + suffix);
        // Declining to give a number leaves the order unmade but must not undo the acceptance,
        // which the status check below confirms.
        click(u"poNumberCancel"_s);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return !shown<QWidget>(u"poNumberDialog"_s); }));
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return shown<QWidget>(u"quoteAction_cancelAcceptance"_s); }));
        EXPECT_EQ(fetchQuote()["status"], "accepted");
        // The refusal's notice is closed, so that the page shows whole.
        click(u"snackBarClose"_s);
        // The notice lies over the page, so the render waits until it has gone.
        ASSERT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"snackBar"_s); }));
        renderSettled(u"quote-page-accepted-1280-"_s + suffix);
        ASSERT_NO_FATAL_FAILURE(renderNarrow(u"quote-page-accepted-500-"_s + suffix));
    }
}

TEST_F(QuoteDetailScreens, TheShareDialogMakesAnApprovalLinkAndADocumentLinkThatCountViews)
{
    openQuote();
    chooseMenuEntry(u"share"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"quoteShareLinkDialog"_s); }));
    // Opening the dialog makes no link; one is created only on request.
    EXPECT_FALSE(shown<QWidget>(u"quoteShareLinkBox"_s));
    click(u"shareLinkGenerate"_s);
    // Every control waits while the link is made; each next phrase cross-fades over the one
    // before.
    int phraseFade = 0;
    // Catches a state that passes: the controls are disabled and the phrases shown only while the
    // link is being made. The fade's length is therefore read inside the wait, as the phrases may
    // be gone by the time it returns.
    ASSERT_TRUE(testsupport::waitUntil([this, &phraseFade] {
        auto *close = shown<QWidget>(u"shareLinkClose"_s);
        auto *phrases = shown<CrossFadeSwitcher>(u"quoteSharePhrases"_s);
        if (phrases)
            phraseFade = phrases->fade()->duration();
        return close && !close->isEnabled() && shown<QLabel>(u"quoteSharePhrase"_s) && phrases;
    }));
    EXPECT_EQ(phraseFade, 400);
    // The type and the pricing choice decide what the link shows, so they must not change while it
    // is made.
    EXPECT_FALSE(shown<QWidget>(u"quoteShareLinkType"_s)->isEnabled());
    EXPECT_FALSE(shown<QWidget>(u"quoteSharePricing"_s)->isEnabled());
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QLabel>(u"quoteShareLinkText"_s); }, std::chrono::seconds(60)));
    const QString approval = shownLink();
    EXPECT_TRUE(approval.contains(u"/quote-links/view/"_s)) << approval.toStdString();
    renderDialog(u"quoteShareLinkDialog"_s, u"quote-share-dialog"_s);
    // A quote without a validity day gets the dialog's, 30 days on.
    EXPECT_EQ(fetchQuote()["valid_until"].get<std::string>().substr(0, 10),
        QDate::currentDate().addDays(30).toString(Qt::ISODate).toStdString());
    // Opening the link from outside must return a page, and the wait that follows shows that the
    // visit was counted.
    EXPECT_FALSE(openAsVisitor(approval).isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["view_count"] == 1; }));

    // The document link is the other type's own; the approval link stays.
    auto *type = shown<ui::SegmentedButton>(u"quoteShareLinkType"_s);
    QTest::mouseClick(type, Qt::LeftButton, {}, type->itemRect(1).center());
    // The button is back because each type keeps a link of its own and this one has none yet.
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"shareLinkGenerate"_s); }));
    EXPECT_TRUE(shown<QWidget>(u"quoteShareValidUntil"_s));
    click(u"shareLinkGenerate"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return shown<QLabel>(u"quoteShareLinkText"_s); }, std::chrono::seconds(60)));
    const QString pdf = shownLink();
    EXPECT_NE(pdf, approval);
    EXPECT_TRUE(openAsVisitor(pdf).startsWith("%PDF-"));
    // Both links count towards the same quote: one view from the approval page and one from the
    // document make 2.
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["view_count"] == 2; }));
    QTest::mouseClick(type, Qt::LeftButton, {}, type->itemRect(0).center());
    // Going back shows the link made before, with no second request; a new address here would mean
    // the first had not been kept.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shown<QLabel>(u"quoteShareLinkText"_s) && shownLink() == approval; }));
    click(u"shareLinkClose"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return !shown<QWidget>(u"quoteShareLinkDialog"_s); }));
}

TEST_F(QuoteDetailScreens, ASentQuoteShowsItsViewsAndItsFollowUpsStopAndResume)
{
    // The shop follows a sent quote up three times.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/companies/"_s + container.read(authProvider).user->company->id
                    + u"/settings/notifications"_s,
                Json { { "client_quote_follow_ups",
                    { { "enabled", true }, { "days", Json::array({ 3, 7, 14 }) } } } }));
    post(u"/quotes/"_s + quoteId + u"/send"_s,
        Json { { "email", "ann@lee.com" }, { "send_link", true } });
    // The link is asked for separately, so that the test can open it as the client would and give
    // the page one view to show.
    const Json link = testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/quotes/"_s + quoteId + u"/share-link"_s, Json::object()))
                          .data["data"];
    EXPECT_FALSE(openAsVisitor(QString::fromStdString(link["url"].get<std::string>())).isEmpty());
    openQuote();
    EXPECT_EQ(shownTexts(u"quoteViewState"_s), QStringList { u"Viewed by client"_s });
    EXPECT_EQ(shown<StatusBadge>(u"quoteViewCount"_s)->text(), u"1 view"_s);
    // Three follow-up days are configured and none has passed, hence "0 of 3". Reading with
    // value(0) gives an empty text when no line is shown, so the check fails with its message
    // instead of reading past the list.
    EXPECT_TRUE(shownTexts(u"quoteFollowUpText"_s)
                    .value(0)
                    .startsWith(u"Client follow-ups: 0 of 3 sent · next on "_s))
        << shownTexts(u"quoteFollowUpText"_s).join(u'|').toStdString();
    renderSettled(u"quote-page-sent-1280"_s);

    // Every view, by its source.
    bool listed = false;
    // Looks for the source and the time in the list of views, then closes it. `listed` is checked
    // right after the click, so the handler has to finish before that click returns.
    testsupport::whenShown<QDialog>([&listed](QDialog *sheet) {
        auto *source = sheet->findChild<QLabel *>(u"quoteViewSource"_s);
        listed = source && source->text() == u"Direct link"_s
            && sheet->findChild<QLabel *>(u"quoteViewTime"_s);
        sheet->reject();
    });
    QTest::mouseClick(shown<QWidget>(u"quoteViewHistoryLink"_s), Qt::LeftButton);
    EXPECT_TRUE(listed);

    click(u"quoteFollowUpToggle"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return shownTexts(u"quoteFollowUpText"_s)
            == QStringList { u"Client follow-ups stopped for this quote"_s };
    }));
    EXPECT_FALSE(fetchQuote()["follow_up_settings"]["stopped_at"].is_null());
    // The same button stops and resumes. Its new label is awaited before the second click, which
    // would otherwise fall on a button still offering to stop.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        auto *toggle = shown<QAbstractButton>(u"quoteFollowUpToggle"_s);
        return toggle && toggle->text() == u"Resume"_s;
    }));
    click(u"quoteFollowUpToggle"_s);
    // Resuming removes the key altogether rather than setting it to null, so the test looks for
    // its absence.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return !fetchQuote()["follow_up_settings"].contains("stopped_at"); }));
    ASSERT_TRUE(testsupport::waitUntil([this] {
        auto *toggle = shown<QAbstractButton>(u"quoteFollowUpToggle"_s);
        return toggle && toggle->text() == u"Stop"_s;
    }));
}

// The client decides on the mailed link, out of the application's sight, while the quote's page
// waits under the project's: the quote opened again from the project reads the decision (it
// said "Sent" until the quotes list was opened).
TEST_F(QuoteDetailScreens, AQuoteOpenedAgainReadsWhatTheClientDecidedMeanwhile)
{
    post(u"/quotes/"_s + quoteId + u"/send"_s,
        Json { { "email", "ann@lee.com" }, { "send_link", true } });
    const QString link = QString::fromStdString(testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/quotes/"_s + quoteId + u"/share-link"_s, Json::object()))
                                                    .data["data"]["url"]
                                                    .get<std::string>());
    // Searches the header card only, since a badge elsewhere on the page could carry the same
    // word, and skips hidden badges. With no header shown the answer is false, which lets the
    // callers simply wait.
    const auto statusShown = [this](const QString &status) {
        auto *header = shown<QWidget>(u"quoteHeaderCard"_s);
        if (!header)
            return false;
        for (StatusBadge *badge : header->findChildren<StatusBadge *>())
            if (badge->isVisible() && badge->text() == status)
                return true;
        return false;
    };
    openQuote();
    ASSERT_TRUE(testsupport::waitUntil([&] { return statusShown(u"Sent"_s); }));
    // Pushed on top, so the quote's page stays alive underneath with what it has read so far.
    pushPage(*appRouter, u"/projects/detail/"_s + projectId);
    ASSERT_TRUE(testsupport::waitUntil([this] { return !shown<QWidget>(u"quoteHeaderCard"_s); }));

    QNetworkAccessManager network;
    QNetworkRequest approve(QUrl(link + u"/approve"_s));
    approve.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Sends the form the client would fill in on the link's page, through a manager that knows
    // nothing of the application; the open pages get no word of the decision from it.
    QNetworkReply *reply = network.post(approve, QByteArray("signer_name=Ann+Lee"));
    ASSERT_TRUE(testsupport::waitUntil([reply] { return reply->isFinished(); }));
    reply->deleteLater();
    ASSERT_EQ(fetchQuote()["status"], "accepted");
    // Also takes the clock past the short time in which a repeated read is answered from memory,
    // so the page opened next has to ask the backend.
    clock->moveAhead(60'000); // the client decided a minute later

    // The pages are now stacked as quote, project, quote. Two pops further down lead back to the
    // first one, which was opened before the decision.
    pushPage(*appRouter, u"/quotes/detail/"_s + quoteId);
    EXPECT_TRUE(testsupport::waitUntil([&] { return statusShown(u"Accepted"_s); }));
    // And the page come back to reads it too.
    appRouter->pop();
    appRouter->pop();
    EXPECT_TRUE(testsupport::waitUntil([&] { return statusShown(u"Accepted"_s); }));
}

TEST_F(QuoteDetailScreens, TheDiscountIsChangedAndRemovedWithTheTotalsItGives)
{
    // Subtotal 2100 before the 10 % discount; no tax.
    openQuote();
    click(u"quoteEditDiscount"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"quoteDiscountDialog"_s); }));
    auto *value = shown<ui::TextField>(u"quoteDiscountValue"_s);
    EXPECT_EQ(value->text(), u"10"_s);
    value->lineEdit()->selectAll();
    // 150 is more than the whole price, so the discount cannot be saved. The old text is selected
    // first so that typing replaces it and does not add to it.
    QTest::keyClicks(value->lineEdit(), u"150"_s);
    EXPECT_FALSE(shown<QAbstractButton>(u"quoteDiscountSave"_s)->isEnabled());
    value->lineEdit()->selectAll();
    QTest::keyClicks(value->lineEdit(), u"12.5"_s);
    // 12.5 % of 2100 is 262.50, which leaves 1,837.50. The dialog works this out while the value
    // is typed, before anything is saved.
    EXPECT_EQ(shown<QLabel>(u"quoteDiscountNewTotal"_s)->text(), u"$1,837.50"_s);
    renderDialog(u"quoteDiscountDialog"_s, u"quote-discount-dialog"_s);
    click(u"quoteDiscountSave"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return fetchQuote()["discount_amount"] == 262.5; }));
    Json saved = fetchQuote();
    EXPECT_EQ(saved["discount_value"], 12.5);
    // The stored subtotal is the amount after the discount and, with no tax, equals the total; the
    // page adds the discount back for display.
    EXPECT_EQ(saved["subtotal"], 1837.5);
    EXPECT_EQ(saved["total"], 1837.5);
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice() == u"Discount updated"_s; }));

    click(u"quoteEditDiscount"_s);
    click(u"quoteDiscountRemove"_s);
    // Without the discount the stored subtotal returns to the full 2100, which shows that the
    // earlier reduction was not kept in the lines.
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["subtotal"] == 2100.0; }));
    saved = fetchQuote();
    // Either way of storing "no discount" is accepted; what matters is that no type is left that
    // would still take something off.
    EXPECT_TRUE(saved["discount_type"].is_null() || saved["discount_type"] == "none");
    EXPECT_EQ(saved["total"], 2100.0);
    // The page then offers to add a discount, so it has been drawn again from the changed quote.
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"quoteAddDiscount"_s); }));
}

TEST_F(QuoteDetailScreens, ACheckedCompanyFormGoesWithTheQuote)
{
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/quotes/"_s + quoteId, Json { { "payment_terms", "cash" } }));
    // Uploaded before the page opens, so that the send dialog finds the form when it lists the
    // company's documents.
    testsupport::awaitTask(container.read(companyFormDocumentsActionsProvider)
                               ->upload(QByteArray("%PDF-1.4\n%%EOF\n"), u"Warranty.pdf"_s));
    openQuote();
    clickCard(u"quoteAction_sendToClient"_s);
    ui::Checkbox *form = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The box's name ends in an id the test does not know, so it is found by its prefix among
        // the visible boxes. The documents may arrive after the dialog has opened, hence the
        // search inside a wait.
        for (auto *box : window->findChildren<ui::Checkbox *>())
            if (box->isVisible() && box->objectName().startsWith(u"formDocument_"_s))
                form = box;
        return form != nullptr;
    }));
    EXPECT_EQ(form->text(), u"Warranty.pdf"_s);
    QTest::mouseClick(form, Qt::LeftButton);
    QTest::mouseClick(shown<QAbstractButton>(u"sendQuoteAttachPdf"_s), Qt::LeftButton);
    click(u"sendQuoteSend"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["status"] == "sent"; }));
    // The backend's log names the forms that went out with the mail; the status alone would not
    // tell whether the ticked form was among them.
    EXPECT_TRUE(backend->log().contains(u"Attached forms: Warranty.pdf"_s));
}

} // namespace quotedetailscreentest
