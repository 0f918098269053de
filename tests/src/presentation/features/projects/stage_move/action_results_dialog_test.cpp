#include "presentation/common/projects/stage_move/action_results_dialog.h"

#include "l10n/localization_scope.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace actionresultsdialogtest {

ActionResult result(const char *type, const char *status, const char *message = "")
{
    return { QString::fromLatin1(type), QString::fromLatin1(status), QString::fromLatin1(message) };
}

struct ResultsCase {
    const char *name;
    QList<ActionResult> results;
    bool shown;
    const char *icon;
    const char *title;
};

class ActionResultsDialogShows : public testing::TestWithParam<ResultsCase> {
protected:
    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

TEST_P(ActionResultsDialogShows, OnlyWhatIsWorthReporting)
{
    const ResultsCase &c = GetParam();
    EXPECT_EQ(ActionResultsDialog::isWorthShowing(c.results), c.shown);
    if (!c.shown)
        return;
    ActionResultsDialog dialog(c.results, &window);
    EXPECT_TRUE(dialog.findChild<QWidget *>(QString::fromLatin1(c.icon)));
    EXPECT_EQ(dialog.findChild<QLabel *>(u"resultsTitle"_s)->text(), QString::fromUtf8(c.title));
    for (qsizetype i = 0; i < c.results.size(); ++i) {
        auto *row = dialog.findChild<QWidget *>(u"actionResult"_s + QString::number(i));
        ASSERT_TRUE(row) << "every result has its row, skipped ones too";
        EXPECT_EQ(row->property("resultIsError").toBool(), c.results.at(i).isError());
    }
}

INSTANTIATE_TEST_SUITE_P(Results, ActionResultsDialogShows,
    testing::Values(ResultsCase { "allSkippedShowsNothing",
                        { result("notify_client", "skipped"), result("notify_team", "skipped") },
                        false, "", "" },
        ResultsCase { "emptyShowsNothing", {}, false, "", "" },
        ResultsCase { "skippedAndErrorIsPartial",
            { result("notify_client", "skipped"), result("send_email", "error", "SMTP down") },
            true, "resultsWarningIcon", "Some actions failed" },
        ResultsCase { "allSuccess",
            { result("create_activity", "success"), result("update_field", "success") }, true,
            "resultsSuccessIcon", "Actions completed successfully" },
        ResultsCase { "successAndSkippedWarnsWithSuccessTitle",
            { result("create_activity", "success"), result("notify_client", "skipped") }, true,
            "resultsWarningIcon", "Actions completed successfully" },
        ResultsCase { "missingStatusIsShown", { result("notify_team", "unknown") }, true,
            "resultsWarningIcon", "Actions completed successfully" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ActionResultsDialogRows, UnknownTypesAreLabelledByTheirTypeAndMessagesStayPlain)
{
    QWidget window;
    LocalizationScope language(&window, QLocale(QLocale::English, QLocale::UnitedStates));
    ActionResultsDialog dialog({ result("create_task", "success", "<b>3 tasks</b>"),
                                   result("request_review", "error", "No email") },
        &window);
    const auto labels = dialog.findChildren<QLabel *>(u"resultLabel"_s);
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels.at(0)->text(), u"create_task"_s);
    EXPECT_EQ(labels.at(1)->text(), u"Request review"_s);
    const auto messages = dialog.findChildren<QLabel *>(u"resultMessage"_s);
    EXPECT_EQ(messages.at(0)->textFormat(), Qt::PlainText);
}

} // namespace actionresultsdialogtest
