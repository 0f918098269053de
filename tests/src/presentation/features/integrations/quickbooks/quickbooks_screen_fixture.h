#pragma once

#include "../../settings/settings_screen_fixture.h"
#include "quickbooks_consent.h"

#include "support/wait.h"

#include <QAbstractItemView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>

namespace quickbookstest {

using settingstest::Json;
using testsupport::ScriptedReply;

/// The QuickBooks pages shown through the application's route table over the scripted server,
/// signed in as the owner of company 3.
class QuickBooksScreenTest : public settingstest::SettingsScreenTest {
protected:
    /// Signs in on the scripted server as the owner of company 3, who sees prices, with these
    /// user settings.
    void signInToShop(const Json &settings = Json::object())
    {
        connectTo(server.url(QStringLiteral("/api/v1")).toString());
        testsupport::awaitTask(container.read(secureStorageServiceProvider)
                                   ->write(QStringLiteral("auth_token"), QStringLiteral("tok")));
        testsupport::awaitTask(container.read(secureStorageServiceProvider)
                                   ->write(QStringLiteral("user_id"), QStringLiteral("7")));
        Json user = authtest::userJson(true);
        user["company"]["user_permissions"] = Json { { "pricing.view_prices", true } };
        server.script("GET", QStringLiteral("/api/v1/auth/user"),
            ScriptedReply::json(200, authtest::envelope({ { "user", user } })));
        server.script("GET", QStringLiteral("/api/v1/auth/settings"),
            ScriptedReply::json(200, Json { { "settings", settings } }));
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return container.read(authProvider).status == AuthStatus::authenticated; }));
    }

    /// Connects the signed-in company to the stand-in's pretend QuickBooks company.
    void connectQuickBooks()
    {
        ASSERT_NO_FATAL_FAILURE(quickbookstest::allowQuickBooksConsent(
            *container.read(apiClientProvider), backend->baseUrl()));
    }

    static Json listReply(const Json &rows)
    {
        return Json { { "success", true }, { "data", rows } };
    }

    /// Clicks the row `row` of a list that paints its rows.
    static void clickRow(QAbstractItemView *list, int row)
    {
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    /// The requests for `path` (under /api/v1) the scripted server received, in order.
    [[nodiscard]] QList<testsupport::RecordedRequest> requestsTo(const QString &path) const
    {
        QList<testsupport::RecordedRequest> found;
        for (const testsupport::RecordedRequest &request : server.requests()) {
            if (request.path == QStringLiteral("/api/v1") + path)
                found.append(request);
        }
        return found;
    }
};

} // namespace quickbookstest
