/*
 * Builds the route table for the catalog and for the suppliers, drawings and pieces beside it.
 * Each row joins a method, a path pattern and a right to a handler, and most handlers only hand
 * the session, request and path parameters to the object that does the work. Rows are tried from
 * the top, so order carries meaning: fixed paths stand before the patterns that would also fit
 * them, and checks stand before the stored rows they guard. A handler that returns false leaves
 * the request to a later row.
 */
#include "backend/server/api.h"

#include "backend/catalog/catalog_bodies.h"
#include "backend/files/files_bodies.h"
#include "backend/files/owned_file_rows.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

// The tables are joined in the order written, and that order is the matching order. A new row
// belongs above any wider pattern that fits its path, and a new stored row that changes
// library-owned records belongs below its check.
std::vector<Route<SignedInCall>> Api::catalogRoutes()
{
    using Row = Route<SignedInCall>;
    // Serves the file rows under `/pieces/:id` further down, which are given `pieces.view` and
    // `pieces.edit` as their rights.
    const OwnedFileActions owned(_ownerFiles);
    return joinedTables(
        std::vector<Row> {
            // The stand-in reads a price list's PDF text itself; a picture would need OCR.
            Row { "POST", u"/catalog/items/parse-price-list"_s, need("pricing.manage_price_lists"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // The path also fits `/catalog/items/:id`, so this row and the one refusing
                    // its other methods come first; otherwise a GET here would be taken for an
                    // item with the id "parse-price-list". The empty `changing` list marks a POST
                    // that changes no records.
                    return reply(call.respond, _priceListImport.parse(call.session, call.request));
                } }
                .takes(BodyShape::form())
                .changing({}),
            refuseOtherMethods(u"/catalog/items/parse-price-list"_s),
            Row { "POST", u"/catalog/items/import-rows"_s, need("pricing.manage_price_lists"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // Unlike the parsing row above, this one does not declare itself free of
                    // changes, since it imports the rows it is sent.
                    return reply(
                        call.respond, _priceListImport.importRows(call.session, call.request));
                } }
                .takes(priceListRowsBody()),
            refuseOtherMethods(u"/catalog/items/import-rows"_s),
            { "GET", u"/catalog/lines"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &) {
                    // Listing is open to any member and has its own handler because the answer
                    // carries item counts and manufacturer names that the stored line lacks.
                    return reply(call.respond, _drawingCatalog.lines(call.session, call.request));
                } },
            { "GET", u"/catalog/items"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &) {
                    // Any member may read items, so the row's right does not protect prices: the
                    // handler itself removes `list_price` for a session without
                    // `pricing.view_prices`. A plain stored row in its place would show the price
                    // to everyone.
                    return reply(call.respond, _drawingCatalog.items(call.session, call.request));
                } },
            answer("GET", u"/catalog/items/:id"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Removes the price in the same way as the list. `answer` takes a handler that
                    // returns the response, while a bare `Row` sends it through `reply` and
                    // returns a bool.
                    return _drawingCatalog.item(call.session, requireId(path));
                }),
            // The catalog's own records: every change needs the price lists' right, and what the
            // library owns is changed by no one.
            answer("GET", u"/catalog/manufacturers"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &) {
                    // Computed rather than read as stored, because `lines_count` and the choice of
                    // library manufacturers depend on the company's lines.
                    return _catalogRecords.manufacturers(call.session);
                }),
            storedRecords(_resources, "GET", u"/catalog/manufacturers/:id"_s, anyMember()),
            checks(u"/catalog/manufacturers/:id"_s,
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Names no method, so it stands before both the PUT and the DELETE below. It
                    // only throws or returns; when it returns, the stored rows do the work. Moving
                    // it under them would let a library manufacturer be changed.
                    _catalogRecords.refuseLibraryChange(call.session, call.request,
                        "catalog/manufacturers", path.parameter(u"id"_s));
                }),
            storedRecords(
                _resources, "POST", u"/catalog/manufacturers"_s, need("pricing.manage_price_lists"))
                .takes(catalogManufacturerBody()),
            storedRecords(_resources, "PUT", u"/catalog/manufacturers/:id"_s,
                need("pricing.manage_price_lists"))
                .takes(catalogManufacturerChangesBody()),
            storedRecords(_resources, "DELETE", u"/catalog/manufacturers/:id"_s,
                need("pricing.manage_price_lists"))
                .takes(BodyShape::none()),
            storedRecords(_resources, "GET", u"/catalog/lines/:id"_s, anyMember()),
            checks(u"/catalog/lines/:id"_s,
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Guards the stored PUT and DELETE of a line further down. The collection name
                    // picks the rule: for lines it is the presence of `library_key`.
                    _catalogRecords.refuseLibraryChange(
                        call.session, call.request, "catalog/lines", path.parameter(u"id"_s));
                }),
            checks(u"/catalog/lines/:id/swatch-image"_s,
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The picture belongs to the line, so `:id` is looked up among the lines. This
                    // needs its own check because the one on `/catalog/lines/:id` does not cover
                    // the longer path; it runs before both the upload and the removal.
                    _catalogRecords.refuseLibraryChange(
                        call.session, call.request, "catalog/lines", path.parameter(u"id"_s));
                }),
            answer("POST", u"/catalog/lines/:id/swatch-image"_s, need("pricing.manage_price_lists"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The company is passed instead of the session, so a session without one is
                    // stopped by `requireCompany` before the upload starts.
                    return _lineSwatches.upload(
                        requireCompany(call.session), path.parameter(u"id"_s), call.request);
                })
                .takes(BodyShape::form()),
            answer("DELETE", u"/catalog/lines/:id/swatch-image"_s,
                need("pricing.manage_price_lists"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // Takes no body, and the id goes on as text, as in the upload.
                    return _lineSwatches.remove(
                        requireCompany(call.session), path.parameter(u"id"_s));
                })
                .takes(BodyShape::none()),
            refuseOtherMethods(u"/catalog/lines/:id/swatch-image"_s),
            storedRecords(
                _resources, "POST", u"/catalog/lines"_s, need("pricing.manage_price_lists"))
                .takes(catalogLineBody()),
            storedRecords(
                _resources, "PUT", u"/catalog/lines/:id"_s, need("pricing.manage_price_lists"))
                .takes(catalogLineChangesBody()),
            storedRecords(
                _resources, "DELETE", u"/catalog/lines/:id"_s, need("pricing.manage_price_lists"))
                .takes(BodyShape::none()),
            checks(u"/catalog/items"_s,
                [this](const SignedInCall &call, const PathMatch &) {
                    // A new item has no id to look up, so the check reads `line_id` from the body.
                    // It acts on POST alone; the GET of the same path is answered further up.
                    _catalogRecords.refuseLibraryLineItem(call.session, call.request);
                }),
            checks(u"/catalog/items/:id"_s,
                [this](const SignedInCall &call, const PathMatch &path) {
                    // For a change of `line_id` two lines are tested: the one the item is on and
                    // the one it would go to. Taking an item off a library line is refused just as
                    // putting one on it is.
                    _catalogRecords.refuseLibraryChange(
                        call.session, call.request, "catalog/items", path.parameter(u"id"_s));
                }),
            storedRecords(
                _resources, "POST", u"/catalog/items"_s, need("pricing.manage_price_lists"))
                .takes(catalogItemBody()),
            storedRecords(
                _resources, "PUT", u"/catalog/items/:id"_s, need("pricing.manage_price_lists"))
                .takes(catalogItemChangesBody()),
            storedRecords(
                _resources, "DELETE", u"/catalog/items/:id"_s, need("pricing.manage_price_lists"))
                .takes(BodyShape::none()),
            Row { "POST", u"/catalog/starter"_s, need("pricing.manage_price_lists"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // Can be repeated: the first call creates the starter line and answers 201,
                    // later ones return the existing line.
                    return reply(call.respond, _drawingCatalog.starter(call.session));
                } }
                .takes(BodyShape::none()),
            { "GET", u"/catalog/starter/rates"_s, need("pricing.view_costs"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // Reading the typical rates needs the right to see costs; setting rates
                    // through the POST below needs the price lists' right instead.
                    return reply(call.respond, _linePricing.typicalRates(call.session));
                } },
            Row { "POST", u"/catalog/starter/rates"_s, need("pricing.manage_price_lists"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // No line is named in this path, so `std::nullopt` goes where the next row
                    // passes its `:line`. Both share `priceByRun` and the same body shape.
                    return reply(call.respond,
                        _linePricing.priceByRun(call.session, call.request, std::nullopt));
                } }
                .takes(runRatesBody()),
            Row { "POST", u"/catalog/lines/:line/rates"_s, need("pricing.manage_price_lists"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The line stays text here; this row neither parses it nor checks that it
                    // exists.
                    return reply(call.respond,
                        _linePricing.priceByRun(
                            call.session, call.request, path.parameter(u"line"_s)));
                } }
                .takes(runRatesBody()),
            Row { "POST", u"/catalog/price"_s, need("pricing.view_prices"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // A POST because the question travels in a body. It changes nothing, which is
                    // why the right to view prices is enough and the `changing` list is empty; the
                    // two rows after it work alike.
                    return reply(call.respond, _linePricing.price(call.session, call.request));
                } }
                .takes(catalogPricingBody())
                .changing({}),
            Row { "POST", u"/catalog/quick-estimate"_s, need("pricing.view_prices"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return reply(
                        call.respond, _linePricing.quickEstimate(call.session, call.request));
                } }
                .takes(quickEstimateBody())
                .changing({}),
            Row { "POST", u"/catalog/price-compare"_s, need("pricing.view_prices"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return reply(call.respond, _linePricing.compare(call.session, call.request));
                } }
                .takes(catalogPriceCompareBody())
                .changing({}),
            { "GET", u"/catalog/library"_s, anyMember(),
                [this](const SignedInCall &call, const PathMatch &) {
                    // Any member may look through the library, but turning a line on or off needs
                    // the price lists' right.
                    return reply(call.respond, _catalogLibrary.list(call.session));
                } },
            Row { "POST", u"/catalog/library/activate"_s, need("pricing.manage_price_lists"),
                [this](const SignedInCall &call, const PathMatch &) {
                    // Activating and deactivating are one method with a flag, so both rows take
                    // the same body and differ only in the last argument.
                    return reply(
                        call.respond, _catalogLibrary.setActive(call.session, call.request, true));
                } }
                .takes(libraryLineBody()),
            Row { "POST", u"/catalog/library/deactivate"_s, need("pricing.manage_price_lists"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return reply(
                        call.respond, _catalogLibrary.setActive(call.session, call.request, false));
                } }
                .takes(libraryLineBody()),
        },
        ownedFileRows(owned, { u"/pieces/:id"_s, u"files"_s, u""_s, "pieces.view", "pieces.edit" }),
        std::vector<Row> {
            // These rows leave a session with no company to the rows below.
            Row { "PUT", u"/drawings/:id"_s, need("drawings.edit"),
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The company is tested before it is dereferenced: with none, `&&` yields
                    // false and the request moves on to the stored `/drawings` rows at the end of
                    // the table. Placed after those rows, this one would not get the chance to
                    // rename areas.
                    return call.session.companyId
                        && replyOrPass(call.respond,
                            _projectUploads.renameAreas(
                                *call.session.companyId, path.parameter(u"id"_s), call.request));
                } }
                .takes(drawingBody()),
            Row { "PUT", u"/catalog/multipliers"_s, need("pricing.manage_price_lists"),
                [this](const SignedInCall &call, const PathMatch &) {
                    return reply(
                        call.respond, _catalogMultipliers.save(call.session, call.request));
                } }
                .takes(catalogMultiplierBody()),
            // The multipliers are costs; deleting one needs the price lists' right.
            storedRecords(_resources, "GET", u"/catalog/multipliers"_s, need("pricing.view_costs")),
            storedRecords(_resources, "DELETE", u"/catalog/multipliers/:id"_s,
                need("pricing.manage_price_lists"))
                .takes(BodyShape::none()),
            Row { {}, u"/catalog/multipliers/*"_s, anyMember(),
                [](const SignedInCall &, const PathMatch &) -> bool { refuseMethod(); } }
                .refusing(),
            // Labour rates are costs.
            storedRecords(_resources, {}, u"/catalog/labor-rates/*"_s,
                need("pricing.view_costs").toWrite("pricing.manage_price_lists"))
                .takes(laborRateBody()),
        },
        storedCollectionRows(
            _resources, u"/suppliers"_s, "suppliers", supplierBody(), &newSupplierBody()),
        storedCollectionRows(_resources, u"/drawings"_s, "drawings", drawingBody()),
        storedCollectionRows(_resources, u"/pieces"_s, "pieces", pieceBody(), &newPieceBody()));
}

} // namespace backend
