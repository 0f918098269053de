/*
 * Chooses a button's label and link from the state of the connections: first whether they are
 * known at all, then whether the assistant is among them.
 */
#include "presentation/common/ai/ai_assistant_action.h"

#include "core/config/ai_assistant_links.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/ai_assistants.h"

using namespace Qt::StringLiterals;

std::optional<AiAssistantAction> aiAssistantAction(
    const state::AsyncValue<QSet<QString>> &connections, const AppLocalizations &l10n,
    const QString &assistant)
{
    // A reload that still holds an earlier value passes on, so the button does not vanish while
    // the list is refreshed.
    if (connections.isLoading() && !connections.hasValue())
        return std::nullopt;
    // A failed reload does not keep the assistants it knew before.
    const auto &known = connections.valueOrNull();
    // With only "ChatGPT" in the set, "Claude" gets the connect label and the directory link.
    const bool connected = !connections.hasError() && known && known->contains(assistant);
    if (assistant == u"Claude"_s) {
        return connected
            ? AiAssistantAction { texts::openInClaude(l10n), AiAssistantLinks::claudeNewChat() }
            : AiAssistantAction { texts::connectClaude(l10n),
                  AiAssistantLinks::claudeDirectoryListing() };
    }
    return connected
        ? AiAssistantAction { texts::openInChatgpt(l10n), AiAssistantLinks::chatgptStart() }
        : AiAssistantAction { texts::connectChatgpt(l10n), AiAssistantLinks::chatgptAppPage() };
}
