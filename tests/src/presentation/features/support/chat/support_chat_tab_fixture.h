/*
 * Shared ground for the chat tab tests: it builds the JSON the scripted server answers with and
 * opens a chat tab that loads it. message() and session() make the records, and bundle() or
 * failure() wraps them into a reply. A test scripts its replies first, because openTab() makes the
 * tab load at once and returns after that load has ended. From then on a test looks widgets up by
 * object name, clicks them and counts the requests that reached the server.
 */
#pragma once

#include "../../settings/settings_screen_fixture.h"

#include "core/router/app_router.h"
#include "presentation/common/support/chat/support_chat_notifier.h"
#include "presentation/features/support/chat/support_chat_composer.h"
#include "presentation/features/support/chat/support_chat_tab.h"

#include "router/router.h"
#include "support/wait.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

namespace supportchattabtest {

using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

inline const QString kSession = QStringLiteral("/api/v1/support/chat/session");
inline const QString kMessages = QStringLiteral("/api/v1/support/chat/messages");

inline Json message(const std::string &id, const char *role, const std::string &content,
    const Json &toolCall = nullptr, bool streaming = false)
{
    return Json { { "id", id }, { "session_id", "s-1" }, { "role", role }, { "content", content },
        { "tool_call", toolCall }, { "is_streaming", streaming },
        { "created_at", "2026-10-04T14:05:00Z" } };
}

inline Json session(Json changes = Json::object())
{
    Json made { { "id", "s-1" }, { "user_id", 7 }, { "kind", "concierge" },
        { "ai_enabled", true } };
    // Overwrites by key: { "ai_enabled", false } changes one default, while a new key such as
    // "agent_name" is added.
    for (const auto &[key, value] : changes.items())
        made[key] = value;
    return made;
}

// Passing nullptr as the session puts a JSON null there, which stands for no conversation yet.
inline ScriptedReply bundle(const Json &messages, const Json &theSession = session())
{
    return ScriptedReply::json(200,
        Json { { "success", true },
            { "data", { { "session", theSession }, { "messages", messages } } } });
}

inline ScriptedReply failure(int status, const char *text)
{
    return ScriptedReply::json(status, Json { { "success", false }, { "message", text } });
}

/// A signed-in window over the scripted server with one chat tab beside the page.
class SupportChatTabTest : public settingstest::SettingsScreenTest {
protected:
    SupportChatTab *openTab(SupportChatTab::Kind kind, QSize size = QSize(520, 900),
        const QLocale &locale = QLocale(QLocale::English))
    {
        signInScripted();
        open(QStringLiteral("/support-tickets"), locale, size);
        // The empty deleter leaves ownership with appRouter; a plain shared_ptr would delete the
        // router a second time.
        container.overrideWithValue(appRouterProvider,
            std::shared_ptr<router::Router>(appRouter.get(), [](router::Router *) {}));
        tab = new SupportChatTab(container, kind, window);
        window->layout()->addWidget(tab);
        tab->show();
        // The conversation as loaded, before the test acts on it.
        EXPECT_TRUE(waitUntil([&] {
            const SupportChatState state = kind == SupportChatTab::Kind::Assistant
                ? container.read(supportChatProvider)
                : container.read(humanChatProvider);
            // Both parts are needed, as isLoading alone could be read before the load began. A
            // failed load ends the wait too.
            return requests("GET", kSession) > 0 && !state.isLoading;
        }));
        return tab;
    }

    // Waits for a visible widget of that name and returns nullptr if none appears in time.
    template <typename T> T *shown(const QString &name) const
    {
        T *found = nullptr;
        waitUntil([&] {
            for (T *each : tab->findChildren<T *>(name)) {
                if (each->isVisible()) {
                    found = each;
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    [[nodiscard]] QPlainTextEdit *field() const
    {
        return tab->findChild<QPlainTextEdit *>(QStringLiteral("supportChatField"));
    }

    void click(QWidget *widget)
    {
        // A failed ASSERT leaves click() but not the calling test.
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(waitUntil([widget] { return widget->isEnabled(); }));
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    [[nodiscard]] qsizetype requests(const QByteArray &method, const QString &path) const
    {
        // Counts since the server started, so tests compare with an earlier count.
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&](const auto &r) { return r.method == method && r.path == path; });
    }

    QPointer<SupportChatTab> tab;
};

} // namespace supportchattabtest
