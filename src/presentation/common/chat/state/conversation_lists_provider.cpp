/*
 * Loads the chat conversation lists from the message data source and derives narrower lists and
 * unread sums from them. The loaders watch the signed-in user and the data source; the team list,
 * the joined list and the sums watch other providers instead, so a reload of a base list carries
 * through to them. Filtering and sorting happen here after the fetch, on top of what the backend
 * filter already selected. List loaders pass failures on to their watchers, while the unread
 * numbers turn a failure into 0 and log it. Local zeroing of unread counts changes held state only
 * and sends nothing to the backend.
 */
#include "presentation/common/chat/state/conversation_lists_provider.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/messaging/message_datasource.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "presentation/common/chat/state/conversation_order.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"

#include "state/container.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void refuseSignedOut()
{
    const auto l10n = AppLocalizations::current();
    throw UnauthorizedException(l10n ? texts::mustBeAuthenticatedMessages(*l10n)
                                     : u"You must be authenticated to access messages"_s);
}

// The conversations of the filter for the signed-in user's company; none without a company.
QCoro::Task<QList<Conversation>> companyConversations(state::Ref &ref, ConversationFilter filter)
{
    // The resource and both providers are named before the first co_await, so the dependencies are
    // in place even while the fetch is still running or if it fails.
    ref.reads({ backendresource::conversations });
    const std::optional<AuthUser> user = ref.watch(signedInAuthUserProvider);
    // Thrown inside a coroutine, the refusal is stored in the task and reaches the caller when it
    // awaits, not at the call.
    if (!user)
        refuseSignedOut();
    if (!user->company)
        co_return {};
    const auto dataSource = ref.watch(messageDataSourceProvider);
    co_return co_await dataSource->getConversations(std::move(filter));
}

ConversationFilter ofType(ConversationType type)
{
    return { .type = type };
}

bool isWebsiteChat(const Conversation &conversation)
{
    return conversation.source == ConversationSource::WidgetChat;
}

// A list for the live chats, or its failure, logged.
struct FetchedList {
    // Meaningful only while `failure` is null; a failed fetch leaves it empty, which must not be
    // taken for a backend without conversations.
    QList<Conversation> conversations;
    std::exception_ptr failure;
};

QCoro::Task<FetchedList> listOrFailure(
    std::shared_ptr<MessageDataSource> dataSource, ConversationType type, QString typeName)
{
    try {
        // The call stays inside the try as well as the await, so a data source that throws before
        // returning its task is also turned into a `failure`.
        auto fetching = dataSource->getConversations(ofType(type));
        QList<Conversation> conversations = co_await std::move(fetching);
        co_return FetchedList { std::move(conversations), {} };
    } catch (...) {
        qWarning().noquote() << u"LiveChatConversations: fetch(%1) error: %2"_s.arg(
            typeName, describeFailure(std::current_exception()));
        co_return FetchedList { {}, std::current_exception() };
    }
}

// The unread sum of a list; a failing list gives 0.
template <typename P> QCoro::Task<qint64> unreadOf(state::Ref &ref, const P &list)
{
    try {
        co_return unreadSum(co_await ref.watchFuture(list));
    } catch (...) {
        logIgnoredFailure(u"Unread sum"_s, std::current_exception());
        co_return 0;
    }
}

} // namespace

QCoro::Task<QList<Conversation>> loadInternalConversations(state::Ref &ref)
{
    return companyConversations(ref, ofType(ConversationType::Internal));
}

QCoro::Task<QList<Conversation>> loadArchivedConversations(state::Ref &ref)
{
    return companyConversations(ref, { .archived = true });
}

void ConversationListNotifier::markAllAsRead()
{
    const auto held = state();
    // A list that is reloading or has failed is left alone even when it still carries an earlier
    // value, because setData would put a plain loaded state in place of the loading or error one.
    if (held.hasValue() && !held.isLoading() && !held.hasError() && !held.value().isEmpty())
        setData(zeroUnread(held.value()));
}

// Callers give one id and leave the other empty: a conversation id for the team and external
// lists, a project id for the client and live chat lists.
void ConversationListNotifier::zeroWhere(
    const std::optional<QString> &conversationId, const std::optional<QString> &projectId)
{
    const auto held = state();
    if (held.hasValue() && !held.isLoading() && !held.hasError() && !held.value().isEmpty())
        setData(zeroUnreadWhere(held.value(), conversationId, projectId));
}

QCoro::Task<QList<Conversation>> TeamConversations::build()
{
    const QList<Conversation> internal = co_await watchFuture(internalConversationsProvider);
    QList<Conversation> team;
    for (const Conversation &conversation : internal) {
        const Message *latest = latestOf(conversation);
        // A project chat is judged by its latest message, so it can leave or enter this list as
        // messages arrive. With no message at all, `latest` is null and the chat is left out; team
        // and group chats stay even when empty.
        const bool teamOnly = conversation.type == ConversationType::Internal
            || conversation.type == ConversationType::Group
            || (conversation.type == ConversationType::Project && latest && latest->isInternal);
        if (teamOnly)
            team.append(conversation);
    }
    co_return team;
}

QCoro::Task<QList<Conversation>> ClientConversations::build()
{
    co_return co_await companyConversations(
        ref(), { .type = ConversationType::Internal, .projectMessageChannel = u"client"_s });
}

QCoro::Task<QList<Conversation>> ExternalConversations::build()
{
    QList<Conversation> external
        = co_await companyConversations(ref(), ofType(ConversationType::External));
    external.removeIf(isWebsiteChat);
    co_return external;
}

QCoro::Task<QList<Conversation>> LiveChatConversations::build()
{
    reads({ backendresource::conversations });
    const std::optional<AuthUser> user = watch(signedInAuthUserProvider);
    // Being signed out gives an empty list here, not the unauthorised failure that
    // companyConversations raises.
    if (!user || !user->company)
        co_return {};
    const auto dataSource = watch(messageDataSourceProvider);
    // QCoro tasks start when called, so both fetches are under way before the first await. Since
    // listOrFailure catches their exceptions, both are awaited and each failure is logged before
    // one is rethrown; if both fail, the internal one is passed on.
    auto internal = listOrFailure(dataSource, ConversationType::Internal, u"internal"_s);
    auto external = listOrFailure(dataSource, ConversationType::External, u"external"_s);
    const FetchedList internalChats = co_await std::move(internal);
    const FetchedList externalChats = co_await std::move(external);
    // Either list failing fails the whole: the other's chats alone would read as all there are.
    for (const FetchedList *fetched : { &internalChats, &externalChats }) {
        if (fetched->failure)
            std::rethrow_exception(fetched->failure);
    }
    QList<Conversation> chats
        = mergedById({ internalChats.conversations, externalChats.conversations });
    // Chats from other sources are dropped only after the merge, as both fetches ask by type and
    // not by source.
    chats.removeIf([](const Conversation &conversation) { return !isWebsiteChat(conversation); });
    sortByLatestMessage(chats);
    co_return chats;
}

QCoro::Task<QList<Conversation>> loadAllConversations(state::Ref &ref)
{
    // All three futures are requested before any is awaited, so the lists load side by side. A
    // failure in one of them fails the joined list.
    auto internal = ref.watchFuture(internalConversationsProvider);
    auto liveChats = ref.watchFuture(liveChatConversationsProvider);
    auto external = ref.watchFuture(externalConversationsProvider);
    QList<Conversation> all = mergedById({ co_await std::move(internal),
        co_await std::move(liveChats), co_await std::move(external) });
    sortByActivity(all);
    co_return all;
}

QCoro::Task<std::optional<Conversation>> loadConversationDetail(
    state::Ref &ref, QString conversationId)
{
    ref.reads({ backendresource::conversations });
    if (!ref.watch(signedInAuthUserProvider))
        refuseSignedOut();
    const auto dataSource = ref.watch(messageDataSourceProvider);
    // The whole list is fetched without a filter and searched for the id. An unknown id ends in an
    // empty optional, while a failed fetch throws, so callers can tell the two apart.
    for (const Conversation &conversation : co_await dataSource->getConversations()) {
        if (conversation.id == conversationId)
            co_return conversation;
    }
    co_return std::nullopt;
}

QCoro::Task<qint64> sumAllUnread(state::Ref &ref)
{
    // With 2 unread in one list and 3 in another the sum is 5, but if one of the three joined
    // lists fails, the result is 0 and not the partial sum.
    return unreadOf(ref, allConversationsProvider);
}

QCoro::Task<qint64> sumClientUnread(state::Ref &ref)
{
    return unreadOf(ref, clientConversationsProvider);
}

QCoro::Task<qint64> sumTeamUnread(state::Ref &ref)
{
    return unreadOf(ref, teamConversationsProvider);
}

QCoro::Task<qint64> sumLiveChatUnread(state::Ref &ref)
{
    return unreadOf(ref, liveChatConversationsProvider);
}

// The number comes from the backend's own count and not from a held list, so zeroing a list
// locally does not change it.
QCoro::Task<qint64> fetchInternalUnreadCount(state::Ref &ref)
{
    ref.reads({ backendresource::conversations });
    const std::optional<AuthUser> user = ref.watch(signedInAuthUserProvider);
    if (!user || !user->company)
        co_return 0;
    const auto dataSource = ref.watch(messageDataSourceProvider);
    try {
        co_return co_await dataSource->getUnreadCount(ConversationType::Internal);
    } catch (...) {
        qWarning().noquote() << u"InternalUnreadCount: Error fetching count: "_s
                + describeFailure(std::current_exception());
        co_return 0;
    }
}

namespace {

// The session reset reloads these by name.
const ProviderRegistration kInternalConversationsRegistration(
    u"internalConversationsProvider"_s, internalConversationsProvider);
const ProviderRegistration kExternalConversationsRegistration(
    u"externalConversationsProvider"_s, externalConversationsProvider);

} // namespace

namespace {

template <typename P>
std::optional<qint64> heldListUnread(state::Scope &scope, const P &provider, const QString &id)
{
    // Checked before the read, since reading a provider that nobody holds would create it and
    // start its load.
    if (!scope.contains(provider))
        return std::nullopt;
    const auto lists = scope.read(provider);
    // Unlike the zeroing methods, this accepts a value kept during a reload, so a count stays
    // available meanwhile.
    if (!lists.hasValue())
        return std::nullopt;
    for (const Conversation &conversation : lists.valueOr({})) {
        if (conversation.id == id)
            return conversation.unreadCount;
    }
    return std::nullopt;
}

} // namespace

std::optional<qint64> heldUnreadCount(state::Scope &scope, const QString &conversationId)
{
    // The condition tests whether a count was found, not whether it is above zero. If the team
    // list has the conversation at 0 and the client list has it at 3, the answer is 0 and the
    // client list is not asked.
    if (auto count = heldListUnread(scope, teamConversationsProvider, conversationId))
        return count;
    if (auto count = heldListUnread(scope, clientConversationsProvider, conversationId))
        return count;
    return heldListUnread(scope, externalConversationsProvider, conversationId);
}
