/*
 * Shows an account's payment term in a dropdown fed from the company's pricing settings, with a
 * button for editing the company's list. What is chosen lives in _term: a pick writes it, and
 * refresh() then rebuilds the items around it. The same refresh() runs when the settings change
 * and after the dialog reports a save, so items and value are set in one place.
 */
#include "presentation/features/clients/accounts/payment_terms_field.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/features/clients/accounts/manage_payment_terms_dialog.h"
#include "presentation/features/clients/accounts/payment_terms.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString kManagePricingSettings = u"pricing.manage_settings"_s;

// Gives an empty list while the settings have no value, after an error and for null settings; the
// selector then offers just "None" and the account's own term.
QStringList companyPaymentTerms(state::Scope &scope)
{
    const auto settings = scope.read(pricingSettingsProvider);
    if (!settings.hasValue() || settings.hasError() || !settings.value())
        return {};
    return settings.value()->paymentTermsOptions;
}

} // namespace

PaymentTermsField::PaymentTermsField(state::Scope &scope, QString term, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _term(term.trimmed())
{
    setObjectName(u"paymentTermsField"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    _selector = new AppDropdownField(l10n, texts::paymentTerms(l10n));
    _selector->setObjectName(u"paymentTermsSelector"_s);
    _selector->setPrefixIcon(u"schedule"_s);
    _selector->setHelperText(texts::accountPaymentTermsHelper(l10n));
    _selector->setOnChanged([this](const QVariant &value) {
        // Rebuilding drops an unlisted term once another is chosen: with NET 15 and NET 30 listed,
        // NET 45 is offered until the pick moves off it.
        _term = value.toString();
        refresh();
    });
    row->addWidget(_selector, 1);
    _manage = new ui::IconButton(u"tune"_s, ui::IconButton::Variant::Outlined);
    _manage->setObjectName(u"managePaymentTerms"_s);
    _manage->setToolTip(texts::managePaymentTerms(l10n));
    connect(_manage, &ui::IconButton::clicked, this, &PaymentTermsField::manage);
    // The company's list of terms is part of its pricing settings, which only their managers
    // may store.
    row->addWidget(_manage, 0, Qt::AlignTop);
    // Visibility is settled here once, so manage() asks for the right again at the click.
    _manage->setVisible(signedInMay(scope, kManagePricingSettings));
    _settings
        = state::watch(scope, pricingSettingsProvider, this, [this](const auto &) { refresh(); });
    refresh();
}

void PaymentTermsField::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    QList<DropdownItem> items { { .value = QString(), .text = texts::none(l10n), .textColor = [] {
                                     return ui::theme().colors.onSurfaceVariant;
                                 } } };
    for (const QString &choice : paymentTermChoices(companyPaymentTerms(_scope), _term))
        items.append({ .value = choice, .text = choice });
    _selector->setItems(std::move(items));
    // Set after the items, which hold a row for it: an empty _term matches "None", and
    // paymentTermChoices() adds any other that is not listed.
    _selector->setValue(_term);
}

void PaymentTermsField::manage()
{
    if (!signedInMay(_scope, kManagePricingSettings))
        return;
    QPointer self(this);
    const QStringList terms = companyPaymentTerms(_scope);
    runForOwner(this, [self, terms]() -> QCoro::Task<> {
        auto managing = ManagePaymentTermsDialog::show(self, self->_scope, terms);
        const bool saved = co_await std::move(managing);
        // The field can be destroyed while the dialog is open, which clears self.
        if (self && saved)
            self->refresh();
    });
}
