/*
 * Constructs CrmDataSource, which shares ownership of the client it is given.
 */
#include "data/datasources/crm_datasource.h"

#include "core/network/api_client.h"

CrmDataSource::CrmDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }
