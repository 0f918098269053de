/*
 * Covers the rules of the dialogs around the designer: icon search, stage reordering, adding a
 * stage and the quote approval minimum. Searches, widths and amounts are checked through direct
 * calls, while the reorder and add dialogs are built on a bare QWidget, changed through their
 * methods or child controls, and then asked for the value they would send. The amount tests put a
 * LocalizationScope in place first, since separators depend on the language.
 */
#include "l10n/localization_scope.h"
#include "presentation/features/settings/shared/icon_picker_dialog.h"
#include "presentation/features/settings/shared/reorderable_rows.h"
#include "presentation/features/settings/workflow_designer/approval/quote_approval_section.h"
#include "presentation/features/settings/workflow_designer/stages/add_stage_dialog.h"
#include "presentation/features/settings/workflow_designer/stages/reorder_stages_dialog.h"

#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "ui/text_field.h"

#include <QLocale>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace stagedialogsrulestest {

struct SearchCase {
    const char *name;
    const char *search;
    std::vector<const char *> found;
};

class IconSearch : public testing::TestWithParam<SearchCase> { };

TEST_P(IconSearch, MatchesTheNamesWithSpacesForUnderscores)
{
    QStringList expected;
    for (const char *name : GetParam().found)
        expected.append(QString::fromLatin1(name));
    EXPECT_EQ(IconPickerDialog::matching(QString::fromLatin1(GetParam().search)), expected);
}

// The search ignores case and compares against names whose underscores have become spaces, so
// "power s" finds power_settings_new while "power_s" can match nothing. The text is not trimmed: "
// fire" matches inside "local fire department" but not "fireplace", which has no space before it.
INSTANTIATE_TEST_SUITE_P(Searches, IconSearch,
    testing::Values(SearchCase { "word", "fire", { "local_fire_department", "fireplace" } },
        SearchCase { "capitals", "FIRE", { "local_fire_department", "fireplace" } },
        SearchCase { "spaceForUnderscore", "power s", { "power_settings_new" } },
        SearchCase { "underscoreFindsNothing", "power_s", {} },
        SearchCase { "leadingSpaceKept", " fire", { "local_fire_department" } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IconSearch, EmptyListsTheWholeCatalogue)
{
    // The number is the size of the whole catalogue, so adding or removing an icon means changing
    // it here too.
    EXPECT_EQ(IconPickerDialog::matching(QString()).size(), 103);
}

struct StageOrderCase {
    const char *name;
    int from;
    int to;
    std::vector<const char *> ids;
};

class ReorderStagesMove : public testing::TestWithParam<StageOrderCase> { };

// Four working stages stored out of order, with an inactive and a cancelled one that the
// dialog neither shows nor sends.
TEST_P(ReorderStagesMove, SendsTheWorkingStagesInTheNewOrder)
{
    const StageOrderCase &c = GetParam();
    QList<KanbanStage> stages;
    const auto stage = [&](const char *id, qint64 order, bool active, bool cancelled) {
        KanbanStage made;
        made.id = QString::fromLatin1(id);
        made.name = made.id;
        made.sortOrder = order;
        made.isActive = active;
        made.isCancelled = cancelled;
        stages.append(made);
    };
    // The working stages have orders 10, 20, 30 and 40 but are appended as 20, 10, 40, 30, so the
    // dialog has to sort them. Lost (15) and archive (25) fall between them, which would shift the
    // row numbers if they were not filtered out.
    stage("design", 20, true, false);
    stage("lead", 10, true, false);
    stage("lost", 15, true, true);
    stage("install", 40, true, false);
    stage("archive", 25, false, false);
    stage("build", 30, true, false);
    QWidget window;
    ReorderStagesDialog dialog(stages, &window);
    // A negative from skips the move, so that row checks the order as the dialog opens.
    if (c.from >= 0)
        dialog.move(c.from, c.to);
    QStringList expected;
    for (const char *id : c.ids)
        expected.append(QString::fromLatin1(id));
    EXPECT_EQ(dialog.order(), expected);
}

// The target is a gap counted before the row is lifted out, not its final index. Moving 0 to 4
// among four rows puts lead last, and moving 0 to 2 passes only design, so lead ends at index 1.
// Row 5 does not exist, and the order stays as it was.
INSTANTIATE_TEST_SUITE_P(Moves, ReorderStagesMove,
    testing::Values(StageOrderCase { "unmoved", -1, 0, { "lead", "design", "build", "install" } },
        StageOrderCase { "firstToTheEnd", 0, 4, { "design", "build", "install", "lead" } },
        StageOrderCase {
            "pastItsNeighbourIsOnePlaceDown", 0, 2, { "design", "lead", "build", "install" } },
        StageOrderCase { "lastToTheTop", 3, 0, { "install", "lead", "design", "build" } },
        StageOrderCase {
            "outOfRangeChangesNothing", 5, 0, { "lead", "design", "build", "install" } }),
    [](const auto &info) { return std::string(info.param.name); });

// The width is 85 percent of the window, held between 320 and 450: 480 gives 408, 300 would give
// 255 and is raised, 1000 would give 850 and is cut.
TEST(AddStageDialog, WidthFollowsTheWindowBetweenItsBounds)
{
    EXPECT_EQ(addStageDialogWidth(300), 320);
    EXPECT_EQ(addStageDialogWidth(480), 408);
    EXPECT_EQ(addStageDialogWidth(1000), 450);
}

TEST(AddStageDialog, SendsDefaultsATrimmedNameAndNeverBothFinalAndCancelled)
{
    QWidget window;
    AddStageDialog dialog(&window);
    // Without a name there is no stage to send, and a name of spaces counts as none.
    EXPECT_FALSE(dialog.stage().has_value());
    dialog.nameField()->setText(u"   "_s);
    EXPECT_FALSE(dialog.stage().has_value());
    dialog.nameField()->setText(u"  Site survey "_s);
    const std::optional<NewKanbanStage> plain = dialog.stage();
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->name, u"Site survey"_s);
    EXPECT_EQ(plain->colorHex, u"#2196F3"_s);
    EXPECT_EQ(plain->iconName, u"folder"_s);
    EXPECT_FALSE(plain->isDefault || plain->isFinal || plain->isCancelled);
    EXPECT_FALSE(plain->wipLimit.has_value());

    // The controls are looked up by object name, so renaming one in the dialog fails the assertion
    // below before a null pointer is used.
    auto *final = dialog.findChild<QAbstractButton *>(u"addStageFinal"_s);
    auto *cancelled = dialog.findChild<QAbstractButton *>(u"addStageCancelled"_s);
    auto *wip = dialog.findChild<ui::TextField *>(u"addStageWipLimit"_s);
    ASSERT_TRUE(final && cancelled && wip);
    // Cancelled is checked first, then final, then cancelled again, so the exclusion is seen
    // working in both directions.
    cancelled->setChecked(true);
    final->setChecked(true);
    EXPECT_FALSE(cancelled->isChecked());
    cancelled->setChecked(true);
    EXPECT_FALSE(final->isChecked());
    // Here a typed zero is sent as a limit of 0, unlike in the properties edit, where "0" clears
    // the limit.
    wip->setText(u"0"_s);
    EXPECT_EQ(dialog.stage()->wipLimit, std::optional<qint64>(0));
}

struct AmountCase {
    const char *name;
    const char *typed;
    std::optional<double> stored;
};

class QuoteApprovalMinimum : public testing::TestWithParam<AmountCase> { };

// A Brazilian shop types its minimum with a point for thousands and a comma for cents.
TEST_P(QuoteApprovalMinimum, ReadsTheCommaDecimalAmount)
{
    const AmountCase &c = GetParam();
    QWidget window;
    // quoteApprovalToSave takes no locale argument, so the scope has to exist before the call.
    new LocalizationScope(&window, QLocale(u"pt_BR"_s));
    QuoteWorkflowSettings loaded;
    // No argument carries this amount, so finding 250.75 in the result shows that it is taken over
    // from the loaded settings.
    loaded.autoApproveBelow = 250.75;
    const QuoteWorkflowSettings saved = quoteApprovalToSave(
        loaded, true, { u"admin"_s }, QString::fromUtf8(c.typed), { u"email"_s }, true);
    EXPECT_EQ(saved.minAmountForApproval, c.stored);
    EXPECT_EQ(saved.autoApproveBelow, std::optional(250.75));
    EXPECT_EQ(saved.approverRoles, QStringList { u"admin"_s });
}

// In "1.000,50" the point groups thousands and the comma starts the cents, giving 1000.5. An
// amount of zero is stored as no minimum, the same as an empty field.
INSTANTIATE_TEST_SUITE_P(Typed, QuoteApprovalMinimum,
    testing::Values(AmountCase { "thousandsAndCents", "1.000,50", 1000.5 },
        AmountCase { "spacesAround", " 1.500,00 ", 1500.0 },
        AmountCase { "empty", "", std::nullopt }, AmountCase { "zero", "0,00", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// The opposite direction to the typed amounts: 1000.5 is shown as "1.000,50", padded to two
// decimals, which is the very text read back as 1000.5 above.
TEST(QuoteApprovalMinimum, AStoredAmountShowsWithTheLanguagesSeparators)
{
    QWidget window;
    new LocalizationScope(&window, QLocale(u"pt_BR"_s));
    EXPECT_EQ(CurrencyInputFormatter::format(u"BRL"_s, 1500), u"1.500,00"_s);
    EXPECT_EQ(CurrencyInputFormatter::format(u"BRL"_s, 1000.5), u"1.000,50"_s);
}

} // namespace stagedialogsrulestest
