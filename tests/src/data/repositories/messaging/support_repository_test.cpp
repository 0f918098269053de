/*
 * Checks that the support ticket repository forwards its operations to the data source, including
 * the places where the two order or fill arguments differently. The recording data source writes
 * each call as text, keeps it in a list and, where the operation has an answer, returns the text
 * as its id or path, so a case states one expected text for the call and the result. Operations
 * without an answer are judged by the recorded call alone. A second run over the same cases has
 * the data source throw, and the exception must come out of the repository.
 */
#include "data/repositories/messaging/support_repository.h"

#include "core/errors/app_exception.h"
#include "data/datasources/messaging/support_data_source.h"

#include "support/case_call.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace supportrepositorytest {

QString optionalText(const std::optional<QString> &value)
{
    return value.value_or(u"none"_s);
}

// Joins the names with semicolons inside brackets to keep them apart from the comma-separated
// arguments: two files give [a.png;b.pdf], none give []. The bytes are not part of the record.
QString fileNames(const QList<PendingAttachment> &attachments)
{
    QStringList names;
    for (const PendingAttachment &attachment : attachments)
        names.append(attachment.fileName);
    return u'[' + names.join(u';') + u']';
}

// Records each call with its arguments and answers a value whose id is that record.
class RecordingSupport : public SupportDataSource {
public:
    RecordingSupport()
        : SupportDataSource(nullptr)
    { }

    QCoro::Task<TicketListPage> getTickets(qint64 page, std::optional<QString> status) override
    {
        // The four numbers differ from each other, so the page case notices if one of them lands
        // in another's place.
        co_return TicketListPage { .tickets = { ticket(u"getTickets("_s + QString::number(page)
                                       + u',' + optionalText(status) + u')') },
            .total = 41,
            .totalPages = 3,
            .openCount = 5,
            .closedCount = 36 };
    }
    QCoro::Task<SupportTicket> getTicket(QString ticketId) override
    {
        co_return ticket(u"getTicket("_s + ticketId + u')');
    }
    QCoro::Task<SupportTicket> createTicket(NewTicket t) override
    {
        // The order here fixes the order of the expected texts: the steps to reproduce come before
        // the module, and expected and actual behaviour come between the module and the app
        // context.
        co_return ticket(u"createTicket("_s + t.subject + u',' + t.description + u',' + t.category
            + u',' + t.priority + u',' + optionalText(t.stepsToReproduce) + u','
            + optionalText(t.systemModule) + u',' + optionalText(t.expectedBehavior) + u','
            + optionalText(t.actualBehavior) + u',' + optionalText(t.appContext) + u','
            + fileNames(t.attachments) + u')');
    }
    QCoro::Task<> addMessage(QString ticketId, QString message, std::optional<QString> status,
        QList<PendingAttachment> attachments) override
    {
        record(u"addMessage("_s + ticketId + u',' + message + u',' + optionalText(status) + u','
            + fileNames(attachments) + u')');
        co_return;
    }
    QCoro::Task<> rateTicket(
        QString ticketId, qint64 rating, std::optional<QString> comment) override
    {
        record(u"rateTicket("_s + ticketId + u',' + QString::number(rating) + u','
            + optionalText(comment) + u')');
        co_return;
    }
    QCoro::Task<> reopenTicket(QString ticketId, std::optional<QString> reason) override
    {
        record(u"reopenTicket("_s + ticketId + u',' + optionalText(reason) + u')');
        co_return;
    }
    QCoro::Task<> resolveTicket(QString ticketId) override
    {
        record(u"resolveTicket("_s + ticketId + u')');
        co_return;
    }
    QCoro::Task<QString> downloadAttachment(
        QString ticketId, QString attachmentId, QString localPath) override
    {
        record(u"downloadAttachment("_s + ticketId + u',' + attachmentId + u',' + localPath + u')');
        // Returns the record itself as the path, and writes no file.
        const QString savedTo = calls.last();
        co_return savedTo;
    }
    QCoro::Task<> deleteMessage(QString ticketId, QString messageId) override
    {
        record(u"deleteMessage("_s + ticketId + u',' + messageId + u')');
        co_return;
    }

    bool refuse = false;
    QStringList calls;

private:
    // Throwing before the append keeps a refused call out of the list. Since the callers are
    // coroutines, the exception surfaces where their task is awaited.
    void record(const QString &call)
    {
        if (refuse)
            throw NotFoundException(u"No such ticket"_s);
        calls.append(call);
    }
    SupportTicket ticket(const QString &call)
    {
        record(call);
        SupportTicket result;
        result.id = call;
        return result;
    }
};

struct ForwardCase {
    const char *name;
    // What the result says of the call that produced it; empty for an operation without one.
    testsupport::CaseCall<QCoro::Task<QString>(SupportRepository &)> call;
    QString expectedCall;
};

void PrintTo(const ForwardCase &value, std::ostream *out)
{
    *out << value.name;
}

QCoro::Task<QString> idOf(QCoro::Task<SupportTicket> task)
{
    const SupportTicket ticket = co_await task;
    co_return ticket.id;
}

// Awaiting is what brings a failure of a valueless operation out; the empty string then tells the
// test that there is no answer to compare.
QCoro::Task<QString> nothing(QCoro::Task<> task)
{
    co_await task;
    co_return QString();
}

class SupportForwarding : public testing::TestWithParam<ForwardCase> {
protected:
    // Initialised before the repository, as members are built in declaration order, and shared so
    // the test can inspect it after the call.
    std::shared_ptr<RecordingSupport> source = std::make_shared<RecordingSupport>();
    SupportRepository repository { source };
};

TEST_P(SupportForwarding, CallsItsDataSourceWithTheSameArgumentsAndResult)
{
    const QString result = awaitTask(GetParam().call(repository));
    EXPECT_EQ(source->calls, QStringList { GetParam().expectedCall });
    if (!result.isEmpty()) {
        EXPECT_EQ(result, GetParam().expectedCall);
    }
}

TEST_P(SupportForwarding, PassesTheDataSourcesFailureUnchanged)
{
    source->refuse = true;
    EXPECT_THROW(awaitTask(GetParam().call(repository)), NotFoundException);
}

// Two files in a fixed order, so both a dropped file and a swapped pair change the recorded text.
const QList<PendingAttachment> kFiles { { u"a.png"_s, "1" }, { u"b.pdf"_s, "2" } };

// Download and delete take the ticket last but the data source wants it first:
// downloadAttachment(a9, /tmp/a.png, t1) must arrive as t1,a9,/tmp/a.png. All of these are
// strings, so a mix-up would compile, and the recorded text is what shows it.
INSTANTIATE_TEST_SUITE_P(Operations, SupportForwarding,
    testing::Values(ForwardCase { "page",
                        [](auto &r) -> QCoro::Task<QString> {
                            const TicketListPage page = co_await r.getTickets(2, u"open"_s);
                            // EXPECT is usable in a coroutine where ASSERT is not, because ASSERT
                            // leaves with a plain return. When the data source refuses, the await
                            // throws and these lines are not reached.
                            EXPECT_EQ(page.total, 41);
                            EXPECT_EQ(page.totalPages, 3);
                            EXPECT_EQ(page.openCount, 5);
                            EXPECT_EQ(page.closedCount, 36);
                            co_return page.tickets.value(0).id;
                        },
                        u"getTickets(2,open)"_s },
        ForwardCase { "pageOfEveryStatus",
            [](auto &r) -> QCoro::Task<QString> {
                const TicketListPage page = co_await r.getTickets(1, std::nullopt);
                co_return page.tickets.value(0).id;
            },
            u"getTickets(1,none)"_s },
        ForwardCase {
            "one", [](auto &r) { return idOf(r.getTicket(u"t1"_s)); }, u"getTicket(t1)"_s },
        ForwardCase { "createNeverCarriesReproductionTexts",
            [](auto &r) {
                // The call passes no reproduction steps and no expected or actual behaviour, so
                // these three arrive as none; quotes lands in the module and route=/quotes in the
                // app context.
                return idOf(r.createTicket(u"Crash"_s, u"It closed"_s, u"bug"_s, u"high"_s,
                    u"quotes"_s, u"route=/quotes"_s, kFiles));
            },
            u"createTicket(Crash,It closed,bug,high,none,quotes,none,none,route=/quotes,"
            "[a.png;b.pdf])"_s },
        ForwardCase { "createWithoutOptions",
            [](auto &r) {
                return idOf(r.createTicket(u"Q"_s, u"D"_s, u"question"_s, u"low"_s, std::nullopt,
                    std::nullopt, std::nullopt));
            },
            u"createTicket(Q,D,question,low,none,none,none,none,none,[])"_s },
        ForwardCase { "message",
            [](auto &r) {
                return nothing(r.addMessage(u"t1"_s, u"Thanks"_s, u"resolved"_s, kFiles));
            },
            u"addMessage(t1,Thanks,resolved,[a.png;b.pdf])"_s },
        ForwardCase { "messageWithoutFiles",
            [](auto &r) {
                // An absent attachment list has to arrive as an empty one, shown as [], because
                // the data source takes a plain list.
                return nothing(r.addMessage(u"t1"_s, u"Hi"_s, std::nullopt, std::nullopt));
            },
            u"addMessage(t1,Hi,none,[])"_s },
        ForwardCase { "rate", [](auto &r) { return nothing(r.rateTicket(u"t1"_s, 4, u"Quick"_s)); },
            u"rateTicket(t1,4,Quick)"_s },
        ForwardCase { "reopen",
            [](auto &r) { return nothing(r.reopenTicket(u"t1"_s, std::nullopt)); },
            u"reopenTicket(t1,none)"_s },
        ForwardCase { "resolve", [](auto &r) { return nothing(r.resolveTicket(u"t1"_s)); },
            u"resolveTicket(t1)"_s },
        ForwardCase { "downloadNamesTheTicketFirst",
            [](auto &r) { return r.downloadAttachment(u"a9"_s, u"/tmp/a.png"_s, u"t1"_s); },
            u"downloadAttachment(t1,a9,/tmp/a.png)"_s },
        ForwardCase { "deleteMessageNamesTheTicketFirst",
            [](auto &r) { return nothing(r.deleteMessage(u"m5"_s, u"t1"_s)); },
            u"deleteMessage(t1,m5)"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace supportrepositorytest
