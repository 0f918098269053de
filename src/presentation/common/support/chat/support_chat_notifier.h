#pragma once

#include "presentation/common/support/chat/support_chat_state.h"

#include "state/providers.h"
#include "state/state.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

class ClockTimer;
struct SupportChatSessionBundle;

/// The assistant chat ("concierge"): opens or resumes its session, sends, confirms or cancels
/// what the assistant proposes, and keeps the conversation current with one re-armed poll that
/// runs from the first load for as long as its user stays signed in: every 3 s, every 800 ms
/// while an answer is awaited, stretched by `supportChatPollBackoff` after failures.
class SupportChatNotifier : public state::Notifier<SupportChatState>,
                            public std::enable_shared_from_this<SupportChatNotifier> {
public:
    using Json = nlohmann::ordered_json;

    static constexpr std::chrono::milliseconds kAwaitingPollDelay { 800 };
    static constexpr std::chrono::milliseconds kIdlePollDelay { 3000 };
    static constexpr std::chrono::seconds kRequestLimit { 20 };

    SupportChatNotifier();
    ~SupportChatNotifier() override;

    SupportChatState build() override;

    /// The conversation's kind, sent with every session, poll, send and upload.
    [[nodiscard]] virtual QString kind() const;

    /// Opens or resumes the session (the message list is replaced) and restarts polling.
    QCoro::Task<> load();
    /// Sends the trimmed text with the uploaded images; nothing for a blank text or while a send
    /// is under way. Not optimistic: the message shows once the backend has stored it. True once
    /// it is stored, so that a caller can give the user back what did not go.
    QCoro::Task<bool> sendMessage(QString text, QList<Json> attachments);
    /// Confirms or cancels an action the assistant proposed; false when it did not happen.
    QCoro::Task<bool> actOnPendingAction(QString actionId, bool confirm);
    /// Archives the conversation and opens a new one.
    QCoro::Task<> resetSession();
    /// Uploads an image for the next message under this conversation's kind; its description
    /// goes with `sendMessage`. A failure reaches the caller.
    QCoro::Task<Json> uploadAttachment(QByteArray bytes, QString fileName);

    /// When the next poll is due on the holder's clock; none before the first load.
    [[nodiscard]] std::optional<QDateTime> nextPollAt() const { return _nextPollAt; }

protected:
    /// Publishes the state a session bundle gives, idle and without error.
    void publishBundle(const SupportChatSessionBundle &bundle);
    void publishFailure(const std::exception_ptr &failure);
    void restartPolling();

    /// Whether the user the conversation was opened for is still the one signed in: an answer
    /// that comes after a sign-out, or after another user signed in, is dropped.
    [[nodiscard]] bool sameUser(quint64 generation) const { return generation == _userGeneration; }
    [[nodiscard]] quint64 userGeneration() const { return _userGeneration; }

private:
    void schedulePoll();
    QCoro::Task<> pollOnce();
    // Signed out, or another user signed in: the conversation stops and is forgotten.
    void followUser(const std::optional<QString> &userId);

    std::unique_ptr<ClockTimer> _pollTimer;
    int _consecutiveFailures = 0;
    std::optional<QDateTime> _nextPollAt;
    std::optional<QString> _userId;
    quint64 _userGeneration = 0;
};

/// The live chat with the support staff ("human"), which the user starts and ends.
class HumanChatNotifier final : public SupportChatNotifier {
public:
    [[nodiscard]] QString kind() const override;

    /// Starts a chat with the staff; false when it could not be started.
    QCoro::Task<bool> startChat();
    /// Ends the chat (a failure is ignored) and loads the session again, which then shows it ended.
    QCoro::Task<> endChat();
};

/// The text a chat state shows for a failure: the friendly message, or the catalogue's words for
/// a request that took too long.
QString supportChatFailureText(const std::exception_ptr &failure);

inline const auto supportChatProvider
    = state::notifierProvider<SupportChatNotifier>(state::Lifetime::KeepAlive);
inline const auto humanChatProvider
    = state::notifierProvider<HumanChatNotifier>(state::Lifetime::KeepAlive);
