#pragma once

#include "core/network/api_client.h"
#include "core/storage/secure_storage_service.h"
#include "presentation/common/widgets/dialogs/choice_dialog.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "http/response.h"
#include "support/wait.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace settingstest {

using authtest::Json;
using testsupport::ScriptedReply;

/// The settings pages shown through the application's route table, over a session of the
/// backend stand-in or of the scripted server.
class SettingsScreenTest : public authtest::AuthScreenTest {
protected:
    /// Registers Ana on the backend stand-in, started with `options`, and signs in; with a
    /// company she owns when asked.
    void signInToBackend(bool withCompany, QStringList options = {})
    {
        ASSERT_TRUE(useBackend(std::move(options)));
        ASSERT_LT(postToBackend(QStringLiteral("/auth/register"),
                      Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        const auto notifier = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(
            notifier->login(QStringLiteral("ana@shop.com"), QStringLiteral("correct horse"))));
        if (!withCompany)
            return;
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->post(QStringLiteral("/companies"),
                                       Json { { "name", "Oak & Co" }, { "country", "US" } }));
        testsupport::awaitTask(notifier->refreshUserSilently());
        ASSERT_TRUE(container.read(authProvider).user->company.has_value());
    }

    /// Signs in on the scripted server as the owner of company 3.
    void signInScripted(const Json &settings = Json::object())
    {
        signInScriptedAs(authtest::userJson(true), settings);
    }

    /// Signs in on the scripted server as a plain member of company 3 who may not edit it.
    void signInScriptedWithoutCompanyEdit()
    {
        Json user = authtest::userJson(true);
        user["company"]["user_role"] = "member";
        user["company"]["user_permissions"] = Json { { "company.edit", false } };
        signInScriptedAs(user, Json::object());
    }

    void signInScriptedAs(const Json &user, const Json &settings)
    {
        connectTo(server.url(QStringLiteral("/api/v1")).toString());
        testsupport::awaitTask(container.read(secureStorageServiceProvider)
                                   ->write(QStringLiteral("auth_token"), QStringLiteral("tok")));
        testsupport::awaitTask(container.read(secureStorageServiceProvider)
                                   ->write(QStringLiteral("user_id"), QStringLiteral("7")));
        server.script("GET", QStringLiteral("/api/v1/auth/user"),
            ScriptedReply::json(200, authtest::envelope({ { "user", user } })));
        server.script("GET", QStringLiteral("/api/v1/auth/settings"),
            ScriptedReply::json(200, Json { { "settings", settings } }));
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return container.read(authProvider).status == AuthStatus::authenticated; }));
    }

    /// The stored settings as the backend answers them now.
    Json storedSettings()
    {
        const auto client = container.read(apiClientProvider);
        const Json reply
            = testsupport::awaitTask(client->get(QStringLiteral("/auth/settings"))).data;
        return reply.contains("data") ? reply["data"]["settings"] : reply["settings"];
    }

    bool waitForNoticeContaining(const QString &part)
    {
        return testsupport::waitUntil([&] { return notice().contains(part); });
    }

    /// Chooses `value` in the choice dialog that `open` shows.
    static void choose(const std::function<void()> &open, const QString &value)
    {
        QTimer::singleShot(0, [value] { pickWhenShown(value); });
        open();
    }

    /// Answers the confirmation that `open` shows, and waits until it is answered: the question
    /// does not hold `open` until then.
    static void confirm(const std::function<void()> &open, bool answer)
    {
        auto answered = std::make_shared<bool>(false);
        QTimer::singleShot(0, [answer, answered] { answerWhenShown(answer, answered); });
        open();
        ASSERT_TRUE(testsupport::waitUntil([answered] { return *answered; }));
    }

private:
    static void pickWhenShown(const QString &value)
    {
        auto *dialog = qobject_cast<ChoiceDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, [value] { pickWhenShown(value); });
            return;
        }
        auto *row = dialog->findChild<QAbstractButton *>(QStringLiteral("choice_") + value);
        if (row)
            QTest::mouseClick(row, Qt::LeftButton);
        else
            dialog->reject();
    }

    static void answerWhenShown(bool answer, const std::shared_ptr<bool> &answered)
    {
        auto *dialog = qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, [answer, answered] { answerWhenShown(answer, answered); });
            return;
        }
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(answer ? QStringLiteral("confirmationConfirm")
                                                        : QStringLiteral("confirmationCancel")),
            Qt::LeftButton);
        *answered = true;
    }
};

} // namespace settingstest
