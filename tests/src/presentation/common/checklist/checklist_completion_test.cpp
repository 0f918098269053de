/*
 * Runs one table of checklists through checklistCompletionPercentage and compares whole
 * percentages. Small builders make the checklists, some by extending another, so a case differs
 * from its neighbour in few fields. The cases cover rounding, ignored items, hidden fixed items
 * and a list with nothing left to count.
 */
#include "presentation/common/checklist/project_checklist_provider.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace checklistcompletiontest {

CustomChecklistItem item(bool completed, bool ignored = false)
{
    CustomChecklistItem made;
    made.completed = completed;
    made.ignored = ignored;
    return made;
}

// Works on its own copy and replaces the whole set of ignored keys, so keys set earlier do not
// survive.
ProjectChecklist withIgnored(ProjectChecklist checklist, const QStringList &keys)
{
    TextKeyMap<IgnoredItemInfo> ignored;
    for (const QString &key : keys)
        ignored.insert(key, IgnoredItemInfo {});
    checklist.ignoredItems = ignored;
    return checklist;
}

struct CompletionCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits, or
    // underscores.
    const char *name;
    ProjectChecklist checklist;
    bool showDefaultItems;
    int expected;
};

class ChecklistCompletion : public testing::TestWithParam<CompletionCase> { };

TEST_P(ChecklistCompletion, CountsWhatTheCompanyShows)
{
    EXPECT_EQ(checklistCompletionPercentage(GetParam().checklist, GetParam().showDefaultItems),
        GetParam().expected);
}

// Deposit and ordering are done and receipt is open: 2 of 3 is 66.7, which rounds to 67.
ProjectChecklist twoOfThreeFixed()
{
    ProjectChecklist checklist;
    checklist.depositReceived = true;
    checklist.materialOrdered = true;
    return checklist;
}

// One done, one ignored and seven open. Without the ignored item that is 1 of 8, or 12.5, which
// rounds up to 13; counting it would give 1 of 9, or 11.
ProjectChecklist oneOfEightCustom()
{
    ProjectChecklist checklist;
    QList<CustomChecklistItem> items { item(true), item(false, true) };
    for (int open = 0; open < 7; ++open)
        items.append(item(false));
    checklist.customItems = items;
    return checklist;
}

// The expected 50 fits 2 done of 4, with tear-out as an extra open item. Stock material counted as
// a ticked fifth would give 60.
ProjectChecklist withStockAndTearout()
{
    ProjectChecklist checklist = twoOfThreeFixed();
    checklist.stockMaterial = true;
    checklist.tearoutRequired = true;
    return checklist;
}

// Two cases leave nothing to count, one by hiding the fixed items and one by ignoring all three.
// Both must give 0, with no division by an empty total.
INSTANTIATE_TEST_SUITE_P(Cases, ChecklistCompletion,
    testing::Values(CompletionCase { "twoOfThreeRoundsTo67", twoOfThreeFixed(), true, 67 },
        CompletionCase { "stockMaterialDoesNotCount", withStockAndTearout(), true, 50 },
        CompletionCase { "fixedItemsHiddenCountNothing", twoOfThreeFixed(), false, 0 },
        CompletionCase { "everythingIgnored",
            withIgnored(twoOfThreeFixed(),
                { u"deposit_received"_s, u"material_ordered"_s, u"material_received"_s }),
            true, 0 },
        CompletionCase { "halfRoundsUp", oneOfEightCustom(), false, 13 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace checklistcompletiontest
