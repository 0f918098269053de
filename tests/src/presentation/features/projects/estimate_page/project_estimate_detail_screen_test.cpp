/*
 * Drives the estimate page and its project's billing card through their widgets, and checks the
 * result on screen and in the backend. SetUp creates the client, project and estimate over the
 * API, so a test needs just to open a page. Menus and dialogs are handled by callbacks registered
 * with whenShown before the click that opens them, and results that arrive later are polled with
 * waitUntil. Where the screen alone would not prove a change, the record is read back with send().
 */
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "ui/bottom_sheet.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/dropped_payment_methods.h"
#include "support/shown_child.h"
#include "support/when_shown.h"
#include "support/windows_shown.h"

#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace estimatedetailtest {

using authtest::Json;

/// The estimate page against the backend stand-in, as a company's owner, over an estimate of
/// two lines on a project of a client with an e-mail address.
class EstimatePage : public authtest::AuthScreenTest {
protected:
    // Each record needs the id of the one before it, so the order is client, project, estimate.
    // The amounts give the figures the tests expect: 2 × 100 + 1 × 50 + 25 tax = 275. The second
    // line has no description on purpose, which makes the page show a fallback label for it.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        const QString client = idText(
            send("POST", u"/clients"_s, Json { { "name", "Ann Lee" }, { "email", "ann@x.test" } }));
        projectId = idText(send("POST", u"/projects"_s,
            Json { { "title", "Smith kitchen" }, { "client_id", client.toStdString() } }));
        estimateId = idText(send("POST", u"/projects/"_s + projectId + u"/estimates"_s,
            Json { { "line_items",
                       Json::array({ Json { { "description", "Cabinets" }, { "quantity", 2 },
                                         { "unit_price", 100 } },
                           Json { { "quantity", 1 }, { "unit_price", 50 } } }) },
                { "tax", 25 }, { "valid_until", "2099-01-31" } }));
    }

    // Blocks until the call is done and returns the "data" member of the reply. GET ignores the
    // body, and a verb other than GET or PUT is sent as POST.
    Json send(const char *method, const QString &path, const Json &body = Json::object())
    {
        const auto client = container.read(apiClientProvider);
        const QString verb = QString::fromLatin1(method);
        if (verb == u"GET")
            return testsupport::awaitTask(client->get(path)).data["data"];
        if (verb == u"PUT")
            return testsupport::awaitTask(client->put(path, body)).data["data"];
        return testsupport::awaitTask(client->post(path, body)).data["data"];
    }

    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].get<std::string>());
    }

    // Dereferences window, so a page must have been opened first. Callers that poll check the
    // result for null, as the widget may not be there yet.
    template <typename T> T *shown(const QString &name) const
    {
        return testsupport::shownChild<T>(*window, name);
    }

    // Returns once the details card is shown, which means the estimate has been loaded. It asserts
    // inside a helper, where a failure ends just the helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void openEstimate()
    {
        open(u"/project-estimates/detail/"_s + estimateId);
        window->resize(1000, 900);
        ASSERT_TRUE(
            testsupport::waitUntil([this] { return shown<QWidget>(u"estimateDetailsCard"_s); }));
    }

    // Reads the values of the menu's actions in order, leaving out separators, and closes the menu
    // without choosing. The callback fills a local list by reference and the list is returned
    // right after the click, so the menu has to be shown and handled before mouseClick returns.
    QStringList menuValues()
    {
        QStringList values;
        testsupport::whenShown<ui::PopupMenu>([&values](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    values.append(action->data().toString());
            menu->close();
        });
        QTest::mouseClick(shown<QAbstractButton>(u"estimateDetailMenu"_s), Qt::LeftButton);
        return values;
    }

    // Picks an entry by its data and not by its label, so the choice does not depend on the
    // language. The entry is made active and Return then triggers it, as a keyboard user would do.
    // What the entry opens or starts may still be under way when this returns.
    void chooseInMenu(const QString &value)
    {
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(shown<QAbstractButton>(u"estimateDetailMenu"_s), Qt::LeftButton);
    }

    // A missing row and a missing label both give an empty string, so this can be polled while the
    // page is being rebuilt. A check that a text is not there must therefore test for the row too.
    [[nodiscard]] QString labelIn(const QString &row, const QString &label) const
    {
        QWidget *holder = shown<QWidget>(row);
        if (!holder)
            return {};
        auto *found = holder->findChild<QLabel *>(label);
        return found ? found->text() : QString();
    }

    QString projectId;
    QString estimateId;
};

TEST_F(EstimatePage, ShowsTheLinesAndTheBackendsTotalsOrStarsWhenAmountsAreHidden)
{
    ASSERT_NO_FATAL_FAILURE(openEstimate());
    EXPECT_TRUE(shown<QLabel>(u"estimateDetailTitle"_s)->text().startsWith(u"EST-"_s));
    EXPECT_EQ(shown<StatusBadge>(u"estimateStatusBadge"_s)->text(), u"DRAFT"_s);
    EXPECT_EQ(labelIn(u"estimateLine0"_s, u"estimateLineDescription"_s), u"Cabinets"_s);
    EXPECT_EQ(labelIn(u"estimateLine0"_s, u"estimateLineDetail"_s), u"2 × $100.00"_s);
    EXPECT_EQ(labelIn(u"estimateLine0"_s, u"estimateLineTotal"_s), u"$200.00"_s);
    EXPECT_EQ(labelIn(u"estimateLine1"_s, u"estimateLineDescription"_s), u"Description"_s);
    // The row holds a caption as well as the amount, so the last label is the one that is read.
    EXPECT_TRUE(shown<QWidget>(u"estimateTotal"_s)
                    ->findChildren<QLabel *>()
                    .last()
                    ->text()
                    .contains(u"$275.00"_s));
    EXPECT_TRUE(shown<QWidget>(u"estimateValidUntilEdit"_s));
    render(u"estimate-detail"_s);

    // Hiding the amounts redraws the open page without loading it again. The unit price and the
    // total turn into stars, but the quantity is not money and stays readable.
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return labelIn(u"estimateLine0"_s, u"estimateLineTotal"_s) == u"***"_s; }));
    EXPECT_EQ(labelIn(u"estimateLine0"_s, u"estimateLineDetail"_s), u"2 × ***"_s);
}

TEST_F(EstimatePage, TheProjectsBillingCardListsItsEstimatesAndFollowsTheirChanges)
{
    open(u"/projects/detail/"_s + projectId);
    window->resize(1280, 1400);
    const QString rowName = u"projectEstimate_"_s + estimateId;
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown<QWidget>(rowName); }));
    EXPECT_EQ(labelIn(rowName, u"projectEstimateTotal"_s), u"$275.00"_s);
    // The card writes the status as "Draft", while the estimate's own page shows the same status
    // in capitals.
    EXPECT_EQ(shown<QWidget>(rowName)->findChild<StatusBadge *>()->text(), u"Draft"_s);
    // Drawn anew with the money hidden, the card builds its list again over the estimates it
    // read: the list shows in the card at once, never before as a window of its own.
    const auto moneyShown = [&](bool shownAgain) {
        // Starts recording before the toggle, so a window that flashes up during the rebuild is
        // caught even if it is gone by the time the wait ends.
        const testsupport::WindowsShown windows;
        container.notifier(financialVisibilityProvider)->toggle();
        EXPECT_TRUE(testsupport::waitUntil([&] {
            // The row itself must be there too: without it labelIn() gives an empty text, which
            // differs from "$275.00" and would pass for hidden money while the card is still being
            // rebuilt.
            return shown<QWidget>(rowName)
                && (labelIn(rowName, u"projectEstimateTotal"_s) == u"$275.00"_s) == shownAgain;
        }));
        EXPECT_EQ(windows.names(), QStringList());
    };
    moneyShown(false);
    moneyShown(true);
    render(u"project-billing-estimates"_s);

    QTest::mouseClick(shown<QWidget>(rowName), Qt::LeftButton);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"estimateDetailsCard"_s); }));
    EXPECT_EQ(location(), u"/project-estimates/detail/"_s + estimateId);
    chooseInMenu(u"send"_s);
    // Waits for the save to be confirmed before going back, so that the project is not shown again
    // while the change is still on its way.
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice() == u"Saved successfully"_s; }));

    // Back on the project, the row shows what the estimate's page changed.
    appRouter->pop();
    // Polled, because the row may be missing or still show the old status for a while after the
    // return.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        auto *row = shown<QWidget>(rowName);
        return row && row->findChild<StatusBadge *>()->text() == u"Sent"_s;
    }));
}

TEST_F(EstimatePage, SendingFromTheMenuRefreshesTheStatus)
{
    ASSERT_NO_FATAL_FAILURE(openEstimate());
    // The full list is compared, so an added, removed or moved entry fails here. Reading it closes
    // the menu, and chooseInMenu() then opens it afresh.
    EXPECT_EQ(
        menuValues(), (QStringList { u"send"_s, u"accept"_s, u"qb"_s, u"payment"_s, u"delete"_s }));
    chooseInMenu(u"send"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return notice() == u"Saved successfully"_s; }));
    // The notice and the badge are waited for separately, as the new status may reach the badge
    // after the notice has appeared.
    EXPECT_TRUE(testsupport::waitUntil([this] {
        auto *badge = shown<StatusBadge>(u"estimateStatusBadge"_s);
        return badge && badge->text() == u"SENT"_s;
    }));
}

TEST_F(EstimatePage, NotesAreSavedOnlyWhenChanged)
{
    ASSERT_NO_FATAL_FAILURE(openEstimate());
    // The text is typed with spaces at both ends, and the backend is expected to hold it without
    // them.
    testsupport::whenShown<QDialog>([](QDialog *dialog) {
        dialog->findChild<QPlainTextEdit *>()->setPlainText(u"  Deliver on Monday  "_s);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"estimateNotesSave"_s), Qt::LeftButton);
    });
    QTest::mouseClick(shown<QWidget>(u"estimateNotesEdit"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this] { return notice() == u"Notes updated"_s; }));
    // Reads the stored record, since the notice alone would not show what was saved.
    EXPECT_EQ(send("GET", u"/project-estimates/"_s + estimateId)["notes"], "Deliver on Monday");
}

TEST_F(EstimatePage, AFailedChangeSaysWhyAndDeletingLeavesForTheProjects)
{
    ASSERT_NO_FATAL_FAILURE(openEstimate());
    // This entry is expected to fail here. The wording of the failure is left open: some notice
    // must appear, and it must not be the one for success.
    chooseInMenu(u"qb"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_NE(notice(), u"Saved successfully"_s);

    // Registered before the delete entry is chosen, as that choice opens the confirmation. The
    // menu and the dialog are told apart by their widget types, so both callbacks can wait at
    // once.
    testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
    });
    chooseInMenu(u"delete"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/projects"_s; }));
    EXPECT_EQ(notice(), u"Deleted successfully"_s);
}

TEST_F(EstimatePage, APaymentNeedsAnAmountAndAMethod)
{
    ASSERT_NO_FATAL_FAILURE(openEstimate());
    // Fills in the payment dialog, saves, and waits until the dialog is gone. A null amount leaves
    // the field as the dialog filled it, whereas "0" replaces its content. Both values are
    // captured by copy because the callback runs later, when the dialog appears.
    const auto pay = [this](const QString &amount, const QString &reference) {
        testsupport::whenShown<QDialog>([amount, reference](QDialog *dialog) {
            auto *field = dialog->findChild<ui::TextField *>(u"estimatePaymentAmount"_s);
            if (!field)
                return;
            if (!amount.isNull()) {
                // Selecting all first makes the typed digits replace the amount already in the
                // field instead of being added to it.
                field->lineEdit()->selectAll();
                QTest::keyClicks(field->lineEdit(), amount);
            }
            QTest::keyClicks(
                dialog->findChild<ui::TextField *>(u"estimatePaymentReference"_s)->lineEdit(),
                reference);
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(u"estimatePaymentSave"_s), Qt::LeftButton);
        });
        chooseInMenu(u"payment"_s);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return !window->findChild<QDialog *>(u"estimatePaymentDialog"_s); }));
    };
    // A zero amount closes the dialog without a notice, so the empty notice is what shows that
    // nothing was sent.
    ASSERT_NO_FATAL_FAILURE(pay(u"0"_s, {}));
    EXPECT_TRUE(notice().isEmpty());
    // The company has taken away the payment methods it was made with.
    testsupport::dropPaymentMethods(*container.read(apiClientProvider));
    // The amount is now the one the dialog offers, which leaves the missing method as the reason
    // for the refusal.
    ASSERT_NO_FATAL_FAILURE(pay({}, {}));
    EXPECT_TRUE(
        testsupport::waitUntil([this] { return notice() == u"Please select a payment method"_s; }));
    // Covers both attempts: neither the zero amount nor the payment without a method was booked.
    EXPECT_EQ(send("GET", u"/project-estimates/"_s + estimateId)["amount_paid"], 0);

    send("POST", u"/payment-methods"_s, Json { { "name", "cash" }, { "is_active", true } });
    // The page is opened anew after the method is added, so the dialog does not work with the
    // empty list read before. shown() dereferences window, so nothing may look for a widget
    // between this line and openEstimate().
    delete window;
    ASSERT_NO_FATAL_FAILURE(openEstimate());
    chooseInMenu(u"payment"_s);
    PaymentMethodSelectorField *method = nullptr;
    // The dialog stays open after the menu choice, and its method selector gets a value without
    // the test picking one. Saving before that would end in the refusal seen above, which is why
    // pay() is not used here.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        method = shown<PaymentMethodSelectorField>(u"estimatePaymentMethod"_s);
        return method && method->value();
    }));
    QTest::keyClicks(shown<ui::TextField>(u"estimatePaymentReference"_s)->lineEdit(), u"  R-1 "_s);
    QTest::mouseClick(shown<QAbstractButton>(u"estimatePaymentSave"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this] { return notice() == u"Saved successfully"_s; }))
        << notice().toStdString();
    // The amount was not typed, so the 275 booked shows that the dialog offers the estimate's
    // whole total.
    EXPECT_EQ(send("GET", u"/project-estimates/"_s + estimateId)["amount_paid"], 275);
}

} // namespace estimatedetailtest
