#pragma once

#include "../settings/settings_screen_fixture.h"

#include "core/providers/platform_providers.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QTest>

namespace googlefeedtest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

inline ScriptedReply answered(const Json &data, int status = 200)
{
    if (status >= 300)
        return ScriptedReply::json(
            status, Json { { "success", false }, { "message", "The calendar service is down" } });
    return ScriptedReply::json(status, Json { { "success", true }, { "data", data } });
}

/// The Google Calendar and calendar feed pages through the application's route table, pressed
/// with the mouse, with a browser of the test's own.
class GoogleFeedPages : public settingstest::SettingsScreenTest {
protected:
    GoogleFeedPages()
    {
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
    }

    /// Opens `location` afresh: a page shown before leaves first, and the client's memory of
    /// recent answers has passed.
    void openPage(const QString &location, QSize size = QSize(1280, 720),
        const QLocale &locale = QLocale::English)
    {
        delete window;
        testsupport::runQueuedWork();
        clock->moveAhead(60'000);
        open(location, locale, size);
    }

    /// The named view once it shows; null when it does not.
    template <typename T = QWidget> T *shown(const QString &name)
    {
        T *found = nullptr;
        waitUntil([&] {
            found = window->findChild<T *>(name);
            return found && found->isVisible();
        });
        return found && found->isVisible() ? found : nullptr;
    }

    [[nodiscard]] bool showing(const QString &name) const
    {
        auto *found = window->findChild<QWidget *>(name);
        return found && found->isVisible();
    }

    /// Clicks the named button once it shows and may be pressed.
    void click(const QString &name)
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            button = window->findChild<QAbstractButton *>(name);
            return button && button->isVisible() && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    [[nodiscard]] QList<testsupport::RecordedRequest> requestsTo(
        const QByteArray &method, const QString &path) const
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &request : server.requests()) {
            if (request.method == method && request.path == QStringLiteral("/api/v1") + path)
                found.append(request);
        }
        return found;
    }

    plugins::Registry registry;
    /// What the page handed to the browser or the calendar program.
    QList<QUrl> opened;
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return true;
    } };
};

} // namespace googlefeedtest
