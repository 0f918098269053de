/*
 * Carries typing signals both ways for one chat, whose channel decides between the conversation
 * and the project calls. Incoming: a periodic timer starts a poll, which publishes the fetched
 * state if it differs in what matters to the channel. Outgoing: a text change starts a short
 * timer, whose timeout sends one signal. Each notifier creates its timer in `build` and drops it
 * on dispose.
 */
#include "presentation/common/chat/state/typing_status_notifier.h"

#include "core/network/app_state_tracker.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "data/datasources/messaging/message_datasource_provider.h"

#include <QDebug>

using namespace Qt::StringLiterals;

TypingState TypingStatusNotifier::build()
{
    // Kept: no reads(...). Typing is polled, and no write of this application changes it.
    const quint64 generation = ++_generation;
    // The callback carries the number of the build that made it, which lets `poll` tell an answer
    // asked for by an earlier build.
    _poll = foregroundPeriodic(read(appStateTrackerProvider), read(appClockProvider), kPollPeriod,
        [this, generation] { poll(generation); });
    onDispose([this] { _poll.reset(); });
    return {};
}

QCoro::Task<> TypingStatusNotifier::poll(quint64 generation)
{
    // The timer's callback holds only a plain `this`; this reference keeps the notifier alive
    // until the answer is in.
    const auto self = shared_from_this();
    const auto dataSource = read(messageDataSourceProvider);
    const TypingState fetched = _channel == Channel::Conversation
        ? co_await dataSource->getTypingStatus(_key)
        : co_await dataSource->getProjectTypingStatus(_key);
    // The notifier may have been disposed or built again during the wait: an answer asked for
    // under generation 1 is dropped once `_generation` is 2.
    if (!mounted() || generation != _generation)
        co_return;
    const TypingState held = state();
    const bool changed
        = _channel == Channel::Conversation ? fetched.isTyping != held.isTyping : fetched != held;
    if (changed)
        setState(fetched);
}

SendTypingNotifier::~SendTypingNotifier() = default;

std::monostate SendTypingNotifier::build()
{
    // Kept: no reads(...). It only sends.
    if (_channel == TypingStatusNotifier::Channel::Conversation)
        qDebug().noquote() << u"SendTypingStatus: Initialized for "_s + _key;
    _debounce = std::make_unique<ClockTimer>(read(appClockProvider));
    QObject::connect(_debounce.get(), &ClockTimer::timeout, [this] { send(); });
    onDispose([this] { _debounce.reset(); });
    return {};
}

void SendTypingNotifier::onTextChanged()
{
    const bool conversation = _channel == TypingStatusNotifier::Channel::Conversation;
    if (conversation)
        qDebug().noquote() << u"SendTypingStatus: onTextChanged called"_s;
    // There is no timer before `build` or after dispose, and the clock read below is reached
    // through it.
    if (!_debounce)
        return;
    const QDateTime now = _debounce->clock().now();
    // A keystroke 1 s after the last signal is dropped, since 1 < 2; at 2 s the timer starts
    // again. Before the first signal there is no time to compare with.
    if (_lastSentAt && _lastSentAt->secsTo(now) < kQuietAfterSignal.count()) {
        if (conversation)
            qDebug().noquote() << u"SendTypingStatus: Skipping - too recent"_s;
        return;
    }
    // Each start puts the timeout off again: keystrokes at 0, 100 and 200 ms lead to one signal at
    // 500 ms.
    _debounce->start(kDebounce);
}

void SendTypingNotifier::send()
{
    if (!mounted())
        return;
    if (_channel == TypingStatusNotifier::Channel::Conversation)
        qDebug().noquote() << u"SendTypingStatus: Sending typing status"_s;
    // Set before the request goes out, so a signal that fails to arrive opens the quiet spell too.
    _lastSentAt = _debounce->clock().now();
    // Not awaited: the data source is kept until the signal has gone.
    [](std::shared_ptr<MessageDataSource> dataSource, bool conversation,
        QString key) -> QCoro::Task<> {
        // Data source and key are parameters because a coroutine keeps those in its own frame;
        // captures would be gone with the temporary lambda while the request is still running.
        if (conversation)
            co_await dataSource->sendTypingStatus(std::move(key));
        else
            co_await dataSource->sendProjectTypingStatus(std::move(key));
    }(read(messageDataSourceProvider), _channel == TypingStatusNotifier::Channel::Conversation,
                         _key);
}
