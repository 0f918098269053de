/*
 * Holds a share of the API client for its own lifetime.
 */
#include "data/datasources/geocoding_datasource.h"

GeocodingDataSource::GeocodingDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }
