#pragma once

#include "../settings/settings_screen_fixture.h"

#include "l10n/localization_scope.h"
#include "pages/app_route_table.h"
#include "presentation/common/session/auth_provider.h"

#include "support/wait.h"

#include "router/router.h"

#include <QTest>
#include <QVBoxLayout>

namespace backofficetest {

using settingstest::Json;
using testsupport::ScriptedReply;

/// A user row as the back office's lists carry one.
inline Json userRow(int id, const std::string &name, const std::string &company = "Cozinhas Árvore")
{
    return { { "id", std::to_string(id) }, { "name", name },
        { "email", "user" + std::to_string(id) + "@cozinhas.com.br" }, { "avatar", nullptr },
        { "company_name", company }, { "created_at", "2026-02-14T12:30:00Z" },
        { "last_login_at", nullptr } };
}

/// The back office through the application's route table, whose operators' pages open for a
/// session that says it is an operator's.
class BackofficeTest : public settingstest::SettingsScreenTest {
protected:
    /// Shows `location` in a new window of `size` over routes that let an operator in.
    void openAsOperator(const QString &location, const QLocale &locale = QLocale(QLocale::English),
        QSize size = QSize(1280, 900))
    {
        delete window;
        window = new QWidget;
        window->resize(size);
        new LocalizationScope(window, locale);
        router::RouterOptions options;
        options.initialLocation = location;
        appRouter = std::make_unique<router::Router>(
            buildAppRoutes(container,
                [this] {
                    const AuthState session = container.read(authProvider);
                    return session.user && session.user->isAdmin;
                }),
            options);
        attachRouter(*appRouter);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->addWidget(appRouter->view());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    /// Signs in on the scripted server as the operator Marta, who owns company 3.
    void signInAsScriptedOperator()
    {
        Json user = authtest::userJson(true);
        user["name"] = "Marta Operadora";
        user["is_admin"] = true;
        signInScriptedAs(user, Json::object());
    }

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
        return found;
    }

    void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};

} // namespace backofficetest
