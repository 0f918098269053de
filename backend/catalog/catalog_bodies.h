#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// POST /catalog/items: an item of one of the company's lines, with its SKU, and its options (a
/// picture, a modification) as the client keeps them.
const BodyShape &catalogItemBody();
/// PUT /catalog/items/{id}: what a new item takes, none of it required.
const BodyShape &catalogItemChangesBody();
/// POST /catalog/lines: a line of one of the company's manufacturers, with its name.
const BodyShape &catalogLineBody();
/// PUT /catalog/lines/{id}.
const BodyShape &catalogLineChangesBody();
/// POST /catalog/manufacturers: a manufacturer with its name.
const BodyShape &catalogManufacturerBody();
/// PUT /catalog/manufacturers/{id}.
const BodyShape &catalogManufacturerChangesBody();
/// POST and PUT /catalog/labor-rates[/{id}]: a rate of labour, its kind and unit.
const BodyShape &laborRateBody();
/// PUT /catalog/multipliers: the cost multiplier and markup of the company, a maker or a line.
const BodyShape &catalogMultiplierBody();
/// POST /catalog/starter/rates and /catalog/lines/{id}/rates: the rates per linear foot (per
/// metre for a user who measures in metric units) that price a line's boxes by their run.
const BodyShape &runRatesBody();
/// POST /catalog/library/activate and /deactivate: a library line, or every line of its maker.
const BodyShape &libraryLineBody();
/// POST /catalog/price and PUT /quotes/{id}/catalog-pricing: the boxes, labour and custom lines
/// of a drawing, with their discount and tax.
const BodyShape &catalogPricingBody();
/// POST /catalog/price-compare: a pricing request and the lines to price it in.
const BodyShape &catalogPriceCompareBody();
/// POST /catalog/quick-estimate: a line and the run of a kitchen.
const BodyShape &quickEstimateBody();
/// POST /catalog/items/import-rows: the rows of a price list for one line.
const BodyShape &priceListRowsBody();

/// POST /imports/calendar/commit: the events of a read schedule, as the user reviewed them.
const BodyShape &calendarImportBody();
/// POST /drawings and PUT and PATCH /drawings/{id}: a countertop drawing of a project and its
/// areas.
/// A supplier's members, and a new supplier's (its name required).
const BodyShape &supplierBody();
const BodyShape &newSupplierBody();
/// A piece's members, and a new piece's (its name required).
const BodyShape &pieceBody();
const BodyShape &newPieceBody();
const BodyShape &drawingBody();

} // namespace backend
