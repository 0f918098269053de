/*
 * Reads the catalog's manufacturers, lines, items, labor rates and multipliers from JSON, and the
 * library's manufacturers with their lines. The catalog records are driven by field tables: one
 * table per type serves reading, writing, text and hash. The two library records are read by hand
 * through readLibraryRecord and have no writer here. A LibraryManufacturer owns its lines and
 * works out its item counts from them on demand.
 */
#include "data/models/catalog/catalog.h"

#include "core/utils/numbers/number_text.h"
#include "core/utils/record_fields.h"
#include "data/models/billing/billing_read.h"

#include <QtNumeric>

#include <limits>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Prices and sizes: a number, or a text spelling one; anything else is no value, never a failure.
std::optional<double> readDecimal(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    // An unreadable price and an absent one both end as nothing, not as 0, so a caller can tell
    // "no price" from "free" but not why the price is missing.
    return value ? numbertext::lenientReal(*value) : std::nullopt;
}

// Each table function builds its table on the first call and returns the same one afterwards.
// Because the return type is deduced, it must be defined before the functions that use it.
const auto &manufacturerFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Manufacturer;
    // Only `lines_count` has a fallback value, 0. The optional texts stay nothing when absent,
    // which is a different value from an empty text.
    static const auto fields = describe("Manufacturer", field("id", &R::id, readString),
        field("company_id", &R::companyId, readOptionalString), field("name", &R::name, readString),
        field("website", &R::website, readOptionalString),
        field("notes", &R::notes, readOptionalString),
        field("lines_count", &R::linesCount, readIntOr, 0));
    return fields;
}

// The small form of a record, id and name only. Catalog lines nest it for their manufacturer, and
// multipliers for both their manufacturer and their line.
const auto &catalogManufacturerRefFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CatalogManufacturerRef;
    static const auto fields = describe("CatalogManufacturerRef", field("id", &R::id, readString),
        field("name", &R::name, readString));
    return fields;
}

const auto &catalogLineFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CatalogLine;
    // The two flags fall back in opposite ways: a line without `is_active` counts as active, one
    // without `is_starter` as no starter. `manufacturer_id` is read apart from the nested
    // `manufacturer`, so the id is there even when the nested record isn't.
    static const auto fields = describe("CatalogLine", field("id", &R::id, readString),
        field("manufacturer_id", &R::manufacturerId, readString),
        field("company_id", &R::companyId, readOptionalString), field("name", &R::name, readString),
        field("door_style", &R::doorStyle, readOptionalString),
        field("finish", &R::finish, readOptionalString),
        field("construction", &R::construction, readOptionalString),
        field("price_group", &R::priceGroup, readOptionalString),
        field("is_active", &R::isActive, readBoolOr, true),
        field("manufacturer", &R::manufacturer, readOptionalRecord<CatalogManufacturerRef>),
        field("items_count", &R::itemsCount, readIntOr, 0),
        field("swatch_hex", &R::swatchHex, readOptionalString),
        field("swatch_image_url", &R::swatchImageUrl, readOptionalString),
        field("is_starter", &R::isStarter, readBoolOr, false));
    return fields;
}

const auto &catalogItemFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CatalogItem;
    // The three sizes and the price go through readDecimal, so a bad one costs the item that
    // single value and not the whole read. `options` is kept as an object, without a look at its
    // keys.
    static const auto fields = describe("CatalogItem", field("id", &R::id, readString),
        field("line_id", &R::lineId, readString),
        field("company_id", &R::companyId, readOptionalString), field("sku", &R::sku, readString),
        field("kind", &R::kind, readString),
        field("description", &R::description, readOptionalString),
        field("width_in", &R::widthIn, readDecimal), field("height_in", &R::heightIn, readDecimal),
        field("depth_in", &R::depthIn, readDecimal),
        field("list_price", &R::listPrice, readDecimal),
        field("options", &R::options, readOptionalObject));
    return fields;
}

const auto &laborRateFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = LaborRate;
    // A rate without a unit is counted by "each". `rate` has no such fallback and stays nothing,
    // so code that multiplies by it must handle that case.
    static const auto fields = describe("LaborRate", field("id", &R::id, readString),
        field("kind", &R::kind, readString), field("name", &R::name, readString),
        field("unit", &R::unit, readStringOr, u"each"_s), field("rate", &R::rate, readDecimal),
        field("is_taxable", &R::isTaxable, readBoolOr, false));
    return fields;
}

const auto &companyMultiplierFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CompanyMultiplier;
    // Both ids are optional, so a multiplier can come with a manufacturer, a line, both or
    // neither. A missing `cost_multiplier` or `sell_markup` is nothing; no neutral factor such as
    // 1 is put in its place.
    static const auto fields = describe("CompanyMultiplier", field("id", &R::id, readString),
        field("manufacturer_id", &R::manufacturerId, readOptionalString),
        field("line_id", &R::lineId, readOptionalString),
        field("cost_multiplier", &R::costMultiplier, readDecimal),
        field("sell_markup", &R::sellMarkup, readDecimal),
        field("manufacturer", &R::manufacturer, readOptionalRecord<CatalogManufacturerRef>),
        field("line", &R::line, readOptionalRecord<CatalogManufacturerRef>));
    // The table is handed out by reference, and its static storage keeps it valid after the
    // return.
    return fields;
}

// Reads through `read`; a failure names the record, and the key and value it failed on.
template <typename Read> auto readLibraryRecord(const char *recordName, const Json &json, Read read)
{
    // Stands outside the try, so the failure for a value that is no object goes to the caller as
    // it is, without passing through failNamed.
    jsonio::requireObject(json, recordName);
    try {
        return read();
    } catch (const JsonReadError &failure) {
        // This branch has no value to return, so failNamed must end by throwing.
        billingread::failNamed(recordName, json, failure);
    }
}

// Counts come from the backend as any 64-bit number; a sum beyond the range stops at its end.
template <typename Count> qint64 sumOver(const QList<LibraryLine> &lines, Count count)
{
    qint64 sum = 0;
    for (const LibraryLine &line : lines) {
        // qAddOverflow reports an overflow but has by then stored a wrapped sum, which is why the
        // next lines overwrite it. Two numbers can only overflow when they have the same sign, so
        // the sign of the count tells which end was passed: at the maximum minus 1, a count of 5
        // gives the maximum.
        if (qAddOverflow(sum, count(line), &sum))
            sum = count(line) > 0 ? std::numeric_limits<qint64>::max()
                                  : std::numeric_limits<qint64>::min();
    }
    return sum;
}

} // namespace

Manufacturer Manufacturer::fromJson(const Json &json)
{
    return billingread::readNamed(json, manufacturerFields());
}

// The keys come from the table, not from the member names: `linesCount` is written as
// `lines_count`.
Json Manufacturer::toJson() const
{
    return recordfields::writeFields(*this, manufacturerFields());
}

QString Manufacturer::toText() const
{
    return recordfields::textFields(*this, manufacturerFields());
}

// Only the fields in the table enter the hash. A member added to the struct but not to the table
// would leave values that differ only there with equal hashes: allowed, but they would collide.
std::size_t qHash(const Manufacturer &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, manufacturerFields());
}

CatalogManufacturerRef CatalogManufacturerRef::fromJson(const Json &json)
{
    return billingread::readNamed(json, catalogManufacturerRefFields());
}

Json CatalogManufacturerRef::toJson() const
{
    return recordfields::writeFields(*this, catalogManufacturerRefFields());
}

QString CatalogManufacturerRef::toText() const
{
    return recordfields::textFields(*this, catalogManufacturerRefFields());
}

std::size_t qHash(const CatalogManufacturerRef &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, catalogManufacturerRefFields());
}

// The nested manufacturer is read by its own table, as part of this read.
CatalogLine CatalogLine::fromJson(const Json &json)
{
    return billingread::readNamed(json, catalogLineFields());
}

Json CatalogLine::toJson() const
{
    return recordfields::writeFields(*this, catalogLineFields());
}

QString CatalogLine::toText() const
{
    return recordfields::textFields(*this, catalogLineFields());
}

std::size_t qHash(const CatalogLine &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, catalogLineFields());
}

// Sizes and price may come as numbers or as texts: a `width_in` of "30" and one of 30 give the
// same width.
CatalogItem CatalogItem::fromJson(const Json &json)
{
    return billingread::readNamed(json, catalogItemFields());
}

Json CatalogItem::toJson() const
{
    return recordfields::writeFields(*this, catalogItemFields());
}

QString CatalogItem::toText() const
{
    return recordfields::textFields(*this, catalogItemFields());
}

std::size_t qHash(const CatalogItem &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, catalogItemFields());
}

LaborRate LaborRate::fromJson(const Json &json)
{
    return billingread::readNamed(json, laborRateFields());
}

Json LaborRate::toJson() const
{
    return recordfields::writeFields(*this, laborRateFields());
}

QString LaborRate::toText() const
{
    return recordfields::textFields(*this, laborRateFields());
}

std::size_t qHash(const LaborRate &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, laborRateFields());
}

// The nested `line` lands in an id and name record, so the line's other details, such as its
// finish, aren't available from a multiplier.
CompanyMultiplier CompanyMultiplier::fromJson(const Json &json)
{
    return billingread::readNamed(json, companyMultiplierFields());
}

Json CompanyMultiplier::toJson() const
{
    return recordfields::writeFields(*this, companyMultiplierFields());
}

QString CompanyMultiplier::toText() const
{
    return recordfields::textFields(*this, companyMultiplierFields());
}

std::size_t qHash(const CompanyMultiplier &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, companyMultiplierFields());
}

// The reads run in order, and the first one to fail ends the record, so no half-filled line is
// returned.
LibraryLine LibraryLine::fromJson(const Json &json)
{
    return readLibraryRecord("LibraryLine", json, [&] {
        using namespace jsonio;
        LibraryLine line;
        // The id has no fallback, unlike the name, which becomes an empty text when absent.
        line.id = readString(json, "id");
        line.name = readStringOr(json, "name", {});
        line.doorStyle = readOptionalString(json, "door_style");
        line.finish = readOptionalString(json, "finish");
        line.swatchHex = readOptionalString(json, "swatch_hex");
        line.swatchImageUrl = readOptionalString(json, "swatch_image_url");
        // Both counts fall back to 0, so a line that lacks them adds nothing to its manufacturer's
        // sums.
        line.itemsCount = readIntOr(json, "items_count", 0);
        line.pricedItemsCount = readIntOr(json, "priced_items_count", 0);
        line.activated = isTrue(json, "activated");
        return line;
    });
}

LibraryManufacturer LibraryManufacturer::fromJson(const Json &json)
{
    return readLibraryRecord("LibraryManufacturer", json, [&] {
        using namespace jsonio;
        LibraryManufacturer manufacturer;
        manufacturer.id = readString(json, "id");
        manufacturer.name = readStringOr(json, "name", {});
        manufacturer.activated = isTrue(json, "activated");
        // Read inside this record's try, so a JsonReadError that leaves the list is caught here
        // and reported under this record.
        manufacturer.lines = readRecordList<LibraryLine>(json, "lines");
        manufacturer.edition = readOptionalString(json, "edition");
        manufacturer.effectiveFrom = readLenientDateTime(json, "effective_from");
        return manufacturer;
    });
}

// Added up on each call and not stored, so it follows any change to `lines`. Lines of 120 and 30
// items give 150; no lines give 0.
qint64 LibraryManufacturer::itemsCount() const
{
    return sumOver(lines, [](const LibraryLine &line) { return line.itemsCount; });
}

// Summed separately from itemsCount, and nothing here compares the two, so code that derives a
// share from them must allow for an item count of 0.
qint64 LibraryManufacturer::pricedItemsCount() const
{
    return sumOver(lines, [](const LibraryLine &line) { return line.pricedItemsCount; });
}
