/*
 * Reads a message's tool calls, given as one object or an array, into the actions the chat offers.
 * `fromToolCall` passes each call in order to `readCall`, which sorts first by tool name and then
 * by the metadata's `action`. Cards add up over the calls, while for every other kind the last
 * valid call wins. Malformed parts are skipped without an error, so one bad call doesn't cost the
 * others.
 */
#include "presentation/common/support/chat/support_chat_tool_actions.h"

#include "core/utils/json/json_io.h"
#include "presentation/common/support/chat/concierge_route.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A JSON null that stands in for missing members, so that `chatToolMember` can return a reference
// and lookups can be chained without null checks.
const Json kChatToolNoValue;

// A key's value in its text form, none when absent or null.
std::optional<QString> chatToolText(const Json &object, std::string_view key)
{
    const Json *value = object.is_object() ? jsonio::find(object, key) : nullptr;
    if (!value)
        return std::nullopt;
    return jsonio::textForm(*value);
}

QString chatToolTrimmed(const Json &object, std::string_view key)
{
    return chatToolText(object, key).value_or(QString()).trimmed();
}

const Json &chatToolMember(const Json &object, std::string_view key)
{
    const Json *value = object.is_object() ? jsonio::find(object, key) : nullptr;
    return value ? *value : kChatToolNoValue;
}

// The pointers lead into `toolCall`, which must outlive the list.
QList<const Json *> callsOf(const Json &toolCall)
{
    QList<const Json *> calls;
    if (toolCall.is_object()) {
        calls.append(&toolCall);
    } else if (toolCall.is_array()) {
        for (const Json &element : toolCall) {
            if (element.is_object())
                calls.append(&element);
        }
    }
    return calls;
}

std::optional<SupportChatUiCard> chatToolCard(const Json &element)
{
    if (!element.is_object())
        return std::nullopt;
    SupportChatUiCard card { .title = chatToolTrimmed(element, "title"),
        .body = chatToolText(element, "body") };
    // A title is the one thing a card can't do without; body and buttons may be missing.
    if (card.title.isEmpty())
        return std::nullopt;
    const Json &buttons = chatToolMember(element, "buttons");
    if (buttons.is_array()) {
        for (const Json &button : buttons) {
            SupportChatUiCardButton read { chatToolTrimmed(button, "label"),
                chatToolTrimmed(button, "url") };
            // A button needs both a label and a target; a bad one is left out and its card stays.
            if (button.is_object() && !read.label.isEmpty() && !read.url.isEmpty())
                card.buttons.append(std::move(read));
        }
    }
    return card;
}

void readCall(const Json &call, SupportChatToolActions &actions)
{
    const Json &isError = chatToolMember(call, "is_error");
    // Only a boolean true marks a failed call, whose metadata is then ignored; the text "true"
    // doesn't count.
    if (isError.is_boolean() && isError.get<bool>())
        return;
    const QString name = chatToolText(call, "name").value_or(QString());
    const Json &rawMetadata = chatToolMember(call, "metadata");
    // Metadata that isn't an object is treated as missing, so the reads below find nothing and no
    // action is set.
    const Json &metadata = rawMetadata.is_object() ? rawMetadata : kChatToolNoValue;

    if (name == u"open_app_screen"_s) {
        const auto route = chatToolText(metadata, "route");
        const auto label = chatToolText(metadata, "label");
        // The label has to be present but may be empty, whereas an empty route drops the
        // navigation.
        if (route && !route->isEmpty() && label)
            actions.navigation = SupportChatNavigationAction { *route, *label };
        return;
    }
    if (name == u"create_client"_s) {
        const auto clientName = chatToolText(metadata, "client_name");
        const auto route = chatToolText(metadata, "route");
        // The client id must be there as proof of the creation, though only the name and route are
        // kept.
        if (chatToolText(metadata, "action") == u"client_created"_s
            && chatToolText(metadata, "client_id") && clientName && route)
            actions.clientCreated = SupportChatClientCreatedAction { *clientName, *route };
        return;
    }
    if (name == u"navigate_and_prefill"_s) {
        const auto route = chatToolText(metadata, "route");
        if (route && !route->trimmed().isEmpty()) {
            const Json &prefill = chatToolMember(metadata, "prefill");
            // The route is normalised here already, and a prefill that isn't an object is passed
            // on as an empty one.
            actions.conciergeNavigate = ConciergeNavigateAction { normalizeConciergeRoute(*route),
                ConciergePrefill::fromMetadata(chatToolText(metadata, "entity").value_or(QString()),
                    prefill.is_object() ? prefill : Json::object()) };
        }
        return;
    }

    // From here the metadata's `action` decides before the tool's name, so any other tool can
    // propose or report an action. Cards are read only when `action` is none of the three values
    // tested first.
    const QString action = chatToolText(metadata, "action").value_or(QString());
    if (action == u"pending_confirmation"_s) {
        // A proposal that `fromMetadata` rejects leaves one from an earlier call in place.
        if (auto pending = SupportChatPendingAction::fromMetadata(metadata))
            actions.pendingAction = std::move(pending);
    } else if (action == u"drawing_command"_s) {
        return;
    } else if (action == u"action_executed"_s) {
        const QString summary = chatToolTrimmed(metadata, "summary");
        if (summary.isEmpty())
            return;
        const QString route = chatToolTrimmed(metadata, "route");
        actions.executedAction = SupportChatExecutedAction { summary,
            route.isEmpty() ? std::nullopt : std::optional(route) };
    } else if (name == u"present_ui_cards"_s) {
        const Json &cards = chatToolMember(metadata, "cards");
        if (!cards.is_array())
            return;
        for (const Json &element : cards) {
            if (auto card = chatToolCard(element))
                actions.uiCards.append(std::move(*card));
        }
    }
}

} // namespace

SupportChatToolActions SupportChatToolActions::fromToolCall(const Json &toolCall)
{
    SupportChatToolActions actions;
    for (const Json *call : callsOf(toolCall))
        readCall(*call, actions);
    return actions;
}
