/*
 * Shows one outlined card whose tile sums up the payment-received notification setting and opens
 * the dialog that edits it. The constructor builds the widgets and then starts a watch on the
 * setting; its callback is render(), which reads the provider afresh and rewrites icon, failure
 * and subtitle. The card keeps no copy of the setting, so a change made in the dialog shows here
 * through the provider.
 */
#include "presentation/features/settings/payments/methods/payment_notifications_card.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "l10n/texts/payment_methods_settings.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/settings/payments/methods/payment_notifications_dialog.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PaymentNotificationsCard::PaymentNotificationsCard(state::Scope &scope, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _scope(scope)
    , _tile(new ui::ListTile(texts::paymentNotifications(pageTexts(parent))))
    , _icon(new IconView(u"mark_email_read"_s, 24, ui::theme().colors.onSurfaceVariant))
    , _failure(new ErrorState({}))
{
    setObjectName(u"paymentNotificationsCard"_s);
    _tile->setObjectName(u"paymentNotificationsTile"_s);
    _tile->setLeadingWidget(_icon);
    _tile->setTrailingIcon(u"chevron_right"_s);
    contentLayout()->setContentsMargins({});
    contentLayout()->addWidget(_tile);
    _failure->setObjectName(u"paymentNotificationsError"_s);
    _failure->setVisible(false);
    contentLayout()->addWidget(_failure);
    connect(_tile, &QAbstractButton::clicked, this, &PaymentNotificationsCard::openDialog);
    _setting = state::watch(
        scope, paymentReceivedNotificationProvider, this, [this](const auto &) { render(); });
}

void PaymentNotificationsCard::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto setting = _scope.read(paymentReceivedNotificationProvider);
    const ui::Theme &theme = ui::theme();
    const bool enabled = setting.hasValue() && setting.value().enabled;
    _icon->setColor(enabled ? theme.colors.primary : theme.colors.onSurfaceVariant);
    // An error counts as a failure only while no new read is running, so the message gives way
    // once a retry is loading.
    const bool failed = setting.hasError() && !setting.isLoading();
    if (failed) {
        _failure->setOptions({ .message = friendlyErrorMessage(setting.error()),
            .onRetry = [this] { _scope.invalidate(paymentReceivedNotificationProvider); },
            .compact = true,
            .failure = setting.error() });
    }
    _failure->setVisible(failed);
    // A failed refresh hides the count even when an older value is still held. Otherwise a
    // switched-on setting with 3 recipients gives the text for 3, and a switched-off one says so
    // whatever its list holds.
    if (!setting.hasValue() || failed)
        _tile->setSubtitle(u"…"_s);
    else if (!enabled)
        _tile->setSubtitle(texts::disabled(l10n));
    else
        _tile->setSubtitle(texts::paymentNotificationsRecipientCount(
            l10n, int(setting.value().recipients.size())));
}

void PaymentNotificationsCard::openDialog()
{
    auto *dialog = new PaymentNotificationsDialog(_scope, window());
    // open() returns at once, so the dialog lives on the heap and deletes itself when it finishes,
    // accepted or rejected.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->open();
}
