/*
 * Polls the conversation lists and announces messages whose ids differ from those seen before.
 * Each poll runs a check and then sets the timer for the next, sooner after news and later after a
 * quiet check. `_lastMessageIds` and `_lastConversationCount` carry what was seen from one check
 * to the next and are cleared by build(). The application's lifecycle pauses and restarts the
 * chain, and `_pollGeneration` retires a chain that a restart has replaced. News also invalidates
 * the lists that show conversations.
 */
#include "presentation/common/chat/new_message_notifier.h"

#include "core/network/app_state_tracker.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/haptic_service.h"
#include "core/utils/notification_chime.h"
#include "core/utils/provider_registry.h"
#include "core/utils/time/clock_timer.h"
#include "data/datasources/messaging/message_datasource.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "presentation/common/chat/new_message_provider.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/chat/state/conversation_order.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"

#include <QDebug>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds kLongestMessagePollInterval = 30s;

// The conversations of one type; a failed request counts as none.
QCoro::Task<QList<Conversation>> conversationsOrNone(
    std::shared_ptr<MessageDataSource> dataSource, ConversationType type)
{
    // Each list catches its own failure, so one failed request does not discard the other list's
    // result.
    try {
        co_return co_await dataSource->getConversations({ .type = type });
    } catch (...) {
        qDebug().noquote() << u"New messages: a conversation list failed"_s;
        co_return {};
    }
}

} // namespace

IncomingMessage IncomingMessage::of(const Conversation &conversation, const Message &latest)
{
    IncomingMessage incoming { .message = latest, .conversationId = conversation.id };
    if (conversation.otherUser)
        incoming.senderName = conversation.otherUser->name;
    else if (conversation.otherCompany)
        incoming.senderName = conversation.otherCompany->name;
    else
        incoming.senderName = u"Unknown"_s;
    // The picture is chosen apart from the name: a user without an avatar keeps the user's name
    // but takes the company's logo when there is a company.
    if (conversation.otherUser && conversation.otherUser->avatar)
        incoming.senderAvatarUrl = conversation.otherUser->avatar;
    else if (conversation.otherCompany)
        incoming.senderAvatarUrl = conversation.otherCompany->logo;
    incoming.conversationSource = conversation.source;
    return incoming;
}

std::function<void()> buildMessageChime(state::Ref &)
{
    return [] { playNotificationChime(); };
}

// Without news the wait grows by half up to the cap: 10 s becomes 15 s, then 22.5 s, then 30 s,
// since 33.75 s is over the limit. News brings it back to the first interval at once.
std::chrono::milliseconds nextMessagePollInterval(std::chrono::milliseconds current, bool news)
{
    if (news)
        return NewMessageNotifier::kFirstInterval;
    const auto longer = std::chrono::milliseconds(std::llround(double(current.count()) * 1.5));
    return std::min(longer, kLongestMessagePollInterval);
}

NewMessageNotifier::~NewMessageNotifier() = default;

namespace {

// The session reset starts the watch again for the next user.
const ProviderRegistration kNewMessageRegistration(u"newMessageProvider"_s, newMessageProvider);

} // namespace

NewMessageState NewMessageNotifier::build()
{
    // Kept: no reads(...). It polls the lists itself; a change notice has nothing to add.
    // A build starts a session: what the last one saw is forgotten.
    _lastMessageIds.clear();
    _lastConversationCount = 0;
    activeConversationId.reset();
    _timer = std::make_unique<ClockTimer>(read(appClockProvider));
    // The timer is also the context object of both connections, so they end when it is destroyed.
    // The generation is read when the timer fires, not when the connection is made.
    QObject::connect(
        _timer.get(), &ClockTimer::timeout, _timer.get(), [this] { poll(_pollGeneration); });
    const auto tracker = read(appStateTrackerProvider);
    // A build while the application is not resumed starts no polling; followLifecycle() begins it
    // on the first resume.
    _paused = !tracker->isResumed();
    _lifecycle = QObject::connect(
        tracker.get(), &AppStateTracker::changed, _timer.get(), [this] { followLifecycle(); });
    onDispose([this] {
        QObject::disconnect(_lifecycle);
        _timer.reset();
    });
    if (!_paused)
        startPolling();
    return {};
}

void NewMessageNotifier::followLifecycle()
{
    if (!mounted())
        return;
    const bool resumed = read(appStateTrackerProvider)->isResumed();
    // Only a change from paused to resumed restarts polling; a repeated resumed notice leaves the
    // current interval alone. A check in flight at a pause is not cancelled, but it sets no timer
    // afterwards.
    if (resumed && _paused) {
        _paused = false;
        startPolling();
    } else if (!resumed) {
        _paused = true;
        _timer->stop();
    }
}

void NewMessageNotifier::startPolling()
{
    _timer->stop();
    _interval = kFirstInterval;
    // Raising the generation retires a check that is still waiting for its answer. Otherwise a
    // quick pause and resume would leave two chains, each setting the timer.
    poll(++_pollGeneration);
}

QCoro::Task<> NewMessageNotifier::poll(quint64 generation)
{
    // Holds the notifier alive across the co_await, since the members are read again after it.
    const auto self = shared_from_this();
    const bool news = co_await checkForNewMessages();
    // All of this can change while the check is suspended: if it began as generation 3 and a
    // restart made it 4, the older one stops here.
    if (!mounted() || _paused || generation != _pollGeneration || !_timer)
        co_return;
    _interval = nextMessagePollInterval(_interval, news);
    _timer->start(_interval);
}

QCoro::Task<bool> NewMessageNotifier::checkForNewMessages()
{
    try {
        if (!mounted() || !read(signedInAuthUserProvider))
            co_return false;
        const auto dataSource = read(messageDataSourceProvider);
        // A QCoro task starts running when it is called, so both requests are under way before the
        // first is awaited.
        auto internal = conversationsOrNone(dataSource, ConversationType::Internal);
        auto external = conversationsOrNone(dataSource, ConversationType::External);
        const QList<Conversation> conversations
            = mergedById({ co_await std::move(internal), co_await std::move(external) });
        if (!mounted())
            co_return false;
        // The count starts at 0, so the first check that finds conversations counts as news and
        // reloads the lists, though it announces nothing.
        bool news = conversations.size() != _lastConversationCount;
        _lastConversationCount = conversations.size();
        for (const Conversation &conversation : conversations) {
            const Message *latest = latestOf(conversation);
            if (!latest)
                continue;
            const auto known = _lastMessageIds.constFind(conversation.id);
            if (known == _lastMessageIds.cend()) {
                // The first sight of a conversation only records its latest id, so messages
                // already there when the session starts are not announced.
                _lastMessageIds.insert(conversation.id, latest->id);
                continue;
            }
            if (*known == latest->id)
                continue;
            news = true;
            // The user's own messages and those of the open conversation still count as news and
            // reload the lists; they just raise no announcement.
            if (!latest->isMine && conversation.id != activeConversationId)
                announce(IncomingMessage::of(conversation, *latest));
            _lastMessageIds.insert(conversation.id, latest->id);
        }
        if (news) {
            // Kept: messages arrive from others without a change notice; the check that saw
            // them reloads the lists that show them.
            invalidate(internalConversationsProvider);
            invalidate(externalConversationsProvider);
            invalidate(liveChatConversationsProvider);
        }
        co_return news;
    } catch (...) {
        qDebug().noquote() << u"New messages: the check failed"_s;
        // A failed check counts as a quiet one, so the wait before the next grows.
        co_return false;
    }
}

void NewMessageNotifier::announce(IncomingMessage message)
{
    const bool visitor = message.conversationSource == ConversationSource::WidgetChat;
    // A widget chat's message gives the strong haptic and the chime before the check for a shown
    // message, so it is felt and heard even while another is on display.
    if (visitor) {
        HapticService::impact(HapticImpact::heavy);
        if (mounted())
            read(messageChimeProvider)();
    }
    // A message already on display is not replaced, and the light haptic for other sources is
    // skipped along with it.
    if (state().shown)
        return;
    if (!visitor)
        HapticService::impact(HapticImpact::light);
    setState({ std::move(message), true });
}
