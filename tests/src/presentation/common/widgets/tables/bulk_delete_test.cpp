/*
 * Runs bulk deletions over lists of integers and checks the counts, the cancel button and the life
 * of the progress dialog. The fixture's run() hands the items and a `remove` coroutine to
 * runBulkDeleteWithProgress, and the test waits for the resulting task. While an item is being
 * removed, `remove` can reach the open dialog through the window and read or click it. Items go
 * one after another in list order, which the cancel test relies on.
 */
#include "presentation/common/widgets/tables/bulk_delete.h"

#include "l10n/localization_scope.h"

#include "ui/buttons/button.h"

#include "support/wait.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace bulkdeletetest {

class BulkDelete : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(900, 700);
        window.show();
    }

    // Looked up on each call, since the dialog exists only around a run; null means that it is
    // gone.
    [[nodiscard]] BulkDeleteProgressDialog *dialog() const
    {
        return window.findChild<BulkDeleteProgressDialog *>(u"bulkDeleteProgress"_s);
    }

    QCoro::Task<BulkDeleteResult> run(
        QList<int> items, std::function<QCoro::Task<bool>(int)> remove)
    {
        return runBulkDeleteWithProgress<int>(&window, u"Delete projects"_s, std::move(items),
            std::move(remove), [](const int &item) { return QString::number(item); });
    }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

TEST_F(BulkDelete, CancelDuringTheThirdOfTenStopsAfterIt)
{
    QList<int> deleted;
    auto remove = [&](int item) -> QCoro::Task<bool> {
        co_await QCoro::sleepFor(30ms);
        if (item == 3) {
            // The count covers finished items only: while the third is under way it reads 2 of 10.
            EXPECT_EQ(dialog()->findChild<QLabel *>(u"bulkDeleteCount"_s)->text(), u"2 / 10"_s);
            QTest::mouseClick(dialog()->cancelButton(), Qt::LeftButton);
            EXPECT_FALSE(dialog()->cancelButton()->isEnabled());
        }
        deleted.append(item);
        co_return true;
    };
    const BulkDeleteResult result
        = testsupport::awaitTask(run({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, remove));
    EXPECT_TRUE(result.cancelled);
    // The item in progress when cancel is clicked still finishes and is counted, hence 3; items 4
    // to 10 never start.
    EXPECT_EQ(result.ok + result.fail, 3);
    EXPECT_EQ(deleted, (QList<int> { 1, 2, 3 }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return dialog() == nullptr; }));
}

TEST_F(BulkDelete, FailuresAndThrowsAreCountedAndTheRunGoesOn)
{
    auto remove = [](int item) -> QCoro::Task<bool> {
        co_await QCoro::sleepFor(1ms);
        if (item == 2)
            throw std::runtime_error("server said no");
        co_return item != 4;
    };
    const BulkDeleteResult result = testsupport::awaitTask(run({ 1, 2, 3, 4, 5 }, remove));
    EXPECT_FALSE(result.cancelled);
    // Item 2 throws and item 4 answers false, so 1, 3 and 5 succeed. lastError still holds the
    // exception of item 2, although the later failure brought none.
    EXPECT_EQ(result.ok, 3);
    EXPECT_EQ(result.fail, 2);
    ASSERT_TRUE(result.lastError);
    EXPECT_THROW(std::rethrow_exception(result.lastError), std::runtime_error);
}

TEST_F(BulkDelete, AFalseAnswerFailsWithoutALastError)
{
    auto remove = [](int) -> QCoro::Task<bool> { co_return false; };
    const BulkDeleteResult result = testsupport::awaitTask(run({ 1 }, remove));
    EXPECT_EQ(result.fail, 1);
    EXPECT_FALSE(result.lastError);
}

TEST_F(BulkDelete, AnEmptyListOpensAndClosesAtOnce)
{
    // Would answer true if it were called, so `ok` staying 0 shows that it was not.
    auto remove = [](int) -> QCoro::Task<bool> { co_return true; };
    const BulkDeleteResult result = testsupport::awaitTask(run({}, remove));
    EXPECT_EQ(result.ok, 0);
    EXPECT_EQ(result.fail, 0);
    EXPECT_FALSE(result.cancelled);
    EXPECT_FALSE(result.lastError);
    EXPECT_TRUE(testsupport::waitUntil([&] { return dialog() == nullptr; }));
}

TEST_F(BulkDelete, EscapeDoesNotCloseTheProgress)
{
    auto remove = [&](int) -> QCoro::Task<bool> {
        // Sent in the middle of a run, for both items; neither may hide the dialog or count as a
        // cancel.
        QTest::keyClick(dialog(), Qt::Key_Escape);
        EXPECT_TRUE(dialog()->isVisible());
        co_return true;
    };
    const BulkDeleteResult result = testsupport::awaitTask(run({ 1, 2 }, remove));
    EXPECT_EQ(result.ok, 2);
    EXPECT_FALSE(result.cancelled);
}

} // namespace bulkdeletetest
