#pragma once

// The application started as its host starts it, over its own credential store, preferences and
// local store, against the backend stand-in.
#include "app/startup_sequence.h"
#include "core/network/backend_reachability.h"
#include "core/network/maintenance_mode_manager.h"
#include "core/providers/http_client_provider.h"
#include "core/router/app_router.h"
#include "presentation/common/session/auth_provider.h"

#include "../presentation/features/auth/screens/auth_screen_fixture.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/secure_storage_plugin.h"
#include "secure_storage/memory_backend.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QMainWindow>

#include <chrono>

namespace apptest {

class StandInApplication : public authtest::AuthScreenTest {
protected:
    using Json = authtest::Json;

    StandInApplication()
    {
        registry.add(QString::fromLatin1(plugins::names::kSecureStorage), &secureStorage);
    }

    ~StandInApplication() override { quit(); }

    /// A run of the application over what earlier runs kept: the credential store, the
    /// preferences and the local store.
    void launch()
    {
        using namespace std::chrono_literals;
        mainWindow = std::make_unique<QMainWindow>();
        mainWindow->resize(1280, 720);
        StartupSequence::Options options;
        options.log = [](const QString &) {};
        options.storeFolder = folder.filePath(QStringLiteral("support"));
        options.preferences = std::make_shared<prefs::Preferences>(
            folder.filePath(QStringLiteral("preferences.ini")));
        options.splashTimeout = 60ms;
        options.updateOfferDelay = std::nullopt;
        options.reduceAnimations = [] { return true; };
        sequence = std::make_unique<StartupSequence>(*mainWindow, registry, std::move(options));
        state::Container &app = sequence->container();
        // The application's time is the test's `clock`, which it moves ahead instead of waiting.
        app.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        // The application's backend is the stand-in, its health asked there too.
        app.overrideWithValue(
            backendReachabilityProvider, std::make_shared<BackendReachability>(backend->baseUrl()));
        app.overrideWithValue(httpClientProvider,
            makeSharedClient(backend->baseUrl(), app.read(requestContextProvider)));
        app.read(maintenanceModeManagerProvider)
            ->setProbe({ QStringLiteral("http://127.0.0.1:1"), 1h, 100ms });
        testsupport::awaitTask(sequence->run());
        ASSERT_TRUE(sequence->started());
        mainWindow->show();
    }

    /// Ana Souza, who owns Oak Kitchens, registered on the stand-in with her address verified.
    void registerAna()
    {
        ASSERT_LT(
            postToBackend(QStringLiteral("/auth/register"),
                Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                    { "password", "correct horse" }, { "password_confirmation", "correct horse" },
                    { "user_type", "fabricator" } }),
            300);
        ASSERT_NO_FATAL_FAILURE(followVerificationLink(QStringLiteral("ana@shop.com")));
        sendElsewhere("POST", QStringLiteral("/companies"), Json { { "name", "Oak Kitchens" } });
    }

    /// Starts the application and signs in with the sign-in form.
    void startAndSignIn(const QString &email, const QString &password)
    {
        ASSERT_NO_FATAL_FAILURE(launch());
        ASSERT_NO_FATAL_FAILURE(signInWithTheForm(email, password));
    }

    /// Signs in on the sign-in page on screen.
    void signInWithTheForm(const QString &email, const QString &password)
    {
        ASSERT_TRUE(testsupport::waitUntil([&] { return showsSignIn(); })) << where().toStdString();
        type("loginEmail", email);
        type("loginPassword", password);
        auto *signIn = mainWindow->findChild<QAbstractButton *>(QStringLiteral("signInButton"));
        ASSERT_NE(signIn, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([&] { return signIn->isEnabled(); }));
        QTest::mouseClick(signIn, Qt::LeftButton);
    }

    /// The application goes away with all it held in memory.
    void quit()
    {
        sequence.reset();
        mainWindow.reset();
    }

    [[nodiscard]] AuthState session() { return sequence->container().read(authProvider); }
    [[nodiscard]] QString where()
    {
        return sequence->container().read(appRouterProvider)->state().location();
    }
    [[nodiscard]] bool showsSignIn() const
    {
        return mainWindow->findChild<QWidget *>(QStringLiteral("loginScreen")) != nullptr;
    }

    void type(const char *field, const QString &text)
    {
        auto *edit = mainWindow->findChild<ui::TextField *>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr) << field;
        QTest::keyClicks(edit->lineEdit(), text);
    }

    testsupport::TemporaryDataFolder folder;
    // The host's plug-ins outlive the program, this one the test too: a reply that lands after
    // the program went, as the next test waits, still finds the credential store it writes to.
    plugins::SecureStoragePlugin &secureStorage
        = *new plugins::SecureStoragePlugin(std::make_shared<securestorage::MemoryBackend>());
    plugins::Registry registry;
    std::unique_ptr<QMainWindow> mainWindow;
    std::unique_ptr<StartupSequence> sequence;
};

} // namespace apptest
