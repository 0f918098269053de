/*
 * Checks the project rows on their own, with the money display passed in directly and no provider
 * container. The table cases build a board row and look for child widgets by object name, or call
 * the function that decides whether amounts may be shown. The remaining tests cover the colour for
 * days in a stage, the dashboard row's stage pill and hidden total, and the signals for taps and
 * long presses. Mouse events go straight to rows that are resized but not shown.
 */
#include "presentation/common/projects/project_list_rows.h"
#include "presentation/common/projects/project_row_parts.h"

#include "support/wait.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectlistrowstest {

Project project(ProjectPriority priority = ProjectPriority::Medium)
{
    Project p;
    p.id = u"1"_s;
    p.title = u"Oak kitchen"_s;
    p.code = u"P-0012"_s;
    p.priority = priority;
    p.estimatedValue = 12500;
    p.totalValue = 13200;
    p.daysInStage = 5;
    return p;
}

const ProjectRowMoney kShown { .amountsShown = true, .format = {} };
const ProjectRowMoney kHidden { .amountsShown = false, .format = {} };

// present and absent hold object names of child widgets. A case lists just the ones it is about,
// so a widget in neither list is not checked.
struct BoardCase {
    const char *name;
    ProjectPriority priority;
    bool selectionMode;
    ProjectRowMoney money;
    qint64 drawings;
    QStringList present;
    QStringList absent;
};

class BoardRow : public testing::TestWithParam<BoardCase> { };

TEST_P(BoardRow, ShowsWhatThePriorityModeAndMoneyAllow)
{
    const BoardCase &c = GetParam();
    // Selected stays false for each case; it is selectionMode that varies.
    Project p = project(c.priority);
    p.drawingsCount = c.drawings;
    ProjectBoardRow row(AppLocalizations(u"en"_s), p, c.money, false, c.selectionMode);
    for (const QString &name : c.present)
        EXPECT_NE(row.findChild<QWidget *>(name), nullptr) << name.toStdString();
    for (const QString &name : c.absent)
        EXPECT_EQ(row.findChild<QWidget *>(name), nullptr) << name.toStdString();
}

// A High project would be expected to have a bar, so the selection case shows the mark taking its
// place. The drawings count decides the icon count: 2 gives one, 0 gives none.
INSTANTIATE_TEST_SUITE_P(Cases, BoardRow,
    testing::Values(BoardCase { "mediumHasAChipButNoBar", ProjectPriority::Medium, false, kShown, 0,
                        { u"projectPriorityChip"_s, u"projectEstimatedValue"_s },
                        { u"projectPriorityBar"_s, u"projectIconCount"_s } },
        BoardCase { "urgentHasABar", ProjectPriority::Urgent, false, kShown, 2,
            { u"projectPriorityBar"_s, u"projectIconCount"_s }, {} },
        BoardCase { "selectionMarkReplacesTheBar", ProjectPriority::High, true, kShown, 0,
            { u"projectUnselectedMark"_s }, { u"projectPriorityBar"_s } },
        BoardCase { "hiddenAmountsHaveNoMoneyChip", ProjectPriority::Low, false, kHidden, 0, {},
            { u"projectEstimatedValue"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

struct VisibilityCase {
    const char *name;
    bool financialVisibility;
    // Empty stands for settings that have not loaded, which must not hide amounts; the first case
    // expects them to be shown.
    std::optional<bool> hideProjectValues;
    bool shown;
};

class AmountsShown : public testing::TestWithParam<VisibilityCase> { };

TEST_P(AmountsShown, NeedsVisibilityAndNoHiddenValues)
{
    const VisibilityCase &c = GetParam();
    // Left empty when the case has no value. Otherwise it starts from the built-in defaults, so
    // the flag under test is the one thing set by the case.
    std::optional<CrmWorkflowSettings> settings;
    if (c.hideProjectValues) {
        settings = CrmWorkflowSettings::builtInDefaults();
        settings->hideProjectValues = *c.hideProjectValues;
    }
    EXPECT_EQ(projectAmountsShown(c.financialVisibility, settings), c.shown);
}

// Both conditions must hold. Without the user's own visibility the amounts stay hidden even though
// the company does not hide them.
INSTANTIATE_TEST_SUITE_P(Cases, AmountsShown,
    testing::Values(VisibilityCase { "settingsNotLoaded", true, std::nullopt, true },
        VisibilityCase { "valuesHidden", true, true, false },
        VisibilityCase { "valuesShown", true, false, true },
        VisibilityCase { "userMayNotSeeAmounts", false, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DaysInStage, ColourGrowsWarmerWithTheDays)
{
    // The days sit on the edges of each band: 0 to 3, 4 to 7, 8 to 14, and 15 onwards. Moving a
    // limit by one day therefore breaks a case. The colours are compared with full alpha.
    const QList<std::pair<qint64, QRgb>> cases { { 0, 0xFF3B6E4D }, { 3, 0xFF3B6E4D },
        { 4, 0xFFFFC107 }, { 7, 0xFFFFC107 }, { 8, 0xFF8F5E0F }, { 14, 0xFF8F5E0F },
        { 15, 0xFFA63A2B } };
    for (const auto &[days, colour] : cases)
        EXPECT_EQ(daysInStageColor(days).rgba(), colour) << days;
}

// The stage reads in the user's language, not as the key it is stored under ("production"
// was shown as it stands in the list of projects until the row took its name from the labels).
TEST(DashboardRow, WithoutKanbanStageUsesGreyAndTheStageLabelOrItsName)
{
    Project p = project();
    p.stage = ProjectStage::Production;
    EXPECT_EQ(ProjectDashboardRow::stageColorOf(p).rgba(), 0xFFBDBDBDu);
    // Builds a new row for each call and returns the text as a copy, since the label is destroyed
    // with the row. If the pill or its label is missing the result is empty, so the comparison
    // fails without a null pointer being followed.
    const auto stageShown = [](const Project &shown, const AppLocalizations &l10n) {
        ProjectDashboardRow row(l10n, shown, kShown);
        QWidget *pill = row.findChild<QWidget *>(u"projectDashboardStage"_s);
        const QLabel *label = pill ? pill->findChild<QLabel *>() : nullptr;
        return label ? label->text() : QString();
    };
    EXPECT_EQ(stageShown(p, AppLocalizations(u"es"_s)), u"Pedido realizado"_s);
    EXPECT_EQ(stageShown(p, AppLocalizations(u"pt"_s, u"BR"_s)), u"Pedido feito"_s);
    // A label set on the project wins over the translated stage name and is shown as it stands,
    // which is why the Spanish row now reads "Installing".
    p.stageLabel = u"Installing"_s;
    EXPECT_EQ(stageShown(p, AppLocalizations(u"es"_s)), u"Installing"_s);
}

TEST(DashboardRow, HiddenAmountsShowDotsAndATapIsReported)
{
    ProjectDashboardRow row(AppLocalizations(u"en"_s), project(), kHidden);
    // Gives the row a known size, so that the click at (300, 30) lands in its middle.
    row.resize(600, 60);
    auto *total = row.findChild<QLabel *>(u"projectDashboardTotal"_s);
    ASSERT_NE(total, nullptr);
    // The dots are read from the tool tip, not from the label's text.
    EXPECT_EQ(total->toolTip(), u"•••"_s);
    QSignalSpy taps(&row, &ProjectDashboardRow::tapped);
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(300, 30));
    EXPECT_EQ(taps.size(), 1);
}

// One row receives a click and then a held press, so the final counts must be one of each: the
// release that ends the hold may not add a second tap.
TEST(BoardRowPress, AShortPressTapsAndAHeldPressDoesNot)
{
    ProjectBoardRow row(AppLocalizations(u"en"_s), project(), kShown, false, false);
    row.resize(600, 160);
    QSignalSpy taps(&row, &ProjectBoardRow::tapped);
    QSignalSpy holds(&row, &ProjectBoardRow::longPressed);
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(300, 80));
    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(300, 80));
    // Keeps the button down while the event loop runs, until the row reports the hold. The outcome
    // is not checked here; if the signal never came, the count of holds at the end would fail.
    testsupport::waitUntil([&holds] { return holds.size() == 1; });
    QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(300, 80));
    EXPECT_EQ(taps.size(), 1);
    EXPECT_EQ(holds.size(), 1);
}

} // namespace projectlistrowstest
