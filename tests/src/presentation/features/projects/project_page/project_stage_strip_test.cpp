/*
 * Feeds hand-built kanban stages and a project to projectStageStrip and compares the result: the
 * percent done, the mark of each shown stage, the ids a move may go to and whether a move is
 * offered. The cases form one table run through a single parameterised test, so a further rule is
 * a further row. A second test checks fixedStagePercent for projects measured by their fixed
 * stage.
 */
#include "presentation/features/projects/project_page/stage_strip/project_stage_strip.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectstagestriptest {

// The slug repeats the id, so an id such as "lead" also serves the case that finds a stage by its
// slug.
KanbanStage stage(const QString &id, qint64 order, bool active = true, bool cancelled = false)
{
    KanbanStage made;
    made.id = id;
    made.slug = id;
    made.sortOrder = order;
    made.isActive = active;
    made.isCancelled = cancelled;
    return made;
}

// With std::nullopt the project has just its fixed stage to be placed by: Quoted then matches the
// stage whose slug is "quoted".
Project inStage(std::optional<QString> stageId, ProjectStage fixed = ProjectStage::Lead)
{
    Project project;
    project.kanbanStageId = std::move(stageId);
    project.stage = fixed;
    return project;
}

using S = StripStageState;

// The name becomes part of the gtest name, so it must be unique in the table and hold letters,
// digits or underscores.
struct StripCase {
    const char *name;
    QList<KanbanStage> stages;
    Project project;
    int percent;
    QList<S> states;
    QStringList allowed;
    bool offersMove;
};

class ProjectStageStrips : public testing::TestWithParam<StripCase> { };

TEST_P(ProjectStageStrips, markEachStage)
{
    const StripCase &c = GetParam();
    const ProjectStageStrip strip = projectStageStrip(c.stages, c.project);
    EXPECT_EQ(strip.percent(), c.percent);
    QList<S> states;
    // Comparing the whole list also checks the length, so a stage wrongly shown or left out fails
    // here even if the other marks are right.
    for (qsizetype index = 0; index < strip.shown.size(); ++index)
        states.append(strip.stateAt(int(index)));
    EXPECT_EQ(states, c.states);
    QStringList allowed;
    for (const KanbanStage &each : strip.allowed)
        allowed.append(each.id);
    EXPECT_EQ(allowed, c.allowed);
    EXPECT_EQ(strip.offersMove(), c.offersMove);
}

KanbanStage withTransitions(KanbanStage made, QStringList ids)
{
    made.allowedTransitions = std::move(ids);
    return made;
}

KanbanStage finalStage(KanbanStage made)
{
    made.isFinal = true;
    return made;
}

const QList<KanbanStage> kFive { stage(u"1"_s, 1), stage(u"2"_s, 2), stage(u"3"_s, 3),
    stage(u"4"_s, 4), stage(u"5"_s, 5) };

// Percent counts steps from the first shown stage: the third of five is 2 / 4 = 50, and a lone
// stage has no steps and gives 0. Stage 2, listed but inactive, is neither shown nor allowed;
// cancelled stage 9 is off the strip yet still allowed. Targets listed as 4, 3, 2, 9 come back as
// 3, 4, 9. A final or cancelled current stage still has allowed targets, but offersMove is false.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectStageStrips,
    testing::Values(StripCase { "noStages", {}, inStage(u"1"_s), 0, {}, {}, false },
        StripCase { "thirdOfFiveIsHalfway", kFive, inStage(u"3"_s), 50,
            { S::passed, S::passed, S::current, S::allowed, S::allowed },
            { u"1"_s, u"2"_s, u"4"_s, u"5"_s }, true },
        StripCase { "singleCurrentStage", { stage(u"1"_s, 1) }, inStage(u"1"_s), 0, { S::current },
            {}, false },
        StripCase { "fixedStageNamesTheStageBySlug",
            { stage(u"lead"_s, 1), stage(u"quoted"_s, 2), stage(u"design"_s, 3) },
            inStage(std::nullopt, ProjectStage::Quoted), 50, { S::passed, S::current, S::allowed },
            { u"lead"_s, u"design"_s }, true },
        StripCase { "listedTransitionsOnlyAndSortedInactiveLeftOut",
            { withTransitions(stage(u"1"_s, 1), { u"4"_s, u"3"_s, u"2"_s, u"9"_s }),
                stage(u"2"_s, 2, false), stage(u"3"_s, 3), stage(u"4"_s, 4),
                stage(u"9"_s, 9, true, true) },
            inStage(u"1"_s), 0, { S::current, S::allowed, S::allowed }, { u"3"_s, u"4"_s, u"9"_s },
            true },
        StripCase { "emptyTransitionsAllowEveryOtherStage",
            { withTransitions(stage(u"1"_s, 1), {}), stage(u"2"_s, 2) }, inStage(u"1"_s), 0,
            { S::current, S::allowed }, { u"2"_s }, true },
        StripCase { "cancelledCurrentIsOffTheStrip",
            { stage(u"1"_s, 1), stage(u"2"_s, 2), stage(u"8"_s, 8, true, true) }, inStage(u"8"_s),
            0, { S::allowed, S::allowed }, { u"1"_s, u"2"_s }, false },
        StripCase { "finalStageOffersNoMenu", { stage(u"1"_s, 1), finalStage(stage(u"2"_s, 2)) },
            inStage(u"2"_s), 100, { S::passed, S::current }, { u"1"_s }, false },
        StripCase { "unknownStageMarksNothing", kFive, inStage(u"7"_s, ProjectStage::Lost), 0,
            { S::forbidden, S::forbidden, S::forbidden, S::forbidden, S::forbidden }, {}, false }),
    [](const auto &info) { return std::string(info.param.name); });

// Seven stages make six steps, rounded to whole percents: Design is 1 / 6, so 17, and Installation
// 5 / 6, so 83. Cancelled and Lost are off the track and give 0.
TEST(ProjectFixedStages, percentAlongTheTrack)
{
    const QList<std::pair<ProjectStage, int>> expected { { ProjectStage::Lead, 0 },
        { ProjectStage::Design, 17 }, { ProjectStage::Quoted, 33 }, { ProjectStage::Approved, 50 },
        { ProjectStage::Production, 67 }, { ProjectStage::Installation, 83 },
        { ProjectStage::Completed, 100 }, { ProjectStage::Cancelled, 0 },
        { ProjectStage::Lost, 0 } };
    for (const auto &[stage, percent] : expected)
        EXPECT_EQ(fixedStagePercent(stage), percent) << int(stage);
}

} // namespace projectstagestriptest
