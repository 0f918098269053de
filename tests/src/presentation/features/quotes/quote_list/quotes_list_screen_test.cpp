/*
 * Drives the quotes list screen in a real window with its own router and state container, over
 * scripted backend answers, and then checks the pieces beneath it on their own: menu entries, card
 * columns, group heights, grouping and the bulk delete message. A screen test scripts its quotes,
 * calls open, switches to cards if it needs them, then acts and waits, because reads and rebuilds
 * finish only as the event loop runs. An answer has to be scripted before the step that sets off
 * its read. Widgets are mostly looked up again by object name after a change, since the change may
 * have replaced them.
 */
#include "../../../common/projects/crm_state_fixture.h"

#include "core/constants/localization_constants.h"
#include "core/storage/preferences_source.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/screen_view_preferences_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/features/quotes/quote_list/quote_actions_menu.h"
#include "presentation/features/quotes/quote_list/quote_bulk_delete.h"
#include "presentation/features/quotes/quote_list/quote_group_heights.h"
#include "presentation/features/quotes/quote_list/quote_list_card.h"
#include "presentation/features/quotes/quote_list/quote_project_group_list.h"
#include "presentation/features/quotes/quote_list/quote_project_group_view.h"
#include "presentation/features/quotes/quote_list/quote_project_groups.h"
#include "presentation/features/quotes/quote_list/quotes_list_screen.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"

#include "../../../../core/providers/scratch_container.h"
#include "../../../../core/theme/app_theme_for_tests.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "router/router.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"
#include "support/when_shown.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/inline_message.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace quoteslistscreentest {

using crmstatetest::answer;

// An empty projectId leaves the quote without a project object, which is how the tests get the
// group of quotes that belong to no project. Names follow from the ids: id "1" in project "p1"
// gives number "Q-1" and title "Kitchen p1".
Quote listQuote(const QString &id, const QString &projectId, QuoteStatus status,
    const QString &created, double total = 100)
{
    Quote quote;
    quote.id = id;
    quote.projectId = projectId;
    quote.number = u"Q-"_s + id;
    quote.status = status;
    quote.total = total;
    quote.createdAt = DateTime::parse(created);
    if (!projectId.isEmpty()) {
        Project project;
        project.id = projectId;
        project.title = u"Kitchen "_s + projectId;
        quote.project = project;
    }
    return quote;
}

QStringList idsOf(const QList<Quote> &quotes)
{
    QStringList ids;
    for (const Quote &quote : quotes)
        ids.append(quote.id);
    return ids;
}

// For lists that point at quotes held elsewhere, as visibleGroupQuotes returns them; the list that
// owns the quotes must still be alive.
QStringList idsOf(const QList<const Quote *> &quotes)
{
    QStringList ids;
    for (const Quote *quote : quotes)
        ids.append(quote->id);
    return ids;
}

// Projects of every kind a header and a card come in: with and without a client and an
// address, one to five quotes in every status, some viewed, some with orders, and quotes
// without a project.
QList<Quote> variedQuotes(int projects)
{
    constexpr std::array statuses { QuoteStatus::Draft, QuoteStatus::Sent, QuoteStatus::Accepted,
        QuoteStatus::Rejected, QuoteStatus::Expired, QuoteStatus::Superseded };
    QList<Quote> quotes;
    for (int p = 0; p < projects; ++p) {
        // Indexes 6, 13, 20 and so on get no project id, so the quotes of all of them fall into
        // one shared group.
        const QString projectId = p % 7 == 6 ? QString() : u"p%1"_s.arg(p);
        // The index modulo 5 sets the number of quotes: p = 4 gives five, p = 5 gives one again.
        for (int q = 0; q <= p % 5; ++q) {
            // The starting status moves on with the project, so the mix differs between groups.
            // For p = 4 the five quotes are Expired, Superseded, Draft, Sent and Accepted.
            Quote quote = listQuote(u"%1-%2"_s.arg(p).arg(q), projectId,
                statuses.at(std::size_t(p + q) % statuses.size()), u"2025-03-05T10:00:00Z"_s);
            // Client and address depend on the project's index alone, so all quotes of one project
            // agree on them. The two cycles give every mix of header: p0 has both, p1 neither, p2
            // just a client, p3 just an address.
            if (quote.project && p % 2 == 0) {
                Client client;
                client.name = u"Client %1"_s.arg(p);
                quote.project.edit().client = client;
            }
            if (quote.project && p % 3 == 0)
                quote.project.edit().formattedAddress = u"%1 Main St"_s.arg(p);
            // The second and fourth quotes of a project are viewed and the third has an order.
            // With at most five quotes, no quote is both.
            if (q % 2 == 1) {
                quote.viewedAt = DateTime::parse(u"2025-03-06T10:00:00Z"_s);
                quote.viewCount = 3;
            }
            if (q % 3 == 2) {
                OrderSummary order;
                order.id = u"o"_s + quote.id;
                quote.orders.append(order);
            }
            quotes.append(quote);
        }
    }
    return quotes;
}

// The right to view quotes and the right to view prices stay granted whatever the argument; only
// the edit right varies.
AuthCompany quotesCompany(bool mayEdit)
{
    AuthCompany company;
    company.id = u"1"_s;
    company.userRole = u"member"_s;
    company.userPermissions = PermissionMap { { u"crm.view_quotes"_s, true },
        { u"crm.edit_quotes"_s, mayEdit }, { u"pricing.view_prices"_s, true } };
    return company;
}

/// The quotes list inside a router of its own, with the quote's page and the quote form as plain
/// pages above it, over scripted CRM data and scratch preferences.
class QuotesListScreenTest : public crmstatetest::CrmStateTest {
protected:
    // The overrides go in before open builds a screen, so its first read already finds the scratch
    // preferences and a signed-in member who may edit.
    QuotesListScreenTest()
    {
        container.overrideWithValue(preferencesSourceProvider, preferences.source());
        container.overrideWithValue(
            signedInCompanyProvider, std::optional<AuthCompany>(quotesCompany(true)));
    }
    // Lets a read that is still running end, and runs what it queued, while the container, the
    // router and the window all still exist. The router goes before the window that holds its
    // view, the same order the rendering test uses between its rounds.
    ~QuotesListScreenTest() override
    {
        testsupport::runQueuedWork();
        testsupport::waitUntil([&] { return !container.read(quotesProvider).isLoading(); });
        testsupport::runQueuedWork();
        router.reset();
        window.reset();
    }

    // Replaces the scripted listing for the reads that follow. Quotes already on the screen stay
    // until something sets off a new read, so tests pair a later call with an invalidation, a
    // filter or a deletion.
    void setQuotes(const QList<Quote> &quotes, bool truncated = false)
    {
        source->script("getQuotes", { answer(QuoteList { quotes, truncated }) });
    }

    /// `aside` is the width of a panel beside the list, as the application's navigation takes.
    void open(const QString &location = locationOf(routeids::quotes), int width = 1280,
        const QLocale &locale = QLocale(QLocale::English), int aside = 0)
    {
        router::RouterOptions options;
        options.initialLocation = location;
        // The list's builder is stored in the router and runs again on later navigation, after
        // open has returned. It therefore takes a copy of this pointer to the fixture's container
        // and refers to no local of open.
        state::Container *scope = &container;
        const auto plain = [](const router::RouteState &) { return new QWidget; };
        std::vector<router::Route> routes;
        router::Route list;
        list.path = u"/quotes"_s;
        list.builder = [scope](const router::RouteState &state) {
            // A missing or empty parameter becomes nullopt, so "/quotes" opens the list of all
            // quotes and "/quotes?projectId=p7" the list of one project.
            const QString projectId = state.queryParameters.value(u"projectId"_s);
            return new QuotesListScreen(*scope,
                { .projectId = projectId.isEmpty() ? std::nullopt : std::optional(projectId) });
        };
        router::Route detail;
        detail.path = u"detail/:id"_s;
        detail.builder = plain;
        list.routes.push_back(detail);
        routes.push_back(list);
        router::Route create;
        create.path = u"/quotes/create"_s;
        create.builder = plain;
        routes.push_back(create);
        router::Route versions;
        versions.path = u"/projects/quote-versions/:id"_s;
        versions.builder = plain;
        routes.push_back(versions);
        window = std::make_unique<QWidget>();
        new LocalizationScope(window.get(), locale);
        router = std::make_unique<router::Router>(std::move(routes), options);
        attachRouter(*router);
        auto *layout = new QHBoxLayout(window.get());
        // Without margins and spacing the widths add up exactly: a window of 660 with a panel of
        // 200 leaves 460 for the list.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (aside > 0) {
            auto *panel = new QWidget;
            panel->setFixedWidth(aside);
            layout->addWidget(panel);
        }
        layout->addWidget(router->view(), 1);
        window->resize(width, 720);
        window->show();
        QApplication::setActiveWindow(window.get());
        // A failed ASSERT returns from the function it stands in, so open and chooseBulkDelete
        // have to return void.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        screen = qobject_cast<QuotesListScreen *>(router->currentPage());
        ASSERT_TRUE(screen);
        // Both conditions are needed: the count shows that the backend was asked at all, the
        // loading flag that its answer has been taken in.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto value = container.read(quotesProvider);
            return source->count(u"getQuotes"_s) > 0 && !value.isLoading();
        }));
        testsupport::runQueuedWork();
    }

    // Sets the mode in the preferences instead of pressing a control, so the open screen has to
    // follow the provider by itself. Call it after open, and wait for a card or a group before
    // using one.
    void useCards()
    {
        container.notifier(screenViewPreferencesProvider)
            ->setListMode(ListViewScreen::quotes, ListViewMode::cards);
        testsupport::runQueuedWork();
    }

    // Finds a widget whether it is shown or hidden, and gives null if there is none. A test that
    // cares about being shown has to ask isVisible or use visible instead.
    template <typename T> T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
    // Leaves out widgets that are hidden themselves or sit in a hidden parent. A null name, passed
    // as {}, matches widgets of any name.
    template <typename T> QList<T *> visible(const QString &name) const
    {
        QList<T *> shown;
        for (T *each : window->findChildren<T *>(name)) {
            if (each->isVisible())
                shown.append(each);
        }
        return shown;
    }
    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    /// The first shown widget of that name, once the table has built its rows.
    template <typename T> T *firstShown(const QString &name) const
    {
        // Stays null when the wait runs out, so callers assert the result before they click on it.
        T *found = nullptr;
        testsupport::waitUntil([&] {
            const QList<T *> shown = visible<T>(name);
            found = shown.isEmpty() ? nullptr : shown.first();
            return found != nullptr;
        });
        return found;
    }

    /// Chooses "Delete Selected" in the bulk menu and confirms it.
    void chooseBulkDelete()
    {
        // Both handlers are set up before the click at the end, because that click sets off the
        // whole chain: the menu opens, its choice opens the dialog, and the dialog has to be
        // answered.
        testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                // The entry is known by its data value, not its label, so the wording does not
                // matter. Making it the active action lets the Return key below trigger it.
                if (action->data().toString() == u"delete"_s)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
        });
        // The shown bar's menu: rows shown before wait hidden for their deletion, their bar too.
        QWidget *menu = firstShown<QWidget>(u"quotesBulkMenu"_s);
        ASSERT_TRUE(menu);
        QWidget *chip = menu->findChild<ui::Chip *>();
        ASSERT_TRUE(chip);
        click(chip);
    }

    providertest::ScratchPreferences preferences;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<router::Router> router;
    // Not owned here. It points at the page that open found and is good only while the router
    // keeps that page; resetting the router does not clear it, the next open sets it anew.
    QuotesListScreen *screen = nullptr;
};

// Ticking rows starts the selection with its bars; a bulk delete of three where the backend
// refuses one reports "2 ✓  •  1 ✕", ends the selection and lists what the backend holds.
TEST_F(QuotesListScreenTest, BulkDeleteReportsWhatFailedAndEndsTheSelection)
{
    // The dates rise with the ids, and the second quote is the one the backend still lists after
    // the deletion.
    const QList<Quote> all { listQuote(
                                 u"1"_s, u"p1"_s, QuoteStatus::Draft, u"2025-03-01T10:00:00Z"_s),
        listQuote(u"2"_s, u"p1"_s, QuoteStatus::Sent, u"2025-03-02T10:00:00Z"_s),
        listQuote(u"3"_s, u"p2"_s, QuoteStatus::Draft, u"2025-03-03T10:00:00Z"_s) };
    setQuotes(all);
    open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<VirtualTable>(u"quotesTable"_s); }));
    // Nothing is ticked yet, so the selection bar must not even exist.
    EXPECT_FALSE(find<QWidget>(u"quotesSelectionBar"_s));

    ASSERT_TRUE(firstShown<ui::Checkbox>(u"rowCheckbox"_s));
    EXPECT_EQ(visible<ui::Checkbox>(u"rowCheckbox"_s).size(), 3);
    click(firstShown<ui::Checkbox>(u"rowCheckbox"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"quotesBulkBar"_s); }));
    EXPECT_EQ(screen->selection().ids.size(), 1);
    // The box is looked up again instead of kept, so the test does not depend on the rows
    // surviving the change of mode. Unticking the one chosen row empties the selection, and that
    // alone must end the selection mode.
    ASSERT_TRUE(firstShown<ui::Checkbox>(u"rowCheckbox"_s));
    click(firstShown<ui::Checkbox>(u"rowCheckbox"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !screen->selection().selectionMode; }));

    ASSERT_TRUE(firstShown<ui::Checkbox>(u"selectAllCheckbox"_s));
    click(firstShown<ui::Checkbox>(u"selectAllCheckbox"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->selection().ids.size() == 3; }));
    // The second of the three answers is a refusal. The count of 3 further down shows that the
    // remaining quote was still sent for deletion after it.
    source->script("deleteQuote",
        { answer(true), crmstatetest::failure(u"Locked by an order"_s), answer(true) });
    // Scripted before the deletion starts, since the reload that follows it must already find this
    // shorter listing.
    setQuotes({ all.at(1) });
    chooseBulkDelete();
    ui::SnackBar *bar = nullptr;
    // The assignment inside the condition is meant: it keeps the bar it finds and goes on waiting
    // while there is none.
    ASSERT_TRUE(testsupport::waitUntil([&] { return (bar = ui::SnackBar::current(screen)); }));
    EXPECT_EQ(bar->message(), u"2 ✓  •  1 ✕"_s);
    EXPECT_EQ(source->count(u"deleteQuote"_s), 3);
    EXPECT_FALSE(screen->selection().selectionMode);
    EXPECT_TRUE(screen->selection().ids.isEmpty());
    // The listing may arrive after the message does, so it is waited for instead of read once.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return idsOf(container.read(quotesProvider).valueOr({})) == QStringList { u"2"_s };
    }));
}

// Cards group by project in the list's order, accepted first inside a group; a status tab shows
// only its quotes and stays chosen across a reload.
TEST_F(QuotesListScreenTest, CardsGroupByProjectAndATabNarrowsItsGroup)
{
    // The newest quote of each project sets the order of the groups: p1 with 5 March, p2 with 4
    // March, then the quotes without a project with 2 March. Inside p1 the accepted quote 3 leads
    // the draft 1 although it is four days older.
    setQuotes({ listQuote(u"1"_s, u"p1"_s, QuoteStatus::Draft, u"2025-03-05T10:00:00Z"_s),
        listQuote(u"2"_s, u"p2"_s, QuoteStatus::Sent, u"2025-03-04T10:00:00Z"_s),
        listQuote(u"3"_s, u"p1"_s, QuoteStatus::Accepted, u"2025-03-01T10:00:00Z"_s),
        listQuote(u"4"_s, {}, QuoteStatus::Draft, u"2025-03-02T10:00:00Z"_s) });
    open();
    useCards();
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"quoteGroup_p1"_s); }));
    QStringList groups;
    // findChildren goes through the children in the order their parent holds them, so these lists
    // check the order of groups and cards as well as their presence.
    for (auto *group : window->findChildren<QuoteProjectGroupView *>())
        groups.append(group->objectName());
    EXPECT_EQ(groups, (QStringList { u"quoteGroup_p1"_s, u"quoteGroup_p2"_s, u"quoteGroup_"_s }));
    QStringList p1Cards;
    for (auto *card : find<QWidget>(u"quoteGroup_p1"_s)->findChildren<QuoteListCard *>())
        p1Cards.append(card->objectName());
    EXPECT_EQ(p1Cards, (QStringList { u"quote_3"_s, u"quote_1"_s }));

    // Project p1 has one draft and one accepted quote, so its draft tab must leave exactly quote
    // 1.
    click(find<QWidget>(u"quoteGroup_p1"_s)->findChild<QWidget *>(u"quoteGroupTab_draft"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *group = find<QWidget>(u"quoteGroup_p1"_s);
        return group && group->findChildren<QuoteListCard *>().size() == 1;
    }));
    EXPECT_TRUE(find<QWidget>(u"quoteGroup_p1"_s)->findChild<QWidget *>(u"quote_1"_s));
    // The one quote of p2 is sent, so it would be gone if the draft tab of p1 had reached other
    // groups too.
    EXPECT_EQ(find<QWidget>(u"quoteGroup_p2"_s)->findChildren<QuoteListCard *>().size(), 1);
    // The reload brings the same quotes. Had the chosen tab been forgotten, p1 would show two
    // cards again instead of one.
    container.invalidate(quotesProvider);
    ASSERT_TRUE(testsupport::waitUntil([&] { return source->count(u"getQuotes"_s) >= 3; }));
    testsupport::runQueuedWork();
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"quoteGroup_p1"_s); }));
    EXPECT_EQ(find<QWidget>(u"quoteGroup_p1"_s)->findChildren<QuoteListCard *>().size(), 1);
}

// Hiding money amounts while the list is open reaches its cards at once, and back.
TEST_F(QuotesListScreenTest, HidingMoneyReachesTheOpenList)
{
    setQuotes({ listQuote(u"1"_s, u"p1"_s, QuoteStatus::Draft, u"2025-03-05T10:00:00Z"_s) });
    open();
    useCards();
    // Looks the label up on every call, because a toggle may replace the card that holds it. Empty
    // text means that no card is there yet.
    const auto total = [&] {
        auto *label = find<QLabel>(u"quoteCardTotal"_s);
        return label ? label->text() : QString();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return !total().isEmpty(); }));
    const QString shownTotal = total();
    // Makes sure amounts start out visible; otherwise the first toggle would reveal them and the
    // checks below would run the wrong way round.
    ASSERT_NE(shownTotal, u"***"_s);
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(testsupport::waitUntil([&] { return total() == u"***"_s; }))
        << total().toStdString();
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(testsupport::waitUntil([&] { return total() == shownTotal; }));
}

// Choosing a group's tab far down the list keeps that group in view where it was.
TEST_F(QuotesListScreenTest, AGroupsTabKeepsTheListWhereItWasScrolled)
{
    QList<Quote> quotes;
    // Every project gets a draft and a sent quote, so choosing the draft tab really removes a card
    // and changes the group's height.
    for (int i = 0; i < 30; ++i) {
        const QString project = u"p%1"_s.arg(i);
        quotes.append(
            listQuote(u"d%1"_s.arg(i), project, QuoteStatus::Draft, u"2025-03-05T10:00:00Z"_s));
        quotes.append(
            listQuote(u"s%1"_s.arg(i), project, QuoteStatus::Sent, u"2025-03-04T10:00:00Z"_s));
    }
    setQuotes(quotes);
    open();
    useCards();
    const auto cards = [&] { return find<QuoteProjectGroupList>(u"quotesCards"_s); };
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return cards() && cards()->verticalScrollBar()->maximum() > 1000; }));
    QWidget *group = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // Groups far from the view are not built and cannot be found by name. Each failed look
        // moves the list 300 further down, until the group for p20 comes near enough to exist.
        QScrollBar *bar = cards()->verticalScrollBar();
        group = find<QWidget>(u"quoteGroup_p20"_s);
        if (!group)
            bar->setValue(std::min(bar->value() + 300, bar->maximum()));
        return group != nullptr;
    }));
    // A group's y is measured in the scrolled content, not in the view, so giving that value to
    // the bar puts the group at the top of the view.
    cards()->verticalScrollBar()->setValue(group->y());
    const int scrolled = cards()->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 1000);
    // Becomes null once the list it points at is deleted. The wait below uses that to know that
    // the choice of the tab has replaced the whole list, so that what follows measures the new
    // list and not the old one.
    QPointer<QuoteProjectGroupList> before = cards();
    click(group->findChild<QWidget *>(u"quoteGroupTab_draft"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *now = find<QWidget>(u"quoteGroup_p20"_s);
        return !before && now && now->findChildren<QuoteListCard *>().size() == 1;
    }));
    // The group chosen stands where it stood, at the top of the view.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The difference between the group's y and the bar's value is its distance from the top of
        // the view; less than 24 either way counts as the same place.
        auto *now = find<QWidget>(u"quoteGroup_p20"_s);
        return cards() && now && std::abs(now->y() - cards()->verticalScrollBar()->value()) < 24;
    })) << cards()->verticalScrollBar()->value()
        << " against " << scrolled << ", the group at " << find<QWidget>(u"quoteGroup_p20"_s)->y();
}

// A long list builds only the groups near the view, each at the height it then takes, with no
// scroll bar over its tabs; scrolling reaches every group, and the group holding the focus
// stays while it is scrolled away.
TEST_F(QuotesListScreenTest, ALongListBuildsOnlyTheGroupsNearTheView)
{
    const QList<Quote> quotes = variedQuotes(120);
    // Of the 120 projects 17 have no id and share a group, which makes 103 + 1 = 104 groups. The
    // limit at the end then allows at most 25 built at one time.
    const qsizetype groups = groupQuotesByProject(quotes).size();
    setQuotes(quotes);
    open(locationOf(routeids::quotes), 1000);
    useCards();
    const auto cards = [&] { return find<QuoteProjectGroupList>(u"quotesCards"_s); };
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QuoteListCard>(u"quote_0-0"_s); }));
    testsupport::runQueuedWork();
    // Puts the focus into p0, the group that must outlive the scrolling.
    find<QuoteListCard>(u"quote_0-0"_s)->setFocus();
    QScrollBar *bar = cards()->verticalScrollBar();
    QSet<QString> reached;
    qsizetype mostBuilt = 0;
    // Steps of half a page let consecutive views overlap, so no group is passed over. The maximum
    // is read again at each step, and the loop ends after the stop that lies exactly on it.
    for (int at = 0;; at = std::min(at + bar->pageStep() / 2, bar->maximum())) {
        bar->setValue(at);
        const auto built = cards()->findChildren<QuoteProjectGroupView *>();
        mostBuilt = std::max(mostBuilt, built.size());
        for (QuoteProjectGroupView *group : built) {
            reached.insert(group->objectName());
            // The list places groups by a height found beforehand. A group whose own hint differed
            // would be cut off or leave a gap.
            EXPECT_EQ(group->height(), group->sizeHint().height())
                << group->objectName().toStdString() << " at " << at;
            EXPECT_FALSE(group->findChild<QScrollArea *>(u"quoteGroupTabs"_s)
                             ->horizontalScrollBar()
                             ->isVisible())
                << group->objectName().toStdString();
        }
        if (at == bar->maximum())
            break;
    }
    EXPECT_EQ(reached.size(), groups);
    EXPECT_LT(mostBuilt, groups / 4);
    // At the bottom p0 is still there because one of its cards has the focus. Its neighbour p1 was
    // just as near the top and has been dropped.
    EXPECT_TRUE(find<QWidget>(u"quoteGroup_p0"_s));
    EXPECT_FALSE(find<QWidget>(u"quoteGroup_p1"_s));
}

// A jump far down fills the view at once, before any other event runs; the groups a quarter of
// a view above and below it follow, so the next scroll finds them built. One quote a project
// gives groups of one height, so the jump lands on a group's top.
TEST_F(QuotesListScreenTest, AJumpFillsTheViewAtOnceAndTheGroupsAroundItFollow)
{
    QList<Quote> quotes;
    for (int i = 0; i < 40; ++i)
        quotes.append(listQuote(
            u"q%1"_s.arg(i), u"p%1"_s.arg(i), QuoteStatus::Draft, u"2025-03-05T10:00:00Z"_s));
    setQuotes(quotes);
    open(locationOf(routeids::quotes), 1000);
    useCards();
    const auto cards = [&] { return find<QuoteProjectGroupList>(u"quotesCards"_s); };
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QuoteListCard>(u"quote_q0"_s); }));
    // From the top of the highest built group to the bottom of the lowest.
    const auto builtSpan = [&] {
        // With no group built the pair stays at the largest int and 0, which fails every check on
        // the span instead of passing by chance.
        int top = std::numeric_limits<int>::max();
        int bottom = 0;
        for (QuoteProjectGroupView *group : cards()->findChildren<QuoteProjectGroupView *>()) {
            top = std::min(top, group->y());
            bottom = std::max(bottom, group->y() + group->height());
        }
        return std::pair(top, bottom);
    };
    const int groupHeight = find<QWidget>(u"quoteGroup_p0"_s)->height();
    QScrollBar *bar = cards()->verticalScrollBar();
    const int shown = cards()->viewport()->height();
    const int at = builtSpan().first + 20 * groupHeight;
    // Keeps the target two views away from the end, so that the bar does not cut the jump short
    // and there are groups to build below the view.
    ASSERT_LT(at + 2 * shown, bar->maximum());
    bar->setValue(at);
    // No wait may come between the jump and these two checks: it would run events, and a list that
    // fills its view late would pass.
    EXPECT_LE(builtSpan().first, at);
    EXPECT_GE(builtSpan().second, at + shown);
    // Now events may run. For a view 600 high at 3000, the built groups must reach from 2850 or
    // above to 3750 or below.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const auto [top, bottom] = builtSpan();
        return top <= at - shown / 4 && bottom >= at + shown + shown / 4;
    })) << builtSpan().first
        << " to " << builtSpan().second << " around " << at;
}

// Groups built again on the way back up are built bottom first; the Tab key still goes from
// the last card of a group to the next group's tabs.
TEST_F(QuotesListScreenTest, TheTabKeyFollowsTheGroupsInTheirOrder)
{
    setQuotes(variedQuotes(40));
    open(locationOf(routeids::quotes), 1000);
    useCards();
    const auto cards = [&] { return find<QuoteProjectGroupList>(u"quotesCards"_s); };
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QuoteListCard>(u"quote_0-0"_s); }));
    QScrollBar *bar = cards()->verticalScrollBar();
    // Nothing has the focus here, so p0 is dropped at the bottom, as the next check confirms, and
    // has to be built again on the way up.
    bar->setValue(bar->maximum());
    ASSERT_FALSE(find<QWidget>(u"quoteGroup_p0"_s));
    // Small steps bring the groups back one after another, each above those already there, so they
    // are created in the opposite order to the one on the screen. The loop stops short of 0, and
    // the call after it does the last step.
    for (int at = bar->maximum(); at > 0; at = std::max(at - 40, 0))
        bar->setValue(at);
    bar->setValue(0);
    // Project p0 has a single quote, so this card is both the first and the last of its group, and
    // one Tab must lead into p1.
    auto *last = find<QuoteListCard>(u"quote_0-0"_s);
    ASSERT_TRUE(last);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    QWidget *next = find<QWidget>(u"quoteGroup_p1"_s);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isAncestorOf(QApplication::focusWidget()));
}

// The list as cards and as a table, in each language, light and dark: saved to be looked at,
// every text readable.
TEST_F(QuotesListScreenTest, RendersAsCardsAndAsATableInEachLanguage)
{
    setQuotes({ listQuote(u"1"_s, u"p1"_s, QuoteStatus::Draft, u"2025-03-05T10:00:00Z"_s, 4680),
        listQuote(u"2"_s, u"p1"_s, QuoteStatus::Accepted, u"2025-03-04T10:00:00Z"_s, 3980),
        listQuote(u"3"_s, u"p2"_s, QuoteStatus::Sent, u"2025-03-01T10:00:00Z"_s, 5200) });
    for (const char *language : { "en", "pt_BR", "es" }) {
        for (const bool dark : { false, true }) {
            // The theme is set before the screen is built. The old router and window are dropped
            // first, since open makes a new pair for each language and theme.
            testsupport::applyAppTheme(dark);
            router.reset();
            window.reset();
            open(locationOf(routeids::quotes), 1280, QLocale(QString::fromLatin1(language)));
            // The preferences outlive the window, so a new round starts in the cards mode the last
            // one ended with. Both modes are therefore set explicitly every time.
            for (const ListViewMode mode : { ListViewMode::table, ListViewMode::cards }) {
                container.notifier(screenViewPreferencesProvider)
                    ->setListMode(ListViewScreen::quotes, mode);
                testsupport::runQueuedWork();
                const bool cards = mode == ListViewMode::cards;
                ASSERT_TRUE(testsupport::waitUntil([&] {
                    return cards ? find<QWidget>(u"quoteGroup_p1"_s) != nullptr
                                 : !visible<QWidget>(u"quotesTable"_s).isEmpty()
                            || window->findChild<VirtualTable *>() != nullptr;
                }));
                testsupport::runQueuedWork();
                // Language, mode and theme are all part of the name, so the twelve pictures do not
                // overwrite one another.
                const QString name
                    = u"quotes-list-%1-%2-%3.png"_s.arg(cards ? u"cards"_s : u"table"_s,
                        QString::fromLatin1(language), dark ? u"dark"_s : u"light"_s);
                EXPECT_TRUE(window->grab().save(testsupport::renderFolder() + u'/' + name));
                const QStringList unreadable = testsupport::unreadableTexts(window.get());
                EXPECT_TRUE(unreadable.isEmpty()) << name.toStdString() << ":\n"
                                                  << unreadable.join(u'\n').toStdString();
            }
        }
    }
    // The theme belongs to the whole application, so the light one is put back for the tests that
    // run after this.
    testsupport::applyAppTheme(false);
}

// The Delete key on a card asks as the card's menu does; only a confirmed answer deletes.
TEST_F(QuotesListScreenTest, TheDeleteKeyOnACardAsksBeforeDeleting)
{
    setQuotes({ listQuote(u"1"_s, u"p1"_s, QuoteStatus::Draft, u"2025-03-05T10:00:00Z"_s),
        listQuote(u"2"_s, u"p1"_s, QuoteStatus::Sent, u"2025-03-04T10:00:00Z"_s) });
    // One answer is enough, as just the second of the two rounds may reach the backend.
    source->script("deleteQuote", { answer(true) });
    open();
    useCards();
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QuoteListCard>(u"quote_1"_s); }));
    // Cancelling comes first, while the quote is still there to be asked about again. The numbers
    // are totals over both rounds: 0 calls after cancelling, 1 after confirming.
    for (const auto &[answer, deleted] :
        { std::pair { "confirmationCancel", 0 }, std::pair { "confirmationConfirm", 1 } }) {
        // Named, not bound: clang before 16 cannot capture a structured binding.
        const char *const button = answer;
        const int deletes = deleted;
        SCOPED_TRACE(button);
        bool asked = false;
        // Set before the key is pressed, so that it is ready when the dialog appears. It writes to
        // asked by reference, which is why the round waits for the answer before that variable
        // goes out of scope.
        testsupport::whenShown<ConfirmationDialogView>(
            [&asked, button](ConfirmationDialogView *dialog) {
                asked = true;
                QTest::mouseClick(dialog->findChild<QAbstractButton *>(QString::fromLatin1(button)),
                    Qt::LeftButton);
            });
        // Looked up in each round, since the card of the round before may have been replaced.
        auto *card = find<QuoteListCard>(u"quote_1"_s);
        card->setFocus();
        QTest::keyClick(card, Qt::Key_Delete);
        ASSERT_TRUE(testsupport::waitUntil([&] { return asked; }));
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return source->count(u"deleteQuote"_s) == deletes; }));
    }
}

// A reload keeps the quotes shown, and a change of the view mode meanwhile shows them in the
// other view at once, not once the reload is over.
TEST_F(QuotesListScreenTest, TheViewModeChangesWhileAReloadRuns)
{
    const QList<Quote> quotes { listQuote(
        u"1"_s, u"p1"_s, QuoteStatus::Draft, u"2025-03-05T10:00:00Z"_s) };
    setQuotes(quotes);
    open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<VirtualTable>(u"quotesTable"_s); }));
    // The second argument holds the answer back, so that the reload is still running when the mode
    // changes and the cards appear.
    source->script("getQuotes", { answer(QuoteList { quotes, false }, 1000) });
    container.invalidate(quotesProvider);
    ASSERT_TRUE(container.read(quotesProvider).isLoading());
    useCards();
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"quoteGroup_p1"_s); }));
    // Without this check the test would also pass if the cards had come only after the reload was
    // over.
    EXPECT_TRUE(container.read(quotesProvider).isLoading());
}

// With no mode chosen the window's width decides, not the list's: beside a panel that leaves
// it narrower than a table needs, a window wide enough for one shows the table.
TEST_F(QuotesListScreenTest, TheWindowsWidthChoosesTheTableBesideAPanel)
{
    setQuotes({ listQuote(u"1"_s, u"p1"_s, QuoteStatus::Draft, u"2025-03-05T10:00:00Z"_s) });
    // The window is 660 wide and the panel takes 200, which leaves the list 460. The layouts have
    // to settle before the width below is read, and that check proves that the list alone is under
    // 600.
    open(locationOf(routeids::quotes), 660, QLocale(QLocale::English), 200);
    testsupport::settleLayouts();
    ASSERT_LT(screen->width(), 600);
    EXPECT_EQ(screen->mode(), ListViewMode::table);
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return !visible<QWidget>(u"quotesTable"_s).isEmpty(); }));
    EXPECT_EQ(find<QWidget>(u"quoteGroup_p1"_s), nullptr);
}

// A listing cut short by the backend says so, with the number read; a whole one says nothing.
TEST_F(QuotesListScreenTest, AListCutShortSaysHowManyQuotesItHolds)
{
    setQuotes({ listQuote(u"1"_s, u"p1"_s, QuoteStatus::Draft, u"2025-03-05T10:00:00Z"_s) }, true);
    open();
    // The notice exists while hidden and is shown or hidden as listings come in, so one pointer
    // serves for the whole test, across the reload too.
    auto *notice = find<ui::InlineMessage>(u"quotesTruncated"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice->isVisible(); }));
    EXPECT_TRUE(notice->message().contains(u"first 1 quotes"_s)) << notice->message().toStdString();

    // The second argument is left out, so this listing counts as whole and the notice must go.
    setQuotes({ listQuote(u"2"_s, u"p1"_s, QuoteStatus::Draft, u"2025-03-06T10:00:00Z"_s) });
    container.invalidate(quotesProvider);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !notice->isVisible(); }));
}

// With no quotes and no filter there is no search panel and the empty view offers a new quote
// and the quick estimate; a filter that matches nothing keeps the panel and offers to clear it.
TEST_F(QuotesListScreenTest, EmptyListsOfferWhatFitsTheFilter)
{
    setQuotes({});
    // The project in the address does not count as a filter: the empty view still offers a new
    // quote, not the clearing of filters.
    open(locationOf(routeids::quotes) + u"?projectId=p7"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !visible<EmptyState>({}).isEmpty(); }));
    EXPECT_FALSE(find<QWidget>(u"quoteSearchPanel"_s)->isVisible());
    // A copy, so that the labels and the action stay usable even if the view they came from is
    // replaced.
    const EmptyStateOptions unfiltered = visible<EmptyState>({}).first()->options();
    EXPECT_EQ(unfiltered.actionLabel, u"New Quote"_s);
    EXPECT_EQ(unfiltered.secondaryActionLabel, u"Quick estimate"_s);
    // Runs the action directly instead of clicking. The form must open with the project of this
    // list in its address, or the new quote would lose it.
    unfiltered.onAction();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return router->state().location() == locationOf(routeids::quoteCreate) + u"?projectId=p7"_s;
    }));
    // Back to the list, which stayed beneath the form, so the pointer to the screen is still good.
    router->pop();

    // The status chips belong to the search panel, which is hidden while an unfiltered list is
    // empty. One quote has to be there before a chip can be clicked.
    setQuotes({ listQuote(u"1"_s, u"p7"_s, QuoteStatus::Draft, u"2025-03-05T10:00:00Z"_s) });
    container.invalidate(quotesProvider);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return find<QWidget>(u"quoteStatusChip_sent"_s)->isVisible(); }));
    // The status goes to the backend, so choosing it causes a new read, and the empty answer has
    // to be in place before the click. The recorded call "getQuotes sent" proves that the status
    // was passed on.
    setQuotes({});
    click(find<QWidget>(u"quoteStatusChip_sent"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->filter().status == u"sent"_s; }));
    EXPECT_TRUE(source->calls.contains(u"getQuotes sent"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto shown = visible<EmptyState>({});
        return !shown.isEmpty() && shown.first()->options().actionLabel == u"Clear Filters"_s;
    }));
    EXPECT_TRUE(find<QWidget>(u"quoteSearchPanel"_s)->isVisible());
    // Clearing brings back the default filter but leaves the project alone: the provider still
    // reads the quotes of p7.
    visible<EmptyState>({}).first()->options().onAction();
    EXPECT_EQ(screen->filter(), QuotesFilter {});
    EXPECT_EQ(container.notifier(quotesProvider)->projectId(), u"p7"_s);
}

// Only a project's list leads to the comparison of that project's quote versions.
TEST_F(QuotesListScreenTest, AProjectsListOpensItsQuoteVersions)
{
    setQuotes({ listQuote(u"1"_s, u"p7"_s, QuoteStatus::Draft, u"2025-03-05T10:00:00Z"_s) });
    open();
    EXPECT_FALSE(find<QWidget>(u"quotesVersions"_s));
    // The path stays the same and the query alone changes, which must be enough to bring up the
    // button that was absent a moment ago.
    router->go(locationOf(routeids::quotes) + u"?projectId=p7"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return find<QWidget>(u"quotesVersions"_s); }));
    click(find<QWidget>(u"quotesVersions"_s));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return router->state().location() == u"/projects/quote-versions/p7"_s; }));
}

struct MenuCase {
    const char *name;
    QuoteStatus status;
    bool tabsFit;
    bool mayDelete;
    // The entries' values from top to bottom; the comparison covers their order too.
    QStringList values;
};

class QuoteMenuEntries : public testing::TestWithParam<MenuCase> { };

// Internal acceptance only for a draft or sent quote and a member who may delete; tabs only when
// they fit; deletion last, for that member only.
TEST_P(QuoteMenuEntries, OfferWhatTheQuoteAndTheMemberAllow)
{
    const MenuCase &c = GetParam();
    Quote quote;
    // Everything but the status keeps its default, so differences between the rows come from the
    // status and the two flags.
    quote.status = c.status;
    QStringList values;
    for (const QuoteMenuEntry &entry :
        quoteMenuEntries(AppLocalizations(u"en"_s), c.tabsFit, c.mayDelete, quote))
        values.append(entry.value);
    EXPECT_EQ(values, c.values);
}

// Against the first row, the narrow one loses "open_tab", the accepted one also "accept", and the
// viewer "accept" and "delete" while keeping the tab entry.
INSTANTIATE_TEST_SUITE_P(Cases, QuoteMenuEntries,
    testing::Values(MenuCase { "sentEditorWide", QuoteStatus::Sent, true, true,
                        { u"open"_s, u"accept"_s, u"open_tab"_s, u"email"_s, u"share"_s, u"pdf"_s,
                            u"delete"_s } },
        MenuCase { "draftEditorNarrow", QuoteStatus::Draft, false, true,
            { u"open"_s, u"accept"_s, u"email"_s, u"share"_s, u"pdf"_s, u"delete"_s } },
        MenuCase { "acceptedEditor", QuoteStatus::Accepted, false, true,
            { u"open"_s, u"email"_s, u"share"_s, u"pdf"_s, u"delete"_s } },
        MenuCase { "sentViewer", QuoteStatus::Sent, true, false,
            { u"open"_s, u"open_tab"_s, u"email"_s, u"share"_s, u"pdf"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

struct ColumnCase {
    int width;
    int cards;
    int columns;
};

class QuoteCardColumns : public testing::TestWithParam<ColumnCase> { };

TEST_P(QuoteCardColumns, FollowTheWidthAndNeverExceedTheCards)
{
    EXPECT_EQ(quoteCardColumns(GetParam().width, GetParam().cards), GetParam().columns);
}

// The width sets the limit: four columns from 1200, three at 1199, two at 899 and one at 599. The
// number of cards caps it, so three cards at 1300 get three columns. With no cards there is still
// one column, not zero.
INSTANTIATE_TEST_SUITE_P(Widths, QuoteCardColumns,
    testing::Values(ColumnCase { 1300, 3, 3 }, ColumnCase { 1300, 9, 4 }, ColumnCase { 1200, 5, 4 },
        ColumnCase { 1199, 5, 3 }, ColumnCase { 899, 5, 2 }, ColumnCase { 599, 5, 1 },
        ColumnCase { 1300, 1, 1 }, ColumnCase { 1300, 0, 1 }));

// The height found for a group without building it is the height of the group once built, for
// every kind of header and card, chosen tab and width.
TEST(QuoteGroupHeights, EqualTheHeightOfTheBuiltGroup)
{
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    // Wider than the widest view tried below, which is 1300.
    window.resize(1400, 400);
    window.show();
    const AppLocalizations l10n(u"en"_s);
    const QuoteListFormats formats { .showMoney = true,
        .money = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s)) };
    QuoteGroupHeights heights(l10n, formats);
    // Fourteen projects, two of them without an id, make 13 groups; with three choices of tab and
    // four widths that is 156 comparisons. The list has a name so that it outlives the groups and
    // the pointers taken from it.
    const QList<Quote> quotes = variedQuotes(14);
    for (const QuoteProjectGroup &group : groupQuotesByProject(quotes)) {
        // No status stands for the tab with all quotes. Some groups lack the status asked for: p0
        // holds a single draft, so "sent" and "expired" match nothing in it.
        for (const std::optional<QString> &status :
            { std::optional<QString>(), std::optional(u"sent"_s), std::optional(u"expired"_s) }) {
            // From a width with one column to one that allows four, so that cards are measured
            // both stacked and in rows.
            for (const int width : { 500, 700, 1000, 1300 }) {
                const QList<const Quote *> visible = visibleGroupQuotes(group, status);
                // Has a parent but lives on the stack: it is destroyed at the end of each round
                // and takes itself out of the window, which outlives it.
                QuoteProjectGroupView view(l10n, group, status, formats, &window);
                view.show();
                // The width alone matters. The 100 is a placeholder height, since the comparison
                // uses the size hint that the view gives at this width.
                view.resize(width, 100);
                EXPECT_EQ(heights.height(
                              group, visible, quoteCardColumns(width, int(visible.size())), window),
                    view.sizeHint().height())
                    << view.objectName().toStdString() << " "
                    << status.value_or(u"all"_s).toStdString() << " " << width;
            }
        }
    }
}

TEST(QuoteProjectGroups, MissingCreationTimesCountAsTheYear2000)
{
    Quote undated = listQuote(u"u"_s, u"p"_s, QuoteStatus::Draft, u"2025-01-01T00:00:00Z"_s);
    // Takes away the date of 2025, which would have put this quote first. Counted as the year 2000
    // it comes after the quote from 2001.
    undated.createdAt.reset();
    const QList<Quote> quotes { undated,
        listQuote(u"old"_s, u"p"_s, QuoteStatus::Sent, u"2001-01-01T00:00:00Z"_s) };
    const QList<QuoteProjectGroup> groups = groupQuotesByProject(quotes);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(idsOf(groups.first().quotes), (QStringList { u"old"_s, u"u"_s }));
    EXPECT_EQ(idsOf(visibleGroupQuotes(groups.first(), u"sent"_s)), QStringList { u"old"_s });
}

struct BulkMessageCase {
    const char *name;
    BulkDeleteResult result;
    BulkDeleteMessageKind kind;
    // UTF-8 bytes, as the check mark and the cross are outside ASCII; the test decodes them with
    // fromUtf8 before comparing.
    const char *text;
};

class QuoteBulkDeleteMessage : public testing::TestWithParam<BulkMessageCase> { };

TEST_P(QuoteBulkDeleteMessage, TellsTheOutcome)
{
    const BulkMessageCase &c = GetParam();
    const BulkDeleteMessage message = quoteBulkDeleteMessage(c.result, AppLocalizations(u"en"_s));
    EXPECT_EQ(message.kind, c.kind);
    EXPECT_EQ(message.text, QString::fromUtf8(c.text));
}

// Without failures the outcome is a success, even when cancelled after two. One failure beside
// four deletions turns it into a warning with both counts. If nothing was deleted it is an error,
// which shows the last error's own message, here "Locked", and a general text when there is none.
INSTANTIATE_TEST_SUITE_P(Cases, QuoteBulkDeleteMessage,
    testing::Values(BulkMessageCase { "allDeleted", { .ok = 3 }, BulkDeleteMessageKind::success,
                        "Quote deleted!" },
        BulkMessageCase { "cancelledAfterTwo", { .cancelled = true, .ok = 2 },
            BulkDeleteMessageKind::success, "Quote deleted!" },
        BulkMessageCase {
            "someFailed", { .fail = 1, .ok = 4 }, BulkDeleteMessageKind::warning, "4 ✓  •  1 ✕" },
        BulkMessageCase { "allFailedWithoutError", { .fail = 2 }, BulkDeleteMessageKind::error,
            "Failed to delete quotes" },
        BulkMessageCase { "allFailedWithError",
            { .fail = 1, .lastError = std::make_exception_ptr(AppException(u"Locked"_s, 422)) },
            BulkDeleteMessageKind::error, "Locked" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quoteslistscreentest
