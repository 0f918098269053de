/*
 * Keeps a support conversation in step with the backend and publishes it as one
 * `SupportChatState`. `build()` only prepares the timer and watches the signed-in user; the first
 * `load()` starts the polling, and from then on each settled poll arms the next. Loads, sends and
 * polls note the user generation before they wait and compare it afterwards, so a late answer
 * can't land in another user's conversation. Since a send and a poll may overlap, they read
 * `state()` again after the wait and merge messages by id. The human chat reuses all this under
 * its own kind and adds a start and an end.
 */
#include "presentation/common/support/chat/support_chat_notifier.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/clock_wait.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "data/repositories/messaging/support_chat_repository_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include <nlohmann/json.hpp>

#include <QObject>

using namespace Qt::StringLiterals;

namespace {

// Two levels of optional: the outer one is set, which tells `copyWith` to change the error, and
// the inner one is empty, which clears it. A plain `std::nullopt` would leave the old error
// standing.
const auto kClearError = std::make_optional(std::optional<QString>());

std::optional<QString> chatSessionIdOf(const SupportChatState &state)
{
    if (!state.session)
        return std::nullopt;
    return state.session->id;
}

// Messages still streaming lie after the cursor, so that their newer versions come again.
std::optional<QString> pollCursor(const QList<SupportChatMessage> &messages)
{
    // Searches from the newest message back. With a and b finished and c still streaming the
    // cursor is b; an empty list, or one in which everything streams, gives none.
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (!it->isStreaming)
            return it->id;
    }
    return std::nullopt;
}

} // namespace

QString supportChatFailureText(const std::exception_ptr &failure)
{
    // Rethrown only to sort it by type, so `failure` must not be null; callers pass
    // `std::current_exception()` from inside a handler. A timeout is worded in English when no
    // localization is current.
    try {
        std::rethrow_exception(failure);
    } catch (const TimeoutError &) {
        return texts::receiveTimeoutError(
            AppLocalizations::current().value_or(AppLocalizations(u"en"_s)));
    } catch (...) {
        return friendlyErrorMessage(failure);
    }
}

// Constructor and destructor are defined here because the header only forward-declares
// `ClockTimer`, and the `unique_ptr` member needs the complete type to delete it.
SupportChatNotifier::SupportChatNotifier() = default;
SupportChatNotifier::~SupportChatNotifier() = default;

SupportChatState SupportChatNotifier::build()
{
    // Kept: no reads(...). The conversation is polled; no write elsewhere changes it.
    _pollTimer = std::make_unique<ClockTimer>(read(appClockProvider));
    // The callback holds a bare `this`, which is why `onDispose` destroys the timer. The task
    // isn't awaited: `pollOnce` keeps the notifier alive itself and handles a failed request.
    QObject::connect(_pollTimer.get(), &ClockTimer::timeout, [this] { pollOnce(); });
    onDispose([this] { _pollTimer.reset(); });
    // Noted before listening, so that `followUser` can tell a real change from a repeated value
    // and leaves the conversation alone for the latter.
    _userId = read(signedInUserIdProvider);
    listen(signedInUserIdProvider,
        [this](const auto &, const std::optional<QString> &next) { followUser(next); });
    return {};
}

void SupportChatNotifier::followUser(const std::optional<QString> &userId)
{
    if (userId == _userId)
        return;
    _userId = userId;
    // A counter rather than a comparison of ids: if the same user signs out and in again, the id
    // matches once more, but the generation has gone from 0 to 2 and an answer to the first
    // sign-in is still dropped.
    ++_userGeneration;
    if (_pollTimer)
        _pollTimer->stop();
    _nextPollAt.reset();
    _consecutiveFailures = 0;
    setState({});
}

QString SupportChatNotifier::kind() const
{
    return u"concierge"_s;
}

QCoro::Task<> SupportChatNotifier::load()
{
    // Holds the notifier alive while the coroutine is suspended. It may still be unmounted in that
    // time, hence the `mounted()` check after the wait.
    const auto self = shared_from_this();
    if (!mounted())
        co_return;
    const auto repository = read(supportChatRepositoryProvider);
    const auto clock = read(appClockProvider);
    const SupportChatState before = state();
    const quint64 generation = _userGeneration;
    setState(before.copyWith({ .isLoading = true, .error = kClearError }));
    try {
        auto request = withTimeout(repository->getOrCreateSession(kind(), chatSessionIdOf(before)),
            kRequestLimit, u"The support chat did not answer in time"_s, clock);
        const SupportChatSessionBundle bundle = co_await std::move(request);
        if (!mounted() || !sameUser(generation))
            co_return;
        // Must come before `restartPolling()`, which picks the delay from the published messages:
        // a resumed conversation whose last question is unanswered is polled at the fast rate at
        // once.
        publishBundle(bundle);
        _consecutiveFailures = 0;
    } catch (...) {
        if (!mounted() || !sameUser(generation))
            co_return;
        publishFailure(std::current_exception());
        ++_consecutiveFailures;
    }
    // Reached after a failure too, so a failed load is retried: without a session the next poll
    // calls `load()` again. After a first failure that happens in 6 s (3000 ms doubled once).
    restartPolling();
}

QCoro::Task<bool> SupportChatNotifier::sendMessage(QString text, QList<Json> attachments)
{
    const auto self = shared_from_this();
    const QString trimmed = text.trimmed();
    if (!mounted() || trimmed.isEmpty() || state().isSending)
        co_return false;
    const auto repository = read(supportChatRepositoryProvider);
    const quint64 generation = _userGeneration;
    // Set before the first suspension, so a second call made while this one waits meets the
    // `isSending` guard and returns false.
    setState(state().copyWith({ .isSending = true, .error = kClearError }));
    try {
        auto request = repository->sendMessage(trimmed, std::move(attachments), kind());
        const SupportChatSendResult sent = co_await std::move(request);
        if (!mounted() || !sameUser(generation))
            co_return true;
        // Read again because a poll may have added messages during the wait. If it already brought
        // the sent one, the merge replaces it instead of showing it twice.
        const SupportChatState now = state();
        setState(now.copyWith({ .session = sent.session,
            .messages = SupportChatState::mergeById(now.messages, { sent.message }),
            .isSending = false,
            .isAwaitingReply = sent.session.aiEnabled }));
        _consecutiveFailures = 0;
        // Drops the poll armed at the idle rate, so that the answer is looked for after 800 ms
        // rather than when the old delay runs out.
        restartPolling();
        co_return true;
    } catch (...) {
        if (mounted() && sameUser(generation))
            setState(state().copyWith(
                { .isSending = false, .error = supportChatFailureText(std::current_exception()) }));
    }
    co_return false;
}

QCoro::Task<bool> SupportChatNotifier::actOnPendingAction(QString actionId, bool confirm)
{
    const auto self = shared_from_this();
    if (!mounted())
        co_return false;
    const auto repository = read(supportChatRepositoryProvider);
    try {
        auto request
            = confirm ? repository->confirmAction(actionId) : repository->cancelAction(actionId);
        const std::optional<SupportChatMessage> message = co_await std::move(request);
        // Without a message in the answer the action counts as not done. Failures are logged and
        // reported as false, and the state's `error` stays as it was.
        if (!mounted() || !message)
            co_return false;
        const SupportChatState now = state();
        setState(
            now.copyWith({ .messages = SupportChatState::mergeById(now.messages, { *message }) }));
        co_return true;
    } catch (...) {
        logIgnoredFailure(u"SupportChatNotifier.actOnPendingAction"_s, std::current_exception());
        co_return false;
    }
}

QCoro::Task<> SupportChatNotifier::resetSession()
{
    const auto self = shared_from_this();
    if (!mounted() || !state().session)
        co_return;
    const auto repository = read(supportChatRepositoryProvider);
    const QString sessionId = state().session->id;
    setState(state().copyWith({ .isLoading = true }));
    bool reset = false;
    try {
        auto request = repository->resetSession(sessionId);
        co_await std::move(request);
        reset = true;
    } catch (...) {
        if (!mounted())
            co_return;
        publishFailure(std::current_exception());
    }
    // `isLoading` is still set here; the `load()` that follows clears it with either outcome,
    // while a failed reset has already cleared it through `publishFailure`.
    if (reset && mounted())
        co_await load();
}

QCoro::Task<SupportChatNotifier::Json> SupportChatNotifier::uploadAttachment(
    QByteArray bytes, QString fileName)
{
    const auto self = shared_from_this();
    const auto repository = read(supportChatRepositoryProvider);
    // Touches no state and catches nothing, so progress and failure are the caller's to show.
    auto uploading = repository->uploadAttachment(std::move(bytes), std::move(fileName), kind());
    Json uploaded = co_await std::move(uploading);
    co_return uploaded;
}

void SupportChatNotifier::publishBundle(const SupportChatSessionBundle &bundle)
{
    // Built from scratch rather than with `copyWith`, so the loading, sending and awaiting flags
    // and the error fall back to their defaults, and a bundle without a session clears the old
    // one.
    setState(SupportChatState { .session = bundle.session, .messages = bundle.messages });
}

void SupportChatNotifier::publishFailure(const std::exception_ptr &failure)
{
    setState(state().copyWith({ .isLoading = false, .error = supportChatFailureText(failure) }));
}

void SupportChatNotifier::restartPolling()
{
    if (_pollTimer)
        _pollTimer->stop();
    schedulePoll();
}

void SupportChatNotifier::schedulePoll()
{
    if (!mounted() || !_pollTimer)
        return;
    // The rate follows the messages, not the `isAwaitingReply` flag. While a reply is pending, two
    // failures in a row give 800 × 4 = 3200 ms.
    const auto base = state().replyStillPending() ? kAwaitingPollDelay : kIdlePollDelay;
    const auto delay = supportChatPollBackoff(base, _consecutiveFailures);
    _nextPollAt = _pollTimer->clock().now().addMSecs(delay.count());
    _pollTimer->start(delay);
}

QCoro::Task<> SupportChatNotifier::pollOnce()
{
    const auto self = shared_from_this();
    if (!mounted())
        co_return;
    const SupportChatState current = state();
    if (!current.session) {
        // `load()` arms the next poll itself, so this path returns without `schedulePoll()`.
        co_await load();
        co_return;
    }
    const SupportChatSession noted = *current.session;
    const auto repository = read(supportChatRepositoryProvider);
    const auto clock = read(appClockProvider);
    const quint64 generation = _userGeneration;
    try {
        auto request
            = withTimeout(repository->pollMessages(kind(), noted.id, pollCursor(current.messages)),
                kRequestLimit, u"The support chat did not answer in time"_s, clock);
        const SupportChatSessionBundle bundle = co_await std::move(request);
        if (!mounted() || !sameUser(generation))
            co_return;
        const SupportChatState now = state();
        // An answer without a session keeps the one the poll was made for, and one without
        // messages leaves the list untouched.
        SupportChatState next = now.copyWith({ .session = bundle.session.value_or(noted),
            .messages = bundle.messages.isEmpty()
                ? now.messages
                : SupportChatState::mergeById(now.messages, bundle.messages) });
        // Worked out on the merged list, so the flag drops in the same update that brings the
        // answer's first text.
        next.isAwaitingReply = next.replyStillPending();
        setState(next);
        _consecutiveFailures = 0;
    } catch (...) {
        if (!mounted() || !sameUser(generation))
            co_return;
        // A failed poll is not shown: the conversation stays and the next poll waits longer.
        ++_consecutiveFailures;
    }
    schedulePoll();
}

QString HumanChatNotifier::kind() const
{
    // `kind()` is virtual, so this override alone turns the inherited load, poll, send and upload
    // to the staff conversation.
    return u"human"_s;
}

QCoro::Task<bool> HumanChatNotifier::startChat()
{
    const auto self = shared_from_this();
    if (!mounted())
        co_return false;
    const auto repository = read(supportChatRepositoryProvider);
    const auto clock = read(appClockProvider);
    const quint64 generation = userGeneration();
    setState(state().copyWith({ .isLoading = true, .error = kClearError }));
    try {
        auto request = withTimeout(repository->startHumanChat(), kRequestLimit,
            u"The support chat did not answer in time"_s, clock);
        const SupportChatSessionBundle bundle = co_await std::move(request);
        if (!mounted() || !sameUser(generation))
            co_return false;
        publishBundle(bundle);
        // Only a started chat re-arms the timer; a failed start leaves the polling as it was.
        restartPolling();
        co_return true;
    } catch (...) {
        if (!mounted() || !sameUser(generation))
            co_return false;
        publishFailure(std::current_exception());
        co_return false;
    }
}

QCoro::Task<> HumanChatNotifier::endChat()
{
    const auto self = shared_from_this();
    if (!mounted() || !state().session)
        co_return;
    const auto repository = read(supportChatRepositoryProvider);
    const quint64 generation = userGeneration();
    try {
        auto request = repository->endHumanChat();
        co_await std::move(request);
    } catch (...) {
        // The session is loaded again all the same and shows whether the chat ended.
        logIgnoredFailure(u"HumanChatNotifier.endChat"_s, std::current_exception());
    }
    if (mounted() && sameUser(generation))
        co_await load();
}
