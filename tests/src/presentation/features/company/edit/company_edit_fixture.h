#pragma once

#include "core/network/api_client.h"
#include "core/storage/secure_storage_service.h"
#include "presentation/common/maps/location_provider.h"
#include "presentation/features/company/screens/edit/company_edit_screen.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/kept_application_look.h"

#include "http/response.h"
#include "state/providers.h"

#include <QLocale>

namespace companyedittest {

using authtest::Json;
using testsupport::ScriptedReply;

/// The company edit screen in a window of its own, over a session of the scripted server or of
/// the backend stand-in, in the application's light look (whatever look the tests before left).
class CompanyEditTest : public authtest::AuthScreenTest {
protected:
    CompanyEditTest()
    {
        ui::applyTheme(ui::Theme::light());
        container.overrideWith(userLocationProvider,
            [this](state::Ref &) -> QCoro::Task<UserLocation> { co_return deviceAnswer; });
    }

    /// Signs in on the scripted server as the owner of company 3 with `company`'s extra fields.
    void signInScripted(const Json &company = Json::object())
    {
        connectTo(server.url(u"/api/v1"_s).toString());
        Json user = authtest::userJson(true);
        for (const auto &[key, value] : company.items())
            user["company"][key] = value;
        testsupport::awaitTask(
            container.read(secureStorageServiceProvider)->write(u"auth_token"_s, u"tok"_s));
        testsupport::awaitTask(
            container.read(secureStorageServiceProvider)->write(u"user_id"_s, u"7"_s));
        server.script("GET", u"/api/v1/auth/user"_s,
            ScriptedReply::json(200, authtest::envelope({ { "user", user } })));
        server.script("GET", u"/api/v1/auth/settings"_s,
            ScriptedReply::json(200, authtest::envelope({ { "settings", Json::object() } })));
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return container.read(authProvider).status == AuthStatus::authenticated; }));
    }

    /// Registers a user on the backend stand-in, signs in and sets up `company` as its owner.
    void signInToBackend(const Json &company)
    {
        ASSERT_TRUE(useBackend());
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        const auto notifier = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(notifier->login(u"ana@shop.com"_s, u"correct horse"_s)));
        const http::Response created = testsupport::awaitTask(
            container.read(apiClientProvider)->post(u"/companies"_s, company));
        companyId = QString::fromStdString(created.data["data"]["id"].get<std::string>());
        testsupport::awaitTask(notifier->refreshUserSilently());
        ASSERT_TRUE(container.read(authProvider).user->company.has_value());
    }

    /// The stored company as the backend answers it now.
    Json storedCompany()
    {
        const auto client = container.read(apiClientProvider);
        return testsupport::awaitTask(client->get(u"/companies/"_s + companyId)).data["data"];
    }

    CompanyEditScreen *openScreen(
        const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(520, 900))
    {
        window = new QWidget;
        window->resize(size);
        new LocalizationScope(window, locale);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        screen = new CompanyEditScreen(container, window);
        layout->addWidget(screen);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return screen;
    }

    bool waitForLoaded()
    {
        return testsupport::waitUntil([this] { return screen->isLoaded(); });
    }

    /// The save button on screen: a new bar shows on the next turn of the event loop, while
    /// the one it replaced waits hidden for its deletion.
    QAbstractButton *saveButton() const
    {
        QAbstractButton *shown = nullptr;
        testsupport::waitUntil([&] {
            for (auto *button : window->findChildren<QAbstractButton *>(u"saveButton"_s))
                if (button->isVisible())
                    shown = button;
            return shown != nullptr;
        });
        if (!shown)
            throw std::runtime_error("no save button on screen");
        return shown;
    }

    void clickSave() { QTest::mouseClick(saveButton(), Qt::LeftButton); }

    template <typename F> bool waitForNotice(F accept)
    {
        return testsupport::waitUntil([&] { return accept(notice()); });
    }

    const testsupport::KeptApplicationLook look;
    UserLocation deviceAnswer;
    QString companyId = u"3"_s;
    CompanyEditScreen *screen = nullptr;
};

} // namespace companyedittest
