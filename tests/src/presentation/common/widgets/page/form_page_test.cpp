/*
 * Drives FormSaveFlow and PairRow on a shown page with a text field and a save bar. A successful
 * begin() opens a save and disables the button until refused() or saved() closes it. Changes are
 * tracked apart from that: markChanged() sets them, refused() keeps them, saved(true, ...) clears
 * them, and mayLeave() asks its question only when there are some.
 */
#include "presentation/common/widgets/page/form_page.h"

#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/save_button_bar.h"

#include "l10n/localization_scope.h"

#include "support/when_shown.h"

#include "ui/buttons/button.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace formpagetest {

// A shown English form with one required field, its save bar and its flow.
class FormPage : public testing::Test {
protected:
    FormPage()
    {
        auto *column = new QVBoxLayout(&page);
        name = new QLineEdit;
        column->addWidget(name);
        bar = new SaveButtonBar([] {}, false, u"Save"_s);
        column->addWidget(bar);
        // The check reads the field when it is called, so typing a name is enough to make the form
        // valid for the next begin().
        flow = new FormSaveFlow(page, *bar, [this] { return !name->text().isEmpty(); });
        page.resize(600, 400);
        page.show();
    }

    bool pressable() const { return bar->button()->isEnabled(); }

    QWidget page;
    // Declared after page, because members are built in this order and destroyed in reverse: the
    // scope needs the page when it is made and goes before it. It also exists before the
    // constructor body creates the widgets.
    LocalizationScope scope { &page, QLocale(QLocale::English) };
    QLineEdit *name = nullptr;
    SaveButtonBar *bar = nullptr;
    FormSaveFlow *flow = nullptr;
};

TEST_F(FormPage, ASaveStartsOnlyWhenValidAndNotAlreadyRunning)
{
    EXPECT_FALSE(flow->begin()) << "an empty required field stops the save";
    // A save stopped by the check never started, so the button must stay enabled for the next try.
    EXPECT_TRUE(pressable());

    QTest::keyClicks(name, u"Oak"_s);
    flow->markChanged();
    ASSERT_TRUE(flow->begin());
    EXPECT_FALSE(pressable());
    EXPECT_FALSE(flow->begin()) << "a second press while saving starts nothing";

    flow->refused();
    EXPECT_TRUE(pressable());
    EXPECT_EQ(name->text(), u"Oak"_s);
    EXPECT_TRUE(flow->hasChanges()) << "a refused save keeps the changes to save again";

    ASSERT_TRUE(flow->begin());
    flow->saved(true, u"/rows"_s);
    EXPECT_TRUE(pressable());
    EXPECT_FALSE(flow->hasChanges());
}

struct LeaveCase {
    const char *name;
    bool changed;
    const char *answer; // the question's button pressed; none when no question may come
    bool leaves;
};

class FormLeave : public FormPage, public testing::WithParamInterface<LeaveCase> { };

TEST_P(FormLeave, AFormWithChangesAsksBeforeItLeaves)
{
    if (GetParam().changed)
        flow->markChanged();
    bool asked = false;
    if (GetParam().answer) {
        // Set up before mayLeave() is called, because that call returns only once the question is
        // answered; this callback presses the button while it is still running.
        testsupport::whenShown<ConfirmationDialogView>([&](ConfirmationDialogView *dialog) {
            asked = true;
            auto *confirm = dialog->findChild<ui::Button *>(u"confirmationConfirm"_s);
            ASSERT_NE(confirm, nullptr);
            EXPECT_EQ(confirm->text(), u"Discard"_s);
            QTest::mouseClick(dialog->findChild<ui::Button *>(QString::fromUtf8(GetParam().answer)),
                Qt::LeftButton);
        });
    }
    EXPECT_EQ(flow->mayLeave(u"Discard changes?"_s, u"They are lost."_s), GetParam().leaves);
    EXPECT_EQ(asked, GetParam().answer != nullptr);
}

INSTANTIATE_TEST_SUITE_P(FormPage, FormLeave,
    testing::Values(LeaveCase { "unchanged", false, nullptr, true },
        LeaveCase { "discarded", true, "confirmationConfirm", true },
        LeaveCase { "keptEditing", true, "confirmationCancel", false }),
    [](const testing::TestParamInfo<LeaveCase> &info) { return info.param.name; });

TEST_F(FormPage, APairStandsSideBySideOrOneAboveTheOther)
{
    auto *first = new QLineEdit;
    auto *second = new QLineEdit;
    auto *pair = new PairRow(first, second);
    page.layout()->addWidget(pair);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // The pair has not been told how to stand yet, so this checks its default, one above the
    // other.
    EXPECT_GT(second->y(), first->y());
    EXPECT_EQ(second->x(), first->x());
    pair->setSideBySide(true);
    // activate() lays out at once instead of on a later event. The page goes first because it
    // gives the pair its size, within which the pair's own layout then places the two fields.
    page.layout()->activate();
    pair->layout()->activate();
    EXPECT_TRUE(pair->sideBySide());
    // x + width - 1 is the first field's last column, so the fields may touch but not overlap:
    // with the first at 0 and 290 wide, the second must start at 290 or later.
    EXPECT_GT(second->x(), first->x() + first->width() - 1);
    EXPECT_EQ(second->y(), first->y());
}

} // namespace formpagetest
