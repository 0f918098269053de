/*
 * Tests the state that creating a support ticket leaves behind, against a fake data source whose
 * answer is held back by a promise. A create call goes from the fixture through the notifier to
 * the fake, which records the ticket and then waits at the gate. A shut gate lets a test look at
 * the loading state; a gate opened beforehand lets calls run through. The refusal text, read after
 * the gate, decides between a ticket and an exception.
 */
#include "presentation/common/support/tickets/create_ticket_notifier.h"

#include "core/errors/app_exception.h"
#include "data/datasources/messaging/support_data_source.h"
#include "data/datasources/messaging/support_data_source_provider.h"

#include "support/wait.h"

#include "state/state.h"

#include <QFuture>
#include <QPromise>

#include <qcoro/qcorofuture.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace createticketnotifiertest {

// Keeps each ticket it is sent and answers once the test opens the gate: with the ticket, or
// with the failure the test set.
class GatedSupport : public SupportDataSource {
public:
    GatedSupport()
        : SupportDataSource(nullptr)
    {
        // A started but unfinished promise gives a future that suspends whoever awaits it, until
        // open() finishes it.
        gate.start();
    }

    QCoro::Task<SupportTicket> createTicket(NewTicket ticket) override
    {
        // Recorded before the wait, so a test can check what was sent while the call is still in
        // flight.
        sent.append(ticket);
        co_await gate.future();
        if (refusal)
            throw AppException(*refusal, 422);
        co_return SupportTicket {
            .id = u"41"_s, .ticketNumber = u"TK-0041"_s, .subject = ticket.subject
        };
    }

    void open() { gate.finish(); }

    // Once finished it stays finished: both tries in the refusal test pass a gate that was opened
    // a single time.
    QPromise<void> gate;
    QList<NewTicket> sent;
    std::optional<QString> refusal;
};

class CreateTicket : public testing::Test {
public:
    CreateTicket() { container.overrideWithValue(supportDataSourceProvider, support); }

    QCoro::Task<std::optional<SupportTicket>> create(
        std::optional<QList<PendingAttachment>> attachments)
    {
        return container.notifier(createTicketProvider)
            ->createTicket(u"{\"route\":\"/quotes\"}"_s, u"bug_report"_s,
                u"O orçamento não abre\nDepois de salvar"_s, u"medium"_s, u"O orçamento não abre"_s,
                u"crm"_s, std::move(attachments));
    }

    std::shared_ptr<GatedSupport> support = std::make_shared<GatedSupport>();
    state::Container container;
};

TEST_F(CreateTicket, IsLoadingWhileInFlightAndGivesTheCreatedTicket)
{
    // The outer optional tells whether the task has finished, the inner one whether it gave a
    // ticket. A plain optional could not tell a pending call from a refused one.
    auto outcome = std::make_shared<std::optional<std::optional<SupportTicket>>>();
    // The lambda captures nothing on purpose: parameters are copied into the coroutine's frame,
    // while captures would die with the temporary lambda before the gate opens.
    auto task = [](CreateTicket *test, auto outcome) -> QCoro::Task<> {
        *outcome = co_await test->create(QList<PendingAttachment> {
            { u"screenshot_1.png"_s, "png" }, { u"nota.pdf"_s, "pdf" } });
    }(this, outcome);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return container.read(createTicketProvider).isLoading; }));
    ASSERT_EQ(support->sent.size(), 1);
    const NewTicket &sent = support->sent.front();
    EXPECT_EQ(sent.subject, u"O orçamento não abre"_s);
    EXPECT_EQ(sent.description, u"O orçamento não abre\nDepois de salvar"_s);
    EXPECT_EQ(sent.category, u"bug_report"_s);
    EXPECT_EQ(sent.priority, u"medium"_s);
    EXPECT_EQ(sent.systemModule, u"crm"_s);
    EXPECT_EQ(sent.appContext, u"{\"route\":\"/quotes\"}"_s);
    ASSERT_EQ(sent.attachments.size(), 2);
    EXPECT_EQ(sent.attachments.at(1).fileName, u"nota.pdf"_s);

    support->open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return outcome->has_value(); }));
    ASSERT_TRUE(outcome->value().has_value());
    EXPECT_EQ(outcome->value()->ticketNumber, u"TK-0041"_s);
    EXPECT_EQ(container.read(createTicketProvider), CreateTicketState {});
}

TEST_F(CreateTicket, ARefusalGivesNoTicketAndKeepsItsTextUntilTheNextTry)
{
    support->refusal = u"O assunto é obrigatório"_s;
    support->open();
    EXPECT_EQ(awaitTask(create(std::nullopt)), std::nullopt);
    EXPECT_EQ(container.read(createTicketProvider),
        (CreateTicketState { .isLoading = false, .error = u"O assunto é obrigatório"_s }));

    support->refusal.reset();
    auto again = create(std::nullopt);
    // Read before the task is awaited, so the check is about starting the new try, not about
    // waiting for its result.
    EXPECT_EQ(container.read(createTicketProvider).error, std::nullopt)
        << "a new try clears the failure of the one before";
    EXPECT_TRUE(awaitTask(std::move(again)).has_value());
    EXPECT_EQ(container.read(createTicketProvider), CreateTicketState {});
}

} // namespace createticketnotifiertest
