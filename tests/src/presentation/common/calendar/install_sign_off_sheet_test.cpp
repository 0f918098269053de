#include "presentation/common/calendar/install_sign_off_sheet.h"
#include "presentation/common/calendar/repair_report_sheet.h"

#include "l10n/app_localizations.h"
#include "presentation/common/html/html_preview_widget.h"

#include "support/hostile_html.h"

#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace installsignoffsheettest {

// One step of the customer's answers and what the form shows after it.
struct AnswerStep {
    enum Kind { Decide, Tick, Reason } kind;
    std::optional<QString> value;
    bool ticked = false;
    std::optional<QString> decision;
    bool satisfied = false;
    QString reason;
};

TEST(InstallSignOffAnswers, TheDecisionAndTheSatisfactionBoxFollowEachOther)
{
    const QString accepted = u"accepted"_s;
    const QString rejected = u"rejected"_s;
    const QList<AnswerStep> steps {
        // Ticking the box with no decision accepts.
        { AnswerStep::Tick, {}, true, accepted, true, {} },
        // Rejecting unticks it, and only a rejection keeps a reason.
        { AnswerStep::Decide, rejected, false, rejected, false, {} },
        { AnswerStep::Reason, u"Scratched door"_s, false, rejected, false, u"Scratched door"_s },
        // Accepting drops the reason and ticks the box again.
        { AnswerStep::Decide, accepted, false, accepted, true, {} },
        { AnswerStep::Reason, u"ignored"_s, false, accepted, true, {} },
        // Unticking leaves the decision; clearing the decision leaves the box.
        { AnswerStep::Tick, {}, false, accepted, false, {} },
        { AnswerStep::Decide, std::nullopt, false, std::nullopt, false, {} },
        { AnswerStep::Decide, rejected, false, rejected, false, {} },
        { AnswerStep::Reason, u"Gap"_s, false, rejected, false, u"Gap"_s },
        // A rejection is never sent as satisfied: ticking the box switches to accepting.
        { AnswerStep::Tick, {}, true, accepted, true, {} },
    };
    InstallSignOffAnswers answers;
    int index = 0;
    for (const AnswerStep &step : steps) {
        if (step.kind == AnswerStep::Decide)
            answers.decide(step.value);
        else if (step.kind == AnswerStep::Tick)
            answers.confirmSatisfaction(step.ticked);
        else
            answers.setReason(*step.value);
        EXPECT_EQ(answers.decision(), step.decision) << "step " << index;
        EXPECT_EQ(answers.satisfied(), step.satisfied) << "step " << index;
        EXPECT_EQ(answers.reason(), step.reason) << "step " << index;
        ++index;
    }
}

TEST(InstallSignOffDocument, TheBackendsHtmlIsShownWithoutAnythingThatRunsOrLoads)
{
    const QString document = installSignOffDocument(u"<p>I accept the work.</p>"_s);
    EXPECT_TRUE(document.startsWith(u"<!DOCTYPE html><html><head><meta charset=\"UTF-8\">"_s));
    EXPECT_TRUE(document.contains(u"width=device-width, initial-scale=1.0"_s));
    EXPECT_TRUE(document.contains(u"margin:12px;color:#1a1a1a;"_s));
    EXPECT_TRUE(document.endsWith(u"<body><p>I accept the work.</p></body></html>"_s));

    const AppLocalizations l10n(u"en"_s, u"US"_s);
    HtmlPreviewWidget preview(l10n,
        installSignOffDocument(
            u"<p>Signed by {{client_name}}</p>"_s + testsupport::hostileHtml(u"/tmp/none.png"_s)));
    preview.resize(700, 900);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    const QString text = preview.browser()->toPlainText();
    EXPECT_TRUE(text.contains(u"Signed by {{client_name}}"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"steal()"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"ipt>"_s)) << text.toStdString();
}

TEST(RepairNote, IsHeadedWithTheWordAndTheDayThenTheTrimmedNotes)
{
    EXPECT_EQ(repairNoteText(u"Repair"_s, QDate(2025, 3, 5), u"  Hinge replaced\n "_s),
        u"— Repair (05/03/2025) —\nHinge replaced"_s);
    EXPECT_EQ(repairNoteText(u"Reparo"_s, QDate(2026, 12, 20), u"Ok"_s),
        u"— Reparo (20/12/2026) —\nOk"_s);
}

} // namespace installsignoffsheettest
