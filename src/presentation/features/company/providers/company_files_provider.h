#pragma once

#include "data/models/files/company_files.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<CompanyFilesResponse> loadCompanyFiles(state::Ref &ref, QString companyId);

/// The company's assets and its files grouped by project; dropped when no screen shows them.
inline const auto companyFilesProvider = state::futureProviderFamily<QString>(loadCompanyFiles);
