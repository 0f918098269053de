#pragma once

#include "data/models/billing/state_base_offer.h"

#include "state/providers.h"
#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

QCoro::Task<std::optional<StateBaseOffer>> loadStateBaseOffer(state::Ref &ref);

/// The statewide base sales-tax rate the backend offers the signed-in company; none without a
/// company or an offer.
inline const auto stateBaseOfferProvider = state::futureProvider(loadStateBaseOffer);

/// The base-rate offers hold nothing: their state is always this.
struct StateBaseRatesIdle {
    bool operator==(const StateBaseRatesIdle &) const = default;
};

/// Makes the offered base rate one of the company's tax rates; its change notice reloads the
/// offer, which then names the rate made. A refused apply reaches the caller.
class StateBaseRateManager : public state::AsyncNotifier<StateBaseRatesIdle> {
public:
    QCoro::Task<StateBaseRatesIdle> build() override;

    QCoro::Task<> apply(QString companyId);
};

inline const auto stateBaseRateManagerProvider
    = state::asyncNotifierProvider<StateBaseRateManager>(state::Lifetime::KeepAlive);
