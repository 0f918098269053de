/*
 * Checks that awaiting a dialog yields its answer when it finishes, whether by a result code or by
 * losing its page. Each case opens two dialogs on one page, one answering with its typed text if
 * accepted and the other with its code. Both end the same way before their answers are awaited.
 */
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "support/wait.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace dialoganswertest {

enum class Close { withCode, pageGone };

struct AnswerCase {
    const char *name;
    Close close;
    int code;
    std::optional<QString> typed;
    int finished;
};

// GoogleTest finds this by its name and prints the case's name in place of its raw bytes.
void PrintTo(const AnswerCase &c, std::ostream *out)
{
    *out << c.name;
}

class DialogAnswer : public testing::TestWithParam<AnswerCase> { };

// The answer is read as the dialog finishes, though the dialog deletes itself on closing: the
// caller gets what the user left in it, and nothing once its page went.
TEST_P(DialogAnswer, IsReadAsTheDialogFinishes)
{
    const AnswerCase &c = GetParam();
    auto page = std::make_unique<QWidget>();
    page->show();
    auto *dialog = new QDialog(page.get());
    auto *field = new QLineEdit(dialog);
    // The dialogs delete themselves, so only these guarded pointers can be used to check on them
    // afterwards.
    const QPointer<QDialog> watched(dialog);
    auto typing = answerOf<std::optional<QString>>(
        dialog, whenAccepted([field](const QDialog &) { return field->text(); }));
    auto *second = new QDialog(page.get());
    const QPointer<QDialog> watchedSecond(second);
    auto coding = answerOf<int>(second, finishedCode);
    ASSERT_TRUE(dialog->isVisible() && second->isVisible()) << "the dialogs open at once";
    field->setText(u"Walnut"_s);
    if (c.close == Close::pageGone) {
        // Destroys both dialogs as children of the page while their answers are still pending.
        page.reset();
    } else {
        dialog->done(c.code);
        second->done(c.code);
    }
    EXPECT_EQ(testsupport::awaitTask(std::move(typing)), c.typed);
    EXPECT_EQ(testsupport::awaitTask(std::move(coding)), c.finished);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !watched && !watchedSecond; }))
        << "a finished dialog is deleted";
}

// Code 12 is not Accepted, so the text is dropped while the code arrives unchanged. The code of
// pageGone is never used.
INSTANTIATE_TEST_SUITE_P(Cases, DialogAnswer,
    testing::Values(AnswerCase { "accepted", Close::withCode, QDialog::Accepted, u"Walnut"_s,
                        QDialog::Accepted },
        AnswerCase {
            "rejected", Close::withCode, QDialog::Rejected, std::nullopt, QDialog::Rejected },
        AnswerCase { "ownCode", Close::withCode, 12, std::nullopt, 12 },
        AnswerCase { "pageGone", Close::pageGone, 0, std::nullopt, QDialog::Rejected }),
    [](const testing::TestParamInfo<AnswerCase> &info) { return std::string(info.param.name); });

} // namespace dialoganswertest
