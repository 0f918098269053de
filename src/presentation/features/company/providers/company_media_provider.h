#pragma once

#include "presentation/features/company/providers/company_media.h"

#include "state/state.h"

inline const auto companyMediaProvider
    = state::asyncNotifierProviderFamily<CompanyMedia, QString>();
