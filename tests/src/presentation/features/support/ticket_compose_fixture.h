#pragma once

#include "../settings/settings_screen_fixture.h"
#include "typing.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/features/support/create/create_ticket_screen.h"
#include "presentation/features/support/draft/ticket_draft_overlay_provider.h"
#include "presentation/features/support/draft/ticket_draft_pill.h"

#include "support/wait.h"

#include "ui/text_area.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>

namespace ticketcomposetest {

using settingstest::Json;

/// Ticket creation and replies through the application's route table, signed in on the
/// backend stand-in.
class TicketComposeTest : public settingstest::SettingsScreenTest {
protected:
    template <typename T> T *shownWidget(const QString &name, QWidget *within = nullptr)
    {
        T *found = nullptr;
        QWidget *root = within ? within : window.data();
        testsupport::waitUntil([&] {
            for (T *each : root->findChildren<T *>(name)) {
                if (each->isVisible()) {
                    found = each;
                    return true;
                }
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

    /// The creation page, routed, once it shows.
    CreateTicketScreen *openCreatePage(const QLocale &locale, QSize size)
    {
        open(locationOf(routeids::supportTicketCreate), locale, size);
        return shownWidget<CreateTicketScreen>(QStringLiteral("createTicketScreen"));
    }

    void describe(CreateTicketScreen *screen, const QString &text)
    {
        typeInto(screen->descriptionField()->textEdit(), text);
    }

    /// The draft pill once it shows.
    TicketDraftPill *pill()
    {
        return shownWidget<TicketDraftPill>(QStringLiteral("ticketDraftPill"));
    }

    /// The dialog that resumes a draft, once it shows.
    QDialog *draftDialog()
    {
        QDialog *dialog = nullptr;
        testsupport::waitUntil([&] {
            dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            return dialog != nullptr;
        });
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    /// One ticket with its thread and files, as the backend shows it.
    Json ticket(const QString &id)
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(QStringLiteral("/support/tickets/") + id))
            .data["data"];
    }

    /// The company's tickets as the backend lists them.
    Json tickets()
    {
        const Json reply = testsupport::awaitTask(
            container.read(apiClientProvider)->get(QStringLiteral("/support/tickets")))
                               .data;
        const Json &data = reply["data"];
        return data.is_object() && data.contains("data") ? data["data"] : data;
    }
};

} // namespace ticketcomposetest
