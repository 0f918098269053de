#pragma once

#include "../../../core/network/network_fixture.h"

#include "core/network/api_client.h"
#include "core/network/app_state_tracker.h"
#include "data/datasources/messaging/message_datasource.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"

#include "support/record_with.h"
#include "support/wait.h"

#include <QDateTime>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <chrono>

namespace chatstatetest {

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

inline const QDateTime kChatNow(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

/// A message of the cabinet shop's team chat as the backend lists it.
inline Json messageJson(
    const QString &id, const QString &createdAt = u"2026-03-02T09:00:00Z"_s, bool mine = false)
{
    return Json { { "id", id.toStdString() }, { "conversation_id", "c1" },
        { "sender_user_id", mine ? "7" : "12" },
        { "content", ("Drawer fronts for order " + id).toStdString() }, { "is_mine", mine },
        { "is_read", false }, { "created_at", createdAt.toStdString() } };
}

/// A conversation as the backend lists it, with its latest message.
inline Json conversationJson(const QString &id, const char *type = "internal",
    std::optional<Json> latest = std::nullopt, qint64 unread = 0)
{
    Json conversation { { "id", id.toStdString() }, { "type", type }, { "created_by", "7" },
        { "unread_count", unread } };
    if (latest)
        conversation["latest_message"] = *latest;
    return conversation;
}

inline Json listOf(const Json &items)
{
    return Json { { "data", items } };
}

/// The chat state against a scripted backend, signed in as a member of a cabinet shop, on a
/// clock the test moves.
class ChatStateTest : public nettest::StillClock, public nettest::SharedClientTest {
protected:
    ChatStateTest()
        : SharedClientTest(clock)
    {
        clock->set(kChatNow);
        container.overrideWithValue(messageDataSourceProvider,
            std::make_shared<MessageDataSource>(std::make_shared<ApiClient>(client, context)));
        signIn(true);
    }

    void signIn(bool withCompany)
    {
        container.overrideWithValue(signedInAuthUserProvider,
            std::optional(testsupport::recordWith<AuthUser>([withCompany](AuthUser &user) {
                user.id = u"7"_s;
                user.name = u"Marta Lopes"_s;
                if (withCompany)
                    user.company = testsupport::recordWith<AuthCompany>(
                        [](AuthCompany &company) { company.id = u"3"_s; });
            })));
    }

    void reply(const char *method, const QString &path, int status, const Json &body)
    {
        server.script(method, u"/api/v1"_s + path, testsupport::ScriptedReply::json(status, body));
    }

    /// The requests that reached the server for `path` (query aside).
    [[nodiscard]] qsizetype requestsTo(const QString &path) const
    {
        qsizetype count = 0;
        for (const auto &request : server.requests()) {
            if (request.path == u"/api/v1"_s + path)
                ++count;
        }
        return count;
    }

    /// Moves the clock on and lets the clock timers see it.
    void advance(std::chrono::milliseconds step)
    {
        clock->advance(step.count());
        testsupport::runQueuedWork();
        // The clock timers look every 20 ms; this is the bounded wait for them to have looked.
        testsupport::holdsFor([] { return true; }, 60ms);
        container.settle();
    }

    [[nodiscard]] std::shared_ptr<AppStateTracker> appState()
    {
        return container.read(appStateTrackerProvider);
    }
};

} // namespace chatstatetest
