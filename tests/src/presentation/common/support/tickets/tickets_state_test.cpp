/*
 * Tests the ticket list and the ticket detail notifiers against answers that arrive late, out of
 * order or not at all. Each fixture puts the gated source and a manual clock into a container, so
 * the test decides when answers come and when time passes. A notifier call is wrapped in Started,
 * which keeps its outcome, and the matching entry of source->calls is then answered by index. The
 * order in which calls are started therefore fixes the indexes used later in each test. State is
 * read back through the container, as a view would read it.
 */
#include "gated_support_source.h"

#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"
#include "data/datasources/messaging/support_data_source_provider.h"
#include "presentation/common/support/tickets/support_tickets_notifier.h"
#include "presentation/common/support/tickets/ticket_detail_notifier.h"

#include "support/wait.h"

#include "state/container.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ticketsstatetest {

using testsupport::waitUntil;
using ticketstest::GatedSupportSource;

SupportTicket ticket(const QString &id, const QString &subject)
{
    SupportTicket made;
    made.id = id;
    made.ticketNumber = u"TK-"_s + id;
    made.subject = subject;
    return made;
}

// The total is made up from the page count, 6 for two pages, and need not match the tickets passed
// in. The counts are parameters so that a test can tell which answer they came from.
TicketListPage page(
    QList<SupportTicket> tickets, qint64 totalPages, qint64 openCount = 14, qint64 closedCount = 3)
{
    return TicketListPage { .tickets = std::move(tickets),
        .total = 3 * totalPages,
        .totalPages = totalPages,
        .openCount = openCount,
        .closedCount = closedCount };
}

// An empty result stands both for a list without a value and for a loaded list without tickets, so
// tests check loading or error apart from it.
QStringList subjects(const SupportTicketsNotifier::Value &list)
{
    QStringList texts;
    if (!list.hasValue())
        return texts;
    for (const SupportTicket &each : list.value())
        texts.append(each.subject);
    return texts;
}

/// Keeps a started task's outcome for the test to look at once it has finished.
template <typename T> struct Started {
    // Declared before the collector because members are initialised in order and the collector's
    // initialiser already uses this pointer.
    std::shared_ptr<testsupport::detail::TaskOutcome<T>> outcome
        = std::make_shared<testsupport::detail::TaskOutcome<T>>();
    QCoro::Task<> collector;

    // The result type is deduced from the task, so tests write Started without arguments. The task
    // is already under way when it gets here, which is why its call can be answered on the next
    // line.
    explicit Started(QCoro::Task<T> task)
        : collector(testsupport::detail::collect(std::move(task), outcome))
    { }
    [[nodiscard]] bool done() const { return outcome->done; }
};

class TicketsState : public testing::Test {
protected:
    TicketsState()
    {
        // The overrides go in before a test first reads a provider. The cast to the base type
        // suits the provider, while the fixture keeps the derived type to answer calls.
        container.overrideWithValue(
            supportDataSourceProvider, std::shared_ptr<SupportDataSource>(source));
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
    }

    SupportTicketsNotifier::Value list() { return container.read(supportTicketsProvider); }
    std::shared_ptr<SupportTicketsNotifier> tickets()
    {
        return container.notifier(supportTicketsProvider);
    }

    /// A list with its first page of two loaded, of `totalPages` pages.
    void loadFirstPage(qint64 totalPages)
    {
        Started loading(tickets()->setQuery(std::nullopt));
        // The last call is the one setQuery just made, whatever calls came before it.
        source->answer(source->calls.size() - 1,
            page({ ticket(u"1"_s, u"Porta do armário não fecha"_s),
                     ticket(u"2"_s, u"Fatura em dólares"_s) },
                totalPages));
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(loading.done());
    }

    // The source and the clock are declared before the container, so they are still there while
    // the container is destroyed.
    std::shared_ptr<GatedSupportSource> source = std::make_shared<GatedSupportSource>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    state::Container container;
};

TEST_F(TicketsState, TheListWaitsForAStatusAndItsFirstPageBringsTheCounts)
{
    EXPECT_TRUE(list().isLoading());
    // Gives a load queued by building the list the chance to show itself; without this the check
    // below would prove little.
    testsupport::runQueuedWork();
    EXPECT_TRUE(source->calls.isEmpty()) << "nothing is asked for before the tab asks";
    loadFirstPage(3);
    EXPECT_FALSE(list().isLoading());
    EXPECT_EQ(subjects(list()),
        (QStringList { u"Porta do armário não fecha"_s, u"Fatura em dólares"_s }));
    EXPECT_TRUE(tickets()->pagesLeft());
    EXPECT_EQ(tickets()->openCount(), 14);
    EXPECT_EQ(tickets()->closedCount(), 3);
    EXPECT_EQ(source->callTexts(), QStringList { u"getTickets 1 -"_s });
}

// Whichever answer comes first, only the latest status's list and counts are shown.
TEST_F(TicketsState, OnlyTheLatestStatusIsShownWhicheverAnswerArrivesFirst)
{
    // Both rounds use the same container, so the second starts from the list the first one left.
    for (const bool olderFirst : { true, false }) {
        // Puts the two requests of this round back at indexes 0 and 1.
        source->calls.clear();
        Started closed(tickets()->setQuery(u"resolved"_s));
        Started open(tickets()->setQuery(std::nullopt));
        ASSERT_EQ(
            source->callTexts(), (QStringList { u"getTickets 1 resolved"_s, u"getTickets 1 -"_s }));
        // The two answers differ in subject, page count and both counts, so a mix of them would
        // show: 40 and 41 here against 5 and 6 for the open tickets.
        const auto answerClosed
            = [&] { source->answer(0, page({ ticket(u"9"_s, u"Resolvido"_s) }, 1, 40, 41)); };
        const auto answerOpen
            = [&] { source->answer(1, page({ ticket(u"4"_s, u"Aberto"_s) }, 2, 5, 6)); };
        if (olderFirst) {
            answerClosed();
            answerOpen();
        } else {
            answerOpen();
            answerClosed();
        }
        EXPECT_EQ(subjects(list()), QStringList { u"Aberto"_s }) << olderFirst;
        EXPECT_EQ(tickets()->query(), std::nullopt);
        EXPECT_EQ(tickets()->lastPage(), 2);
        EXPECT_EQ(tickets()->openCount(), 5) << olderFirst;
        EXPECT_EQ(tickets()->closedCount(), 6) << olderFirst;
    }
}

TEST_F(TicketsState, AFirstPageSlowerThanTwentySecondsFailsAndItsLateAnswerIsIgnored)
{
    Started loading(tickets()->setQuery(std::nullopt));
    // The two steps meet the limit exactly: after 19,000 ms the list still loads, and the next
    // 1,000 ms make up the twenty seconds.
    clock->advance(19'000);
    testsupport::runQueuedWork();
    EXPECT_TRUE(list().isLoading());
    clock->advance(1'000);
    ASSERT_TRUE(waitUntil([&] { return loading.done(); }));
    ASSERT_TRUE(list().hasError());

    // The source still holds the call after the timeout, so it can be answered; the answer must
    // not replace the error.
    source->answer(0, page({ ticket(u"1"_s, u"Tarde demais"_s) }, 1));
    testsupport::runQueuedWork();
    EXPECT_TRUE(list().hasError());
    EXPECT_TRUE(subjects(list()).isEmpty());
}

TEST_F(TicketsState, ALaterPageIsAppendedWithItsCountsAndNoneIsAskedForPastTheLast)
{
    loadFirstPage(2);
    Started more(tickets()->loadNextPage());
    EXPECT_EQ(source->callTexts().last(), u"getTickets 2 -"_s);
    // The first page was call 0, so this is call 1. Its one ticket joins the two already there,
    // and the open count goes from 14 to 15.
    source->answer(1, page({ ticket(u"3"_s, u"Gaveta torta"_s) }, 2, 15, 3));
    EXPECT_EQ(subjects(list()).size(), 3);
    EXPECT_EQ(subjects(list()).last(), u"Gaveta torta"_s);
    EXPECT_EQ(tickets()->openCount(), 15);

    Started past(tickets()->loadNextPage());
    // Done without an answer from the source, since page 2 of 2 is already loaded.
    EXPECT_TRUE(past.done());
    EXPECT_EQ(source->calls.size(), 2) << "no page is left";
}

// A page of the open tickets that arrives after the list moved to the closed ones stays out,
// and so do its counts.
TEST_F(TicketsState, APageOfAnEarlierStatusStaysOutOfTheNewList)
{
    loadFirstPage(3);
    Started more(tickets()->loadNextPage());
    Started closed(tickets()->setQuery(u"resolved"_s));
    // Call 1 is the second page of the old list and call 2 the first page of the new one. The new
    // list is filled first, so the old page arrives when there is something it could spoil.
    source->answer(2, page({ ticket(u"7"_s, u"Concluído"_s) }, 1, 14, 3));
    // The count 99 appears nowhere else, so it would give away counts taken from the dropped page.
    source->answer(1, page({ ticket(u"3"_s, u"Ainda aberto"_s) }, 3, 99, 99));
    EXPECT_EQ(subjects(list()), QStringList { u"Concluído"_s });
    EXPECT_EQ(tickets()->currentPage(), 1);
    EXPECT_EQ(tickets()->openCount(), 14);
    // Dropping the old page must not leave the new list marked as still fetching a next page.
    EXPECT_EQ(list().value().nextPage(), state::NextPage::idle);
}

class TicketDetail : public TicketsState {
protected:
    // The provider takes the ticket id, so each id has a notifier and a state of its own; asking
    // again for the same id gives the one already built.
    std::shared_ptr<TicketDetailNotifier> detail(const QString &id)
    {
        return container.notifier(ticketDetailProvider(id));
    }
    TicketDetailState shown(const QString &id) { return container.read(ticketDetailProvider(id)); }
};

TEST_F(TicketDetail, EachTicketIdLoadsItsOwnTicketOnceBuilt)
{
    EXPECT_TRUE(shown(u"11"_s).isLoading);
    EXPECT_TRUE(shown(u"12"_s).isLoading);
    // Reading the state shows it as loading at once, but the requests may come later, so the test
    // waits for both.
    ASSERT_TRUE(waitUntil([&] { return source->calls.size() == 2; }));
    EXPECT_EQ(source->callTexts(), (QStringList { u"getTicket 11"_s, u"getTicket 12"_s }));
    // Answered in reverse order, to show that a ticket reaches the state of its own id and not
    // that of the first one waiting.
    source->answer(1, ticket(u"12"_s, u"Bancada riscada"_s));
    source->answer(0, ticket(u"11"_s, u"Dobradiça solta"_s));
    EXPECT_EQ(shown(u"11"_s).ticket->subject, u"Dobradiça solta"_s);
    EXPECT_EQ(shown(u"12"_s).ticket->subject, u"Bancada riscada"_s);
    EXPECT_FALSE(shown(u"11"_s).isLoading);
}

TEST_F(TicketDetail, AnOvertakenLoadIsDroppedAndAFailedReloadKeepsTheTicketWithItsFailure)
{
    auto holder = detail(u"11"_s);
    // Both loads start before queued work has run, so they take indexes 0 and 1 ahead of the load
    // that building the notifier sets off.
    Started older(holder->loadTicket());
    Started newer(holder->loadTicket());
    source->answer(1, ticket(u"11"_s, u"Nova versão"_s));
    // The older request is answered last; if the last arrival won, the old subject would replace
    // the new one.
    source->answer(0, ticket(u"11"_s, u"Versão antiga"_s));
    testsupport::runQueuedWork();
    ASSERT_EQ(source->calls.size(), 2) << "the build's own load gave way to the newer ones";
    EXPECT_EQ(shown(u"11"_s).ticket->subject, u"Nova versão"_s);
    EXPECT_EQ(shown(u"11"_s).failure, nullptr);

    Started failing(holder->loadTicket());
    // Index 2 is the third load, as the build added no call of its own.
    source->fail(2);
    EXPECT_EQ(shown(u"11"_s).ticket->subject, u"Nova versão"_s);
    EXPECT_NE(shown(u"11"_s).failure, nullptr);
    EXPECT_FALSE(shown(u"11"_s).isLoading);
}

// Each thread action passes its arguments on and answers whether the backend took it; the
// ticket is read again by the write's change notice, never by the action itself.
TEST_F(TicketDetail, AThreadActionAnswersWhetherTheBackendTookItAndReloadsNothingItself)
{
    // Pairs an action with the text the source should note for it. The order of arguments differs
    // between the two sides: rateTicket takes the comment first, but the note has the rating
    // first, as in "rateTicket 11 2 -".
    struct Case {
        const char *expectedCall;
        std::function<QCoro::Task<bool>(TicketDetailNotifier &)> run;
    };
    const std::vector<Case> cases {
        { "reopenTicket 11 Voltou a falhar",
            [](TicketDetailNotifier &n) { return n.reopenTicket(u"Voltou a falhar"_s); } },
        { "resolveTicket 11", [](TicketDetailNotifier &n) { return n.resolveTicket(); } },
        { "deleteMessage 11 m-5",
            [](TicketDetailNotifier &n) { return n.deleteMessage(u"m-5"_s); } },
        { "rateTicket 11 2 -",
            [](TicketDetailNotifier &n) { return n.rateTicket(std::nullopt, 2); } },
        { "rateTicket 11 4 Rápido e cordial",
            [](TicketDetailNotifier &n) { return n.rateTicket(u"Rápido e cordial"_s, 4); } },
    };
    auto holder = detail(u"11"_s);
    // The build's own load is answered before the loop, so that no getTicket is still open when
    // the calls are cleared and compared.
    ASSERT_TRUE(waitUntil([&] { return source->calls.size() == 1; }));
    source->answer(0, ticket(u"11"_s, u"Dobradiça solta"_s));
    for (const bool taken : { true, false }) {
        for (const Case &each : cases) {
            // Each round then has its write at index 0, and a reload started by the action would
            // show up as a second entry.
            source->calls.clear();
            Started running(each.run(*holder));
            if (taken)
                source->answer(0);
            else
                source->fail(0, u"Ação recusada"_s);
            ASSERT_TRUE(waitUntil([&] { return running.done(); })) << each.expectedCall;
            // A refusal reaches the caller as false and not as an exception.
            EXPECT_EQ(running.outcome->value, taken) << each.expectedCall;
            EXPECT_EQ(source->callTexts(), QStringList { QString::fromUtf8(each.expectedCall) });
            EXPECT_EQ(shown(u"11"_s).failure, nullptr) << "a refused write is no failed read";
            EXPECT_EQ(shown(u"11"_s).ticket->subject, u"Dobradiça solta"_s);
        }
    }
}

TEST_F(TicketDetail, TheSendingFlagStandsWhileAReplyIsOnItsWayEitherWay)
{
    auto holder = detail(u"11"_s);
    Started sending(holder->sendMessage(QList<PendingAttachment> { { u"foto.jpg"_s, "jpeg" } },
        u"Segue a foto"_s, u"waiting_internal"_s));
    EXPECT_TRUE(shown(u"11"_s).isSendingMessage);
    // The reply is sent before the build's queued load runs, so it is the first call, and index 0
    // answers it.
    ASSERT_EQ(source->callTexts().first(), u"addMessage 11 Segue a foto waiting_internal 1"_s);
    source->answer(0);
    ASSERT_TRUE(waitUntil([&] { return sending.done(); }));
    EXPECT_EQ(sending.outcome->value, true);
    EXPECT_FALSE(shown(u"11"_s).isSendingMessage);

    // Waiting above may have let the ticket's own load into the list; clearing it does not end
    // that load, which keeps its own record.
    source->calls.clear();
    Started refused(holder->sendMessage(std::nullopt, u"Outra"_s, std::nullopt));
    EXPECT_TRUE(shown(u"11"_s).isSendingMessage);
    // The position is looked up because a getTicket may stand in the list as well. The text shows
    // that missing attachments arrive as none and a missing status as "-".
    source->fail(source->callTexts().indexOf(u"addMessage 11 Outra - 0"_s));
    ASSERT_TRUE(waitUntil([&] { return refused.done(); }));
    EXPECT_EQ(refused.outcome->value, false);
    EXPECT_FALSE(shown(u"11"_s).isSendingMessage);
}

} // namespace ticketsstatetest
