#pragma once

#include "data/models/files/company_storage_usage.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<CompanyStorageUsage> loadCompanyStorageUsage(state::Ref &ref, QString companyId);

/// How much storage one company uses, fetched while a view watches it.
inline const auto companyStorageUsageProvider
    = state::futureProviderFamily<QString>(loadCompanyStorageUsage, state::Lifetime::AutoDispose);
