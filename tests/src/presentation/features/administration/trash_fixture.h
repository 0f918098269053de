#pragma once

#include "../settings/settings_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/administration/trash/trash_tab_strip.h"

#include "support/wait.h"

#include <QLabel>
#include <QTest>

namespace trashtest {

using settingstest::Json;
using testsupport::ScriptedReply;

/// A deleted client as the trash lists it: deleted a day before the clock's now by Joana.
inline Json deletedClient(int index)
{
    return Json { { "id", std::to_string(100 + index) }, { "type", "clients" },
        { "title", "Cozinhas Álvares Nº " + std::to_string(index) },
        { "subtitle", "obra" + std::to_string(index) + "@marcenaria.com.br" },
        { "thumbnail_url", nullptr }, { "deleted_at", "2027-01-02T14:30:00Z" },
        { "deleted_by", Json { { "id", "12" }, { "name", "Joana Araújo" } } } };
}

/// A page of the trash with `count` clients, `page` of `lastPage`.
inline Json trashPage(int count, int page, int lastPage)
{
    Json items = Json::array();
    for (int i = 1; i <= count; ++i)
        items.push_back(deletedClient((page - 1) * 20 + i));
    return Json { { "success", true },
        { "data",
            { { "data", items },
                { "meta",
                    { { "current_page", page }, { "last_page", lastPage }, { "per_page", 20 },
                        { "total", 25 } } } } } };
}

inline Json trashSummary()
{
    return Json { { "success", true },
        { "data",
            { { "clients", 25 }, { "projects", 3 }, { "quotes", 1 }, { "orders", 0 },
                { "invoices", 2 }, { "payments", 0 }, { "tasks", 0 }, { "contracts", 0 } } } };
}

/// The trash page through the application's route table.
class TrashTest : public settingstest::SettingsScreenTest {
protected:
    /// Scripts the summary, the deleters of every kind and the clients' list.
    void scriptShop(const Json &clients = trashPage(20, 1, 2))
    {
        server.script("GET", QStringLiteral("/api/v1/trash/summary"),
            ScriptedReply::json(200, trashSummary()));
        server.script(
            "GET", QStringLiteral("/api/v1/trash/*"), ScriptedReply::json(200, trashPage(0, 1, 1)));
        server.script("GET", QStringLiteral("/api/v1/trash/clients/deleters"),
            ScriptedReply::json(200,
                Json { { "success", true },
                    { "data",
                        Json::array({ Json { { "id", "12" }, { "name", "Joana Araújo" } },
                            Json { { "id", "14" }, { "name", "Íñigo Peña" } } }) } }));
        server.script(
            "GET", QStringLiteral("/api/v1/trash/clients"), ScriptedReply::json(200, clients));
    }

    /// The queries of the clients' list requests so far, in their order.
    [[nodiscard]] QStringList clientQueries() const
    {
        QStringList queries;
        for (const testsupport::RecordedRequest &request : server.requests())
            if (request.method == "GET" && request.path == QStringLiteral("/api/v1/trash/clients"))
                queries.append(request.query.toString(QUrl::FullyDecoded));
        return queries;
    }

    /// Waits for the clients' list request after the `before`th and gives its query.
    QString nextClientQuery(qsizetype before)
    {
        testsupport::waitUntil([&] { return clientQueries().size() > before; });
        const QStringList queries = clientQueries();
        return queries.size() > before ? queries.at(before) : QString();
    }

    template <typename T> T *shown(const QString &name)
    {
        T *found = nullptr;
        testsupport::waitUntil([&] {
            for (T *each : window->findChildren<T *>(name))
                if (each->isVisible())
                    found = each;
            return found != nullptr;
        });
        return found;
    }

    void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    /// The cards of deleted records shown, by id.
    [[nodiscard]] QStringList shownItems() const
    {
        QStringList ids;
        for (QWidget *card : window->findChildren<QWidget *>())
            if (card->objectName().startsWith(QStringLiteral("trashItem_")) && card->isVisible())
                ids.append(card->objectName().mid(10));
        return ids;
    }

    [[nodiscard]] TrashTabStrip *strip() const { return window->findChild<TrashTabStrip *>(); }
};

} // namespace trashtest
