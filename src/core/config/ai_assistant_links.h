#pragma once

#include <QString>

/// The outside AI assistants' pages and the product's listings in their directories, fixed when
/// the application is built.
class AiAssistantLinks {
public:
    AiAssistantLinks() = delete;

    /// Claude's page for a new conversation, for a user who connected it.
    static QString claudeNewChat();
    /// ChatGPT's start page, for a user who connected it.
    static QString chatgptStart();
    /// The product's listing in Claude's connector directory.
    static QString claudeDirectoryListing();
    /// The product's app page in ChatGPT's app directory.
    static QString chatgptAppPage();
};
