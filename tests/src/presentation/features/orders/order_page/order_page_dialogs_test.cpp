// The order page's dialogs on their own: the plan rows, the two questions before a paid order
// is cancelled, the notes editor after a refused save and the deposit request's recipients.

#include "core/errors/app_exception.h"
#include "l10n/localization_scope.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/features/orders/order_page/order_cancel_dialog.h"
#include "presentation/features/orders/order_page/order_email_dialog.h"
#include "presentation/features/orders/order_page/order_notes_card.h"
#include "presentation/features/orders/order_page/order_plan_dialog.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::waitUntil;
using testsupport::whenShown;

namespace {

// Gives each test a fresh page to serve as the dialogs' parent. The dialogs are found through
// their object names and worked through their buttons and fields, and what they keep is read back
// through their own methods.
class OrderPageDialogs : public testing::Test {
protected:
    // The English scope is put on the page before a test body builds a dialog on it, so the texts
    // don't depend on the language of the machine.
    OrderPageDialogs() { new LocalizationScope(&page, QLocale(QLocale::English)); }

    static QList<ui::TextField *> amounts(const OrderPlanDialog &dialog)
    {
        return dialog.findChildren<ui::TextField *>(u"orderPlanAmount"_s);
    }

    // Numbers the rows i1, i2 and so on and sets them 30 days apart from 15 January 2027. Three
    // amounts fall due on 15 January, 14 February and 16 March.
    static QList<PlanRow> rowsOf(std::initializer_list<double> amounts)
    {
        QList<PlanRow> rows;
        QDate due(2027, 1, 15);
        for (const double amount : amounts) {
            rows << PlanRow { u"i%1"_s.arg(rows.size() + 1), amount, due };
            due = due.addDays(30);
        }
        return rows;
    }

    QWidget page;
};

TEST_F(OrderPageDialogs, RedistributionSpreadsTheTargetAndSavesOnlyWhileBalanced)
{
    OrderPlanDialog dialog({ .title = u"Redistribute"_s, .target = 100, .offersEvenSpread = true },
        rowsOf({ 50, 25, 10 }), {}, QDate(2026, 12, 14), &page);
    auto *save = dialog.findChild<ui::Button *>(u"orderPlanSave"_s);
    // The rows start with 50 + 25 + 10 = 85 of the 100 to be reached, so saving is not possible
    // yet.
    EXPECT_FALSE(save->isEnabled());
    dialog.findChild<ui::Button *>(u"orderPlanSpread"_s)->click();
    const QList<PlanRow> rows = dialog.rows();
    ASSERT_EQ(rows.size(), 3);
    // A third of 100 is cut to 33.33 and the last row takes the cent that is left. The id is
    // checked as well, because a spread changes amounts and must not make new rows.
    EXPECT_DOUBLE_EQ(rows.at(0).amount, 33.33);
    EXPECT_DOUBLE_EQ(rows.at(1).amount, 33.33);
    EXPECT_DOUBLE_EQ(rows.at(2).amount, 33.34);
    EXPECT_EQ(rows.at(0).id, u"i1"_s);
    EXPECT_TRUE(save->isEnabled());
    // An emptied field counts as 0 at once.
    amounts(dialog).at(1)->setText({});
    EXPECT_DOUBLE_EQ(dialog.rows().at(1).amount, 0);
    EXPECT_FALSE(save->isEnabled());
    // 33.33 + 0 + 33.34 leaves 33.33 missing, and the status has to name that amount.
    EXPECT_TRUE(dialog.findChild<QLabel *>(u"orderPlanStatus"_s)->text().contains(u"33.33"_s));
    dialog.addRow();
    // The last row was due on 16 March, and 30 days later is 15 April. The new row has no id,
    // which tells it from the rows that came with one.
    EXPECT_EQ(dialog.rows().last().due, QDate(2027, 4, 15));
    EXPECT_FALSE(dialog.rows().last().id.has_value());
}

TEST_F(OrderPageDialogs, ASplitKeepsFromTwoToTwelvePartsWithinTwoCents)
{
    OrderPlanDialog dialog(
        { .title = u"Split"_s, .target = 100, .tolerance = 0.02, .minRows = 2, .maxRows = 12 },
        rowsOf({ 50, 50 }), {}, QDate(2026, 12, 14), &page);
    // Two rows are the least allowed here, so a split of two offers no button to remove one.
    EXPECT_TRUE(dialog.findChildren<ui::IconButton *>(u"orderPlanRemoveRow"_s).isEmpty());
    auto *save = dialog.findChild<ui::Button *>(u"orderPlanSave"_s);
    // 50 + 49.99 is one cent short and passes. With 49.98 the gap is two cents, the tolerance
    // itself, and that is already too much.
    amounts(dialog).at(1)->setText(u"49.99"_s);
    EXPECT_TRUE(save->isEnabled());
    amounts(dialog).at(1)->setText(u"49.98"_s);
    EXPECT_FALSE(save->isEnabled());
    // Twelve more on top of two would be fourteen, so the calls beyond the tenth must change
    // nothing.
    for (int i = 0; i < 12; ++i)
        dialog.addRow();
    EXPECT_EQ(dialog.rows().size(), 12);
    EXPECT_FALSE(dialog.findChild<ui::Button *>(u"orderPlanAddRow"_s)->isVisible());
}

TEST_F(OrderPageDialogs, APaidOrderIsCancelledAfterTwoQuestionsAndOneRequest)
{
    int requests = 0;
    // The answers are registered before the order is asked about, because awaitTask returns only
    // when the questions are over. The second is registered from within the first, so it is ready
    // before the confirmation closes and the next dialog follows.
    whenShown<ConfirmationDialogView>([](ConfirmationDialogView *first) {
        whenShown<OrderCancelDialog>([](OrderCancelDialog *last) {
            last->findChild<ui::Button *>(u"orderCancelYes"_s)->click();
        });
        QTest::mouseClick(
            first->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    const bool cancelled = awaitTask(
        askAndCancelOrder(&page, OrderPaymentStatus::Partial, [&requests]() -> QCoro::Task<void> {
            ++requests;
            co_return;
        }));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(requests, 1);
}

TEST_F(OrderPageDialogs, ARefusedCancelKeepsTheDialogOpenForAnotherTry)
{
    int requests = 0;
    // An unpaid order goes to this dialog without the confirmation before it, so one handler is
    // enough.
    whenShown<OrderCancelDialog>([&requests](OrderCancelDialog *dialog) {
        auto *yes = dialog->findChild<ui::Button *>(u"orderCancelYes"_s);
        yes->click();
        // The request runs as a task, so the test waits until it was made and the button can be
        // pressed again. Looking straight after the click could find the button still disabled.
        ASSERT_TRUE(waitUntil([&] { return requests == 1 && yes->isEnabled(); }));
        EXPECT_TRUE(dialog->isVisible());
        dialog->findChild<ui::Button *>(u"orderCancelNo"_s)->click();
    });
    const bool cancelled = awaitTask(
        askAndCancelOrder(&page, OrderPaymentStatus::Unpaid, [&requests]() -> QCoro::Task<void> {
            ++requests;
            // The co_return behind the throw is not reached, but it makes the lambda a coroutine.
            // The exception is then kept in the task and comes out where the task is awaited, not
            // at the call.
            throw AppException(u"Refused"_s, 403);
            co_return;
        }));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(requests, 1);
}

TEST_F(OrderPageDialogs, ARefusedNotesSaveReopensTheEditorWithWhatWasTyped)
{
    QStringList sent;
    OrderNotesCard card(
        u"Old"_s,
        [&sent](QString notes) -> QCoro::Task<void> {
            sent << notes;
            throw AppException(u"Refused"_s, 422);
            co_return;
        },
        &page);
    const auto typeAndSave = [](ui::Dialog *dialog, const QString &text) {
        dialog->findChild<QPlainTextEdit *>()->setPlainText(text);
        dialog->findChild<ui::Button *>(u"orderNotesSave"_s)->click();
    };
    QString reopenedWith;
    // The handler for the second editor is set up before the first one saves, since the refused
    // save is what opens it again. Rejecting the second editor ends the round, so just one save is
    // sent.
    whenShown<ui::Dialog>([&](ui::Dialog *first) {
        whenShown<ui::Dialog>([&](ui::Dialog *again) {
            reopenedWith = again->findChild<QPlainTextEdit *>()->toPlainText();
            again->reject();
        });
        typeAndSave(first, u"Deliver after 3 pm"_s);
    });
    card.edit(u"Old"_s);
    ASSERT_TRUE(waitUntil([&] { return !reopenedWith.isEmpty(); }));
    EXPECT_EQ(sent, QStringList { u"Deliver after 3 pm"_s });
    EXPECT_EQ(reopenedWith, u"Deliver after 3 pm"_s);
}

TEST_F(OrderPageDialogs, DepositRequestSendsOnlyToSomebodyWellFormed)
{
    state::Container scope;
    OrderEmailDialog dialog(
        scope, { u"Ash"_s, {}, {} },
        []() -> QCoro::Task<nlohmann::ordered_json> { co_return nlohmann::ordered_json::object(); },
        &page);
    auto *problem = dialog.findChild<QLabel *>(u"orderEmailProblem"_s);
    auto *address = dialog.findChild<ui::TextField *>(u"orderEmailAddress"_s);
    dialog.trySend();
    // A result of 0 means the dialog was not accepted. The recipients start with a name and no
    // address, so the first try has nobody to send to.
    EXPECT_EQ(dialog.result(), 0);
    // isHidden reads the label's own state. isVisible would also need the dialog to be on the
    // screen, and this test does not show it.
    EXPECT_FALSE(problem->isHidden());
    // An address whose domain has no dot is refused like a missing one.
    address->setText(u"ash@example"_s);
    dialog.trySend();
    EXPECT_EQ(dialog.result(), 0);
    // Spaces around the address are no reason to refuse it; they are taken off, and the recipients
    // hold the trimmed text.
    address->setText(u" ash@example.com "_s);
    dialog.trySend();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.recipients().address, u"ash@example.com"_s);
}

} // namespace
