#pragma once

#include "../settings/settings_screen_fixture.h"

#include "core/navigation/router_of.h"
#include "core/utils/provider_cache.h"
#include "l10n/localization_scope.h"
#include "pages/app_route_table.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/shell/impersonation_banner.h"

#include "support/wait.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace adminliststest {

using settingstest::Json;
using testsupport::ScriptedReply;

/// A user row as `/admin/users` answers it.
inline Json userRow(const std::string &id, const std::string &name)
{
    return Json { { "id", id }, { "name", name }, { "email", id + "@marcenaria.com.br" },
        { "avatar", nullptr }, { "company_name", "Marcenaria São Jorge" },
        { "created_at", "2026-11-02T14:30:00.000Z" }, { "last_login_at", nullptr } };
}

/// A paged reply of the back office: `rows` under `data`, the paging under `meta` unless none.
inline ScriptedReply adminPage(Json rows, std::optional<std::pair<int, int>> paging)
{
    Json body { { "success", true }, { "data", std::move(rows) } };
    if (paging)
        body["meta"] = Json { { "current_page", paging->first }, { "last_page", paging->second },
            { "per_page", 15 }, { "total", paging->second * 15 } };
    return ScriptedReply::json(200, body);
}

/// The operators' lists shown through the application's route table with the impersonation bar
/// above them, as the workspace shows it, against the backend stand-in or the scripted server.
class AdminListsTest : public settingstest::SettingsScreenTest {
protected:
    ~AdminListsTest() override { delete window; }

    /// The requests the scripted server received for `path` (under /api/v1).
    [[nodiscard]] QList<testsupport::RecordedRequest> requestsTo(const QString &path) const
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &request : server.requests())
            if (request.path == QStringLiteral("/api/v1") + path)
                found.append(request);
        return found;
    }

    /// Registers at the stand-in a user of the shop world, with a company of `companyName` when
    /// given, and gives the user's id.
    QString registerShopUser(
        const std::string &name, const std::string &email, const std::string &companyName = {})
    {
        EXPECT_LT(postToBackend(QStringLiteral("/auth/register"),
                      Json { { "name", name }, { "email", email }, { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        const Json signedIn = sendToBackend("POST", QStringLiteral("/auth/login"),
            Json { { "email", email }, { "password", "correct horse" } }, {});
        const QString token = QString::fromStdString(signedIn["data"]["token"].get<std::string>());
        if (!companyName.empty())
            sendToBackend("POST", QStringLiteral("/companies"),
                Json { { "name", companyName }, { "country", "BR" } }, token);
        return QString::fromStdString(signedIn["data"]["user"]["id"].dump()).remove(u'"');
    }

    /// Starts the stand-in with Rita as its operator and signs her in; she owns no company.
    void signInAsOperator()
    {
        ASSERT_TRUE(
            useBackend({ QStringLiteral("--operator"), QStringLiteral("rita@torvanel.test") }));
        registerShopUser("Rita Operadora", "rita@torvanel.test");
        ASSERT_NO_FATAL_FAILURE(followVerificationLink(QStringLiteral("rita@torvanel.test")));
        const auto notifier = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(notifier->login(
            QStringLiteral("rita@torvanel.test"), QStringLiteral("correct horse"))));
        ASSERT_TRUE(container.read(authProvider).user->isAdmin);
    }

    /// Shows `location` through the application's routes, which let operators in, below the
    /// impersonation bar.
    QWidget *openAsOperator(const QString &location,
        const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(1280, 900))
    {
        delete window;
        window = new QWidget;
        window->resize(size);
        new LocalizationScope(window, locale); // the window owns it
        router::RouterOptions options;
        options.initialLocation = location;
        appRouter = std::make_unique<router::Router>(buildAppRoutes(container,
                                                         [this] {
                                                             const AuthState &now
                                                                 = container.read(authProvider);
                                                             return now.user && now.user->isAdmin;
                                                         }),
            options);
        attachRouter(*appRouter);
        ImpersonationBannerActions actions;
        actions.stopImpersonation
            = [this] { return container.notifier(authProvider)->stopImpersonation(); };
        actions.invalidateUserState = [this] { invalidateAllUserProviders(container); };
        actions.go = [this](const QString &to) { appRouter->go(to); };
        banner = new ImpersonationBanner(std::move(actions), window);
        _session = state::listen(container, authProvider, banner,
            [bar = banner.data()](const auto &, const AuthState &next) {
                bar->setImpersonation(next.isImpersonating, next.impersonatedUserName);
            });
        banner->setImpersonation(false, std::nullopt);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(banner);
        layout->addWidget(appRouter->view(), 1);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return appRouter->currentPage();
    }

    /// The visible widgets of type T whose names start with `prefix`.
    template <typename T> QList<T *> shown(const QString &prefix) const
    {
        QList<T *> found;
        for (T *each : window->findChildren<T *>())
            if (each->objectName().startsWith(prefix) && each->isVisibleTo(window))
                found.append(each);
        return found;
    }

    template <typename T> T *shownOne(const QString &name) const
    {
        T *found = nullptr;
        testsupport::waitUntil([&] {
            for (T *each : window->findChildren<T *>(name))
                if (each->isVisibleTo(window)) {
                    found = each;
                    return true;
                }
            return false;
        });
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    /// Types `text` into the search field named `name`, after emptying it.
    void typeInto(const QString &name, const QString &text)
    {
        auto *field = shownOne<QWidget>(name);
        ASSERT_NE(field, nullptr);
        auto *edit = field->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    /// Scrolls the list named `scrollName` to its end, as the wheel would.
    void scrollToEnd(const QString &scrollName)
    {
        auto *scroll = shownOne<QScrollArea>(scrollName);
        ASSERT_NE(scroll, nullptr);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    }

    QPointer<ImpersonationBanner> banner;

private:
    state::Subscription _session;
};

} // namespace adminliststest
