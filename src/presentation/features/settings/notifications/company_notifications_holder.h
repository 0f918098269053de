#pragma once

#include <nlohmann/json.hpp>

#include "state/state.h"

#include <qcoro/qcorotask.h>

/// The signed-in company's notification defaults as the backend keeps them: an empty document
/// without a company. A change sends only its partial document; the shown copy takes it once
/// the backend accepted it, and a refused one reaches the caller with the copy unchanged.
class CompanyNotificationsHolder final : public state::AsyncNotifier<nlohmann::ordered_json> {
public:
    QCoro::Task<nlohmann::ordered_json> build() override;

    QCoro::Task<> change(nlohmann::ordered_json partial);
};

inline const auto companyNotificationsHolderProvider
    = state::asyncNotifierProvider<CompanyNotificationsHolder>();
