/*
 * Holds the shared rules that turn a conversation into what the chat views show: its name, latest
 * message, last activity, context line and unread total, plus readers for the blocks' JSON. The
 * functions keep no state and take the current time and the localizations as arguments. Missing or
 * blank data leads to the next fallback or to an empty result.
 */
#include "presentation/common/support/live_chat_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/workspace_shell_shared_views.h"

#include <QUrl>

#include <nlohmann/json.hpp>

namespace {

constexpr qint64 kLiveChatRulesActiveForMinutes = 60;

std::optional<QString> liveChatRulesNonBlank(const std::optional<QString> &text)
{
    // Only the test uses the trimmed text; the result keeps its outer spaces.
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<Message> liveChatLatestMessage(const Conversation &chat)
{
    return chat.latestMessage ? chat.latestMessage : chat.lastMessage;
}

std::optional<QDateTime> liveChatLastActivity(const Conversation &chat)
{
    if (chat.lastMessageAt)
        return chat.lastMessageAt->toQDateTime();
    const auto latest = liveChatLatestMessage(chat);
    if (latest && latest->createdAt)
        return latest->createdAt->toQDateTime();
    return std::nullopt;
}

bool isActiveLiveChat(const Conversation &chat, const QDateTime &now)
{
    if (chat.archivedAt)
        return false;
    // Unread messages keep a chat active however old they are, but an archived chat has already
    // been ruled out above.
    if (chat.unreadCount >= 1)
        return true;
    const auto last = liveChatLastActivity(chat);
    // The division drops the seconds, so 60 minutes 59 seconds (3659 / 60 = 60) still counts as
    // active and 61 minutes does not. A chat without any known activity is not active.
    return last && last->secsTo(now) / 60 <= kLiveChatRulesActiveForMinutes;
}

qint64 liveChatUnreadTotal(const QList<Conversation> &chats)
{
    qint64 total = 0;
    for (const Conversation &chat : chats)
        total += std::max<qint64>(0, chat.unreadCount);
    return total;
}

QString liveChatDisplayName(const Conversation &chat, const AppLocalizations &l10n)
{
    if (chat.project && chat.project->client) {
        const auto &client = *chat.project->client;
        if (const auto name
            = liveChatRulesNonBlank(client.displayName ? client.displayName : client.name))
            return *name;
    }
    const QString other = chat.otherParticipantName();
    // The literal "Unknown" is treated like a missing name, which lets the project title or the
    // general chat label take its place.
    if (!other.trimmed().isEmpty() && other != u"Unknown")
        return other;
    if (chat.project && !chat.project->title.trimmed().isEmpty())
        return chat.project->title;
    return texts::liveChat(l10n);
}

std::optional<QString> visitorMetadataText(const Conversation &chat, const char *key)
{
    if (!chat.visitorMetadata || !chat.visitorMetadata->isObject())
        return std::nullopt;
    const auto &value = chat.visitorMetadata->at(key);
    if (!value.is_string())
        return std::nullopt;
    return QString::fromStdString(value.get<std::string>());
}

std::optional<QString> liveChatContextLine(const Conversation &chat)
{
    const auto latest = liveChatLatestMessage(chat);
    if (latest && !latest->content.trimmed().isEmpty())
        return latest->content;
    if (const auto title = liveChatRulesNonBlank(visitorMetadataText(chat, "page_title")))
        return title;
    if (const auto address = liveChatRulesNonBlank(visitorMetadataText(chat, "page_url"))) {
        const QUrl url(*address);
        // Shortens a page address to its host. A bare path such as /cart parses as a valid URL
        // without a host, so it is returned unchanged.
        return url.isValid() && !url.host().isEmpty() ? url.host() : *address;
    }
    return std::nullopt;
}

QString widgetBlockEmail(const nlohmann::ordered_json &block)
{
    const auto found = block.find("email");
    if (found == block.end() || !found->is_string())
        return {};
    // Lowered to match the form visitorEmailOf gives; a missing or non-text address yields an
    // empty string.
    return QString::fromStdString(found->get<std::string>()).toLower();
}

std::optional<QString> widgetBlockId(const nlohmann::ordered_json &block)
{
    const auto found = block.find("id");
    if (found == block.end())
        return std::nullopt;
    if (found->is_string())
        return QString::fromStdString(found->get<std::string>());
    // Ids may be text or whole numbers, so 42 becomes "42"; other types, fractions included, give
    // none.
    if (found->is_number_integer())
        return QString::number(found->get<qint64>());
    return std::nullopt;
}
