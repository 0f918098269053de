/*
 * Lays out the two switches for a contact's e-mail preferences and passes their changes on as
 * signals. The switches themselves hold the values: the getters read them directly, so there is no
 * second copy to keep in step. An owner can follow the signals or just ask for both values when it
 * saves.
 */
#include "presentation/common/clients/contact_delivery_preferences.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/switch.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The switches are created without a parent; adding them to the layout of this widget makes it
// their parent, and it deletes them with itself.
ContactDeliveryPreferences::ContactDeliveryPreferences(
    bool receiveQuotes, bool receiveInvoices, const AppLocalizations &l10n, QWidget *parent)
    : QWidget(parent)
    , _quotes(new ui::Switch(texts::receiveQuotesLabel(l10n)))
    , _invoices(new ui::Switch(texts::receiveInvoicesLabel(l10n)))
{
    setObjectName(u"contactDeliveryPreferences"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs);
    auto *heading = new QLabel(texts::contactEmailPreferences(l10n));
    QFont font = ui::theme().font(ui::theme().text.labelMedium);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    keepMutedText(heading);
    layout->addWidget(heading);
    _quotes->setObjectName(u"contactReceiveQuotes"_s);
    // The starting values are set before the signals are connected below, so building the widget
    // does not report a change that the user never made.
    _quotes->setChecked(receiveQuotes);
    _invoices->setObjectName(u"contactReceiveInvoices"_s);
    _invoices->setChecked(receiveInvoices);
    layout->addWidget(_quotes);
    layout->addWidget(_invoices);
    auto *hint = new QLabel(texts::contactAppearsInSendHint(l10n));
    hint->setWordWrap(true);
    hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(hint);
    layout->addWidget(hint);
    connect(_quotes, &ui::Switch::toggled, this, &ContactDeliveryPreferences::receiveQuotesChanged);
    connect(
        _invoices, &ui::Switch::toggled, this, &ContactDeliveryPreferences::receiveInvoicesChanged);
}

bool ContactDeliveryPreferences::receiveQuotes() const
{
    return _quotes->isChecked();
}

bool ContactDeliveryPreferences::receiveInvoices() const
{
    return _invoices->isChecked();
}
