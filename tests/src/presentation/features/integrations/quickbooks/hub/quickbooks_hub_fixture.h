/*
 * Opens the QuickBooks hub by its route, with the plugin that launches URLs replaced by one that
 * records them. The constructor puts that launcher in place before sign-in or any page; a test
 * then opens the hub and looks up its views by object name. The scripted variant signs in first
 * and lets the test set the server's replies, normally before opening the hub, and count the
 * status requests that follow.
 */
#pragma once

#include "../../../settings/settings_screen_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

#include "core/providers/platform_providers.h"
#include "presentation/features/integrations/quickbooks/hub/quickbooks_connect_screen.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"

#include "support/wait.h"

#include "ui/list_tile.h"

#include <QLabel>

namespace quickbookshubtest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

/// Company 3's connection as the status reports it.
inline Json connectionJson(bool active, bool connected, const char *refreshExpiresAt)
{
    return Json { { "id", "qb1" }, { "companyId", "3" }, { "realmId", "9130357" },
        { "isActive", active }, { "connected", connected },
        { "tokenExpiresAt", "2999-01-01T00:00:00Z" }, { "refreshTokenExpiresAt", refreshExpiresAt },
        { "lastSyncedAt", "2027-01-02T14:05:00Z" }, { "createdAt", "2026-11-03T09:00:00Z" },
        { "updatedAt", "2027-01-02T14:05:00Z" } };
}

inline Json activeConnection()
{
    return connectionJson(true, true, "2999-01-01T00:00:00Z");
}

/// The hub shown through the application's route table, with a browser of the test's own.
class QuickBooksHubPages : public settingstest::SettingsScreenTest {
protected:
    QuickBooksHubPages()
    {
        // The registry is given the launcher's address and the container the registry's, so both
        // are members that live as long as the fixture rather than locals.
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
    }

    QuickBooksConnectScreen *openHub(const QString &location = routeids::quickbooks.path.toString(),
        QSize size = QSize(1280, 900), const QLocale &locale = QLocale(QLocale::English))
    {
        open(location, locale, size);
        return find<QuickBooksConnectScreen>("quickbooksConnectScreen");
    }

    /// The named view once it shows.
    template <typename T = QWidget> T *shown(const QString &name)
    {
        T *found = nullptr;
        waitUntil([&] {
            found = window->findChild<T *>(name);
            return found && found->isVisible();
        });
        // The wait can run out with the widget found but still hidden, so visibility is checked
        // again and the caller gets null in that case.
        return found && found->isVisible() ? found : nullptr;
    }

    // Answers for this moment without waiting, which suits checking that a view is absent; shown()
    // would wait out its full time there.
    [[nodiscard]] bool showing(const QString &name) const
    {
        auto *found = window->findChild<QWidget *>(name);
        return found && found->isVisible();
    }

    plugins::Registry registry;
    /// What the hub handed to the browser; the browser's answer is `opens`.
    QList<QUrl> opened;
    // Read at each launch, so a test can set it to false midway to have the next launch report
    // failure. The URL is recorded either way.
    bool opens = true;
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return opens;
    } };
};

/// The hub over the scripted server, signed in as the owner of company 3.
class QuickBooksHubTest : public QuickBooksHubPages {
protected:
    void SetUp() override { signInScripted(); }

    void answer(const QByteArray &method, const QString &path, const Json &data, int status = 200)
    {
        // The envelope's success flag follows the status: 200 gives true, 404 gives false. The
        // data is sent in both cases.
        server.script(method, QStringLiteral("/api/v1") + path,
            ScriptedReply::json(status, Json { { "success", status < 300 }, { "data", data } }));
    }

    void answerStatus(const Json &data, int status = 200)
    {
        answer("GET", QStringLiteral("/quickbooks/status"), data, status);
    }

    [[nodiscard]] qsizetype statusReads() const
    {
        return requestsFor(QStringLiteral("/quickbooks/status"));
    }
};

} // namespace quickbookshubtest
