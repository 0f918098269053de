/*
 * Declares the rows that catalog requests build their paths from. A row with placeholders takes
 * their values through path(), in the order they stand in its pattern. The extern declarations
 * also give the const definitions external linkage, so the registration table and the datasource
 * refer to the same objects.
 */
#pragma once

#include "core/network/api_row.h"

/// The backend operations of the company's catalog and its pricing.
namespace catalogapi {

extern const ApiRow catalogItemById;
extern const ApiRow catalogManufacturerById;
extern const ApiRow catalogLineById;
extern const ApiRow catalogLineRates;
extern const ApiRow catalogLineSwatchImage;
extern const ApiRow catalogLaborRateById;
extern const ApiRow catalogEntityById;
extern const ApiRow quoteCatalogPricing;
extern const ApiRow catalogPrice;
extern const ApiRow catalogQuickEstimate;
extern const ApiRow catalogPriceCompare;
extern const ApiRow catalogStarterRates;
extern const ApiRow catalogItemImportRows;
extern const ApiRow catalogItemPriceListParse;
extern const ApiRow catalogItems;
extern const ApiRow catalogLines;
extern const ApiRow catalogManufacturers;
extern const ApiRow catalogLibrary;
extern const ApiRow catalogLaborRates;
extern const ApiRow catalogMultipliers;
extern const ApiRow catalogLibraryActivate;
extern const ApiRow catalogLibraryDeactivate;
extern const ApiRow catalogStarter;

} // namespace catalogapi
