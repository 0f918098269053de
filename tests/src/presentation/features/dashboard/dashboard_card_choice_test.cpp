/*
 * Three tables of cases check the plain functions behind the dashboard's card grid, with no
 * window, store or backend. The first builds a viewer from a user, a set of rights and two flags
 * and checks which cards it gets; the second splits shown cards into rows for a window width; the
 * third gives each card of a run its column from the card heights. The first two compare text made
 * by the two `named` overloads, so a failure prints card names instead of enum numbers.
 */
#include "presentation/features/dashboard/grid/dashboard_card_choice.h"
#include "presentation/features/dashboard/grid/dashboard_grid_rows.h"

#include "dashboard_test_users.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace dashboardcardchoicetest {

using Card = DashboardCardId;

// An empty list gives an empty string, which is what the cases with an expected value of ""
// compare with.
QString named(const QList<Card> &cards)
{
    QStringList names;
    for (const Card card : cards)
        names.append(dashboardCardName(card));
    return names.join(u' ');
}

// Each run is written as "[a b]/columns", a card across the page by its name alone.
QString named(const QList<DashboardGridRow> &rows)
{
    // The brackets depend on the row's column count and not on how many cards it holds. A lone
    // card in a two-column run prints as "[myTasks]/2", while a card across the page prints as
    // "kanban", so the two cannot be confused.
    QStringList parts;
    for (const DashboardGridRow &row : rows)
        parts.append(row.columns == 1
                ? named(row.cards)
                : u'[' + named(row.cards) + u"]/"_s + QString::number(row.columns));
    return parts.join(u" | "_s);
}

// The names are not spelled like the cards they open: refusing `dashboard.summary` takes
// `kpiCards` away, and refusing `dashboard.projects` takes `kanban` away.
const QSet<QString> kEveryCardRight { u"dashboard.summary"_s, u"dashboard.pending_actions"_s,
    u"dashboard.projects"_s, u"dashboard.my_tasks"_s, u"dashboard.todays_agenda"_s,
    u"dashboard.upcoming_deadlines"_s, u"dashboard.recent_quotes"_s,
    u"dashboard.overdue_invoices"_s, u"dashboard.recent_payments"_s };

// Works on a copy, so the shared set stays whole for the other cases. A misspelt name removes
// nothing and the case would then run with every right.
QSet<QString> everyRightBut(const QString &refused)
{
    QSet<QString> rights = kEveryCardRight;
    rights.remove(refused);
    return rights;
}

// An empty `user` stands for nobody signed in. `name` becomes part of the test's name, so it has
// to be unique in the table and hold nothing but letters, digits and underscores.
struct ChoiceCase {
    const char *name;
    std::optional<AuthUser> user;
    QSet<QString> rights;
    bool editMode;
    bool gettingStarted;
    QList<Card> order;
    const char *expected;
};

class CardChoice : public testing::TestWithParam<ChoiceCase> { };

TEST_P(CardChoice, KeepsThePermittedCardsInTheStoredOrder)
{
    const ChoiceCase &c = GetParam();
    DashboardCardViewer viewer;
    // Whether the user sees cards at all is worked out apart from the rights, which lets a case
    // give a homeowner every right and still expect nothing.
    viewer.seesCards = seesDashboardCards(c.user);
    // The lambda holds `c` by reference; that is enough because the viewer is used and dropped
    // within this body.
    viewer.permits = [&c](const QString &permission) { return c.rights.contains(permission); };
    viewer.editMode = c.editMode;
    viewer.gettingStarted = c.gettingStarted;
    EXPECT_EQ(named(dashboardCardsShown(c.order, viewer)), QString::fromUtf8(c.expected));
}

// The company is the one thing taken from an otherwise ordinary company user, so an empty result
// can be put down to its absence.
AuthUser withoutCompany()
{
    AuthUser user = dashboardtest::companyUser({});
    user.company.reset();
    return user;
}

const QList<Card> kDefaultOrder = defaultDashboardCardOrder();
// Five cards are left out on purpose: with every right the result is still these four, so choosing
// cards does not fill up an incomplete order.
const QList<Card> kShuffled { Card::recentPayments, Card::kanban, Card::kpiCards, Card::myTasks };

// Getting started narrows the cards to `kanban`, edit mode lifts that narrowing, and a refused
// right counts in both. Getting started without the projects right therefore leaves nothing: the
// one card that would remain is refused.
INSTANTIATE_TEST_SUITE_P(Table, CardChoice,
    testing::Values(
        ChoiceCase { "shopUserWithEveryRight", dashboardtest::companyUser({}), kEveryCardRight,
            false, false, kDefaultOrder,
            "kpiCards pendingActions kanban myTasks todaysAgenda upcomingDeadlines recentQuotes "
            "overdueInvoices recentPayments" },
        ChoiceCase { "storedOrderKept", dashboardtest::companyUser({}), kEveryCardRight, false,
            false, kShuffled, "recentPayments kanban kpiCards myTasks" },
        ChoiceCase { "aRefusedRightTakesItsCardAway", dashboardtest::companyUser({}),
            everyRightBut(u"dashboard.summary"_s), false, false, kShuffled,
            "recentPayments kanban myTasks" },
        ChoiceCase { "thePendingAndAgendaRightsAlone", dashboardtest::companyUser({}),
            { u"dashboard.pending_actions"_s, u"dashboard.todays_agenda"_s }, false, false,
            kDefaultOrder, "pendingActions todaysAgenda" },
        ChoiceCase { "aRefusedAgendaRightTakesOnlyTheAgendaAway", dashboardtest::companyUser({}),
            everyRightBut(u"dashboard.todays_agenda"_s), false, false, kDefaultOrder,
            "kpiCards pendingActions kanban myTasks upcomingDeadlines recentQuotes "
            "overdueInvoices recentPayments" },
        ChoiceCase { "aRefusedPendingRightTakesOnlyThePendingActionsAway",
            dashboardtest::companyUser({}), everyRightBut(u"dashboard.pending_actions"_s), true,
            false, { Card::todaysAgenda, Card::pendingActions, Card::kanban },
            "todaysAgenda kanban" },
        ChoiceCase { "gettingStartedShowsOnlyThePipeline", dashboardtest::companyUser({}),
            kEveryCardRight, false, true, kDefaultOrder, "kanban" },
        ChoiceCase { "editModeArrangesEveryPermittedCardWhileGettingStarted",
            dashboardtest::companyUser({}), kEveryCardRight, true, true, kShuffled,
            "recentPayments kanban kpiCards myTasks" },
        ChoiceCase { "theRefusedPipelineStaysAwayInEditMode", dashboardtest::companyUser({}),
            everyRightBut(u"dashboard.projects"_s), true, false, kShuffled,
            "recentPayments kpiCards myTasks" },
        ChoiceCase { "gettingStartedWithoutThePipelineRightShowsNothing",
            dashboardtest::companyUser({}), everyRightBut(u"dashboard.projects"_s), false, true,
            kDefaultOrder, "" },
        ChoiceCase { "aProfessionalSeesNoCards",
            dashboardtest::companyUser({}, u"owner"_s, {}, UserType::Professional), kEveryCardRight,
            false, false, kDefaultOrder, "" },
        ChoiceCase { "aHomeownerSeesNoCards",
            dashboardtest::companyUser({}, u"owner"_s, {}, UserType::Homeowner), kEveryCardRight,
            true, false, kDefaultOrder, "" },
        ChoiceCase { "noCompanyNoCards", withoutCompany(), kEveryCardRight, false, false,
            kDefaultOrder, "" },
        ChoiceCase {
            "signedOutNoCards", std::nullopt, kEveryCardRight, false, false, kDefaultOrder, "" }),
    [](const auto &info) { return std::string(info.param.name); });

// `shown` is the list after the choice of cards has been made; here nothing is filtered, only
// split into rows.
struct RowsCase {
    const char *name;
    int windowWidth;
    QList<Card> shown;
    const char *expected;
};

class GridRows : public testing::TestWithParam<RowsCase> { };

TEST_P(GridRows, FollowTheWindowWidth)
{
    const RowsCase &c = GetParam();
    EXPECT_EQ(named(dashboardGridRows(c.shown, c.windowWidth)), QString::fromUtf8(c.expected));
}

// The widths sit on both sides of the steps: 899 gives one column, 1000 and 1199 give two, 1200
// gives three. `kpiCards`, `pendingActions` and `kanban` take a whole row and end the run before
// them, so `myTasks, kanban, recentQuotes` makes two separate runs around the pipeline.
INSTANTIATE_TEST_SUITE_P(Table, GridRows,
    testing::Values(
        RowsCase { "desktopTwoColumns", 1000, kDefaultOrder,
            "kpiCards | pendingActions | kanban | [myTasks todaysAgenda upcomingDeadlines "
            "recentQuotes overdueInvoices recentPayments]/2" },
        RowsCase { "largeDesktopThreeColumns", 1200, kDefaultOrder,
            "kpiCards | pendingActions | kanban | [myTasks todaysAgenda upcomingDeadlines "
            "recentQuotes overdueInvoices recentPayments]/3" },
        RowsCase { "justBelowLargeDesktop", 1199, { Card::myTasks, Card::recentQuotes },
            "[myTasks recentQuotes]/2" },
        RowsCase { "thePipelineSplitsARun", 1000,
            { Card::myTasks, Card::kanban, Card::recentQuotes, Card::recentPayments },
            "[myTasks]/2 | kanban | [recentQuotes recentPayments]/2" },
        RowsCase { "pendingActionsTakeARowTheAgendaJoinsARun", 1000,
            { Card::todaysAgenda, Card::pendingActions, Card::myTasks, Card::recentQuotes },
            "[todaysAgenda]/2 | pendingActions | [myTasks recentQuotes]/2" },
        RowsCase { "justBelowDesktopOneCardARow", 899,
            { Card::kpiCards, Card::myTasks, Card::recentQuotes },
            "kpiCards | myTasks | recentQuotes" },
        RowsCase { "nothingShownNoRows", 1300, {}, "" }),
    [](const auto &info) { return std::string(info.param.name); });

// `heights` and `expected` run in parallel: entry i of `expected` is the column, counted from 0,
// of the card with height i.
struct MasonryCase {
    const char *name;
    QList<int> heights;
    int columns;
    QList<int> expected;
};

class Masonry : public testing::TestWithParam<MasonryCase> { };

TEST_P(Masonry, PlacesEachCardInTheShortestColumnLeftmostOnATie)
{
    // The gap of 16 is the same for the whole table; "theGapCounts" depends on it.
    const MasonryCase &c = GetParam();
    EXPECT_EQ(masonryColumns(c.heights, c.columns, 16), c.expected);
}

// In "theGapCounts" column 0 holds 100, and column 1 holds 50 + 16 + 40 = 106, so the last card
// goes to column 0. Without the gap column 1 would stand at 90 and take it.
INSTANTIATE_TEST_SUITE_P(Table, Masonry,
    testing::Values(MasonryCase { "tiesGoLeft", { 100, 100, 100, 100 }, 2, { 0, 1, 0, 1 } },
        MasonryCase { "aTallCardLetsTheOthersPass", { 400, 100, 100, 100 }, 2, { 0, 1, 1, 1 } },
        MasonryCase { "theGapCounts", { 100, 50, 40, 10 }, 2, { 0, 1, 1, 0 } },
        MasonryCase { "threeColumns", { 50, 300, 60, 10 }, 3, { 0, 1, 2, 0 } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace dashboardcardchoicetest
