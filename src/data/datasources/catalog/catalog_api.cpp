/*
 * Defines one row per catalog endpoint, with its HTTP methods, its path pattern and the backend
 * resources it names, then registers the rows as one table called "catalog". The datasource takes
 * its request paths from these rows, so a pattern changed here changes the request sent. A new
 * endpoint needs three entries that agree: the extern declaration, the definition here and its
 * address in the registration list at the end.
 */
#include "data/datasources/catalog/catalog_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace catalogapi {

const ApiRow catalogItemById { { "PUT" }, u"/catalog/items/{itemId}"_s, { res::catalog } };
const ApiRow catalogManufacturerById { { "PUT" }, u"/catalog/manufacturers/{manufacturerId}"_s,
    { res::catalog } };
const ApiRow catalogLineById { { "PUT" }, u"/catalog/lines/{lineId}"_s, { res::catalog } };
const ApiRow catalogLineRates { { "POST" }, u"/catalog/lines/{lineId}/rates"_s, { res::catalog } };
// One row covers both the upload and the removal of the picture, which differ in method alone.
const ApiRow catalogLineSwatchImage { { "POST", "DELETE" },
    u"/catalog/lines/{lineId}/swatch-image"_s, { res::catalog } };
const ApiRow catalogLaborRateById { { "PUT" }, u"/catalog/labor-rates/{laborRateId}"_s,
    { res::catalog } };
// Two placeholders, filled in order: path("lines", "7") gives /catalog/lines/7, so one row serves
// the deletion of several kinds of record.
const ApiRow catalogEntityById { { "DELETE" }, u"/catalog/{kind}/{entityId}"_s, { res::catalog } };
// Names the quote and project resources instead of the catalog's, although the catalog datasource
// reads and writes it.
const ApiRow quoteCatalogPricing { { "GET", "PUT" }, u"/quotes/{quoteId}/catalog-pricing"_s,
    { res::quotes, res::projects } };
// The third field is left out here and in the next two rows, so these POSTs name no resource.
const ApiRow catalogPrice { { "POST" }, u"/catalog/price"_s };
const ApiRow catalogQuickEstimate { { "POST" }, u"/catalog/quick-estimate"_s };
const ApiRow catalogPriceCompare { { "POST" }, u"/catalog/price-compare"_s };
const ApiRow catalogStarterRates { { "GET", "POST" }, u"/catalog/starter/rates"_s,
    { res::catalog } };
const ApiRow catalogItemImportRows { { "POST" }, u"/catalog/items/import-rows"_s,
    { res::catalog } };
const ApiRow catalogItemPriceListParse { { "POST" }, u"/catalog/items/parse-price-list"_s };
const ApiRow catalogItems { { "GET", "POST" }, u"/catalog/items"_s, { res::catalog } };
const ApiRow catalogLines { { "GET", "POST" }, u"/catalog/lines"_s, { res::catalog } };
const ApiRow catalogManufacturers { { "GET", "POST" }, u"/catalog/manufacturers"_s,
    { res::catalog } };
const ApiRow catalogLibrary { { "GET" }, u"/catalog/library"_s };
const ApiRow catalogLaborRates { { "GET", "POST" }, u"/catalog/labor-rates"_s, { res::catalog } };
const ApiRow catalogMultipliers { { "GET", "PUT" }, u"/catalog/multipliers"_s, { res::catalog } };
const ApiRow catalogLibraryActivate { { "POST" }, u"/catalog/library/activate"_s,
    { res::catalog } };
const ApiRow catalogLibraryDeactivate { { "POST" }, u"/catalog/library/deactivate"_s,
    { res::catalog } };
const ApiRow catalogStarter { { "POST" }, u"/catalog/starter"_s, { res::catalog } };

} // namespace catalogapi

namespace {

// Must stay below the rows: namespace-scope objects of one source file are initialised in the
// order of their definitions, and this one takes the rows' addresses. Placed above them, it would
// run before they were constructed.
const ApiTableRegistration kCatalogApiTable(u"catalog"_s,
    { &catalogapi::catalogItemById, &catalogapi::catalogManufacturerById,
        &catalogapi::catalogLineById, &catalogapi::catalogLineRates,
        &catalogapi::catalogLineSwatchImage, &catalogapi::catalogLaborRateById,
        &catalogapi::catalogEntityById, &catalogapi::quoteCatalogPricing, &catalogapi::catalogPrice,
        &catalogapi::catalogQuickEstimate, &catalogapi::catalogPriceCompare,
        &catalogapi::catalogStarterRates, &catalogapi::catalogItemImportRows,
        &catalogapi::catalogItemPriceListParse, &catalogapi::catalogItems,
        &catalogapi::catalogLines, &catalogapi::catalogManufacturers, &catalogapi::catalogLibrary,
        &catalogapi::catalogLaborRates, &catalogapi::catalogMultipliers,
        &catalogapi::catalogLibraryActivate, &catalogapi::catalogLibraryDeactivate,
        &catalogapi::catalogStarter });

} // namespace
