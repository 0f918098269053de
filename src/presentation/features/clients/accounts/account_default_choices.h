#pragma once

#include "data/models/billing/tax_rate.h"
#include "data/models/team/team_member.h"
#include "presentation/common/widgets/fields/dropdown_item.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AppDropdownField;
class QLabel;
class QVBoxLayout;
class AppLocalizations;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// "Automatic (account state)", then each active rate as "Name (7.0%)", valued by its id.
[[nodiscard]] QList<DropdownItem> accountTaxRateItems(
    const QList<TaxRate> &rates, const AppLocalizations &l10n);
/// "None", then each active member with a user, valued by the user's id.
[[nodiscard]] QList<DropdownItem> accountManagerItems(
    const QList<TeamMember> &members, const AppLocalizations &l10n);

/// The account's default tax rate and default project manager, chosen from the company's
/// rates and team; a choice that is not listed shows the first entry and is kept as it is.
class AccountDefaultChoices : public QWidget {
    Q_OBJECT
public:
    using OnChosen = std::function<void(std::optional<QString>)>;

    AccountDefaultChoices(state::Scope &scope, std::optional<QString> taxRateId,
        std::optional<QString> managerId, OnChosen onTaxRate, OnChosen onManager,
        QWidget *parent = nullptr);

    /// While the account is tax exempt the rate cannot be chosen.
    void setTaxExempt(bool exempt);

private:
    void renderRates();
    void renderManagers();

    state::Scope &_scope;
    std::optional<QString> _taxRateId;
    std::optional<QString> _managerId;
    bool _taxExempt = false;
    QWidget *_ratesLoading;
    QLabel *_ratesError;
    AppDropdownField *_rates;
    QWidget *_managersLoading;
    AppDropdownField *_managers;
    state::Subscription _ratesWatch;
    state::Subscription _membersWatch;
};
