#include "presentation/features/calendar_settings/google_calendar/disconnect_keep_events_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

DisconnectKeepEventsDialog::DisconnectKeepEventsDialog(QWidget *parent)
    : ui::Dialog(texts::disconnectAccount(AppLocalizations::of(parent)), parent)
{
    const AppLocalizations l10n = AppLocalizations::of(parent);
    setObjectName(u"disconnectKeepEventsDialog"_s);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"disconnectKeepEventsClose"_s);
    close->setToolTip(texts::cancel(l10n));
    connect(close, &ui::IconButton::clicked, this, [this] { done(QDialog::Rejected); });
    setTitleTrailing(close);
    setMessage(texts::disconnectRemoveEventsPrompt(l10n));
    addAction(texts::keepEvents(l10n), ActionRole::Secondary, kKeep)
        ->setObjectName(u"disconnectKeepEvents"_s);
    addAction(texts::removeEvents(l10n), ActionRole::Primary, kRemove)
        ->setObjectName(u"disconnectRemoveEvents"_s);
}

QCoro::Task<std::optional<bool>> DisconnectKeepEventsDialog::ask(QWidget *context)
{
    if (!context)
        co_return std::nullopt;
    auto *dialog = new DisconnectKeepEventsDialog(context);
    QObject::connect(context, &QObject::destroyed, dialog, [dialog] { dialog->done(0); });
    auto answering = answerOf<std::optional<bool>>(
        dialog, [](const DisconnectKeepEventsDialog &, int result) -> std::optional<bool> {
            if (result == kRemove)
                return true;
            if (result == kKeep)
                return false;
            return std::nullopt;
        });
    co_return co_await std::move(answering);
}
