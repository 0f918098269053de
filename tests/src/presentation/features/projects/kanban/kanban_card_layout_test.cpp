/*
 * Checks how a project and the user's card preferences become the content of a kanban card: which
 * fields go in the header and the two footer groups, and how the deadline and the value read.
 * layoutKanbanCard() does most of this in one call and returns plain lists and optionals, so the
 * tests compare values and paint nothing. Time enters only as the kNow argument, and deadlines are
 * set in hours from it, so results do not depend on the day the tests run.
 */
#include "presentation/common/projects/kanban_card/kanban_card_layout.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kanbancardlayouttest {

const DateTime kNow = DateTime::fromMicrosecondsSinceEpoch(1'700'000'000'000'000, true);
// One hour in microseconds, the unit of the DateTime values here: 3,600 seconds times 1,000,000.
constexpr qint64 kHour = 3'600'000'000;

// Negative hours give a moment before kNow, which is how the tests make a deadline that has
// passed.
DateTime hoursFromNow(qint64 hours)
{
    return DateTime::fromMicrosecondsSinceEpoch(
        kNow.microsecondsSinceEpoch() + hours * kHour, true);
}

KanbanCardFieldPref pref(const QString &key, const QString &zone, bool visible, qint64 order)
{
    return { key, zone, visible, order };
}

// A project with content for every field, so that only the preferences decide.
Project fullProject()
{
    // No salesperson and no bill-to account are set. The row that leaves out a nameless
    // salesperson relies on the first, and the test adds the account name itself for the rows that
    // ask for it.
    Project project;
    project.id = u"p1"_s;
    project.title = u"Kitchen"_s;
    project.code = u"P-1"_s;
    Client client;
    client.name = u"Ana"_s;
    project.client = client;
    project.city = u"Lisbon"_s;
    project.latestDrawingThumbnail = u"https://x.test/t.png"_s;
    project.totalValue = 1000;
    project.quotesCount = 2;
    project.drawingsCount = 1;
    project.daysInStage = 5;
    project.deadline = hoursFromNow(24 * 10);
    project.pendingTasksCount = 1;
    project.checklistCompletion = 50;
    ProjectActivitySummary activity;
    activity.id = u"a1"_s;
    project.scheduledActivities = { activity };
    return project;
}

struct LayoutCase {
    const char *name;
    // An empty list means no preferences, so the card falls back to its default fields and order.
    QList<KanbanCardFieldPref> fields;
    bool compact;
    bool billToAccount;
    QStringList header;
    QStringList left;
    QStringList right;
    bool thumbnail;
    bool activities;
};

class KanbanCardLayoutByPreferences : public testing::TestWithParam<LayoutCase> { };

// Header and footer are settled apart. If no preference names a zone, it keeps its default fields;
// once one does, the zone shows just the visible keys listed for it, in their order. A key asked
// for in a zone where it does not belong, such as "client" in the footer, is dropped.
TEST_P(KanbanCardLayoutByPreferences, PlacesTheFieldsThePreferencesAsk)
{
    const LayoutCase &c = GetParam();
    Project project = fullProject();
    if (c.billToAccount)
        project.billToAccountName = u"Acme"_s;
    KanbanCardPreferences prefs;
    prefs.fields = c.fields;
    // A compact card turns these two off, but only as defaults: a footer preference that makes
    // "daysInStage" or "counts" visible brings them back.
    const KanbanCardOptions options {
        .compact = c.compact, .showDaysInStage = !c.compact, .showCounts = !c.compact
    };
    const AppLocalizations l10n(u"en"_s);
    const KanbanCardLayout layout = layoutKanbanCard(project, prefs, options, kNow, l10n);
    EXPECT_EQ(layout.headerKeys, c.header);
    EXPECT_EQ(layout.footerLeft, c.left);
    EXPECT_EQ(layout.footerRight, c.right);
    EXPECT_EQ(layout.thumbnailUrl.has_value(), c.thumbnail);
    EXPECT_EQ(layout.showActivities, c.activities);
}

// The default order of the header for fullProject(); the two footer groups follow.
const QStringList kHeader { u"name"_s, u"code"_s, u"client"_s, u"location"_s };
const QStringList kLeft { u"value"_s, u"daysInStage"_s };
const QStringList kRight { u"deadline"_s, u"counts"_s, u"pendingTasks"_s, u"checklist"_s };

// Order counts only within a footer group: checklist 0, daysInStage 1 and value 2 give daysInStage
// and value on the left and checklist on the right. A field hidden in the header zone also leaves
// a footer that otherwise keeps its defaults. Equal orders keep their place in the list. With a
// bill-to account the name comes first even when client has the lower order; without one, client
// may lead.
INSTANTIATE_TEST_SUITE_P(Fixtures, KanbanCardLayoutByPreferences,
    testing::Values(
        LayoutCase { "noPreferences", {}, false, false, kHeader, kLeft, kRight, true, true },
        LayoutCase { "compactHidesDaysAndCounts", {}, true, false, kHeader, { u"value"_s },
            { u"deadline"_s, u"pendingTasks"_s, u"checklist"_s }, true, true },
        LayoutCase { "compactWithPreferencesShowingThem",
            { pref(u"daysInStage"_s, u"footer"_s, true, 0),
                pref(u"counts"_s, u"footer"_s, true, 1) },
            true, false, kHeader, { u"daysInStage"_s }, { u"counts"_s }, true, true },
        LayoutCase { "headerOnlyLeavesFooterDefaultOrderButHides",
            { pref(u"location"_s, u"header"_s, true, 0), pref(u"name"_s, u"header"_s, true, 1),
                pref(u"checklist"_s, u"header"_s, false, 2) },
            false, false, { u"location"_s, u"name"_s }, kLeft,
            { u"deadline"_s, u"counts"_s, u"pendingTasks"_s }, true, true },
        LayoutCase { "footerReorderedAcrossGroups",
            { pref(u"checklist"_s, u"footer"_s, true, 0),
                pref(u"daysInStage"_s, u"footer"_s, true, 1),
                pref(u"value"_s, u"footer"_s, true, 2) },
            false, false, kHeader, { u"daysInStage"_s, u"value"_s }, { u"checklist"_s }, true,
            true },
        LayoutCase { "equalOrdersKeepListOrder",
            { pref(u"code"_s, u"header"_s, true, 1), pref(u"name"_s, u"header"_s, true, 1) }, false,
            false, { u"code"_s, u"name"_s }, kLeft, kRight, true, true },
        LayoutCase { "hiddenThumbnailAndActivities",
            { pref(u"thumbnail"_s, u"thumbnail"_s, false, 0),
                pref(u"activities"_s, u"activities"_s, false, 0) },
            false, false, kHeader, kLeft, kRight, false, false },
        LayoutCase { "headerKeyPlacedInFooterIsNotShown",
            { pref(u"name"_s, u"header"_s, true, 0), pref(u"client"_s, u"footer"_s, true, 0),
                pref(u"value"_s, u"footer"_s, true, 1) },
            false, false, { u"name"_s }, { u"value"_s }, {}, true, true },
        LayoutCase { "billToAccountKeepsTitleFirst",
            { pref(u"client"_s, u"header"_s, true, 0), pref(u"name"_s, u"header"_s, true, 1),
                pref(u"billToAccount"_s, u"header"_s, true, 2) },
            false, true, { u"name"_s, u"client"_s, u"billToAccount"_s }, kLeft, kRight, true,
            true },
        LayoutCase { "withoutBillToAccountClientMayLead",
            { pref(u"client"_s, u"header"_s, true, 0), pref(u"name"_s, u"header"_s, true, 1) },
            false, false, { u"client"_s, u"name"_s }, kLeft, kRight, true, true },
        LayoutCase { "salespersonWithoutNameIsLeftOut",
            { pref(u"salesperson"_s, u"header"_s, true, 0), pref(u"name"_s, u"header"_s, true, 1) },
            false, false, { u"name"_s }, kLeft, kRight, true, true }),
    [](const auto &info) { return std::string(info.param.name); });

struct DeadlineCase {
    const char *name;
    // Hours from kNow to the deadline; negative once it has passed.
    qint64 hours;
    bool closed;
    QString text; // empty: the date
    quint32 color; // 0: the secondary text colour
};

class KanbanDeadlineLabelTest : public testing::TestWithParam<DeadlineCase> { };

TEST_P(KanbanDeadlineLabelTest, ReadsByWholeDaysLeft)
{
    const DeadlineCase &c = GetParam();
    Project project;
    project.deadline = hoursFromNow(c.hours);
    // A completed project counts as closed, so its past deadline shows a date and not a warning.
    if (c.closed)
        project.status = ProjectStatus::Completed;
    const AppLocalizations l10n(u"en"_s);
    const std::optional<KanbanDeadlineLabel> label = kanbanDeadlineLabel(project, kNow, l10n);
    // Asserted because the label is dereferenced from here on.
    ASSERT_TRUE(label);
    if (c.text.isEmpty()) {
        // Only a slash is looked for, so the test holds whatever the order of day and month.
        EXPECT_TRUE(label->text.contains(u'/')) << label->text.toStdString();
    } else {
        EXPECT_EQ(label->text, c.text);
    }
    // An invalid colour is the label's way of leaving the choice to the secondary text colour; it
    // is turned into 0 here to match the table.
    EXPECT_EQ(label->color.isValid() ? label->color.rgba() : 0u, c.color);
}

// Days are whole and cut towards zero: -23 hours is day 0 and still reads "Today", -25 hours is
// day -1 and "Overdue", and 95 hours is 3 days. Up to 3 days the colour is the same as today's,
// from 4 to 7 it is another, and from 8 the plain date takes over.
INSTANTIATE_TEST_SUITE_P(Deadlines, KanbanDeadlineLabelTest,
    testing::Values(DeadlineCase { "passed23Hours", -23, false, u"Today"_s, 0xFF8F5E0F },
        DeadlineCase { "passed25Hours", -25, false, u"Overdue"_s, 0xFFA63A2B },
        DeadlineCase { "threeDays23Hours", 3 * 24 + 23, false, u"3 days"_s, 0xFF8F5E0F },
        DeadlineCase { "fourDays", 4 * 24, false, u"4 days"_s, 0xFFFFC107 },
        DeadlineCase { "sevenDays", 7 * 24, false, u"7 days"_s, 0xFFFFC107 },
        DeadlineCase { "eightDaysShowsDate", 8 * 24, false, {}, 0 },
        DeadlineCase { "closedAndPastShowsDate", -24 * 30, true, {}, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KanbanDeadlineLabelTest, AFinalKanbanStageIsClosedAndNeverOverdue)
{
    Project project;
    project.deadline = hoursFromNow(-100);
    KanbanStage stage;
    // The project's status is left alone, so the final stage by itself must close it. At 100 hours
    // past, an open project would read "Overdue".
    stage.isFinal = true;
    project.kanbanStage = stage;
    const AppLocalizations l10n(u"en"_s);
    EXPECT_NE(kanbanDeadlineLabel(project, kNow, l10n)->text, u"Overdue"_s);
}

struct ValueCase {
    const char *name;
    std::optional<double> value;
    qint64 quotes;
    bool moneyVisible;
    bool hideValues;
    // None means that the card has no value chip.
    std::optional<KanbanValueKind> kind;
};

class KanbanValueChipTest : public testing::TestWithParam<ValueCase> { };

TEST_P(KanbanValueChipTest, FollowsQuotesVisibilityAndCompanyRule)
{
    const ValueCase &c = GetParam();
    Project project;
    project.totalValue = c.value;
    project.quotesCount = c.quotes;
    KanbanCardPreferences prefs;
    prefs.moneyVisible = c.moneyVisible;
    prefs.hideProjectValues = c.hideValues;
    const AppLocalizations l10n(u"en"_s);
    const KanbanCardLayout layout = layoutKanbanCard(project, prefs, {}, kNow, l10n);
    // Must stop the test on a mismatch, since the lines below dereference layout.value.
    ASSERT_EQ(layout.value.has_value(), c.kind.has_value());
    if (c.kind) {
        EXPECT_EQ(layout.value->kind, *c.kind);
        // With no field preferences the value leads the left footer group whenever there is one.
        EXPECT_EQ(layout.footerLeft.first(), u"value"_s);
    }
}

// With a quote the amount is shown, or masked if money is hidden. Without a quote it is an
// estimate, which disappears instead of being masked. A value of 0 or none gives no chip, and
// hideProjectValues removes the chip even when money is visible.
INSTANTIATE_TEST_SUITE_P(Values, KanbanValueChipTest,
    testing::Values(ValueCase { "quoted", 500, 1, true, false, KanbanValueKind::Quoted },
        ValueCase { "quotedMasked", 500, 1, false, false, KanbanValueKind::Masked },
        ValueCase { "estimate", 500, 0, true, false, KanbanValueKind::Estimate },
        ValueCase { "estimateHiddenWithoutVisibility", 500, 0, false, false, std::nullopt },
        ValueCase { "zero", 0, 1, true, false, std::nullopt },
        ValueCase { "none", std::nullopt, 1, true, false, std::nullopt },
        ValueCase { "companyHidesValues", 500, 1, true, true, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KanbanValueChipTest, MaskedValueReadsStars)
{
    Project project;
    project.totalValue = 500;
    project.quotesCount = 1;
    KanbanCardPreferences prefs;
    prefs.moneyVisible = false;
    const AppLocalizations l10n(u"en"_s);
    // The stars are put into the text itself, so the amount of 500 does not reach the code that
    // draws the chip.
    EXPECT_EQ(layoutKanbanCard(project, prefs, {}, kNow, l10n).value->text, u"***"_s);
}

TEST(KanbanCardPhase, APhaseCardShowsThePhaseNameAndItsTotal)
{
    Project project;
    project.customTitle = u"Smith kitchen"_s;
    project.totalValue = 9000;
    project.quotesCount = 1;
    ProjectPhase phase;
    phase.id = u"ph"_s;
    phase.name = u"Island"_s;
    // The phase's total takes the place of the project's 9000, even though it is 0, and a value of
    // 0 gives no chip. Falling back to the project's total here would show the wrong amount on the
    // phase's card.
    phase.total = 0;
    project.activePhase = phase;
    const AppLocalizations l10n(u"en"_s);
    // The custom title stands for the project, and the phase's name follows it after a middle dot.
    EXPECT_EQ(kanbanCardTitle(project, l10n), u"Smith kitchen · Island"_s);
    EXPECT_FALSE(layoutKanbanCard(project, {}, {}, kNow, l10n).value);
}

} // namespace kanbancardlayouttest
