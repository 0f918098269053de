#pragma once

#include "../settings/settings_screen_fixture.h"

#include "presentation/features/administration/shared/secret_reveal_dialog.h"

#include "support/shown_child.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"

#include <QAbstractButton>
#include <QMessageAuthenticationCode>
#include <QTest>
#include <QTextEdit>

namespace apiwebhookstest {

using settingstest::Json;

/// The API and webhooks pages through the application's route table, over the backend
/// stand-in or the scripted server.
class ApiWebhooksTest : public settingstest::SettingsScreenTest {
protected:
    /// Signs in as the owner of a company on a stand-in whose webhooks may call the scripted
    /// server, the one port of this machine they may call.
    void signInWithTheReceiver()
    {
        signInToBackend(
            true, { QStringLiteral("--webhook-port"), QString::number(server.url().port()) });
    }

    /// The visible widget of that type and name once one is shown.
    template <typename T> T *shownWidget(const QString &name)
    {
        return testsupport::awaitShownChild<T>(*window, name);
    }

    /// The top-level dialog of that type, once one is shown.
    template <typename T> T *shownDialog()
    {
        T *found = nullptr;
        testsupport::waitUntil([&] {
            for (QWidget *each : QApplication::topLevelWidgets()) {
                found = qobject_cast<T *>(each);
                if (found && found->isVisible())
                    return true;
            }
            found = nullptr;
            return false;
        });
        EXPECT_NE(found, nullptr);
        return found;
    }

    /// How many dialogs of that type are shown now.
    template <typename T> static int shownDialogCount()
    {
        int count = 0;
        for (QWidget *each : QApplication::topLevelWidgets())
            count += qobject_cast<T *>(each) && each->isVisible() ? 1 : 0;
        return count;
    }

    /// Whether no dialog of that type is shown any more.
    template <typename T> bool dialogGone()
    {
        return testsupport::waitUntil([] {
            for (QWidget *each : QApplication::topLevelWidgets())
                if (qobject_cast<T *>(each) && each->isVisible())
                    return false;
            return true;
        });
    }

    /// The text of the notice shown in the window of `widget` (a dialog's own), or empty.
    static QString noticeOn(QWidget *widget)
    {
        ui::SnackBar *bar = widget ? ui::SnackBar::current(widget) : nullptr;
        return bar ? bar->message() : QString();
    }

    /// Types `text` key by key, accents too (which QTest::keyClicks takes for Latin-1 bytes).
    static void typeInto(QWidget *editor, const QString &text)
    {
        for (const QChar character : text)
            QTest::sendKeyEvent(
                QTest::Click, editor, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }

    static void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    /// Clicks once the button is enabled.
    static void clickEnabled(QAbstractButton *button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([button] { return button->isEnabled(); }));
        click(button);
    }

    /// Chooses the entry of `value` in the menu that the card's menu button opens.
    void chooseInMenu(QWidget *card, const QString &buttonName, const QString &value)
    {
        ASSERT_NE(card, nullptr);
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        click(card->findChild<ui::IconButton *>(buttonName));
    }

    Json listOf(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    static QString idText(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    /// The text of the secret dialog shown, once it is closed with Done; empty without one.
    QString takeSecret()
    {
        auto *reveal = shownDialog<SecretRevealDialog>();
        if (!reveal)
            return {};
        const QString secret = reveal->secretView()->toPlainText();
        click(reveal->findChild<ui::Button *>(QStringLiteral("secretRevealDone")));
        EXPECT_TRUE(dialogGone<SecretRevealDialog>());
        return secret;
    }

    /// The signature a webhook call of `body` carries when signed with `secret`.
    static QByteArray webhookSignature(const QByteArray &body, const QString &secret)
    {
        return "sha256="
            + QMessageAuthenticationCode::hash(body, secret.toUtf8(), QCryptographicHash::Sha256)
                  .toHex();
    }
};

} // namespace apiwebhookstest
