#pragma once

#include "data/datasources/billing/tax_rate_requests.h"
#include "presentation/features/settings/tax_rates/tax_rate_form_rules.h"

#include "state/state.h"

#include <QString>

/// The changes an edit sends: every field of the form, the state cleared when it was emptied,
/// and the description only when it holds text, so that emptying it keeps the stored one.
TaxRateChanges taxRateEdit(const TaxRateInput &form);

/// The tax rate actions hold nothing: their state is always this.
struct TaxRateActionsIdle {
    bool operator==(const TaxRateActionsIdle &) const = default;
};

/// Creates, changes and deletes the company's tax rates. Each write's change notice makes the
/// company's rates load again; a failure is logged and reaches the caller.
class TaxRateManager : public state::AsyncNotifier<TaxRateActionsIdle> {
public:
    QCoro::Task<TaxRateActionsIdle> build() override;

    QCoro::Task<> create(QString companyId, TaxRateInput rate);
    QCoro::Task<> update(QString companyId, QString rateId, TaxRateInput rate);
    /// Switches the rate on or off, sending nothing else.
    QCoro::Task<> setActive(QString companyId, QString rateId, bool active);
    QCoro::Task<> remove(QString companyId, QString rateId);
};

/// Kept from its first use: a write still on its way when the page closes finishes.
inline const auto taxRateManagerProvider
    = state::asyncNotifierProvider<TaxRateManager>(state::Lifetime::KeepAlive);
