#pragma once

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/platform_providers.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/laid_out_click.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

namespace clientpagetest {

using authtest::Json;
using namespace Qt::StringLiterals;

/// Picks the entry of `value` in the pop-up menu that opens next.
inline void chooseInNextMenu(const QString &value)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, value] {
        auto *menu = qobject_cast<ui::PopupMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll->stop();
        poll->deleteLater();
        for (QAction *action : menu->actions()) {
            if (action->data().toString() == value) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    poll->start();
}

/// The cards of the client page against the backend stand-in, signed in as a company's owner.
class ClientPageCards : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    Json call(const QByteArray &method, const QString &path, const Json &body = Json::object())
    {
        const auto client = container.read(apiClientProvider);
        if (method == "GET")
            return testsupport::awaitTask(client->get(path)).data["data"];
        return testsupport::awaitTask(client->post(path, body)).data["data"];
    }

    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    QString createClient(const Json &fields) { return idText(call("POST", u"/clients"_s, fields)); }

    /// Saves `dialog` (a window of its own, which the window's picture leaves out) light and
    /// dark once the window's animations ended, and checks in both that its texts can be read.
    void renderDialog(QWidget *dialog, const QString &file)
    {
        ASSERT_NE(dialog, nullptr) << file.toStdString();
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        render(file, dialog);
    }

    /// Opens the client's page once its own reads are in: the page is drawn anew when the
    /// client, the company's QuickBooks connection or the settings of its layout are read, and a
    /// menu open then drops its choice with the card it was opened on.
    void openClient(const QString &id)
    {
        open(u"/clients/detail/"_s + id);
        window->resize(1000, 1400);
        const auto answered = [](const auto &read) { return read.hasValue() || read.hasError(); };
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return answered(container.read(clientDetailProvider(id)))
                && answered(container.read(quickBooksConnectionProvider))
                && answered(container.read(userSettingsProvider))
                && answered(container.read(calendarSettingsProvider(QString())))
                && shown("clientContactsCard");
        }));
        testsupport::runQueuedWork();
    }

    bool shown(const char *name) const
    {
        auto *widget = window->findChild<QWidget *>(QString::fromLatin1(name));
        return widget && widget->isVisible();
    }

    template <typename T> T *shownChild(const QString &name) const
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            for (T *child : top->findChildren<T *>(name))
                if (child->isVisible())
                    return child;
        return nullptr;
    }

    void click(const QString &name)
    {
        ASSERT_TRUE(testsupport::clickLaidOut([&] { return shownChild<QAbstractButton>(name); }))
            << name.toStdString();
    }

    void type(const QString &field, const QString &text)
    {
        ui::TextField *input = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return (input = shownChild<ui::TextField>(field));
        })) << field.toStdString();
        QTest::mouseClick(input->lineEdit(), Qt::LeftButton);
        QTest::keyClicks(input->lineEdit(), text);
    }

    /// The one child of `rowName` whose name is `name`, once the row shows it.
    QWidget *inRow(const QString &rowName, const QString &name)
    {
        QWidget *found = nullptr;
        testsupport::waitUntil([&] {
            QWidget *row = shownChild<QWidget>(rowName);
            found = row ? row->findChild<QWidget *>(name) : nullptr;
            return found != nullptr;
        });
        return found;
    }

    plugins::Registry registry;
    QList<QUrl> opened;
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return true;
    } };
};

} // namespace clientpagetest
