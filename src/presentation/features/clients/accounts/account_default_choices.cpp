/*
 * Offers two dropdowns, a default tax rate and a default manager, filled from the signed-in
 * company's rates and team. The chosen ids live in _taxRateId and _managerId, and the two render
 * methods push them into the fields whenever the provider data changes. A user's choice goes the
 * other way: it is stored first, then shown, then reported through the callback. Without a
 * signed-in company the widget hides itself and watches nothing.
 */
#include "presentation/features/clients/accounts/account_default_choices.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/company/company_tax_rates_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/clients/client_form/client_form_values.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Finds the entry for a stored id and returns its value. An unset id or one not in the list gives
// a null variant, which is the value of the first entry. With entries null, "a" and "b" and the
// stored id "c", the first entry is shown while the stored "c" stays untouched.
QVariant listedChoice(const QList<DropdownItem> &items, const std::optional<QString> &id)
{
    for (const DropdownItem &item : items) {
        if (id && item.value.toString() == *id)
            return item.value;
    }
    return {};
}

} // namespace

QList<DropdownItem> accountTaxRateItems(const QList<TaxRate> &rates, const AppLocalizations &l10n)
{
    // The first entry carries a null variant, which the change handler turns back into "no id".
    // Its colour is a function, so it is read from the theme when asked for and not fixed here.
    QList<DropdownItem> items { { .value = QVariant(),
        .text = texts::taxRateByAccountState(l10n),
        .textColor = [] { return ui::theme().colors.outline; },
        .italic = true } };
    for (const TaxRate &rate : rates) {
        if (rate.isActive)
            items.append({ .value = rate.id,
                .text = rate.name + u" ("_s + commissionFormText(rate.taxPercentage) + u"%)"_s });
    }
    return items;
}

QList<DropdownItem> accountManagerItems(
    const QList<TeamMember> &members, const AppLocalizations &l10n)
{
    QList<DropdownItem> items { { .value = QVariant(),
        .text = texts::none(l10n),
        .textColor = [] { return ui::theme().colors.outline; },
        .italic = true } };
    for (const TeamMember &member : members) {
        // The user is tested because the entry dereferences it. A user with an empty name is
        // listed under the id, so the entry still has a text.
        if (member.isActive && member.user)
            items.append({ .value = member.userId,
                .text = member.user->name.isEmpty() ? member.userId : member.user->name,
                .iconName = u"person"_s });
    }
    return items;
}

// The fields are created without a parent and belong to this widget once the column takes them.
// The ids passed in are kept even if the lists never arrive.
AccountDefaultChoices::AccountDefaultChoices(state::Scope &scope, std::optional<QString> taxRateId,
    std::optional<QString> managerId, OnChosen onTaxRate, OnChosen onManager, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _taxRateId(std::move(taxRateId))
    , _managerId(std::move(managerId))
    , _ratesLoading(new ui::LinearProgress)
    , _ratesError(new QLabel)
    , _rates(new AppDropdownField(pageTexts(parent), texts::defaultTaxRate(pageTexts(parent))))
    , _managersLoading(new ui::LinearProgress)
    , _managers(
          new AppDropdownField(pageTexts(parent), texts::defaultProjectManager(pageTexts(parent))))
{
    const AppLocalizations l10n = pageTexts(parent);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.md);
    _rates->setObjectName(u"accountDefaultTaxRate"_s);
    _rates->setPrefixIcon(u"percent"_s);
    // The id is stored before the callback runs, so a renderRates() set off by that callback
    // already finds the new choice and does not put the old one back.
    _rates->setOnChanged([this, onTaxRate](const QVariant &value) {
        _taxRateId = value.isNull() ? std::nullopt : std::optional(value.toString());
        _rates->setValue(value);
        onTaxRate(_taxRateId);
    });
    _ratesError->setText(texts::errorLoadingTaxRates(l10n));
    _ratesError->setObjectName(u"accountTaxRatesError"_s);
    keepMutedText(_ratesError);
    column->addWidget(_ratesLoading);
    column->addWidget(_ratesError);
    column->addWidget(_rates);
    _managers->setObjectName(u"accountDefaultManager"_s);
    _managers->setPrefixIcon(u"person"_s);
    _managers->setHelperText(texts::defaultProjectManagerDescription(l10n));
    _managers->setOnChanged([this, onManager](const QVariant &value) {
        _managerId = value.isNull() ? std::nullopt : std::optional(value.toString());
        _managers->setValue(value);
        onManager(_managerId);
    });
    column->addWidget(_managersLoading);
    column->addWidget(_managers);
    // Both watches are bound to the company signed in at construction, while the render methods
    // read the company afresh on each call.
    const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider);
    if (company) {
        _ratesWatch = state::watch(scope, companyTaxRatesProvider(company->id), this,
            [this](const auto &) { renderRates(); });
        _membersWatch = state::watch(scope, teamMembersProvider(company->id), this,
            [this](const auto &) { renderManagers(); });
    }
    setVisible(company.has_value());
    renderRates();
    renderManagers();
}

// Only the flag changes. The chosen rate stays stored and is offered again when the exemption
// ends; if the rates are still loading, the flag takes effect when they arrive.
void AccountDefaultChoices::setTaxExempt(bool exempt)
{
    _taxExempt = exempt;
    renderRates();
}

void AccountDefaultChoices::renderRates()
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    const auto rates = company ? _scope.read(companyTaxRatesProvider(company->id))
                               : state::AsyncValue<QList<TaxRate>>::loading();
    // Exactly one of progress bar, error text and dropdown is visible. An error wins over a value
    // left from an earlier load.
    const bool listed = rates.hasValue() && !rates.hasError();
    _ratesLoading->setVisible(!listed && !rates.hasError());
    _ratesError->setVisible(rates.hasError());
    _rates->setVisible(listed);
    if (!listed)
        return;
    const QList<DropdownItem> items = accountTaxRateItems(rates.value(), l10n);
    // The entries go in before the value, so that the value set next refers to an entry the field
    // already has.
    _rates->setItems(items);
    _rates->setValue(listedChoice(items, _taxRateId));
    _rates->setEnabled(!_taxExempt);
    _rates->setHelperText(_taxExempt ? texts::accountDefaultTaxRateDisabledByExempt(l10n)
                                     : texts::accountDefaultTaxRateDescription(l10n));
}

void AccountDefaultChoices::renderManagers()
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    const auto members = company ? _scope.read(teamMembersProvider(company->id))
                                 : state::AsyncValue<QList<TeamMember>>::loading();
    // The manager has no error text of its own: on an error both the progress bar and the dropdown
    // are hidden.
    const bool listed = members.hasValue() && !members.hasError();
    _managersLoading->setVisible(!listed && !members.hasError());
    const QList<DropdownItem> items
        = listed ? accountManagerItems(members.value(), l10n) : QList<DropdownItem>();
    // Without an eligible member, or when the team cannot be read, there is nothing to choose.
    _managers->setVisible(items.size() > 1);
    // The list starts with "None", so one entry means that nobody is eligible and zero means that
    // the team was not read. Of three members, one inactive and one without a user, one remains:
    // two entries, and the field is shown.
    if (items.size() <= 1)
        return;
    _managers->setItems(items);
    _managers->setValue(listedChoice(items, _managerId));
}
