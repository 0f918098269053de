#include "live_client.h"

#include "data/datasources/messaging/support_chat_datasource.h"
#include "data/datasources/messaging/support_data_source.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// What the application's own data sources read of the stand-in's support chat and tickets.
namespace supportdatasourceslive {

using backendtest::Json;

/// The stand-in's clock and the application's, held still until the test moves both; made
/// before the stand-in starts. (The application keeps a read's answer for a moment, by its
/// clock.)
struct HeldClock {
    // Declaration order matters here, since members are initialised from top to bottom: clockFile
    // writes `now` into clockFolder, and appClock starts from the same `now`.
    testsupport::TemporaryDataFolder clockFolder;
    QDateTime now = QDateTime::fromString(u"2026-11-02T15:00:00.000Z"_s, Qt::ISODateWithMs);
    QString clockFile = clockFolder.write(u"now"_s, now.toString(Qt::ISODateWithMs).toUtf8());
    std::shared_ptr<ManualClock> appClock = std::make_shared<ManualClock>(now);

    void advance(qint64 milliseconds)
    {
        now = now.addMSecs(milliseconds);
        clockFolder.write(u"now"_s, now.toString(Qt::ISODateWithMs).toUtf8());
        appClock->advance(milliseconds);
    }
};

// HeldClock must stay the first base. Bases are built in the order listed, and the LiveClientTest
// constructor is handed appClock and clockFile, which have to exist by then.
class SupportDataSourcesLive : private HeldClock, public backendtest::LiveClientTest {
protected:
    SupportDataSourcesLive()
        : backendtest::LiveClientTest(appClock, { u"--clock-file"_s, clockFile })
    { }

    using HeldClock::advance;
    testsupport::TemporaryDataFolder downloads;
};

// The length is given because the data holds zero bytes; without it QByteArray would stop at the
// first zero and keep 8 bytes of the 16.
const QByteArray kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

TEST_F(SupportDataSourcesLive, TheAssistantChatReadsAsTheApplicationExpects)
{
    SupportChatDataSource chat(apiClient());
    const SupportChatSessionBundle opened = awaitTask(chat.getOrCreateSession(u"concierge"_s, {}));
    ASSERT_TRUE(opened.session.has_value());
    EXPECT_TRUE(opened.session->aiEnabled);
    EXPECT_TRUE(opened.messages.isEmpty());

    // The JSON returned by the upload is passed on unchanged as the message's attachment, so the
    // url that comes back with the sent message must be the same one.
    const Json picture = awaitTask(chat.uploadAttachment(kPng, u"bancada.png"_s, u"concierge"_s));
    EXPECT_EQ(picture["mime"], "image/png");
    const SupportChatSendResult sent
        = awaitTask(chat.sendMessage(u"novo cliente Ana Souza"_s, { picture }, u"concierge"_s));
    EXPECT_EQ(sent.message.role, SupportChatMessageRole::User);
    ASSERT_EQ(sent.message.attachments.size(), 1);
    EXPECT_EQ(sent.message.attachments[0].json()["url"], picture["url"]);

    // Polling from the id of the user's own message yields just the reply after it. The clocks
    // have not moved since the send, so the reply is still streaming and has no text yet.
    const SupportChatSessionBundle streaming
        = awaitTask(chat.pollMessages(u"concierge"_s, sent.session.id, sent.message.id));
    ASSERT_EQ(streaming.messages.size(), 1);
    EXPECT_TRUE(streaming.messages[0].isStreaming);
    // The "x" fallback makes absent content fail: the reply must have content, and that content
    // must be empty.
    EXPECT_EQ(streaming.messages[0].content.value_or(u"x"_s), QString());

    // Two seconds are enough for the reply to finish. The next poll repeats the same arguments, so
    // the application's clock has to move too, or it might return the answer it kept.
    advance(2000);
    const SupportChatSessionBundle answered
        = awaitTask(chat.pollMessages(u"concierge"_s, sent.session.id, sent.message.id));
    ASSERT_EQ(answered.messages.size(), 1);
    const SupportChatMessage proposal = answered.messages[0];
    EXPECT_FALSE(proposal.isStreaming);
    EXPECT_EQ(proposal.role, SupportChatMessageRole::Assistant);
    ASSERT_TRUE(proposal.toolCall.has_value());
    const Json metadata = proposal.toolCall->json()["metadata"];
    EXPECT_EQ(metadata["status"], "pending");

    const std::optional<SupportChatMessage> executed = awaitTask(chat.confirmAction(
        QString::fromStdString(metadata["pending_action_id"].get<std::string>())));
    ASSERT_TRUE(executed.has_value());
    EXPECT_EQ(executed->id, proposal.id);
    // Before confirmation the tool call is one object; afterwards it reads as an array, with the
    // call itself at 0 and its outcome at 1.
    EXPECT_EQ(executed->toolCall->json()[1]["metadata"]["client_name"], "Ana Souza");
    // A refusal still carries the message, which the application shows.
    const std::optional<SupportChatMessage> again = awaitTask(chat.cancelAction(
        QString::fromStdString(metadata["pending_action_id"].get<std::string>())));
    ASSERT_TRUE(again.has_value());
    // Cancelling after the confirmation does not undo it: the call keeps the status "executed".
    EXPECT_EQ(again->toolCall->json()[0]["metadata"]["status"], "executed");

    const SupportChatSession next = awaitTask(chat.resetSession(sent.session.id));
    EXPECT_NE(next.id, sent.session.id);
}

TEST_F(SupportDataSourcesLive, TheLiveChatStartsAndEnds)
{
    SupportChatDataSource chat(apiClient());
    const SupportChatSessionBundle started = awaitTask(chat.startHumanChat());
    ASSERT_TRUE(started.session.has_value());
    EXPECT_FALSE(started.session->aiEnabled);
    EXPECT_EQ(started.messages.front().role, SupportChatMessageRole::System);
    awaitTask(chat.endHumanChat());
    // Looks the ended chat up again by its session id, which still finds it, now with an archive
    // time.
    const SupportChatSessionBundle ended
        = awaitTask(chat.getOrCreateSession(u"human"_s, started.session->id));
    ASSERT_TRUE(ended.session.has_value());
    EXPECT_TRUE(ended.session->archivedAt.has_value());
}

TEST_F(SupportDataSourcesLive, ATicketsThreadReadsAsTheApplicationExpects)
{
    SupportDataSource support(apiClient());
    NewTicket asked { .subject = u"Orçamento com desconto errado"_s,
        .description = u"O desconto de 7,5% sumiu."_s,
        .category = u"bug_report"_s,
        .priority = u"high"_s,
        .systemModule = u"quotes"_s,
        .attachments = { PendingAttachment { u"tela.png"_s, kPng } } };
    const SupportTicket created = awaitTask(support.createTicket(asked));
    EXPECT_EQ(created.status, TicketStatus::Open);
    EXPECT_EQ(created.attachmentsCount, 1);

    const TicketListPage open = awaitTask(support.getTickets(1, std::nullopt));
    ASSERT_EQ(open.tickets.size(), 1);
    EXPECT_EQ(open.openCount, 1);
    EXPECT_EQ(open.totalPages, 1);

    // The opening description does not count as a message, so this reply is the only one in the
    // thread. Its PDF hangs on the message, while the picture sent at creation stays on the
    // ticket.
    awaitTask(support.addMessage(created.id, u"Segue o PDF."_s, std::nullopt,
        { PendingAttachment { u"orçamento.pdf"_s, "%PDF-1.7" } }));
    const SupportTicket thread = awaitTask(support.getTicket(created.id));
    ASSERT_TRUE(thread.messages.has_value());
    ASSERT_EQ(thread.messages->size(), 1);
    const TicketAttachment file = thread.messages->at(0).attachments.at(0);
    EXPECT_EQ(file.filename, u"orçamento.pdf"_s);
    EXPECT_FALSE(file.isImage);
    EXPECT_TRUE(thread.attachments->at(0).isImage);
    EXPECT_EQ(thread.metadata->systemModule, u"quotes"_s);

    const QString saved = awaitTask(
        support.downloadAttachment(created.id, file.id, downloads.filePath(u"copy.pdf"_s)));
    // Opens the path that the download reported, so the check covers the returned value as well as
    // the bytes.
    QFile copy(saved);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "%PDF-1.7");

    // Rating comes after resolving because an open ticket cannot be rated. canRate() is then false
    // although the ticket is resolved, since it already has its rating.
    awaitTask(support.resolveTicket(created.id));
    awaitTask(support.rateTicket(created.id, 5, u"Ótimo"_s));
    const TicketListPage closed = awaitTask(support.getTickets(1, u"resolved"_s));
    ASSERT_EQ(closed.tickets.size(), 1);
    EXPECT_EQ(closed.tickets[0].satisfactionRating, 5);
    EXPECT_FALSE(closed.tickets[0].canRate());
    EXPECT_EQ(closed.closedCount, 1);
    awaitTask(support.reopenTicket(created.id, u"Voltou a acontecer"_s));
    // The message id comes from the thread read before the ticket was resolved and reopened, and
    // it still holds. Deleting the message leaves the reopened ticket open.
    awaitTask(support.deleteMessage(created.id, thread.messages->at(0).id));
    EXPECT_EQ(awaitTask(support.getTicket(created.id)).status, TicketStatus::Open);
}

} // namespace supportdatasourceslive
