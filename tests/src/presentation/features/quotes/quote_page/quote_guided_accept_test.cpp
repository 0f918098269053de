#include "quote_page_fixture.h"

#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/quotes/replace_accepted_quote.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/embedded_screen_dialog.h"
#include "presentation/features/quotes/quote_list/quote_actions_menu.h"

namespace quotedetailscreentest {

class QuoteGuidedAccept : public QuoteDetailScreens {
protected:
    Quote storedQuote(const QString &id)
    {
        return Quote::fromJson(testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/quotes/"_s + id, {}, http::RequestOptions {}))
                                   .data["data"]);
    }

    /// The dialog the guided accept shows the quote's page in, once it is open.
    EmbeddedScreenDialog *guidedDialog()
    {
        EmbeddedScreenDialog *dialog = nullptr;
        testsupport::waitUntil([&] {
            dialog = window->findChild<EmbeddedScreenDialog *>();
            return dialog && dialog->isVisible();
        });
        return dialog;
    }

    /// The mark-as-accepted dialog while it is shown, else null.
    static QDialog *acceptDialog()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(top);
            if (dialog && dialog->isVisible() && dialog->objectName() == u"markAcceptedDialog"_s)
                return dialog;
        }
        return nullptr;
    }
};

// The list's "Quote Accepted - Internal Approval" opens the quote's page in a dialog that opens
// the mark-as-accepted dialog by itself once; a reload of the page does not open it again, and
// a second guided accept of the same quote opens it once more.
TEST_F(QuoteGuidedAccept, FromTheListOpensTheAcceptDialogOncePerRun)
{
    openQuote();
    QWidget *page = shown<QWidget>(u"quoteDetailScreen"_s);
    ASSERT_TRUE(page);
    const Quote quote = storedQuote(quoteId);
    for (int run = 0; run < 2; ++run) {
        handleQuoteAction(page, container, u"accept"_s, quote, {});
        EmbeddedScreenDialog *dialog = guidedDialog();
        ASSERT_TRUE(dialog) << "run " << run;
        ASSERT_TRUE(testsupport::waitUntil([] { return acceptDialog() != nullptr; }))
            << "run " << run;
        acceptDialog()->reject();
        // The page in the dialog is built again (here as money is hidden): no second dialog.
        const QPointer<QWidget> header
            = testsupport::shownChild<QWidget>(*dialog, u"quoteHeaderCard"_s);
        container.notifier(financialVisibilityProvider)->toggle();
        ASSERT_TRUE(testsupport::waitUntil([&] {
            QWidget *now = testsupport::shownChild<QWidget>(*dialog, u"quoteHeaderCard"_s);
            return now && now != header;
        }));
        testsupport::runQueuedWork();
        EXPECT_EQ(acceptDialog(), nullptr) << "run " << run;
        container.notifier(financialVisibilityProvider)->toggle();
        dialog->reject();
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return !window->findChild<EmbeddedScreenDialog *>(); }));
    }
    EXPECT_EQ(fetchQuote()["status"], "draft") << "declined each time";
}

// The billing chain offers to replace the project's accepted quote: confirmed, the guided
// accept supersedes the accepted quote and carries its payment over; declined, nothing opens.
TEST_F(QuoteGuidedAccept, ReplacingTheAcceptedQuoteAcceptsTheOtherAndSupersedesIt)
{
    const QString earlier = paidAcceptedQuote();
    openQuote();
    QWidget *page = shown<QWidget>(u"quoteDetailScreen"_s);
    ASSERT_TRUE(page);
    const Quote accepted = storedQuote(earlier);
    const Quote quote = storedQuote(quoteId);

    QString message;
    testsupport::whenShown<ConfirmationDialogView>([&](ConfirmationDialogView *confirmation) {
        for (QLabel *label : confirmation->findChildren<QLabel *>())
            message += label->text() + u'\n';
        confirmation->findChild<QAbstractButton *>(u"confirmationCancel"_s)->click();
    });
    replaceAcceptedQuote(page, accepted, quote);
    ASSERT_TRUE(testsupport::waitUntil(
        [] { return !testsupport::shownTopLevel<ConfirmationDialogView>(); }));
    EXPECT_TRUE(message.contains(u"Replace Accepted Quote"_s)) << message.toStdString();
    EXPECT_TRUE(
        message.contains(quote.number.value_or(quote.id) + u" becomes the accepted quote"_s))
        << message.toStdString();
    testsupport::runQueuedWork();
    EXPECT_FALSE(window->findChild<EmbeddedScreenDialog *>()) << "declined: nothing opens";

    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *confirmation) {
        confirmation->findChild<QAbstractButton *>(u"confirmationConfirm"_s)->click();
    });
    replaceAcceptedQuote(page, accepted, quote);
    ASSERT_TRUE(guidedDialog());
    click(u"markAcceptedConfirm"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"supersedeQuoteDialog"_s); }));
    click(u"supersedeConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["status"] == "accepted"; }));
    EXPECT_EQ(storedQuote(earlier).status, QuoteStatus::Superseded);
}

} // namespace quotedetailscreentest
