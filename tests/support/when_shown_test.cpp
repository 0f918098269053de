#include "support/when_shown.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace {

// Written by the wait the first test leaves behind; read by the second.
int actionsOfTheEarlierWait = 0;

// The two tests run in this order: the first leaves a wait no dialog answered, the second shows
// a dialog that the earlier wait must not take.
TEST(WhenShownWait, LeftUnansweredByItsTest)
{
    testsupport::whenShown<QDialog>([](QDialog *dialog) {
        ++actionsOfTheEarlierWait;
        dialog->reject();
    });
}

TEST(WhenShownWait, NeverActsOnALaterTestsDialog)
{
    bool answered = false;
    testsupport::whenShown<QDialog>([&answered](QDialog *dialog) {
        answered = true;
        dialog->accept();
    });
    QDialog dialog;
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(answered);
    EXPECT_EQ(actionsOfTheEarlierWait, 0);
}

} // namespace
