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

TicketListPage page(
    QList<SupportTicket> tickets, qint64 totalPages, qint64 openCount = 14, qint64 closedCount = 3)
{
    return TicketListPage { .tickets = std::move(tickets),
        .total = 3 * totalPages,
        .totalPages = totalPages,
        .openCount = openCount,
        .closedCount = closedCount };
}

QStringList subjects(const SupportTicketsState &state)
{
    QStringList texts;
    for (const SupportTicket &each : state.tickets)
        texts.append(each.subject);
    return texts;
}

/// Keeps a started task's outcome for the test to look at once it has finished.
template <typename T> struct Started {
    std::shared_ptr<testsupport::detail::TaskOutcome<T>> outcome
        = std::make_shared<testsupport::detail::TaskOutcome<T>>();
    QCoro::Task<> collector;

    explicit Started(QCoro::Task<T> task)
        : collector(testsupport::detail::collect(std::move(task), outcome))
    { }
    [[nodiscard]] bool done() const { return outcome->done; }
};

class TicketsState : public testing::Test {
protected:
    TicketsState()
    {
        container.overrideWithValue(
            supportDataSourceProvider, std::shared_ptr<SupportDataSource>(source));
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
    }

    SupportTicketsState list() { return container.read(supportTicketsProvider); }
    std::shared_ptr<SupportTicketsNotifier> tickets()
    {
        return container.notifier(supportTicketsProvider);
    }

    /// A list with its first page of two loaded, of `totalPages` pages.
    void loadFirstPage(qint64 totalPages)
    {
        Started loading(tickets()->loadTickets());
        source->answer(source->calls.size() - 1,
            page({ ticket(u"1"_s, u"Porta do armário não fecha"_s),
                     ticket(u"2"_s, u"Fatura em dólares"_s) },
                totalPages));
        ASSERT_TRUE(loading.done());
    }

    std::shared_ptr<GatedSupportSource> source = std::make_shared<GatedSupportSource>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    state::Container container;
};

TEST_F(TicketsState, TheListOpensOnItsLoaderAndTheFirstPageReplacesIt)
{
    EXPECT_TRUE(list().isLoading);
    loadFirstPage(3);
    const SupportTicketsState loaded = list();
    EXPECT_FALSE(loaded.isLoading);
    EXPECT_EQ(subjects(loaded),
        (QStringList { u"Porta do armário não fecha"_s, u"Fatura em dólares"_s }));
    EXPECT_EQ(loaded.totalPages, 3);
    EXPECT_EQ(loaded.openCount, 14);
    EXPECT_EQ(loaded.closedCount, 3);
    EXPECT_EQ(source->callTexts(), QStringList { u"getTickets 1 -"_s });
}

// Whichever answer comes first, only the latest load's list is shown.
TEST_F(TicketsState, OnlyTheLatestLoadIsShownWhicheverAnswerArrivesFirst)
{
    for (const bool olderFirst : { true, false }) {
        source->calls.clear();
        Started closed(tickets()->loadTickets(u"resolved"_s));
        Started open(tickets()->loadTickets());
        ASSERT_EQ(
            source->callTexts(), (QStringList { u"getTickets 1 resolved"_s, u"getTickets 1 -"_s }));
        const auto answerClosed
            = [&] { source->answer(0, page({ ticket(u"9"_s, u"Resolvido"_s) }, 1)); };
        const auto answerOpen
            = [&] { source->answer(1, page({ ticket(u"4"_s, u"Aberto"_s) }, 2)); };
        if (olderFirst) {
            answerClosed();
            answerOpen();
        } else {
            answerOpen();
            answerClosed();
        }
        EXPECT_EQ(subjects(list()), QStringList { u"Aberto"_s }) << olderFirst;
        EXPECT_EQ(list().statusFilter, std::nullopt);
        EXPECT_EQ(list().totalPages, 2);
        EXPECT_FALSE(list().isLoading);
    }
}

TEST_F(TicketsState, AFirstPageSlowerThanTwentySecondsFailsAndItsLateAnswerIsIgnored)
{
    Started loading(tickets()->loadTickets());
    clock->advance(19'000);
    testsupport::runQueuedWork();
    EXPECT_TRUE(list().isLoading);
    clock->advance(1'000);
    ASSERT_TRUE(waitUntil([&] { return loading.done(); }));
    EXPECT_FALSE(list().isLoading);
    ASSERT_TRUE(list().error.has_value());

    source->answer(0, page({ ticket(u"1"_s, u"Tarde demais"_s) }, 1));
    testsupport::runQueuedWork();
    EXPECT_TRUE(list().tickets.isEmpty());
    EXPECT_TRUE(list().error.has_value());
}

TEST_F(TicketsState, AFailedReloadKeepsTheTicketsShown)
{
    loadFirstPage(1);
    Started reloading(tickets()->loadTickets());
    source->fail(1);
    EXPECT_EQ(subjects(list()).size(), 2);
    EXPECT_EQ(list().error, u"Servidor indisponível"_s);
    EXPECT_FALSE(list().isLoading);
}

TEST_F(TicketsState, LoadMoreAppendsTheNextPageOnceAtATimeAndStopsAtTheLast)
{
    loadFirstPage(2);
    Started first(tickets()->loadMore());
    Started second(tickets()->loadMore());
    EXPECT_TRUE(second.done()) << "a second call while a page loads sends nothing";
    EXPECT_EQ(source->callTexts().last(), u"getTickets 2 -"_s);
    EXPECT_EQ(source->calls.size(), 2);
    source->answer(1, page({ ticket(u"3"_s, u"Gaveta torta"_s) }, 2, 15, 3));
    EXPECT_EQ(subjects(list()).last(), u"Gaveta torta"_s);
    EXPECT_EQ(list().currentPage, 2);
    EXPECT_EQ(list().openCount, 15);

    const SupportTicketsState atTheEnd = list();
    Started past(tickets()->loadMore());
    EXPECT_TRUE(past.done());
    EXPECT_EQ(source->calls.size(), 2) << "no page is left";
    EXPECT_EQ(list(), atTheEnd);
}

TEST_F(TicketsState, AFailedPageKeepsTheListAndTheNextTryAsksForItAgainClearingTheError)
{
    loadFirstPage(3);
    Started failing(tickets()->loadMore());
    source->fail(1);
    EXPECT_EQ(list().error, u"Servidor indisponível"_s);
    EXPECT_EQ(list().currentPage, 1);
    EXPECT_EQ(subjects(list()).size(), 2);

    Started again(tickets()->loadMore());
    EXPECT_EQ(list().error, std::nullopt) << "starting a page clears the last failure";
    EXPECT_TRUE(list().isLoadingMore);
    EXPECT_EQ(source->callTexts().last(), u"getTickets 2 -"_s);
}

// A page of the open tickets that arrives after the list moved to the closed ones stays out.
TEST_F(TicketsState, APageOfAnEarlierFilterStaysOutOfTheNewList)
{
    loadFirstPage(3);
    Started more(tickets()->loadMore());
    Started closed(tickets()->loadTickets(u"resolved"_s));
    source->answer(2, page({ ticket(u"7"_s, u"Concluído"_s) }, 1, 14, 3));
    source->answer(1, page({ ticket(u"3"_s, u"Ainda aberto"_s) }, 3));
    EXPECT_EQ(subjects(list()), QStringList { u"Concluído"_s });
    EXPECT_EQ(list().currentPage, 1);
    EXPECT_FALSE(list().isLoadingMore);
}

class TicketDetail : public TicketsState {
protected:
    std::shared_ptr<TicketDetailNotifier> detail(const QString &id)
    {
        return container.notifier(ticketDetailProvider(id));
    }
    TicketDetailState shown(const QString &id) { return container.read(ticketDetailProvider(id)); }
};

TEST_F(TicketDetail, EachTicketIdHoldsItsOwnTicket)
{
    auto first = detail(u"11"_s);
    auto second = detail(u"12"_s);
    Started a(first->loadTicket());
    Started b(second->loadTicket());
    EXPECT_TRUE(shown(u"11"_s).isLoading);
    source->answer(1, ticket(u"12"_s, u"Bancada riscada"_s));
    source->answer(0, ticket(u"11"_s, u"Dobradiça solta"_s));
    EXPECT_EQ(shown(u"11"_s).ticket->subject, u"Dobradiça solta"_s);
    EXPECT_EQ(shown(u"12"_s).ticket->subject, u"Bancada riscada"_s);
}

TEST_F(TicketDetail, AnOvertakenLoadIsDroppedAndAFailedReloadKeepsTheTicket)
{
    auto holder = detail(u"11"_s);
    Started older(holder->loadTicket());
    Started newer(holder->loadTicket());
    source->answer(1, ticket(u"11"_s, u"Nova versão"_s));
    source->answer(0, ticket(u"11"_s, u"Versão antiga"_s));
    EXPECT_EQ(shown(u"11"_s).ticket->subject, u"Nova versão"_s);

    Started failing(holder->loadTicket());
    source->fail(2);
    EXPECT_EQ(shown(u"11"_s).ticket->subject, u"Nova versão"_s);
    EXPECT_EQ(shown(u"11"_s).error, u"Servidor indisponível"_s);
    EXPECT_FALSE(shown(u"11"_s).isLoading);
}

TEST_F(TicketDetail, ARatingThatWentThroughAnswersTrueEvenWhenTheReloadFails)
{
    auto holder = detail(u"11"_s);
    Started rating(holder->rateTicket(u"Rápido e cordial"_s, 4));
    source->answer(0);
    ASSERT_EQ(source->callTexts(),
        (QStringList { u"rateTicket 11 4 Rápido e cordial"_s, u"getTicket 11"_s }));
    source->fail(1);
    ASSERT_TRUE(rating.done());
    EXPECT_EQ(rating.outcome->value, true);
    EXPECT_EQ(shown(u"11"_s).error, u"Servidor indisponível"_s);
}

// Each thread action passes its arguments on, answers false on a refusal and then does not
// reload.
TEST_F(TicketDetail, ARefusedActionAnswersFalseKeepsTheFailureAndDoesNotReload)
{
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
    };
    auto holder = detail(u"11"_s);
    for (const Case &each : cases) {
        source->calls.clear();
        Started running(each.run(*holder));
        source->fail(0, u"Ação recusada"_s);
        ASSERT_TRUE(running.done()) << each.expectedCall;
        EXPECT_EQ(running.outcome->value, false) << each.expectedCall;
        EXPECT_EQ(source->callTexts(), QStringList { QString::fromUtf8(each.expectedCall) });
        EXPECT_EQ(shown(u"11"_s).error, u"Ação recusada"_s);
    }
}

TEST_F(TicketDetail, AReplyIsSentThenTheThreadReloadsWhileTheSendingFlagStands)
{
    auto holder = detail(u"11"_s);
    Started sending(holder->sendMessage(QList<PendingAttachment> { { u"foto.jpg"_s, "jpeg" } },
        u"Segue a foto"_s, u"waiting_internal"_s));
    EXPECT_TRUE(shown(u"11"_s).isSendingMessage);
    source->answer(0);
    EXPECT_EQ(source->callTexts().last(), u"getTicket 11"_s);
    EXPECT_TRUE(shown(u"11"_s).isSendingMessage) << "until the reloaded thread is shown";
    source->answer(1, ticket(u"11"_s, u"Dobradiça solta"_s));
    ASSERT_TRUE(sending.done());
    EXPECT_EQ(sending.outcome->value, true);
    EXPECT_EQ(source->callTexts().first(), u"addMessage 11 Segue a foto waiting_internal 1"_s);
    EXPECT_FALSE(shown(u"11"_s).isSendingMessage);
    EXPECT_TRUE(shown(u"11"_s).ticket.has_value());

    Started refused(holder->sendMessage(std::nullopt, u"Outra"_s, std::nullopt));
    source->fail(2);
    EXPECT_EQ(refused.outcome->value, false);
    EXPECT_FALSE(shown(u"11"_s).isSendingMessage);
    EXPECT_EQ(shown(u"11"_s).error, u"Servidor indisponível"_s);
}

} // namespace ticketsstatetest
