#pragma once

#include "../settings/settings_screen_fixture.h"
#include "core/route_ids/workspace_route_ids.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QTest>

namespace quickbookspagetest {

/// The QuickBooks pages shown through the application's route table, pressed with the mouse.
class QuickBooksPageTest : public settingstest::SettingsScreenTest {
protected:
    /// Clicks the button of that name once it shows and may be pressed.
    void click(const QString &name)
    {
        auto *button = window->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        ASSERT_TRUE(testsupport::waitUntil([button] {
            return button->isVisible() && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    /// Opens the QuickBooks page and clicks its tile of that name.
    void openFromHub(const QString &tile)
    {
        open(routeids::quickbooks.path.toString(), QLocale(QLocale::English), QSize(1280, 900));
        QWidget *found = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            found = window->findChild<QWidget *>(tile);
            return found && found->isVisible() && found->isEnabled();
        })) << tile.toStdString();
        QTest::mouseClick(found, Qt::LeftButton, {}, found->rect().center());
    }

    [[nodiscard]] bool shows(const QString &name) const
    {
        return window->findChild<QWidget *>(name) != nullptr;
    }
};

} // namespace quickbookspagetest
