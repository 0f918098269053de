#include "presentation/features/quotes/quote_page/decisions/quote_decision_dialogs.h"

#include "l10n/localization_scope.h"

#include "support/wait.h"
#include "ui/dialog.h"
#include "ui/text_area.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace quotedecisiondialogstest {

enum class Close { confirm, cancel, pageGone };

struct DecisionCase {
    const char *name;
    QCoro::Task<std::optional<QString>> (*ask)(QWidget *);
    QString dialog;
    QString field;
    QString confirm;
    QString cancel;
    QString typed;
    Close close;
    std::optional<QString> answer;
};

void PrintTo(const DecisionCase &c, std::ostream *out)
{
    *out << c.name;
}

class QuoteDecisionDialogs : public testing::TestWithParam<DecisionCase> { };

TEST_P(QuoteDecisionDialogs, GiveWhatWasTypedOnlyWhenConfirmed)
{
    const DecisionCase &c = GetParam();
    auto page = std::make_unique<QWidget>();
    page->resize(1000, 700);
    page->show();
    auto scope = std::make_unique<LocalizationScope>(page.get(), QLocale(QLocale::English));
    auto asking = c.ask(page.get());
    const QPointer<ui::Dialog> dialog = page->findChild<ui::Dialog *>(c.dialog);
    ASSERT_TRUE(dialog) << "the question opens at once";
    dialog->findChild<ui::TextArea *>(c.field)->setText(c.typed);
    if (c.close == Close::pageGone) {
        scope.reset();
        page.reset();
    } else {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(c.close == Close::confirm ? c.confirm : c.cancel),
            Qt::LeftButton);
    }
    EXPECT_EQ(testsupport::awaitTask(std::move(asking)), c.answer);
    EXPECT_TRUE(testsupport::waitUntil([&dialog] { return !dialog; })) << "the dialog is deleted";
}

const QString kApprove = u"approvalCommentDialog"_s;
const QString kApproveField = u"approvalCommentField"_s;
const QString kApproveConfirm = u"approvalCommentConfirm"_s;
const QString kApproveCancel = u"approvalCommentCancel"_s;
const QString kReject = u"rejectQuoteDialog"_s;
const QString kRejectField = u"rejectionReasonField"_s;
const QString kRejectConfirm = u"rejectQuoteConfirm"_s;
const QString kRejectCancel = u"rejectQuoteCancel"_s;

INSTANTIATE_TEST_SUITE_P(Cases, QuoteDecisionDialogs,
    testing::Values(DecisionCase { "approvedWithComment", askApproveComment, kApprove,
                        kApproveField, kApproveConfirm, kApproveCancel, u"Check the plinth"_s,
                        Close::confirm, u"Check the plinth"_s },
        DecisionCase { "approvedWithoutComment", askApproveComment, kApprove, kApproveField,
            kApproveConfirm, kApproveCancel, QString(), Close::confirm, QString() },
        DecisionCase { "approvalCancelled", askApproveComment, kApprove, kApproveField,
            kApproveConfirm, kApproveCancel, u"typed"_s, Close::cancel, std::nullopt },
        DecisionCase { "approvalPageGone", askApproveComment, kApprove, kApproveField,
            kApproveConfirm, kApproveCancel, u"typed"_s, Close::pageGone, std::nullopt },
        DecisionCase { "rejectedWithReason", askRejectionReason, kReject, kRejectField,
            kRejectConfirm, kRejectCancel, u"Too dear"_s, Close::confirm, u"Too dear"_s },
        DecisionCase { "rejectionCancelled", askRejectionReason, kReject, kRejectField,
            kRejectConfirm, kRejectCancel, u"Too dear"_s, Close::cancel, std::nullopt },
        DecisionCase { "rejectionPageGone", askRejectionReason, kReject, kRejectField,
            kRejectConfirm, kRejectCancel, u"Too dear"_s, Close::pageGone, std::nullopt }),
    [](const testing::TestParamInfo<DecisionCase> &info) { return std::string(info.param.name); });

} // namespace quotedecisiondialogstest
