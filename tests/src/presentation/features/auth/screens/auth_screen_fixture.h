#pragma once

#include "app/local_store.h"
#include "core/navigation/router_of.h"
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/localization_scope.h"
#include "pages/app_route_table.h"
#include "presentation/common/session/auth_provider.h"

#include "backend_stand_in.h"

#include "support/render_folder.h"
#include "support/scripted_server.h"
#include "support/temporary_data_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include "prefs/preferences.h"
#include "router/router.h"
#include "state/container.h"
#include "ui/snack_bar.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace authtest {

/// The system's time, ahead by what the test asked: the pages' memories and waits pass without
/// the test spending them.
class AheadClock final : public AppClock {
public:
    void moveAhead(qint64 milliseconds)
    {
        _ahead += milliseconds;
        if (_stoppedAt)
            _stoppedAt = _stoppedAt->addMSecs(milliseconds);
    }
    /// Holds the clock where it stands, as on a machine that gets through several steps of a
    /// test within one moment; `moveAhead` still moves it.
    void stop() { _stoppedAt = now(); }
    [[nodiscard]] QDateTime now() const override
    {
        return _stoppedAt ? *_stoppedAt : QDateTime::currentDateTime().addMSecs(_ahead);
    }

private:
    qint64 _ahead = 0;
    std::optional<QDateTime> _stoppedAt;
};

using Json = nlohmann::ordered_json;

/// A signed-in user as the backend describes one; `withCompany` adds an active company.
inline Json userJson(bool withCompany)
{
    Json user = {
        { "id", "7" },
        { "name", "Ana Souza" },
        { "email", "ana@shop.com" },
        { "user_type", "fabricator" },
    };
    if (withCompany)
        user["company"] = Json { { "id", "3" }, { "name", "Oak & Co" }, { "user_role", "owner" } };
    return user;
}

inline Json envelope(const Json &data)
{
    return Json { { "success", true }, { "data", data } };
}

/// One of the sign-in pages in a window of its own, shown by a router over the application's
/// route table (without its redirect), over a container whose shared client talks to a scripted
/// server.
class AuthScreenTest : public testing::Test {
private:
    bool _connected = false;
    testsupport::TemporaryDataFolder _folder;
    prefs::Preferences _preferences { _folder.filePath(QStringLiteral("prefs.ini")) };

protected:
    AuthScreenTest()
    {
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        // The test's own local store: what an earlier test kept on the machine is not there.
        container.overrideWithValue(boxStoreOpenerProvider,
            storeOpenedOnFirstUse(
                _folder.filePath(QStringLiteral("store")), [](const QString &) {}));
        container.overrideWithValue(preferencesSourceProvider,
            std::make_shared<PreferencesSource>([this]() -> prefs::Preferences & {
                if (preferencesLocked)
                    throw std::runtime_error("preferences store locked");
                return _preferences;
            }));
    }

    /// The test's preferences, as the pages read and write them.
    [[nodiscard]] prefs::Preferences &preferences() { return _preferences; }

    /// Sends the application's requests to `baseUrl` instead of the scripted server; call before
    /// `open`.
    void connectTo(const QString &baseUrl)
    {
        _connected = true;
        container.overrideWithValue(
            httpClientProvider, makeSharedClient(baseUrl, container.read(requestContextProvider)));
    }

    /// Starts the backend stand-in and connects to it; a failure that says why when it did not
    /// start (the build makes it before these tests).
    testing::AssertionResult useBackend(QStringList options = {})
    {
        backend = std::make_unique<BackendStandIn>(std::move(options));
        connectTo(backend->baseUrl());
        if (backend->baseUrl().isEmpty())
            return testing::AssertionFailure() << backend->failure().toStdString();
        return testing::AssertionSuccess();
    }

    /// Sends `body` to the backend stand-in directly, with `token` when given, and gives the
    /// reply's JSON (null when it is none).
    Json sendToBackend(
        const QByteArray &verb, const QString &path, const Json &body, const QString &token)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(backend->baseUrl() + path));
        request.setHeader(
            QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("Accept", "application/json");
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        QNetworkReply *reply
            = network.sendCustomRequest(request, verb, QByteArray::fromStdString(body.dump()));
        testsupport::waitUntil([reply] { return reply->isFinished(); }, std::chrono::seconds(30));
        const QByteArray bytes = reply->readAll();
        reply->deleteLater();
        return Json::parse(bytes.toStdString(), nullptr, false);
    }

    /// Sends `body` to `path` as Ana signed in elsewhere, as a colleague's app would: this app
    /// hears nothing of it.
    Json sendElsewhere(
        const QByteArray &verb, const QString &path, const Json &body = Json::object())
    {
        const Json signedIn = sendToBackend("POST", QStringLiteral("/auth/login"),
            Json { { "email", "ana@shop.com" }, { "password", "correct horse" } }, {});
        return sendToBackend(
            verb, path, body, QString::fromStdString(signedIn["data"]["token"].get<std::string>()));
    }

    /// Posts `body` to the backend stand-in directly and gives the reply's status.
    int postToBackend(const QString &path, const Json &body)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(backend->baseUrl() + path));
        request.setHeader(
            QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("Accept", "application/json");
        QNetworkReply *reply = network.post(request, QByteArray::fromStdString(body.dump()));
        testsupport::waitUntil([reply] { return reply->isFinished(); }, std::chrono::seconds(30));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return status;
    }

    /// Posts `body` to the stand-in as the user of `token`, apart from the app's session.
    Json sendAs(const QString &token, const QString &path, const Json &body)
    {
        return sendToBackend("POST", path, body, token);
    }

    /// Opens the last verification link the backend stand-in wrote to its log for `email`, as
    /// the user's mail program would.
    void followVerificationLink(const QString &email)
    {
        const QRegularExpression link(QStringLiteral("verification link for %1: (/api/v1/email/"
                                                     "verify\\?\\S+)")
                                          .arg(QRegularExpression::escape(email)));
        QString path;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto matches = link.globalMatch(backend->log());
            while (matches.hasNext())
                path = matches.next().captured(1);
            return !path.isEmpty();
        }));
        const QString origin = backend->baseUrl().chopped(QStringLiteral("/api/v1").size());
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(origin + path)));
        ASSERT_TRUE(testsupport::waitUntil([reply] { return reply->isFinished(); }));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        reply->deleteLater();
    }

    /// Registers Ana Souza at the backend stand-in, with her address verified, signs her in and
    /// gives her the company Oak Kitchens, whose owner she then is.
    void signInAsCompanyOwner()
    {
        ASSERT_LT(postToBackend(QStringLiteral("/auth/register"),
                      Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        ASSERT_NO_FATAL_FAILURE(followVerificationLink(QStringLiteral("ana@shop.com")));
        const auto notifier = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(
            notifier->login(QStringLiteral("ana@shop.com"), QStringLiteral("correct horse"))));
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(QStringLiteral("/companies"), Json { { "name", "Oak Kitchens" } }));
        testsupport::awaitTask(notifier->refreshUserSilently());
        ASSERT_TRUE(container.read(authProvider).user->company.has_value());
    }

    /// Adds `name` with a user of `email` to the signed-in owner's team in `role` and signs that
    /// user in at the stand-in: the login's answer, with the member's token and user.
    Json addSignedInMember(const QString &name, const QString &email, const char *role = "sales")
    {
        const auto &company = *container.read(authProvider).user->company;
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(QStringLiteral("/companies/") + company.id
                        + QStringLiteral("/team/create-with-user"),
                    Json { { "name", name.toStdString() }, { "email", email.toStdString() },
                        { "password", "long enough 1" }, { "role", role } }));
        return sendToBackend("POST", QStringLiteral("/auth/login"),
            Json { { "email", email.toStdString() }, { "password", "long enough 1" } }, {});
    }

    /// Posts `body` to `path` as the signed-in user and gives the id of the record made.
    QString postedId(const QString &path, const Json &body)
    {
        const Json made
            = testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
                  .data["data"];
        return QString::fromStdString(made["id"].dump()).remove(u'"');
    }

    ~AuthScreenTest() override { delete window; }

    /// Moves `clock` ahead by `milliseconds` and returns once every timer that follows it has
    /// looked at it since (each looks every 20 ms): what was due by then has started.
    void moveClockPastItsTimers(qint64 milliseconds)
    {
        clock->moveAhead(milliseconds);
        ClockTimer probe(clock);
        int looked = 0;
        QObject::connect(&probe, &ClockTimer::timeout, [&] { ++looked; });
        for (int look = 1; look <= 2; ++look) {
            probe.start(std::chrono::milliseconds(1));
            ASSERT_TRUE(testsupport::waitUntil([&] { return looked == look; }));
        }
    }

    /// Shows `location` in a new window of `size` and waits for its page.
    QWidget *open(const QString &location, const QLocale &locale = QLocale(QLocale::English),
        QSize size = QSize(520, 900))
    {
        if (!_connected)
            connectTo(server.url(QStringLiteral("/api/v1")).toString());
        // A window opened before goes, with its language: a page built without a parent reads
        // the oldest window's language, so a window left behind would leak into later tests.
        delete window;
        window = new QWidget;
        window->resize(size);
        new LocalizationScope(window, locale); // the window owns it
        router::RouterOptions options;
        options.initialLocation = location;
        appRouter = std::make_unique<router::Router>(buildAppRoutes(container, {}), options);
        attachRouter(*appRouter);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->addWidget(appRouter->view());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return appRouter->currentPage();
    }

    template <typename T> T *find(const char *objectName) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(objectName));
        EXPECT_NE(found, nullptr) << objectName;
        return found;
    }

    /// Clicks the button once it is enabled: the page disables its buttons until the session it
    /// shows has started, which it learns on a later turn of the event loop.
    void clickWhenEnabled(const char *objectName)
    {
        auto *button = find<QAbstractButton>(objectName);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([button] { return button->isEnabled(); })) << objectName;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    /// How many requests for `path` (under /api/v1) the scripted server received.
    [[nodiscard]] qsizetype requestsFor(const QString &path) const
    {
        return std::count_if(server.requests().begin(), server.requests().end(),
            [&](const testsupport::RecordedRequest &r) {
                return r.path == QStringLiteral("/api/v1") + path;
            });
    }

    [[nodiscard]] QString location() const { return appRouter->state().uri.toString(); }

    /// The text of the notice on screen, or empty.
    [[nodiscard]] QString notice() const
    {
        ui::SnackBar *bar = ui::SnackBar::current(window);
        return bar ? bar->message() : QString();
    }

    /// Saves the window (or the dialog `shown` over it), light and dark, as
    /// build/ui-renders/<name>-light.png and -dark.png, and checks in both that every text on it
    /// can be read.
    void render(const QString &name, QWidget *shown = nullptr)
    {
        QWidget *pictured = shown ? shown : window.data();
        const QString folder = testsupport::renderFolder();
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            testsupport::settleWindow(*pictured);
            const QString file = name + (dark ? QStringLiteral("-dark") : QStringLiteral("-light"));
            EXPECT_TRUE(pictured->grab().save(
                QDir(folder).absoluteFilePath(file + QStringLiteral(".png"))));
            QStringList unreadable = testsupport::unreadableTexts(pictured);
            if (iconsJudged)
                unreadable += testsupport::unreadableIcons(pictured);
            EXPECT_TRUE(unreadable.isEmpty()) << file.toStdString() << ":\n"
                                              << unreadable.join(u'\n').toStdString();
        }
        ui::applyTheme(ui::Theme::light());
    }

    /// As `render`, once at a desktop's width and once at a phone's: <name>-1280-light.png,
    /// <name>-500-dark.png and so on.
    void renderAtWidths(const QString &name, QWidget *shown = nullptr)
    {
        for (const int width : { 1280, 500 }) {
            window->resize(width, 900);
            render(name + u'-' + QString::number(width), shown);
        }
    }

    /// Whether render() judges the icons as well as the texts.
    bool iconsJudged = false;

    /// While true, opening the preferences fails as when another process holds them.
    bool preferencesLocked = false;
    std::unique_ptr<BackendStandIn> backend;
    testsupport::ScriptedServer server;
    std::shared_ptr<AheadClock> clock = std::make_shared<AheadClock>();
    state::Container container;
    QPointer<QWidget> window; // null once the window is deleted, wherever that happens
    std::unique_ptr<router::Router> appRouter;
};

} // namespace authtest
