// The guided accept started from the project page's billing tree, with the mouse, against the
// stand-in: a second quote replaces the accepted one, the deposit paid on the first is carried
// over, and the order made from it opens as the dialog's next page.

#include "presentation/features/projects/project_page/billing_preview_items.h"

#include "project_page_fixture.h"

#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/embedded_screen_dialog.h"

#include "support/when_shown.h"

#include "http/request_options.h"

#include <QApplication>
#include <QContextMenuEvent>

using namespace Qt::StringLiterals;

namespace projectbillingguidedaccepttest {

using authtest::Json;

// Starts with two quotes on one project: the first accepted with a cash deposit of 300, the second
// only sent, so that it can replace the first.
class BillingGuidedAccept : public projectpagetest::ProjectPageTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns from that function alone; the wrapper stops
        // this one too, before it posts quotes for a project that may not exist.
        ASSERT_NO_FATAL_FAILURE(ProjectPageTest::SetUp());
        const std::string project = projectId.toStdString();
        accepted = quote(project, "Shaker", 1000);
        post(u"/quotes/"_s + accepted + u"/mark-accepted"_s, Json::object());
        post(u"/quotes/"_s + accepted + u"/record-deposit"_s,
            Json { { "payment_method", "cash" }, { "payment_date", "2026-03-05" },
                { "amount", 300 } });
        replacing = quote(project, "Shaker, second try", 1200);
    }

    // Sends a quote with a single untaxed line of quantity 1, so its total is simply the amount,
    // and returns the new quote's id.
    QString quote(const std::string &project, const char *name, double amount)
    {
        return idText(post(u"/quotes"_s,
            Json { { "project_id", project }, { "name", name }, { "status", "sent" },
                { "line_items",
                    Json::array({ Json { { "name", name }, { "qty", 1 }, { "unit_price", amount },
                        { "tax_rate", 0 }, { "is_taxable", false } } }) } }));
    }

    // Reads a record back from the server through the app's own client and unwraps the "data"
    // member of the answer, so the final checks rest on what was saved and not on what the page
    // shows.
    Json stored(const QString &path)
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(path, {}, http::RequestOptions {}))
            .data["data"];
    }

    /// Opens the menu of the quote row `quote` with a right click and chooses `value`.
    void chooseForQuote(const QString &quote, const QString &value)
    {
        BillingDocumentItem *item = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto *row = shown<QWidget>(u"billingRow_quote:"_s + quote);
            return row && (item = row->findChild<BillingDocumentItem *>()) != nullptr;
        }));
        // Set up before the event is sent, so the handler is already waiting when the menu
        // appears. If no action carries the value, none is made active here, and the caller's wait
        // for the dialog fails.
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // Both positions name the same spot, (20, 10) inside the item: first in its own
        // coordinates, then on the screen.
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, QPoint(20, 10), item->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(item, &event);
    }

    // Null while the dialog is missing or hidden, which lets callers poll it.
    EmbeddedScreenDialog *guidedDialog() const
    {
        auto *dialog = window->findChild<EmbeddedScreenDialog *>();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

    QString accepted;
    QString replacing;
};

TEST_F(BillingGuidedAccept, ReplacingTheAcceptedQuoteCarriesTheDepositAndOpensTheOrderInTheDialog)
{
    openProject(projectId, 1280, 1400);
    // Kept to show at the end that the page underneath never navigated.
    const QString projectPage = location();
    // Registered before the menu choice that brings the confirmation up.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *confirmation) {
        QTest::mouseClick(
            confirmation->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(chooseForQuote(replacing, u"replace_accepted"_s));
    ASSERT_TRUE(testsupport::waitUntil([this] { return guidedDialog() != nullptr; }));

    // The page in the dialog opens the acceptance by itself.
    click(u"markAcceptedConfirm"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"supersedeQuoteDialog"_s); }));
    // Carrying the deposit over must be the preselected choice, since the test confirms without
    // touching it.
    EXPECT_TRUE(shown<QAbstractButton>(u"supersedeChoiceFirst"_s)->isChecked()) << "carry over";
    click(u"supersedeConfirm"_s);

    // Then the order: asked for, shown, made.
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"confirmationDialog"_s); }));
    click(u"confirmationConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return shown<QWidget>(u"createOrderDialog"_s); }));
    click(u"createOrderConfirm"_s);

    // The order's page stands over the quote's, which stays.
    ASSERT_TRUE(testsupport::waitUntil([this] {
        // Fetched afresh on each poll. canPop() tells that the order's page was pushed on top of
        // another one and did not replace it.
        EmbeddedScreenDialog *dialog = guidedDialog();
        return dialog && dialog->canPop() && dialog->currentPage()
            && dialog->currentPage()->objectName() == u"orderDetailScreen"_s;
    }));
    EXPECT_EQ(location(), projectPage) << "the order opens in the dialog, not on the page below";

    EXPECT_EQ(stored(u"/quotes/"_s + replacing)["status"], "accepted");
    EXPECT_EQ(stored(u"/quotes/"_s + accepted)["status"], "superseded");
    const Json orders = stored(u"/quotes/"_s + replacing)["orders"];
    // Exactly one order: confirming the steps must not create a second.
    ASSERT_EQ(orders.size(), 1u) << orders.dump();
    const Json payments = stored(u"/payments?project_id="_s + projectId);
    // Still a single payment of 300, now under the new quote: the deposit was moved, neither
    // copied nor taken again.
    ASSERT_EQ(payments.size(), 1u) << payments.dump();
    // dump() puts quotation marks around a string id but not around a number; removing them lets
    // either form match.
    EXPECT_EQ(QString::fromStdString(payments[0]["quote_id"].dump()).remove(u'"'), replacing);
    EXPECT_EQ(payments[0]["amount"], 300);
}

} // namespace projectbillingguidedaccepttest
