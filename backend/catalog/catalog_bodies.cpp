/*
 * Declares which members each catalogue, import, supplier, piece and drawing request may carry,
 * and in what form. Each public function builds its shape once, on the first call, and hands out a
 * reference to that same constant object from then on. Pieces used by several shapes come from the
 * helpers at the top, so a change to one of them reaches each body built on it. Catalogue changes
 * are derived by loosening the shape of a new record, while new suppliers and pieces are derived
 * the other way, by tightening the shape of a change.
 */
#include "backend/catalog/catalog_bodies.h"

namespace backend {

namespace {

using Field = FieldShape;

// A box's, panel's or molding's size in inches; none reaches ten thousand.
Field catalogSize()
{
    return Field::number(0, 10000);
}

// Shared by single items and price list rows, so both take the same kinds. CatalogLibrary stores
// its ready items with kinds from this set too (base, wall, tall and filler); renaming one here
// means renaming it there.
Field catalogItemKind()
{
    return Field::choice({ "base", "wall", "tall", "vanity", "accessory", "panel", "molding",
        "filler", "appliance" });
}

// The changes to a record take what a new one does, none of it required.
BodyShape changesOfRecord(const BodyShape &created)
{
    // This is a copy, so the shape for new records keeps its required members. Only the top level
    // is loosened: a required member inside a nested object would stay required. What a member
    // accepts does not change either, so a field without orNull may be left out of a change but
    // gains no null.
    std::vector<BodyField> fields = created.fields();
    for (BodyField &field : fields)
        field.required = false;
    return BodyShape(std::move(fields));
}

// The boxes, labour and custom lines of a pricing request, with its discount and tax.
std::vector<BodyField> pricingFields()
{
    // A box is ordered whole: the bill and the manufacturer's order count the same boxes.
    const Field box = Field::object({
        optional("catalog_item_id", Field::reference()),
        optional("qty", Field::integer(1, 1000000)),
        optional("hinge", Field::text(255).orNull()),
        optional("mods",
            Field::arrayOf(Field::object(
                { optional("name", Field::text(255)), optional("list_price", Field::money()) }))),
        optional("area_name", Field::text(255).orNull()),
        optional("wall_ref", Field::text(255).orNull()),
        optional("position", Field::integer(0, 1000000).orNull()),
    });
    // Labour is measured with quantity, unlike the boxes above, whose qty is an integer from 1 up.
    const Field labor = Field::object(
        { optional("labor_rate_id", Field::reference()), optional("qty", Field::quantity()) });
    // A line beside the boxes (a moulding by the foot, a top by the square foot): its unit as
    // the quote's lines name theirs.
    const Field custom = Field::object({
        optional("name", Field::text(255)),
        optional("qty", Field::quantity()),
        optional("unit", Field::text(32).orNull()),
        optional("unit_price", Field::money()),
        optional("is_taxable", Field::boolean()),
    });
    // Each call returns a fresh vector, which lets catalogPriceCompareBody append to its own
    // without touching the plain pricing body. The limit on a discount depends on its type, so it
    // is worded as a rule beside the money field: a value of 120 breaks it as a percentage but not
    // as a fixed sum.
    return {
        optional("items", Field::arrayOf(box)),
        optional("labor", Field::arrayOf(labor)),
        optional("custom", Field::arrayOf(custom)),
        optional("discount",
            Field::object({ optional("type", Field::choice({ "percentage", "fixed" })),
                              optional("value",
                                  Field::money().ruledBy("at most 100 when type is percentage")) })
                .orNull()),
        optional("tax_percentage", Field::percent().orNull()),
    };
}

// One row of a price list as the import's review gives it: for a SKU the line holds, only what
// the row changes.
Field priceListRow()
{
    // Only the SKU is required, since it is what ties a row to an item. The sizes and the
    // description take null, while list_price, kind and the counts do not: a row that leaves the
    // price alone omits it.
    return Field::object({
        required("sku", Field::productCode()),
        optional("kind", catalogItemKind()),
        optional("list_price", Field::money()),
        optional("description", Field::text(2000).orNull()),
        optional("width_in", catalogSize().orNull()),
        optional("height_in", catalogSize().orNull()),
        optional("depth_in", catalogSize().orNull()),
        optional("doors", Field::integer(0, 100)),
        optional("drawers", Field::integer(0, 100)),
        optional("sink", Field::boolean()),
        optional("false_front", Field::boolean()),
        optional("options", Field::document().orNull()),
    });
}

// One event read from a schedule, every text of it as the review left it.
Field importedEvent()
{
    // Only the date is required and has to be a day. The times are plain text, so wording that is
    // no clock time still fits the shape, and whoever reads them has to cope with that. The person
    // and the client can each come as a reference, as a name, as both or as neither.
    return Field::object({
        required("date", Field::day()),
        optional("type", Field::text(255).orNull()),
        optional("type_raw", Field::text(255).orNull()),
        optional("start_time", Field::text(255).orNull()),
        optional("end_time", Field::text(255).orNull()),
        optional("duration_minutes", Field::integer(0, 100000).orNull()),
        optional("assigned_to", Field::reference().orNull()),
        optional("assignee_name", Field::text(255).orNull()),
        optional("client_id", Field::reference().orNull()),
        optional("client_name", Field::text(255).orNull()),
        optional("job_number", Field::text(255).orNull()),
        optional("account_name", Field::text(255).orNull()),
        optional("address", Field::text(255).orNull()),
        optional("city", Field::text(255).orNull()),
        optional("state", Field::text(255).orNull()),
        optional("zip", Field::text(255).orNull()),
        optional("salesperson_name", Field::text(255).orNull()),
        optional("notes", Field::text(2000).orNull()),
    });
}

} // namespace

// An item needs its line and its SKU; the price may be null, as it is for library items whose line
// carries no prices yet.
const BodyShape &catalogItemBody()
{
    static const BodyShape shape {
        required("line_id", Field::reference()),
        required("sku", Field::productCode()),
        optional("kind", catalogItemKind()),
        optional("description", Field::text(2000).orNull()),
        optional("width_in", catalogSize().orNull()),
        optional("height_in", catalogSize().orNull()),
        optional("depth_in", catalogSize().orNull()),
        optional("list_price", Field::money().orNull()),
        optional("options", Field::document().orNull()),
    };
    return shape;
}

const BodyShape &catalogItemChangesBody()
{
    // The call builds the new item's shape first if nobody has asked for it yet, so the order in
    // which the two functions are first used does not matter.
    static const BodyShape shape = changesOfRecord(catalogItemBody());
    return shape;
}

// The swatch is plain text here, with no colour format asked for; the library's copies store
// theirs as a hash sign and six hex digits.
const BodyShape &catalogLineBody()
{
    static const BodyShape shape {
        required("manufacturer_id", Field::reference()),
        required("name", Field::text(255)),
        optional("door_style", Field::text(255).orNull()),
        optional("finish", Field::text(255).orNull()),
        optional("construction", Field::text(255).orNull()),
        optional("price_group", Field::text(255).orNull()),
        optional("swatch_hex", Field::text(255).orNull()),
        optional("is_active", Field::boolean()),
    };
    return shape;
}

const BodyShape &catalogLineChangesBody()
{
    static const BodyShape shape = changesOfRecord(catalogLineBody());
    return shape;
}

// The website is plain text here, whereas a supplier's goes through webAddress.
const BodyShape &catalogManufacturerBody()
{
    static const BodyShape shape {
        required("name", Field::text(255)),
        optional("website", Field::text(2000).orNull()),
        optional("notes", Field::text(2000).orNull()),
    };
    return shape;
}

const BodyShape &catalogManufacturerChangesBody()
{
    static const BodyShape shape = changesOfRecord(catalogManufacturerBody());
    return shape;
}

// No member is required, so one shape serves both a new rate and a change to one.
const BodyShape &laborRateBody()
{
    static const BodyShape shape {
        optional("name", Field::text(255)),
        // The layout's takeoff and other clients keep kinds and units of their own.
        optional("kind", Field::text(255)),
        optional("unit", Field::text(255)),
        optional("rate", Field::money()),
        optional("is_taxable", Field::boolean()),
    };
    return shape;
}

// CatalogMultipliers::save holds the request to more than this shape: it refuses a cost_multiplier
// that is missing, zero or negative, and keeps an absent sell_markup as null. With both ids absent
// or null the multiplier names neither a maker nor a line, and save looks for a stored row with
// that same pair of ids before it adds one.
const BodyShape &catalogMultiplierBody()
{
    static const BodyShape shape {
        optional("manufacturer_id", Field::reference().orNull()),
        optional("line_id", Field::reference().orNull()),
        optional("cost_multiplier", Field::number(0, 1000).ruledBy("above zero")),
        optional("sell_markup", Field::number(0, 1000).orNull()),
    };
    return shape;
}

// The rule about at least one rate concerns all three members although it is attached to base. A
// body with only a wall rate meets it.
const BodyShape &runRatesBody()
{
    static const BodyShape shape {
        optional("base", Field::money().ruledBy("at least one rate is given").orNull()),
        optional("wall", Field::money().orNull()),
        optional("tall", Field::money().orNull()),
    };
    return shape;
}

// Neither member is required because either one will do. CatalogLibrary::setActive refuses a body
// that has neither, and goes by line_id when both are there.
const BodyShape &libraryLineBody()
{
    static const BodyShape shape {
        optional("manufacturer_id", Field::reference()),
        optional("line_id", Field::reference()),
    };
    return shape;
}

const BodyShape &catalogPricingBody()
{
    static const BodyShape shape(pricingFields());
    return shape;
}

const BodyShape &catalogPriceCompareBody()
{
    // A lambda called on the spot lets the shape be put together in steps and still be const.
    // Starting from pricingFields means that a member added to the pricing request is accepted
    // here as well; only the line lists are particular to the comparison.
    static const BodyShape shape = [] {
        std::vector<BodyField> fields = pricingFields();
        fields.push_back(required("line_ids", Field::arrayOf(Field::reference())));
        fields.push_back(optional("keep_line_ids", Field::arrayOf(Field::reference())));
        return BodyShape(std::move(fields));
    }();
    return shape;
}

// Only the line has to be named; each of the three measures may be absent or null, so a body with
// nothing but line_id fits.
const BodyShape &quickEstimateBody()
{
    static const BodyShape shape {
        required("line_id", Field::reference()),
        optional("base_lf", Field::quantity().orNull()),
        optional("wall_lf", Field::quantity().orNull()),
        optional("tall_count", Field::quantity().orNull()),
    };
    return shape;
}

const BodyShape &priceListRowsBody()
{
    static const BodyShape shape {
        required("line_id", Field::reference()),
        optional("source", Field::text(255)),
        optional("items", Field::arrayOf(priceListRow(), 10000)),
    };
    return shape;
}

const BodyShape &calendarImportBody()
{
    static const BodyShape shape {
        required("events", Field::arrayOf(importedEvent(), 5000)),
    };
    return shape;
}

// The name is optional so that a change can leave it out, but it has no orNull. It is filledText,
// where the catalogue's names are plain text.
const BodyShape &supplierBody()
{
    // Who the shop buys from, as a vendor of its books reads.
    static const BodyShape shape {
        optional("name", Field::filledText(255)),
        optional("contact_name", Field::text(255).orNull()),
        optional("email", Field::emailOrNone()),
        optional("phone", Field::phone().orNull()),
        optional("website", Field::webAddress().orNull()),
        optional("address", Field::text(255).orNull()),
        optional("city", Field::text(255).orNull()),
        optional("state", Field::text(255).orNull()),
        optional("zip_code", Field::text(32).orNull()),
        optional("country", Field::text(64).orNull()),
        optional("notes", Field::text(5000).orNull()),
        optional("active", Field::boolean()),
    };
    return shape;
}

const BodyShape &newSupplierBody()
{
    // requiring works from the constant shared shape and leaves it as it is, so changes to a
    // supplier still need no name.
    static const BodyShape shape = supplierBody().requiring({ "name" });
    return shape;
}

// The SKU is optional and may be null, unlike a catalogue item's, which is required.
const BodyShape &pieceBody()
{
    // A part the shop keeps or orders: what it is and how many.
    static const BodyShape shape {
        optional("name", Field::filledText(255)),
        optional("sku", Field::productCode().orNull()),
        optional("description", Field::text(5000).orNull()),
        optional("category", Field::text(255).orNull()),
        optional("unit", Field::text(32).orNull()),
        optional("quantity", Field::quantity().orNull()),
        optional("notes", Field::text(5000).orNull()),
    };
    return shape;
}

const BodyShape &newPieceBody()
{
    static const BodyShape shape = pieceBody().requiring({ "name" });
    return shape;
}

// An area's id is text and not a reference, unlike project_id. The drawing's total may be null,
// while an area's total can only be given or left out.
const BodyShape &drawingBody()
{
    static const BodyShape shape {
        optional("project_id", Field::reference().orNull()),
        optional("type", Field::text(255).orNull()),
        optional("total_area_sqft", Field::quantity().orNull()),
        optional("areas",
            Field::arrayOf(Field::object({
                optional("id", Field::text(255)),
                optional("name", Field::text(255)),
                optional("total_area_sqft", Field::quantity()),
                optional("material_name", Field::text(255).orNull()),
                optional("area_type", Field::text(255).orNull()),
            }))),
    };
    return shape;
}

} // namespace backend
