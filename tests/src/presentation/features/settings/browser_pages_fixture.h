#pragma once

#include "settings_screen_fixture.h"

#include "core/providers/platform_providers.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QTest>

namespace settingstest {

/// Settings pages through the application's route table, pressed with the mouse, with a
/// browser of the test's own that records what it was handed.
class BrowserPagesTest : public SettingsScreenTest {
protected:
    BrowserPagesTest()
    {
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
    }

    /// Opens `location` on a later visit: a page shown before leaves first, and the client's
    /// memory of recent answers has passed.
    void openAfresh(const QString &location, QSize size, const QLocale &locale)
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
        testsupport::waitUntil([&] {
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
        ASSERT_TRUE(testsupport::waitUntil([&] {
            button = window->findChild<QAbstractButton *>(name);
            return button && button->isVisible() && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    plugins::Registry registry;
    /// What the page handed to the browser.
    QList<QUrl> opened;
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return true;
    } };
};

} // namespace settingstest
