/*
 * Drives the reports screen the way a user does, from sign-in through tab clicks to saved exports.
 * A scripted test signs in, scripts the report reply and then opens the screen; the helpers that
 * look up widgets need that open window. `queries` records the requests sent since the last
 * `watchQueries`, so a test can check what was asked or that nothing was. Exports go through the
 * real options menu, with only the save chooser and the copies folder replaced.
 */
#pragma once

#include "../auth/screens/auth_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/file_download_helper.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/features/reports/reports_page/reports_screen.h"

#include "http/client.h"
#include "http/interceptor.h"
#include "support/wait.h"
#include "support/when_shown.h"
#include "ui/navigation/tab_bar.h"
#include "ui/popup_menu.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace reportstest {

using authtest::Json;
using testsupport::ScriptedReply;

/// The queries of the requests the application sends, as it sends them.
class SentQueries : public http::Interceptor {
public:
    // Passes each request on unchanged. The address is read first because the options are moved
    // into the next step.
    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        const QUrl uri = options.uri();
        sent.append({ uri.path(), QUrlQuery(uri) });
        co_return http::RequestStep::next(std::move(options));
    }

    /// The queries sent to paths ending in `path`, in order.
    [[nodiscard]] QList<QUrlQuery> to(const QString &path) const
    {
        // Matching on the end of the path lets a test leave out the `/api/v1` prefix. The result
        // is a copy, so its size can be kept and compared with a later call to show that no new
        // request went out.
        QList<QUrlQuery> queries;
        for (const auto &[sentPath, query] : sent)
            if (sentPath.endsWith(path))
                queries.append(query);
        return queries;
    }

    QList<std::pair<QString, QUrlQuery>> sent;
};

/// The rights of a member who sees the reports and their amounts.
inline const Json kReportsAndPrices { { "reports.view", true }, { "company.analytics", true },
    { "pricing.view_prices", true } };

/// A month of a kitchen shop's figures: three salespeople, two currencies' worth of accents and
/// cents, more jobs than fit a sheet's first screen.
inline Json shopReports()
{
    // The values run from 1250.75 to 17510.50 and add up to 1250.75 × 105 = 131328.75, the revenue
    // of the first salesperson below. Changing the number of jobs or the step means changing her
    // jobs, revenue and average as well.
    Json jobs = Json::array();
    for (int i = 1; i <= 14; ++i)
        jobs.push_back(
            { { "id", std::to_string(40 + i) }, { "code", "PRJ-" + std::to_string(1040 + i) },
                { "name", "Cozinha planejada " + std::to_string(i) },
                { "client_name", i % 2 ? "Família Araújo" : "Chloé Dubois" },
                { "value", 1250.75 * i } });
    // Several views split the same total: 131328.75 + 43776.25 by salesperson, the three months,
    // and paid + partial + unpaid each give 175105.00. The 17 orders equal both the salespeople's
    // 14 + 3 jobs and the sum of the stages. Conversion is approved quotes over opened projects,
    // 10 / 20 = 50%.
    return Json {
        { "period", { { "start", "2027-01-01" }, { "end", "2027-01-31" } } },
        { "jobs_by_salesperson",
            Json::array({
                { { "name", "Beatriz Lima" }, { "jobs", 14 }, { "revenue", 131328.75 },
                    { "avg_ticket", 9380.63 }, { "jobs_detail", jobs } },
                { { "name", "João Pereira" }, { "jobs", 3 }, { "revenue", 43776.25 },
                    { "avg_ticket", 14592.08 }, { "jobs_detail", Json::array() } },
            }) },
        { "quotes_by_salesperson",
            Json::array({
                { { "name", "Beatriz Lima" }, { "projects_opened", 20 }, { "quotes_created", 26 },
                    { "quotes_created_value", 245300.5 }, { "quotes_approved", 10 },
                    { "quotes_approved_value", 131328.75 }, { "conversion_rate", 50.0 } },
                { { "name", "João Pereira" }, { "projects_opened", 10 }, { "quotes_created", 12 },
                    { "quotes_created_value", 98000.0 }, { "quotes_approved", 2 },
                    { "quotes_approved_value", 43776.25 }, { "conversion_rate", 20.0 } },
            }) },
        { "jobs_by_stage",
            { { "lead", 6 }, { "installation", 3 }, { "invoice", 2 }, { "on_hold", 1 },
                { "completed", 5 } } },
        { "jobs_by_stage_jobs",
            { { "installation", Json::array({ jobs[0], jobs[1], jobs[2] }) } } },
        { "pending_activities",
            { { "total_pending", 9 }, { "overdue", 2 },
                { "by_type",
                    Json::array(
                        { { { "type", "call" }, { "label", "Ligação" }, { "count", 5 } } }) } } },
        { "revenue",
            { { "orders_count", 17 }, { "total_revenue", 175105.0 }, { "paid", 120000.5 },
                { "partial", 30000.25 }, { "unpaid", 25104.25 }, { "balance_due", 38210.4 },
                { "by_status", Json::array() },
                { "by_month",
                    Json::array({ { { "label", "Nov" }, { "amount", 48250.5 } },
                        { { "label", "Dec" }, { "amount", 91230.75 } },
                        { { "label", "Jan" }, { "amount", 35623.75 } } }) } } },
        { "paid_by_customer", Json::array() },
    };
}

/// The reports screen through the application's route table, on the scripted server or the
/// backend stand-in.
class ReportsTest : public authtest::AuthScreenTest {
protected:
    /// Signs in on the scripted server as a member of company 3 with these permissions and
    /// the user's settings `settings`.
    void signInScriptedWith(const Json &permissions, const Json &settings = Json::object())
    {
        // The given permissions replace the whole set, so a right that is not named is absent from
        // the reply rather than false.
        Json user = authtest::userJson(true);
        user["company"]["user_role"] = "member";
        user["company"]["user_permissions"] = permissions;
        signInScriptedAs(user, settings);
    }

    /// Signs in on the scripted server as `user` with the user's settings `settings`.
    void signInScriptedAs(const Json &user, const Json &settings = Json::object())
    {
        // Sign-in works from a stored token, with no login request made here. The token, the user
        // id and both replies are in place before the wait below reads the session.
        connectTo(server.url(QStringLiteral("/api/v1")).toString());
        watchQueries();
        testsupport::awaitTask(container.read(secureStorageServiceProvider)
                                   ->write(QStringLiteral("auth_token"), QStringLiteral("tok")));
        testsupport::awaitTask(container.read(secureStorageServiceProvider)
                                   ->write(QStringLiteral("user_id"), QStringLiteral("7")));
        server.script("GET", QStringLiteral("/api/v1/auth/user"),
            ScriptedReply::json(200, authtest::envelope({ { "user", user } })));
        // The settings reply is a bare object, while the user reply above is wrapped in the
        // envelope.
        server.script("GET", QStringLiteral("/api/v1/auth/settings"),
            ScriptedReply::json(200, Json { { "settings", settings } }));
        // A failed assertion here leaves only this method. A test that must stop on it has to wrap
        // the call in `ASSERT_NO_FATAL_FAILURE`.
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return container.read(authProvider).status == AuthStatus::authenticated; }));
    }

    // Starts an empty recording, shared by the test and the HTTP client. Until this has run
    // `queries` is null; running it again makes `queries` point at a new recorder and drops the
    // test's hold on the earlier one.
    void watchQueries()
    {
        queries = std::make_shared<SentQueries>();
        container.read(httpClientProvider)->addInterceptor(queries);
    }

    // Adds the envelope itself, so pass the bare data, such as `shopReports()`, and do so before
    // opening the screen.
    void scriptReports(const Json &data)
    {
        server.script("GET", QStringLiteral("/api/v1/analytics/reports"),
            ScriptedReply::json(200, authtest::envelope(data)));
    }

    // Waits until the screen exists, not until its reports have loaded. On a timeout it records a
    // failure and returns null, so callers should check the pointer.
    ReportsScreen *openReports(
        QSize size = QSize(1280, 900), const QLocale &locale = QLocale(QLocale::English))
    {
        open(locationOf(routeids::analytics), locale, size);
        ReportsScreen *screen = nullptr;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            screen = window->findChild<ReportsScreen *>();
            return screen != nullptr;
        }));
        return screen;
    }

    // Waits for a visible widget of that name and looks the children up afresh at each try, since
    // views may be built or replaced meanwhile. On a timeout the test is marked failed but goes on
    // with null. A null `QString` matches on the type alone.
    template <typename T> T *shown(const QString &name)
    {
        T *found = nullptr;
        testsupport::waitUntil([&] {
            for (T *each : window->findChildren<T *>(name))
                if (each->isVisible()) {
                    found = each;
                    return true;
                }
            return false;
        });
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // `at` is in the widget's own coordinates. The point (0, 0) counts as not given, so it clicks
    // the centre instead of the corner.
    static void click(QWidget *widget, QPoint at = {})
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    /// Clicks tab `index` of the named tab bar.
    void clickTab(const QString &bar, int index)
    {
        auto *tabs = shown<ui::TabBar>(bar);
        ASSERT_NE(tabs, nullptr);
        click(tabs, tabs->itemRect(index).center());
    }

    /// Chooses the export of `kind` ("csv" or "pdf") from the options menu, the file saved
    /// where the save chooser answers `target`; the copies are kept in `exports`.
    void chooseExport(const QString &kind, const QString &target)
    {
        exportTarget = target;
        // The overrides are installed once per test. Later exports change only `exportTarget`,
        // which the chooser reads at the moment it is asked.
        if (!_exportsChosen) {
            _exportsChosen = true;
            container.overrideWithValue(
                fileCopiesFolderProvider, exports.filePath(QStringLiteral("copies")));
            container.overrideWithValue(fileSaveChooserProvider,
                FileDownloadHelper::SaveLocationChooser(
                    [this](const QString &name) -> std::optional<QString> {
                        suggestedName = name;
                        return exportTarget;
                    }));
        }
        // The menu's answer is arranged before the click that opens it. `kind` is captured by
        // value so that it stays valid if the menu appears after this method has returned. The
        // action is found by its data, not its text, so the choice works in any language.
        testsupport::whenShown<ui::PopupMenu>([kind](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->data().toString() == kind)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        click(window->findChild<QWidget *>(QStringLiteral("reportsOptions")));
    }

    /// Saves the export of `kind` into `exports` and gives the saved file's bytes, empty when
    /// nothing was saved.
    QByteArray saveExport(const QString &kind)
    {
        const QString saved = exports.filePath(QStringLiteral("chosen.") + kind);
        // Without this, a file left by an earlier export of the same kind would end the wait at
        // once and its old bytes would be returned.
        QFile::remove(saved);
        chooseExport(kind, saved);
        QFile file(saved);
        // A file that exists but is still empty does not end the wait, and the file is opened only
        // after the wait has succeeded.
        if (!testsupport::waitUntil([&] { return file.exists() && file.size() > 0; })
            || !file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    // Removed with its contents when the fixture is destroyed, so saved files have to be read
    // within the test. CSV and PDF get separate names, `chosen.csv` and `chosen.pdf`, and can lie
    // here side by side.
    QTemporaryDir exports;
    QString exportTarget;
    /// The name the last export suggested for its file.
    QString suggestedName;
    std::shared_ptr<SentQueries> queries;

private:
    bool _exportsChosen = false;
};

} // namespace reportstest
