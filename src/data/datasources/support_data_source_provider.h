#pragma once

#include "data/datasources/support_data_source.h"

#include "state/providers.h"

#include <memory>

std::shared_ptr<SupportDataSource> buildSupportDataSource(state::Ref &ref);

inline const auto supportDataSourceProvider = state::provider(buildSupportDataSource);
