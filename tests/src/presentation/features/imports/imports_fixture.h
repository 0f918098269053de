#pragma once

#include "../settings/settings_screen_fixture.h"
#include "contact_import_fakes.h"

#include "data/datasources/clients/device_contacts_datasource_provider.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/popup_menu.h"

#include <QAbstractButton>
#include <QTest>

namespace importstest {

using settingstest::Json;

/// The import pages through the application's route table, against the backend stand-in, with
/// a shop owner's phone for an address book.
class ImportsTest : public settingstest::SettingsScreenTest {
protected:
    ImportsTest()
    {
        container.overrideWithValue(
            deviceContactsDataSourceProvider, std::shared_ptr<DeviceContactsDataSource>(contacts));
    }

    /// The widget named `name` once one is shown and laid out.
    template <typename T = QWidget> T *shown(const QString &name)
    {
        T *found = nullptr;
        testsupport::waitUntil([&] {
            for (T *each : window->findChildren<T *>(name))
                if (each->isVisible() && !each->rect().isEmpty()) {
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

    /// Chooses the item of `value` in the menu that clicking `opener` shows.
    void chooseInMenu(QWidget *opener, const QString &value)
    {
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        click(opener);
    }

    Json get(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    /// The names of the company's clients, as the stand-in has them now.
    QStringList clientNames()
    {
        QStringList names;
        for (const Json &client : get(QStringLiteral("/clients?per_page=100")))
            names.append(QString::fromStdString(client["name"].get<std::string>()));
        names.sort();
        return names;
    }

    /// Imports `names` as contacts through the stand-in; gives the history entry's id.
    QString importThroughTheStandIn(const QStringList &names)
    {
        Json sent = Json::array();
        for (const QString &name : names)
            sent.push_back({ { "name", name.toStdString() },
                { "phone", "+351 91" + std::to_string(100 + ++_madeContacts) + " 0000" },
                { "device_contact_id", name.toStdString() } });
        const Json made = post(QStringLiteral("/contact-import"), Json { { "contacts", sent } });
        return QString::fromStdString(made["batch_id"].get<std::string>());
    }

    std::shared_ptr<contactimporttest::FakeContacts> contacts
        = std::make_shared<contactimporttest::FakeContacts>();

private:
    // Each contact made gets a phone of its own: the stand-in skips duplicates.
    int _madeContacts = 0;
};

} // namespace importstest
