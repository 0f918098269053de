/*
 * Defines the global search route and registers it, after its construction, as the "search" table.
 */
#include "data/datasources/search/search_api.h"

#include "core/network/api_tables.h"

using namespace Qt::StringLiterals;

namespace searchapi {

const ApiRow globalSearch { { "GET" }, u"/global-search"_s };

} // namespace searchapi

namespace {

const ApiTableRegistration kSearchApiTable(u"search"_s, { &searchapi::globalSearch });

} // namespace
