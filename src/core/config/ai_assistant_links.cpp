/*
 * Returns addresses the build supplies as macros; QStringLiteral takes only string literals, so an
 * undefined macro fails the compilation.
 */
#include "core/config/ai_assistant_links.h"

QString AiAssistantLinks::claudeNewChat()
{
    return QStringLiteral(TORVANEL_AI_CLAUDE_NEW_CHAT);
}

QString AiAssistantLinks::chatgptStart()
{
    return QStringLiteral(TORVANEL_AI_CHATGPT_START);
}

QString AiAssistantLinks::claudeDirectoryListing()
{
    return QStringLiteral(TORVANEL_AI_CLAUDE_LISTING);
}

QString AiAssistantLinks::chatgptAppPage()
{
    return QStringLiteral(TORVANEL_AI_CHATGPT_APP_PAGE);
}
