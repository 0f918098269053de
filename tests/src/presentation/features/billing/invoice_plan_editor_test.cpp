// The plan editor: the unpaid instalments alone, Save only while they add up, and a row added
// after one due at a month's end.

#include "l10n/localization_scope.h"
#include "presentation/features/billing/invoice_page/invoice_plan_editor.h"
#include "presentation/features/billing/invoice_page/invoice_reminder_dialog.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The parsed date is dereferenced unchecked, so due must be a date that parses, such as
// "2026-01-15".
Installment installment(const char *id, double amount, const char *due, InstallmentStatus status)
{
    Installment made;
    made.id = QString::fromLatin1(id);
    made.amount = amount;
    made.dueDate = *DateTime::parse(QString::fromLatin1(due));
    made.status = status;
    return made;
}

// Holds the parent page and a plan that a case may change before it builds its editor. Editors are
// locals of the test body, so they are destroyed before the page that is their parent.
class InvoicePlanEditorTest : public testing::Test {
protected:
    InvoicePlanEditorTest()
    {
        new LocalizationScope(&page, QLocale(QLocale::English));
        plan.id = u"plan1"_s;
        // One paid instalment of 250 and three unpaid ones of 100: the editor should offer three
        // rows that have to add up to 300, with overdue counted as unpaid.
        plan.installments = { installment("i1", 250, "2026-01-15", InstallmentStatus::Paid),
            installment("i2", 100, "2026-01-31", InstallmentStatus::Pending),
            installment("i3", 100, "2026-02-28", InstallmentStatus::Overdue),
            installment("i4", 100, "2026-03-31", InstallmentStatus::Pending) };
    }

    // Stores nothing: these cases never save.
    static QCoro::Task<void> savesNothing(Json) { co_return; }

    // Searches anew on each call, by object name.
    QList<ui::TextField *> amounts(InvoicePlanEditor &editor) const
    {
        return editor.findChildren<ui::TextField *>(u"invoicePlanAmount"_s);
    }

    QWidget page;
    PaymentPlan plan;
};

TEST_F(InvoicePlanEditorTest, SavesOnlyWhileTheUnpaidRowsAddUp)
{
    InvoicePlanEditor editor(plan, u"USD"_s, {}, QDate(2026, 12, 14), savesNothing, &page);
    auto *save = editor.findChild<ui::Button *>(u"invoicePlanSave"_s);
    ASSERT_EQ(amounts(editor).size(), 3);
    EXPECT_TRUE(save->isEnabled());
    // 100 + 100 + 99.99 is 299.99, so 0.01 remains to be placed and Save goes off.
    amounts(editor).at(2)->setText(u"99.99"_s);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(editor.findChild<QLabel *>(u"invoicePlanRemaining"_s)->text().contains(u"0.01"_s));
    // The missing cent goes onto another row: 100 + 100.01 + 99.99 is 300 again. The total
    // decides, not whether each row kept its amount.
    amounts(editor).at(1)->setText(u"100.01"_s);
    EXPECT_TRUE(save->isEnabled());
    const Json rows = editor.installments();
    ASSERT_EQ(rows.size(), 3u);
    // The paid i1 is left out of what would be saved, so the first entry is i2, still under its
    // own id.
    EXPECT_EQ(rows[0]["id"], "i2");
    EXPECT_EQ(rows[1]["amount"], 100.01);
}

TEST_F(InvoicePlanEditorTest, ARowAddedAfterTheThirtyFirstFallsDueAtTheNextMonthsEnd)
{
    // Replaced before the editor is built, leaving a single row due on the 31st.
    plan.installments = { installment("i2", 100, "2026-01-31", InstallmentStatus::Pending) };
    InvoicePlanEditor editor(plan, u"USD"_s, {}, QDate(2026, 12, 14), savesNothing, &page);
    const auto single = editor.findChildren<ui::IconButton *>(u"invoicePlanRemoveRow"_s);
    ASSERT_EQ(single.size(), 1);
    // The only row left cannot be removed.
    EXPECT_FALSE(single.first()->isEnabled());
    editor.addRow();
    const Json rows = editor.installments();
    ASSERT_EQ(rows.size(), 2u);
    // One month after January 31 has no 31st, so the date falls back to February 28, the last day
    // of that month in 2026.
    EXPECT_EQ(rows[1]["due_date"], "2026-02-28");
    EXPECT_EQ(rows[1]["amount"], 0);
    // A new row has no id, which sets it apart from instalments the plan already holds.
    EXPECT_FALSE(rows[1].contains("id"));
}

} // namespace

namespace {

// A reminder goes only to an address that is one.
TEST(InvoiceReminderDialogTest, SendWaitsForAValidAddress)
{
    QWidget page;
    new LocalizationScope(&page, QLocale(QLocale::English));
    InvoiceReminderDialog dialog(u"Marta Lima"_s, QString(), u"Installment 2"_s, &page);
    auto *send = dialog.findChild<ui::Button *>(u"invoiceReminderSend"_s);
    auto *email = dialog.findChild<ui::TextField *>(u"invoiceReminderEmail"_s);
    EXPECT_FALSE(send->isEnabled());
    // One without an at sign, one whose domain has no dot, and one with a space inside.
    for (const QString &bad : { u"marta"_s, u"marta@example"_s, u"marta @example.com"_s }) {
        email->setText(bad);
        EXPECT_FALSE(send->isEnabled()) << bad.toStdString();
    }
    // Spaces around the address are trimmed, both for the check and in what email() returns.
    email->setText(u" marta@example.com "_s);
    EXPECT_TRUE(send->isEnabled());
    EXPECT_EQ(dialog.email(), u"marta@example.com"_s);
    // A message left untouched is reported as absent, not as an empty text.
    EXPECT_EQ(dialog.message(), std::nullopt);
}

} // namespace
