/*
 * Checks that the support chat repository hands its operations to the data source with the same
 * arguments and hands the answer back. A recording data source turns each call into a text such as
 * pollMessages(human,s1,m9), stores it and puts the same text into the id of its answer. Each case
 * holds a lambda that makes one repository call and reduces the answer to that id, so one text
 * checks both directions. The same cases run a second time with the data source refusing.
 */
#include "data/repositories/messaging/support_chat_repository.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_qstring.h"
#include "data/datasources/messaging/support_chat_datasource.h"

#include "support/case_call.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using Json = nlohmann::ordered_json;

namespace supportchatrepositorytest {

// Makes an absent optional visible in the record: std::nullopt reads as none, whereas an empty
// string would leave nothing between the commas.
QString optionalText(const std::optional<QString> &value)
{
    return value.value_or(u"none"_s);
}

// Records each call with its arguments and answers a value whose id is that record.
class RecordingChat : public SupportChatDataSource {
public:
    // The base gets null because the overrides below answer by themselves and never call into it.
    RecordingChat()
        : SupportChatDataSource(nullptr)
    { }

    QCoro::Task<SupportChatSessionBundle> getOrCreateSession(
        QString kind, std::optional<QString> sessionId) override
    {
        co_return bundle(u"getOrCreateSession("_s + kind + u',' + optionalText(sessionId) + u')');
    }
    QCoro::Task<SupportChatSessionBundle> pollMessages(
        QString kind, QString sessionId, std::optional<QString> after) override
    {
        co_return bundle(
            u"pollMessages("_s + kind + u',' + sessionId + u',' + optionalText(after) + u')');
    }
    QCoro::Task<SupportChatSendResult> sendMessage(
        QString content, QList<Json> attachments, QString kind) override
    {
        record(u"sendMessage("_s + content + u',' + QString::number(attachments.size()) + u','
            + kind + u')');
        SupportChatSendResult result;
        // record() has either appended or thrown by now, so the last entry exists and belongs to
        // this call.
        result.message.id = calls.last();
        co_return result;
    }
    QCoro::Task<Json> uploadAttachment(QByteArray bytes, QString fileName, QString kind) override
    {
        record(u"uploadAttachment("_s + QString::fromLatin1(bytes) + u',' + fileName + u',' + kind
            + u')');
        co_return Json { { "id", calls.last() } };
    }
    QCoro::Task<std::optional<SupportChatMessage>> confirmAction(QString actionId) override
    {
        co_return message(u"confirmAction("_s + actionId + u')');
    }
    QCoro::Task<std::optional<SupportChatMessage>> cancelAction(QString actionId) override
    {
        record(u"cancelAction("_s + actionId + u')');
        co_return std::nullopt;
    }
    QCoro::Task<SupportChatSession> resetSession(QString sessionId) override
    {
        record(u"resetSession("_s + sessionId + u')');
        SupportChatSession session;
        session.id = calls.last();
        co_return session;
    }
    QCoro::Task<SupportChatSessionBundle> startHumanChat() override
    {
        co_return bundle(u"startHumanChat()"_s);
    }
    QCoro::Task<> endHumanChat() override
    {
        record(u"endHumanChat()"_s);
        co_return;
    }

    bool refuse = false;
    QStringList calls;

private:
    // Called inside the coroutine bodies, so the exception is kept in the returned task and
    // reaches whoever awaits it. The check precedes the append, so a refused call leaves no entry.
    void record(const QString &call)
    {
        if (refuse)
            throw UnauthorizedException();
        calls.append(call);
    }
    SupportChatSessionBundle bundle(const QString &call)
    {
        record(call);
        SupportChatSessionBundle result;
        result.session = SupportChatSession {};
        result.session->id = call;
        return result;
    }
    std::optional<SupportChatMessage> message(const QString &call)
    {
        record(call);
        SupportChatMessage result;
        result.id = call;
        return result;
    }
};

struct ForwardCase {
    const char *name;
    // What the result says of the call that produced it; empty for an operation without one.
    testsupport::CaseCall<QCoro::Task<QString>(SupportChatRepository &)> call;
    QString expectedCall;
};

void PrintTo(const ForwardCase &value, std::ostream *out)
{
    *out << value.name;
}

// Taking the task by value keeps it alive in this coroutine's frame until the awaited bundle is
// there. A bundle without a session gives an empty string.
QCoro::Task<QString> sessionOf(QCoro::Task<SupportChatSessionBundle> task)
{
    const SupportChatSessionBundle bundle = co_await task;
    co_return bundle.session ? bundle.session->id : QString();
}

QCoro::Task<QString> answerOf(QCoro::Task<std::optional<SupportChatMessage>> task)
{
    const std::optional<SupportChatMessage> answer = co_await task;
    co_return answer ? answer->id : QString();
}

class ChatForwarding : public testing::TestWithParam<ForwardCase> {
protected:
    // Declared before the repository, which is built from it, and kept here so a test can read its
    // calls and switch on refusal.
    std::shared_ptr<RecordingChat> source = std::make_shared<RecordingChat>();
    SupportChatRepository repository { source };
};

TEST_P(ChatForwarding, CallsItsDataSourceWithTheSameArgumentsAndResult)
{
    const QString result = awaitTask(GetParam().call(repository));
    EXPECT_EQ(source->calls, QStringList { GetParam().expectedCall });
    // The cancel and end-human cases give an empty string because their operations answer nothing,
    // so the recorded call alone is checked for them.
    if (!result.isEmpty()) {
        EXPECT_EQ(result, GetParam().expectedCall);
    }
}

TEST_P(ChatForwarding, PassesTheDataSourcesFailureUnchanged)
{
    // Must be set before the call, since record() reads it while the operation runs.
    source->refuse = true;
    EXPECT_THROW(awaitTask(GetParam().call(repository)), UnauthorizedException);
}

// A lambda that contains co_await names its return type because a coroutine's cannot be deduced;
// the others return a task from sessionOf or answerOf. The case names become test names, so they
// must be unique and hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Operations, ChatForwarding,
    testing::Values(
        ForwardCase { "openAssistant",
            [](auto &r) { return sessionOf(r.getOrCreateSession(u"concierge"_s, std::nullopt)); },
            u"getOrCreateSession(concierge,none)"_s },
        ForwardCase { "reopenHuman",
            [](auto &r) { return sessionOf(r.getOrCreateSession(u"human"_s, u"s1"_s)); },
            u"getOrCreateSession(human,s1)"_s },
        ForwardCase { "poll",
            [](auto &r) { return sessionOf(r.pollMessages(u"human"_s, u"s1"_s, u"m9"_s)); },
            u"pollMessages(human,s1,m9)"_s },
        ForwardCase { "send",
            [](auto &r) -> QCoro::Task<QString> {
                // One element, because the record holds the list's size and the expected text says
                // 1.
                const QList<Json> attachments { Json { { "path", "a" } } };
                const SupportChatSendResult sent
                    = co_await r.sendMessage(u"Help"_s, attachments, u"concierge"_s);
                co_return sent.message.id;
            },
            u"sendMessage(Help,1,concierge)"_s },
        ForwardCase { "upload",
            [](auto &r) -> QCoro::Task<QString> {
                const Json file
                    = co_await r.uploadAttachment(QByteArray("png"), u"a.png"_s, u"human"_s);
                // at() throws if the id is gone, so a lost answer fails here instead of turning
                // into an empty string.
                co_return file.at("id").get<QString>();
            },
            u"uploadAttachment(png,a.png,human)"_s },
        ForwardCase { "confirm", [](auto &r) { return answerOf(r.confirmAction(u"x1"_s)); },
            u"confirmAction(x1)"_s },
        ForwardCase { "cancelWithoutAnswer",
            [](auto &r) { return answerOf(r.cancelAction(u"x1"_s)); }, u"cancelAction(x1)"_s },
        ForwardCase { "reset",
            [](auto &r) -> QCoro::Task<QString> {
                const SupportChatSession session = co_await r.resetSession(u"s1"_s);
                co_return session.id;
            },
            u"resetSession(s1)"_s },
        ForwardCase { "startHuman", [](auto &r) { return sessionOf(r.startHumanChat()); },
            u"startHumanChat()"_s },
        ForwardCase { "endHuman",
            [](auto &r) -> QCoro::Task<QString> {
                co_await r.endHumanChat();
                co_return QString();
            },
            u"endHumanChat()"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace supportchatrepositorytest
