/*
 * Provides one shared CountertopSheetDataSource, requested with the KeepAlive lifetime and built
 * from three watched providers: the API client, the project files data source and the email log
 * data source.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/administration/email_log_datasource_provider.h"
#include "data/datasources/files/project_files_datasource_provider.h"
#include "data/datasources/layout/countertop_sheet_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto countertopSheetDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CountertopSheetDataSource>(ref.watch(apiClientProvider),
            ref.watch(projectFilesDataSourceProvider), ref.watch(emailLogDataSourceProvider));
    },
    state::Lifetime::KeepAlive);
