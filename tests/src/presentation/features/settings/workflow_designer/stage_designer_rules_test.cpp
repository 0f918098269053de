/*
 * Pins the rules of the stage designer as plain function calls, with no widget or backend. Most
 * tests take their stages from shop(), which builds them through stage(), and pass the whole list
 * to the rule under test, because a stage's targets depend on its neighbours. The flag and WIP
 * tests instead edit a StagePropertiesEdit and read back its fields or the changes it would send.
 * Table rows feed the parameterized tests, and a row's name, where it has one, becomes part of the
 * test name.
 */
#include "l10n/app_localizations.h"
#include "presentation/features/settings/workflow_designer/designer/designer_layout.h"
#include "presentation/features/settings/workflow_designer/designer/stage_flow_rules.h"
#include "presentation/features/settings/workflow_designer/designer/stage_properties_edit.h"
#include "presentation/features/settings/workflow_designer/designer/stage_transitions_edit.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;

namespace stagedesignertest {

// A missing allowed list and an empty one are different inputs: std::nullopt leaves every move
// open, while an empty QStringList closes them all.
KanbanStage stage(const char *id, const char *name, qint64 order, bool active = true,
    bool cancelled = false, std::optional<QStringList> allowed = std::nullopt)
{
    KanbanStage s;
    s.id = QString::fromLatin1(id);
    s.name = QString::fromLatin1(name);
    s.slug = s.name.toLower();
    s.sortOrder = order;
    s.isActive = active;
    s.isCancelled = cancelled;
    s.allowedTransitions = std::move(allowed);
    return s;
}

// A small shop: Design and Build on the chain, an archived Survey, and Lost.
QList<KanbanStage> shop(std::optional<QStringList> designAllows)
{
    // Build is stored ahead of Design although its order is higher, so a result in sort order
    // cannot come from the storage order. Tests reach Design as stages[1] and Lost as stages[3],
    // so moving an entry here changes what they check.
    return { stage("2", "Build", 2), stage("1", "Design", 1, true, false, designAllows),
        stage("3", "Survey", 3, false), stage("9", "Lost", 9, true, true) };
}

struct SummaryCase {
    const char *name;
    std::optional<QStringList> designAllows;
    const char *expected;
};

class TransitionSummaries : public testing::TestWithParam<SummaryCase> { };

TEST_P(TransitionSummaries, SayWhereTheBoardLetsAProjectGo)
{
    const SummaryCase &c = GetParam();
    const AppLocalizations l10n { QLocale(QLocale::English) };
    const QList<KanbanStage> stages = shop(c.designAllows);
    EXPECT_EQ(stageflow::transitionSummary(stages[1], stages, l10n), QString::fromUtf8(c.expected));
}

// A list that names only the archived stage 3 reads the same as an empty one. For 9, 2, 404 the
// text is "Build, Lost": the names follow the order of the stages, not of the allowed ids, and the
// unknown id 404 drops out.
INSTANTIATE_TEST_SUITE_P(StageFlow, TransitionSummaries,
    testing::Values(SummaryCase { "noListAllowsEveryStage", std::nullopt, "Can go to: Any stage" },
        SummaryCase { "emptyListAllowsNone", QStringList {}, "No move allowed" },
        SummaryCase { "onlyInactiveTargetsAllowNone", QStringList { u"3"_s }, "No move allowed" },
        SummaryCase { "namedTargetsInListOrder", QStringList { u"9"_s, u"2"_s, u"404"_s },
            "Can go to:\nBuild, Lost" },
        SummaryCase { "itselfIsNoTarget", QStringList { u"1"_s }, "No move allowed" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StageFlow, TheChainHoldsTheWorkingStagesInOrderAndCancelledOnesGoBelow)
{
    const QList<KanbanStage> stages = shop(std::nullopt);
    const auto ids = [](const QList<KanbanStage> &list) {
        QStringList out;
        for (const KanbanStage &s : list)
            out.append(s.id);
        return out;
    };
    // Design (order 1) comes before Build (order 2) despite being stored after it. Survey is left
    // out as inactive, and Lost as cancelled.
    EXPECT_EQ(ids(stageflow::workingStages(stages)), (QStringList { u"1"_s, u"2"_s }));
    EXPECT_EQ(ids(stageflow::cancelledStages(stages)), (QStringList { u"9"_s }));
    const AppLocalizations l10n { QLocale(QLocale::English) };
    // Lost has no allowed list either, yet its summary tells where projects come from, so the
    // cancelled check has to win over the "Any stage" wording.
    EXPECT_EQ(stageflow::transitionSummary(stages[3], stages, l10n), u"From any stage"_s);
}

struct WidthCase {
    int given;
    int panel;
    int node;
};

class DesignerWidths : public testing::TestWithParam<WidthCase> { };

TEST_P(DesignerWidths, KeepThePanelAndNodesInTheirRanges)
{
    const WidthCase &c = GetParam();
    EXPECT_EQ(designerlayout::panelWidth(c.given), c.panel);
    EXPECT_EQ(designerlayout::stageNodeWidth(c.given), c.node);
}

// The panel keeps to 420 at least and 560 at most. At 1800 it gets 504, which is 28 percent; the
// same share of 3000 would be 840, so the upper bound applies. The node grows from 120 to 150 and
// stays there from 1200 on.
INSTANTIATE_TEST_SUITE_P(Designer, DesignerWidths,
    testing::Values(WidthCase { 399, 420, 120 }, WidthCase { 1000, 420, 140 },
        WidthCase { 1200, 420, 150 }, WidthCase { 1800, 504, 150 }, WidthCase { 3000, 560, 150 }));

TEST(Designer, ThePanelStandsBesideTheFlowFrom900On)
{
    EXPECT_FALSE(designerlayout::isWideBody(899));
    EXPECT_TRUE(designerlayout::isWideBody(900));
}

struct FlagCase {
    const char *name;
    bool startFinal, startCancelled;
    // A plain function pointer is enough because the lambdas in the table capture nothing; their
    // auto parameter is deduced as StagePropertiesEdit on conversion.
    void (*edit)(StagePropertiesEdit &);
    bool final_, cancelled;
};

class StageFlags : public testing::TestWithParam<FlagCase> { };

TEST_P(StageFlags, FinalAndCancelledExcludeEachOther)
{
    const FlagCase &c = GetParam();
    StagePropertiesEdit edit;
    // Set beforehand so that the last check can show that neither setter touches the default flag.
    edit.isDefault = true;
    edit.isFinal = c.startFinal;
    edit.isCancelled = c.startCancelled;
    c.edit(edit);
    EXPECT_EQ(edit.isFinal, c.final_);
    EXPECT_EQ(edit.isCancelled, c.cancelled);
    EXPECT_TRUE(edit.isDefault);
}

// Switching one flag on switches the other off, but switching one off never turns the other on: a
// final stage after setFinal(false) is neither final nor cancelled.
INSTANTIATE_TEST_SUITE_P(StageProperties, StageFlags,
    testing::Values(FlagCase { "finalClearsCancelled", false, true,
                        [](auto &e) { e.setFinal(true); }, true, false },
        FlagCase { "cancelledClearsFinal", true, false, [](auto &e) { e.setCancelled(true); },
            false, true },
        FlagCase { "clearingFinalLeavesCancelledOff", true, false,
            [](auto &e) { e.setFinal(false); }, false, false },
        FlagCase { "clearingCancelledClearsOnlyIt", false, true,
            [](auto &e) { e.setCancelled(false); }, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct WipCase {
    const char *name;
    const char *text;
    std::optional<qint64> limit; // none: the limit is cleared
};

class WipTexts : public testing::TestWithParam<WipCase> { };

TEST_P(WipTexts, AnEmptyOrZeroFieldClearsTheLimit)
{
    const WipCase &c = GetParam();
    StagePropertiesEdit edit;
    edit.wipText = QString::fromLatin1(c.text);
    const KanbanStageChanges changes = edit.changes();
    EXPECT_EQ(changes.wipLimit, c.limit);
    // The separate flag has to be the exact opposite of having a limit, so a request never both
    // sets and clears it.
    EXPECT_EQ(changes.clearWipLimit, !c.limit);
}

// "012" is read as decimal 12, not as octal. The twenty nines exceed the range of qint64, so they
// give no number and clear the limit just as blank text does.
INSTANTIATE_TEST_SUITE_P(StageProperties, WipTexts,
    testing::Values(WipCase { "empty", "", std::nullopt }, WipCase { "zero", "0", std::nullopt },
        WipCase { "spaces", "  ", std::nullopt }, WipCase { "four", "4", 4 },
        WipCase { "leadingZero", "012", 12 },
        WipCase { "tooLong", "99999999999999999999", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// Zero and no limit share the empty text, which the edit in turn reads as clearing the limit.
TEST(StageProperties, AStoredLimitOfZeroShowsAsAnEmptyField)
{
    EXPECT_EQ(wipLimitText(0), QString());
    EXPECT_EQ(wipLimitText(std::nullopt), QString());
    EXPECT_EQ(wipLimitText(7), u"7"_s);
}

TEST(StageTransitions, TicksStartFromEveryTargetAndAnEmptyListSendsNoList)
{
    const QList<KanbanStage> stages = shop(std::nullopt);
    const QList<KanbanStage> targets = StageTransitionsEdit::targetsOf(stages[1], stages);
    ASSERT_EQ(targets.size(), 2); // Build and Lost; Design itself and the archived Survey are not
    StageTransitionsEdit edit = StageTransitionsEdit::of(stages[1]);
    EXPECT_TRUE(edit.isTicked(u"2"_s));
    EXPECT_EQ(edit.toSend(), std::nullopt);
    // With no stored list there is nothing to remove from, so the first untick starts from all
    // targets: 2 and 9 without 2 leaves 9. Removing 9 as well sends no list instead of an empty
    // one.
    edit.tick(targets, u"2"_s, false);
    EXPECT_EQ(edit.toSend(), (QStringList { u"9"_s }));
    edit.tick(targets, u"9"_s, false);
    EXPECT_EQ(edit.toSend(), std::nullopt) << "no tick left means every move, as the hint says";

    KanbanStage stored = stages[1];
    // Stage 3 is archived and so not among the targets, but ticking 2 appends to the stored list
    // and keeps 3 in front.
    stored.allowedTransitions = QStringList { u"3"_s };
    StageTransitionsEdit kept = StageTransitionsEdit::of(stored);
    EXPECT_FALSE(kept.isTicked(u"2"_s));
    kept.tick(targets, u"2"_s, true);
    EXPECT_EQ(kept.toSend(), (QStringList { u"3"_s, u"2"_s })) << "an archived target survives";
}

} // namespace stagedesignertest
