#pragma once

#include "../settings/settings_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/time/clock_timer.h"
#include "presentation/features/administration/audit_log/audit_log_list.h"
#include "presentation/features/administration/audit_log/audit_log_notifier.h"
#include "presentation/features/administration/audit_log/audit_log_screen.h"

#include "support/wait.h"

#include "ui/dropdown.h"

#include <QComboBox>
#include <QScrollBar>

namespace auditlogtest {

using settingstest::Json;
using testsupport::ScriptedReply;

/// One entry of the log as the backend answers it: `id` changed the client's phone.
inline Json entry(int id, const char *event = "updated", const char *type = "Client")
{
    Json made { { "id", std::to_string(id) }, { "event", event }, { "subject_type", type },
        { "subject_id", std::to_string(100 + id) },
        { "subject_label", "Cozinha Araújo " + std::to_string(id) },
        { "causer_name", "Inês Araújo" }, { "created_at", "2026-03-05T14:07:00Z" } };
    if (std::string(event) == "updated")
        made["properties"]
            = { { "attributes", { { "phone", "+55 11 5555-0" + std::to_string(id) } } },
                  { "old", { { "phone", "+55 11 4444-0100" } } } };
    return made;
}

/// A page of `count` entries from `first` on, with the paging numbers `meta` when given.
inline Json page(int count, int first = 1, const Json &meta = nullptr)
{
    Json data = Json::array();
    for (int i = 0; i < count; ++i)
        data.push_back(entry(first + i));
    Json body { { "data", data } };
    if (!meta.is_null())
        body["meta"] = meta;
    return body;
}

/// The audit log page through the application's route table.
class AuditLogTest : public settingstest::SettingsScreenTest {
protected:
    static inline const QString kLogs = QStringLiteral("/api/v1/audit-logs");

    void openLog(const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(1280, 900))
    {
        open(locationOf(routeids::auditLog), locale, size);
    }

    [[nodiscard]] AuditLogList *list() const
    {
        return window->findChild<AuditLogList *>(QStringLiteral("auditLogList"));
    }

    /// Waits until the list shows `count` rows.
    [[nodiscard]] bool showsRows(int count) const
    {
        return testsupport::waitUntil([&] {
            AuditLogList *shown = list();
            return shown && shown->isVisible() && shown->model()->rowCount() == count;
        });
    }

    /// The requests for the log, in the order they came.
    [[nodiscard]] QList<testsupport::RecordedRequest> logRequests() const
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &request : server.requests())
            if (request.path == kLogs)
                found.append(request);
        return found;
    }

    /// Waits for a request for the log and gives the last one.
    [[nodiscard]] testsupport::RecordedRequest lastLogRequest(qsizetype atLeast)
    {
        EXPECT_TRUE(testsupport::waitUntil([&] { return logRequests().size() >= atLeast; }));
        return logRequests().isEmpty() ? testsupport::RecordedRequest {} : logRequests().last();
    }

    void choose(const char *menuName, int index)
    {
        auto *menu = find<ui::Dropdown>(menuName);
        ASSERT_NE(menu, nullptr);
        menu->setCurrentIndex(index);
    }

    /// Moves the app's clock, held still since the last keystroke, through the search field's
    /// pause in typing: one millisecond short of it nothing ends, at its end the words settle.
    void endTypingPause()
    {
        auto *delay = window->findChild<ClockTimer *>(QStringLiteral("auditLogSearchDelay"));
        ASSERT_NE(delay, nullptr);
        ASSERT_TRUE(delay->isActive());
        clock->moveAhead(AuditLogScreen::kSearchDelayMs - 1);
        QCoreApplication::processEvents();
        ASSERT_TRUE(delay->isActive()) << "the pause is not over before its end";
        clock->moveAhead(1);
        ASSERT_TRUE(testsupport::waitUntil([delay] { return !delay->isActive(); }));
    }

    [[nodiscard]] std::shared_ptr<AuditLogNotifier> log()
    {
        return container.notifier(auditLogProvider);
    }
};

} // namespace auditlogtest
