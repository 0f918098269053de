/*
 * Checks how the support page reads its tickets and marks chat replies, using a scripted server
 * and a clock the tests move by hand. The answers are scripted first, then the page is opened and
 * driven by clicks, scrolling or a wheel event, and the results are read both from the widgets and
 * from the server's record of requests. Scripted counts and ids differ between answers, so an
 * assertion can tell which one the page is showing. Where something must not happen, queued work
 * is run first, so that a late effect would still be caught.
 */
#include "tickets_fixture.h"

#include "presentation/common/support/chat/support_chat_notifier.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/support/tickets/support_tickets_screen.h"
#include "presentation/features/support/tickets/ticket_card.h"

#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/navigation/tab_bar.h"
#include "ui/progress/pull_to_refresh.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace ticketsscreentest {

using testsupport::ScriptedReply;
using testsupport::waitUntil;
using ticketstest::Json;
using ticketstest::ticketPage;

class TicketsScreen : public ticketstest::TicketsScreenTest {
protected:
    // The page opens on its first tab, so the tickets need a click on the tab at index 2. The
    // assertion ends just this helper, not the test that calls it.
    void openTicketsTab()
    {
        open(u"/support-tickets"_s, QLocale(QLocale::English), QSize(1280, 900));
        auto *tabs = shown<ui::TabBar>(u"supportTabs"_s);
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(2).center());
    }

    // Cards scrolled out of the viewport still count, those on hidden tabs do not, so the size
    // equals the tickets loaded.
    QList<TicketCard *> cards() const
    {
        QList<TicketCard *> found;
        for (TicketCard *each : window->findChildren<TicketCard *>())
            if (each->isVisibleTo(window))
                found.append(each);
        return found;
    }

    // Compares the page in each list request's query with the number given; a request without a
    // page yields an empty string and is not counted. The filter's status is not looked at, so
    // closed and open reads of the same page add up.
    qsizetype pagesAskedFor(int page) const
    {
        qsizetype count = 0;
        for (const auto &each : requestsTo(u"/support/tickets"_s))
            count += each.query.queryItemValue(u"page"_s) == QString::number(page) ? 1 : 0;
        return count;
    }

    // Segment 0 is the open tickets, segment 1 the closed ones.
    void chooseFilter(int segment)
    {
        auto *filter = shown<ui::SegmentedButton>(u"ticketsFilter"_s);
        ASSERT_NE(filter, nullptr);
        QTest::mouseClick(filter, Qt::LeftButton, {}, filter->itemRect(segment).center());
    }
};

TEST_F(TicketsScreen, PagesLoadAsTheListIsScrolledAndTheFilterAsksForClosedTickets)
{
    signInScripted();
    // The three answers differ by query, so a request with the wrong page or status would bring
    // the wrong number of cards: 20, 1 or 3.
    server.script("GET", u"/api/v1/support/tickets?page=1"_s,
        ScriptedReply::json(200, ticketPage(1, 20, 1, 2, 21, 12)));
    server.script("GET", u"/api/v1/support/tickets?page=2"_s,
        ScriptedReply::json(200, ticketPage(21, 1, 2, 2, 21, 12)));
    // The closed count here is 3, where the open list's answers say 12, so the label later shows
    // which answer the counts came from.
    server.script("GET", u"/api/v1/support/tickets?page=1&status=resolved"_s,
        ScriptedReply::json(200, ticketPage(40, 3, 1, 1, 21, 3, "resolved")));
    openTicketsTab();
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 20; })) << cards().size();
    auto *badge = shown<StatusBadge>(u"ticketsCountBadge"_s);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text(), u"21"_s);
    EXPECT_EQ(shown<ui::SegmentedButton>(u"ticketsFilter"_s)->item(0).label, u"Open (21)"_s);
    EXPECT_EQ(shown<ui::SegmentedButton>(u"ticketsFilter"_s)->item(1).label, u"Closed (12)"_s);
    EXPECT_NE(shown<ui::FloatingActionButton>(u"ticketsNew"_s), nullptr);

    // Both first-page reads (the start and the tab) are in before the list is scrolled.
    auto *list = shown<QScrollArea>(u"ticketsScroll"_s);
    ASSERT_NE(list, nullptr);
    QScrollBar *bar = list->verticalScrollBar();
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 0; }));
    // Stops 150 pixels short of the end, so the second page has to be asked for on approach and
    // not just at the very bottom.
    bar->setValue(bar->maximum() - 150);
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 21; })) << cards().size() << requestLog();
    // The extra card makes the list taller. The range has to grow first, or the next setValue
    // would not move the bar and the check after it would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > bar->value(); }));
    bar->setValue(bar->maximum());
    // Gives a surplus request the chance to go out before the requests are counted.
    testsupport::runQueuedWork();
    EXPECT_EQ(pagesAskedFor(2), 1) << "no page is left to ask for";

    chooseFilter(1);
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 3; })) << cards().size();
    // The last request recorded is the one the filter made; it has to ask for the closed tickets
    // by the status "resolved".
    EXPECT_EQ(
        requestsTo(u"/support/tickets"_s).last().query.queryItemValue(u"status"_s), u"resolved"_s);
    EXPECT_EQ(shown<ui::SegmentedButton>(u"ticketsFilter"_s)->item(1).label, u"Closed (3)"_s);
    chooseFilter(0);
    // Back on the open tickets the list starts at its first page again: 20 cards, not the 21
    // gathered by scrolling before.
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 20; }));
    EXPECT_EQ(cards().first()->objectName(), u"ticketCard_1"_s);
}

// Pulled down at its top, the list reads the tickets of the segment chosen again.
TEST_F(TicketsScreen, PullingTheListDownReadsItAgain)
{
    signInScripted();
    server.script("GET", u"/api/v1/support/tickets?page=1"_s,
        ScriptedReply::json(200, ticketPage(1, 3, 1, 1, 3, 0)));
    openTicketsTab();
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 3; })) << cards().size();
    // A fourth ticket meanwhile, past the moment in which the client answers a read again from
    // what it just read.
    server.script("GET", u"/api/v1/support/tickets?page=1"_s,
        ScriptedReply::json(200, ticketPage(1, 4, 1, 1, 4, 0)));
    clock->moveAhead(1000);
    // Taken after the first list is complete, so the difference at the end is what the pull alone
    // caused.
    const qsizetype asked = requestsTo(u"/support/tickets"_s).size();
    auto *list = shown<QScrollArea>(u"ticketsScroll"_s);
    ASSERT_NE(list, nullptr);
    const QPointF at(20, 20);
    // A single wheel event stands for the whole gesture: its positive pixel delta pulls down from
    // the top, ten pixels beyond the threshold, and the ScrollEnd phase lets go, which is when the
    // list reads again.
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at),
        QPoint(0, ui::PullToRefresh::kThreshold + 10), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::ScrollEnd, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    ASSERT_TRUE(waitUntil([&] { return cards().size() == 4; })) << cards().size();
    // One pull makes exactly one request, even though it went past the threshold.
    EXPECT_EQ(requestsTo(u"/support/tickets"_s).size(), asked + 1);
}

TEST_F(TicketsScreen, AFailedListOffersARetryAndAnEmptyOneItsOwnWayToANewTicket)
{
    signInScripted();
    // Scripted without a query, so the failure answers the list's reads whatever page they ask
    // for.
    server.script("GET", u"/api/v1/support/tickets"_s,
        ScriptedReply::json(500, Json { { "success", false }, { "message", "falhou" } }));
    openTicketsTab();
    auto *error = shown<ErrorState>(u"ticketsError"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(shown<ui::FloatingActionButton>(u"ticketsNew"_s), nullptr)
        << "the floating button stays over a failed list";

    // The good answer has to be in place before the retry is clicked, because the click sends the
    // request.
    server.script("GET", u"/api/v1/support/tickets"_s,
        ScriptedReply::json(200, ticketPage(1, 0, 1, 1, 0, 0)));
    // The retry is found by type as the first button inside the error view, so another button
    // placed before it would be clicked instead.
    auto *retry = error->findChild<QAbstractButton *>();
    ASSERT_NE(retry, nullptr);
    click(retry);
    auto *empty = shown<EmptyState>(u"ticketsEmpty"_s);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->options().title, u"No open tickets"_s);
    // The button exists but is hidden, so it is looked up with findChild; shown would wait for it
    // to become visible and then record a failure.
    EXPECT_FALSE(window->findChild<ui::FloatingActionButton *>(u"ticketsNew"_s)->isVisible());
    // With no open tickets the badge is not built at all, unlike the floating button, which is
    // just hidden.
    EXPECT_EQ(window->findChild<StatusBadge *>(u"ticketsCountBadge"_s), nullptr);
    // A count of zero is left out of the label: "Open" and not "Open (0)".
    EXPECT_EQ(shown<ui::SegmentedButton>(u"ticketsFilter"_s)->item(0).label, u"Open"_s);
}

TEST_F(TicketsScreen, TheLiveChatQueryOpensOnTheLiveChatTabAndTheChatTabsHaveNoNewTicketButton)
{
    signInScripted();
    server.script("GET", u"/api/v1/support/tickets"_s,
        ScriptedReply::json(200, ticketPage(1, 2, 1, 1, 2, 0)));
    // An unknown tab name falls back to the first tab, index 0. Both locations are opened in the
    // same window, so the second also checks that the choice of the first does not stick.
    for (const auto &[location, tab] : std::vector<std::pair<QString, int>> {
             { u"/support-tickets?tab=chat"_s, 1 }, { u"/support-tickets?tab=other"_s, 0 } }) {
        open(location, QLocale(QLocale::English), QSize(1280, 900));
        auto *tabs = shown<ui::TabBar>(u"supportTabs"_s);
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->currentIndex(), tab) << location.toStdString();
        EXPECT_FALSE(window->findChild<ui::FloatingActionButton *>(u"ticketsNew"_s)->isVisible());
    }
}

TEST_F(TicketsScreen, AReplyFromSupportInTheLiveChatIsMarkedUntilItsTabIsShown)
{
    signInScripted();
    server.script("GET", u"/api/v1/support/tickets"_s,
        ScriptedReply::json(200, ticketPage(1, 1, 1, 1, 1, 0)));
    // Wraps messages in a session of the given kind. The same shape serves the session's first
    // read and the later polls for messages.
    const auto chat = [](const Json &messages, const char *kind) {
        return ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    { { "session", { { "id", "s-1" }, { "user_id", 7 }, { "kind", kind } } },
                        { "messages", messages } } } });
    };
    // The role tells the two sides apart: "user" for the customer's own words, "assistant" for an
    // answer from support. The unread mark depends on it.
    const auto message = [](const char *id, const char *role, const char *text) {
        return Json { { "id", id }, { "session_id", "s-1" }, { "role", role }, { "content", text },
            { "created_at", "2026-10-04T14:05:00Z" } };
    };
    // Each chat tab has a session of its own, told apart by kind. The concierge's is empty, so the
    // mark tested below can come from the live chat alone.
    server.script(
        "GET", u"/api/v1/support/chat/session?kind=concierge"_s, chat(Json::array(), "concierge"));
    server.script("GET", u"/api/v1/support/chat/session?kind=human"_s,
        chat(Json::array({ message("1", "user", "Olá") }), "human"));
    // The poll's answer holds just the new message, with an id the first read did not have.
    server.script("GET", u"/api/v1/support/chat/messages"_s,
        chat(Json::array({ message("2", "assistant", "Oi Ana, em que posso ajudar?") }), "human"));
    open(u"/support-tickets"_s, QLocale(QLocale::English), QSize(1280, 900));
    auto *tabs = shown<ui::TabBar>(u"supportTabs"_s);
    ASSERT_NE(tabs, nullptr);
    // The dot is there from the start but hidden, so it is looked up without waiting for it to
    // show.
    auto *dot = window->findChild<QWidget *>(u"liveChatUnreadDot"_s);
    ASSERT_NE(dot, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(1).center());
    // Showing the live chat's tab loads its history. The test waits for that before leaving, so
    // the user's message is already known when the dot is checked.
    ASSERT_TRUE(waitUntil([&] { return !container.read(humanChatProvider).messages.isEmpty(); }));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(0).center());
    EXPECT_FALSE(dot->isVisible()) << "the user's own message is no news";

    // The live chat's next poll brings the staff's answer while another tab is shown.
    clock->moveAhead(5000);
    // Two messages mean that the polled one was added to the first and did not replace it. The dot
    // is awaited separately, as the widget follows the provider's state.
    ASSERT_TRUE(waitUntil([&] { return container.read(humanChatProvider).messages.size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return dot->isVisible(); }));
    // Showing the tab is enough to count the reply as read; nothing in the chat has to be clicked.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(1).center());
    testsupport::runQueuedWork();
    EXPECT_FALSE(dot->isVisible()) << "seen on the live chat's own tab";
    // Leaving the tab again must not bring the dot back, which it would if the mark were worked
    // out from the last message's role alone.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(2).center());
    testsupport::runQueuedWork();
    EXPECT_FALSE(dot->isVisible()) << "a reply seen stays seen";
}

} // namespace ticketsscreentest
