/*
 * Drives the quote form the way a user does and checks what it computes and sends. A test scripts
 * the replies it needs on the data source, opens the screen in a real window, then finds widgets
 * by object name to type and click. Results are read from three places that must agree: the
 * screen's editorState(), the labels on show, and the drafts that reached the data source. Replies
 * have to be scripted before open(), because the form may read its project as soon as it exists.
 */
#include "../../../common/projects/crm_state_fixture.h"

#include "l10n/localization_scope.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/features/crm/screens/quotes/quote_form_screen.h"
#include "presentation/features/crm/widgets/quote_form/installment_edit_dialog.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/checkbox.h"
#include "ui/dropdown.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quoteformscreentest {

using crmstatetest::answer;

// The whole-unit switch is static and outlives a test, so the constructor sets it and the
// destructor puts it back to false for whatever runs next in the process. With it on, typing 150
// into a price means 150 units of currency.
class QuoteFormScreenTest : public crmstatetest::CrmStateTest {
protected:
    QuoteFormScreenTest() { CurrencyInputFormatter::wholeUnitMode = true; }
    ~QuoteFormScreenTest() override
    {
        // The derived destructor body runs before the base is torn down, so the screen goes while
        // the container it was built on is still alive. Deleting is harmless if the test never
        // called open().
        delete window;
        CurrencyInputFormatter::wholeUnitMode = false;
    }

    // Call it once per test: a second call would overwrite `window` and leave the first one
    // undeleted. The window owns the screen through its layout, so the returned pointer is good
    // until the fixture is destroyed.
    QuoteFormScreen *open(std::optional<QString> projectId, std::optional<Quote> quote = {})
    {
        window = new QWidget;
        window->resize(1280, 720);
        new LocalizationScope(window, QLocale(QLocale::English));
        auto *screen = new QuoteFormScreen(container, std::move(projectId), std::move(quote));
        auto *layout = new QVBoxLayout(window);
        layout->addWidget(screen);
        window->show();
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return screen;
    }

    // Searches the whole tree below the window and gives null when no child has both that name and
    // that type. Callers that use the result at once rely on the widget being there already.
    template <typename T> T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }

    // Replaces the field's content, because the first key typed overwrites the selection. An empty
    // text sends no key and so leaves the old content in place. The field must exist, so rows
    // added later are waited for first.
    void type(const QString &field, const QString &text)
    {
        QLineEdit *edit = find<ui::TextField>(field)->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QWidget *window = nullptr;
};

// The embedded client carries the same id, c1, as the project refers to, and doubles as the
// scripted answer for getClient.
Project projectWithClient()
{
    Project project = crmstatetest::project(u"p1"_s, u"c1"_s);
    Client client;
    client.id = u"c1"_s;
    client.name = u"Ann"_s;
    project.client = client;
    return project;
}

TEST_F(QuoteFormScreenTest, ANewQuoteForAProjectIsSavedWithTheTotalsShown)
{
    source->script("getProject", { answer(projectWithClient()) });
    source->script("getClient", { answer(projectWithClient().client.value()) });
    Quote saved;
    saved.id = u"q9"_s;
    source->script("createQuote", { answer(saved) });
    QuoteFormScreen *screen = open(u"p1"_s);
    // The first line's field is waited for, since typing into it before it is built would
    // dereference null.
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"quoteLineName0"_s); }));

    type(u"quoteLineName0"_s, u"Countertop"_s);
    type(u"quoteLineQty0"_s, u"2"_s);
    type(u"quoteLinePrice0"_s, u"150"_s);
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormAddLine"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"quoteLineName1"_s); }));
    // No quantity is typed for the second line, so the expected total also checks that a new line
    // starts at one.
    type(u"quoteLineName1"_s, u"Sink"_s);
    type(u"quoteLinePrice1"_s, u"100"_s);
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormDepositRequired"_s), Qt::LeftButton);
    // 2 x 150 for the countertop plus 1 x 100 for the sink gives 400. The deposit percentage is
    // left as the form offers it, and 200 is half of that total.
    EXPECT_EQ(screen->editorState().total(), 400);
    EXPECT_TRUE(find<QLabel>(u"quoteFormTotal"_s)->text().contains(u"400"_s));
    EXPECT_TRUE(find<QLabel>(u"quoteFormDeposit"_s)->text().contains(u"200"_s));

    QTest::mouseClick(find<QAbstractButton>(u"quoteFormSave"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !source->quoteDrafts.isEmpty(); }));
    const QuoteDraft &draft = source->quoteDrafts.first();
    EXPECT_EQ(draft.projectId, u"p1"_s);
    EXPECT_EQ(draft.clientId, u"c1"_s);
    EXPECT_EQ(draft.total, 400);
    EXPECT_EQ(draft.depositAmount, 200);
    // Stops the test here when the draft has no line items, as the next checks dereference them.
    ASSERT_TRUE(draft.lineItems);
    EXPECT_EQ(draft.lineItems->size(), 2u);
    EXPECT_EQ((*draft.lineItems)[0]["name"], "Countertop");
    EXPECT_FALSE(screen->hasUnsavedChanges());
}

TEST_F(QuoteFormScreenTest, SavingWithoutClientOrProjectSendsNothing)
{
    QuoteFormScreen *screen = open(std::nullopt);
    QTest::mouseClick(find<QAbstractButton>(u"quoteFormSave"_s), Qt::LeftButton);
    EXPECT_TRUE(find<QLabel>(u"quoteFormClientError"_s)->isVisible());
    EXPECT_EQ(source->count(u"createQuote"_s), 0);
    // The form keeps the single line it started with after the refused save.
    EXPECT_EQ(screen->editorState().lineItems.size(), 1);
}

// Leaving asks only while there are edits not saved, and stays unless the user drops them.
TEST_F(QuoteFormScreenTest, LeavingAnEditedFormAsksBeforeTheEditsAreDropped)
{
    QuoteFormScreen *screen = open(std::nullopt);
    // No dialog answer is arranged for this call: an untouched form has to agree without asking.
    EXPECT_TRUE(screen->mayClose());

    type(u"quoteFormName"_s, u"Option A"_s);
    // mayClose() hands back its verdict directly, so the click on the dialog has to be arranged
    // before the call. The button name is captured by value because the handler runs after this
    // helper has returned.
    const auto answer = [](const QString &button) {
        testsupport::whenShown<ConfirmationDialogView>([button](ConfirmationDialogView *dialog) {
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(button), Qt::LeftButton);
        });
    };
    answer(u"confirmationCancel"_s);
    EXPECT_FALSE(screen->mayClose());
    EXPECT_EQ(screen->editorState().nameText, u"Option A"_s);
    answer(u"confirmationConfirm"_s);
    EXPECT_TRUE(screen->mayClose());
}

// The instalment list shares the total to the cent, and what the deposit leaves once one is
// asked; each instalment a month after the one before.
TEST_F(QuoteFormScreenTest, InstalmentsShareTheTotalToTheCent)
{
    QuoteFormScreen *screen = open(std::nullopt);
    type(u"quoteLineName0"_s, u"Cabinets"_s);
    type(u"quoteLineQty0"_s, u"1"_s);
    type(u"quoteLinePrice0"_s, u"1000"_s);
    find<ui::Dropdown>(u"quoteFormPaymentTerms"_s)->setCurrentIndex(2);
    type(u"quoteFormInstallments"_s, u"3"_s);
    // Amounts are compared as text with two decimals, which keeps floating-point noise out of the
    // comparison and shows the cents as a user would read them.
    const auto amounts = [&] {
        QStringList shown;
        for (const InstallmentPreview &installment : screen->editorState().installmentPreviews)
            shown.append(QString::number(installment.amount, 'f', 2));
        return shown;
    };
    // 1000 / 3 rounds to 333.33, and three of those make 999.99, so the last instalment takes the
    // missing cent.
    EXPECT_EQ(amounts(), (QStringList { u"333.33"_s, u"333.33"_s, u"333.34"_s }));
    ASSERT_TRUE(find<QWidget>(u"quoteFormInstallment3"_s));
    // Row names count from one while the preview list counts from zero. The amount label is
    // searched for inside the row, which ties it to the third instalment.
    EXPECT_TRUE(find<QWidget>(u"quoteFormInstallment3"_s)
                    ->findChild<QLabel *>(u"quoteFormInstallmentAmount"_s)
                    ->text()
                    .contains(u"333.34"_s));
    const QList<InstallmentPreview> &installments = screen->editorState().installmentPreviews;
    EXPECT_EQ(installments.at(1).dueDate.date(), installments.at(0).dueDate.date().addMonths(1));

    // An amount set by hand on the first leaves the rest to the other two.
    testsupport::whenShown<InstallmentEditDialog>([](InstallmentEditDialog *dialog) {
        QLineEdit *amount = dialog->amountField()->lineEdit();
        amount->selectAll();
        QTest::keyClicks(amount, u"500"_s);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"installmentSave"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find<QWidget>(u"quoteFormInstallment1"_s)
                          ->findChild<QAbstractButton *>(u"quoteFormInstallmentEdit"_s),
        Qt::LeftButton);
    // 1000 less the fixed 500 leaves 500, or 250 for each of the other two.
    EXPECT_EQ(amounts(), (QStringList { u"500.00"_s, u"250.00"_s, u"250.00"_s }));

    QTest::mouseClick(find<QAbstractButton>(u"quoteFormDepositRequired"_s), Qt::LeftButton);
    type(u"quoteFormDepositPercentage"_s, u"50"_s);
    // A 50% deposit takes 500 and leaves 500 to share, and the 500 set by hand no longer applies.
    // Two parts of 166.67 make 333.34, so this time the last one is a cent smaller.
    EXPECT_EQ(amounts(), (QStringList { u"166.67"_s, u"166.67"_s, u"166.66"_s }));
    EXPECT_TRUE(find<QLabel>(u"quoteFormDepositInstallmentsNotice"_s));

    // With all tax on the final payment, the deposit and the parts are the invoices to come.
    find<ui::Dropdown>(u"quoteFormTaxAllocation"_s)->setCurrentIndex(2);
    QStringList entries;
    for (QLabel *entry : window->findChildren<QLabel *>(u"quoteFormInvoiceEntry"_s))
        entries.append(entry->text());
    // One deposit and three instalments. The count is asserted first because first() and last()
    // need a list that is not empty.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(entries.first().startsWith(u"1. Deposit — $500.00"_s))
        << entries.first().toStdString();
    EXPECT_TRUE(entries.last().startsWith(u"4. Final"_s)) << entries.last().toStdString();
    EXPECT_TRUE(find<QLabel>(u"quoteFormInvoiceTotal"_s)->text().contains(u"1,000.00"_s));
}

} // namespace quoteformscreentest
