/*
 * Links pretend QuickBooks records to local ones. A mapping has no record of its own: it is a link
 * member on the pretend record, and the pretend record's id serves as the mapping's id. A table
 * holds the collections and key names of each mapping list, so listing, creating and removing
 * share one path through the code for all of them. Tax categories are different: they have their
 * own collection, with one record per category that names a tax code.
 */
#include "backend/accounting/quickbooks_mappings.h"

#include "backend/accounting/quickbooks_tax_imports.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The local record a row shows under its mapping's `linked` key: the client's names and e-mail,
// the material's name and kind.
Json clientShownOf(const Json &client)
{
    return Json { { "name", client.value("name", Json()) },
        { "company_name", client.value("company_name", Json()) },
        { "email", client.value("email", Json()) } };
}

Json materialShownOf(const Json &item)
{
    // A material without a name shows its SKU instead.
    const std::string name = textOf(item, "name");
    return Json { { "name", name.empty() ? item.value("sku", Json()) : Json(name) },
        { "type", item.value("kind", Json()) } };
}

// A mapping list: the pretend records it is kept on, their link to the local record, the keys
// the list's rows and bodies name the two by, and what a row shows of the local record.
struct QuickBooksMappingKind {
    const char *path;
    // The collection of pretend records, which also holds the links.
    const char *pretend;
    // The member of the pretend record that holds the local id as text. Absent and null both mean
    // unmapped.
    const char *linkKey;
    // The local collection. A name that starts with `companies/` is looked up under the company as
    // parent.
    const char *local;
    const char *localKey;
    const char *pretendKey;
    // The stored member of the pretend record that a row shows as `quickbooks_name`.
    const char *nameKey;
    const char *resource;
    // Goes with `shownOf`: when this is set, mappingRowOf calls that function without checking it.
    const char *linked = nullptr;
    Json (*shownOf)(const Json &) = nullptr;
    // The local record's member that names its QuickBooks record, kept with the mapping.
    const char *localMark = nullptr;
};

// Filled by position, so the order of the struct's members matters. Kinds that stop early leave
// the remaining members null; payments pass two nulls to reach `localMark`.
const QuickBooksMappingKind kQuickBooksMappingKinds[] {
    { "customers", QuickBooksBooks::kCustomers, "local_client_id", "clients", "client_id",
        "quickbooks_customer_id", "display_name", "quickbooks-customer-mappings", "client",
        clientShownOf },
    { "products", QuickBooksBooks::kItems, "local_item_id", "catalog/items", "product_id",
        "quickbooks_product_id", "name", "quickbooks-product-mappings", "material",
        materialShownOf },
    { "estimates", QuickBooksBooks::kEstimates, "local_quote_id", "quotes", "quote_id",
        "quickbooks_estimate_id", "doc_number", "quickbooks-document-mappings" },
    { "invoices", QuickBooksBooks::kInvoices, "local_order_id", "orders", "order_id",
        "quickbooks_invoice_id", "doc_number", "quickbooks-document-mappings" },
    { "payments", QuickBooksBooks::kPayments, "local_payment_id", "payments", "payment_id",
        "quickbooks_payment_id", "customer_name", "quickbooks-document-mappings", nullptr, nullptr,
        "quickbooks_payment_id" },
    { "payment-methods", QuickBooksBooks::kPaymentMethods, "local_payment_method_id",
        "payment-methods", "payment_method_id", "quickbooks_payment_method_id", "name",
        "quickbooks-payment-method-links" },
    { "tax-rates", QuickBooksBooks::kTaxCodes, "local_tax_rate_id", "companies/tax-rates",
        "tax_rate_id", "quickbooks_tax_rate_id", "description", "quickbooks-tax-rate-links" },
};

const QuickBooksMappingKind &mappingKindOf(const QString &path)
{
    for (const QuickBooksMappingKind &kind : kQuickBooksMappingKinds) {
        if (path == QLatin1StringView(kind.path))
            return kind;
    }
    throw ApiError::notFound();
}

RecordScope mappedLocalScope(std::int64_t companyId, const QuickBooksMappingKind &kind)
{
    // The company's tax rates hang on the company itself.
    RecordScope scope = scopeOf(companyId, kind.local);
    if (std::string(kind.local).starts_with("companies/"))
        scope.parentId = companyId;
    return scope;
}

// Expects a pretend record that has its link member, as both callers ensure. The mapping id and
// the QuickBooks id are the same value, and the sync and update times are those of the pretend
// record.
Json mappingRowOf(Records &records, std::int64_t companyId, const QuickBooksMappingKind &kind,
    const Json &pretend)
{
    const Json id = std::to_string(recordId(pretend));
    Json row { { "id", id }, { "company_id", pretend["company_id"] },
        { kind.localKey, pretend[kind.linkKey] }, { kind.pretendKey, id },
        { "quickbooks_name", pretend.value(kind.nameKey, Json()) },
        { "quickbooks_doc_number", pretend.value("doc_number", Json()) },
        { "quickbooks_type", pretend.value("type", Json()) }, { "sync_status", "synced" },
        { "last_synced_at", pretend["updated_at"] }, { "created_at", pretend["created_at"] },
        { "updated_at", pretend["updated_at"] } };
    if (kind.linked) {
        const auto localId = idOf(pretend, kind.linkKey);
        // If the local record is gone, the row still appears, with null under the `linked` key.
        const auto local
            = localId ? records.find(mappedLocalScope(companyId, kind), *localId) : std::nullopt;
        row[kind.linked] = local ? kind.shownOf(*local) : Json();
    }
    return row;
}

// The company's tax categories and the QuickBooks tax code each takes.
const char *const kTaxCategories = "qb.tax_categories";

Json pretendListOf(const std::vector<Json> &records, const std::function<Json(const Json &)> &row)
{
    Json rows = Json::array();
    for (const Json &record : records)
        rows.push_back(row(record));
    return rows;
}

} // namespace

// Hands the table out without its internals. The local collection is named just for kinds with a
// `localMark`, which in the table means payments; the others get null.
std::vector<QuickBooksMappings::Keys> QuickBooksMappings::kinds()
{
    std::vector<Keys> keys;
    for (const QuickBooksMappingKind &kind : kQuickBooksMappingKinds)
        keys.push_back({ kind.path, kind.localKey, kind.pretendKey, kind.resource,
            kind.localMark ? kind.local : nullptr });
    return keys;
}

Response QuickBooksMappings::list(std::int64_t companyId, const QString &path)
{
    const QuickBooksMappingKind &kind = mappingKindOf(path);
    Json rows = Json::array();
    for (const Json &pretend : _books.all(companyId, kind.pretend)) {
        // The collection holds mapped and unmapped records alike, so the link is what makes a
        // record part of the list.
        if (!pretend.value(kind.linkKey, Json()).is_null())
            rows.push_back(mappingRowOf(_records, companyId, kind, pretend));
    }
    return Response::ok(rows);
}

Response QuickBooksMappings::create(std::int64_t companyId, const QString &path, const Json &body)
{
    const QuickBooksMappingKind &kind = mappingKindOf(path);
    // Both ids are checked before throwing, so a body with two wrong ids gets both errors.
    FieldErrors errors;
    const auto localId = idOf(body, kind.localKey);
    if (!localId || !_records.find(mappedLocalScope(companyId, kind), *localId))
        errors.emplace_back(kind.localKey, "No record of this company has this id.");
    const auto pretendId = idOf(body, kind.pretendKey);
    const auto pretend
        = pretendId ? _books.find(companyId, kind.pretend, *pretendId) : std::nullopt;
    if (!pretend)
        errors.emplace_back(kind.pretendKey, "The QuickBooks company has no record of this id.");
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
    // A record on either side stands for one record on the other.
    const std::string local = std::to_string(*localId);
    // The first test covers the QuickBooks side, the second the local side. With client 12 linked
    // to customer 5, a request to map client 12 to customer 8 passes the first, but findBy finds
    // `12` on customer 5 and the answer is 409. The id must stay text here and in the stored link
    // for this match to work.
    if (!(*pretend).value(kind.linkKey, Json()).is_null()
        || _books.findBy(companyId, kind.pretend, kind.linkKey, local))
        throw ApiError(
            409, "already_mapped", "This record is mapped already; remove its mapping first.");
    // The changed record is kept for the answer, as the row needs the link just written.
    const Json linked
        = _books.change(companyId, kind.pretend, *pretendId, Json { { kind.linkKey, local } });
    // A payment linked so is known linked here too, as one exported is.
    if (kind.localMark)
        _records.update(mappedLocalScope(companyId, kind), *localId,
            Json { { kind.localMark, std::to_string(*pretendId) } });
    return Response::ok(mappingRowOf(_records, companyId, kind, linked), 201);
}

// The id is that of the pretend record, as the rows give it. A record that exists but has no link
// answers 404 too, so removing a mapping twice fails the second time.
Response QuickBooksMappings::remove(std::int64_t companyId, const QString &path, std::int64_t id)
{
    const QuickBooksMappingKind &kind = mappingKindOf(path);
    const auto pretend = _books.find(companyId, kind.pretend, id);
    if (!pretend || (*pretend).value(kind.linkKey, Json()).is_null())
        throw ApiError::notFound();
    // Sets the link to null and keeps both records, which frees them for a new mapping.
    _books.change(companyId, kind.pretend, id, Json { { kind.linkKey, nullptr } });
    if (kind.localMark) {
        // `pretend` was read before the change and still holds the old link, which is how the
        // local record is found to clear its mark.
        if (const auto local = idOf(*pretend, kind.linkKey))
            _records.update(
                mappedLocalScope(companyId, kind), *local, Json { { kind.localMark, nullptr } });
    }
    return Response::ok(Json { { "deleted", true } });
}

// Lists mapped and unmapped methods together and tells them apart by `is_mapped`.
Response QuickBooksMappings::paymentMethods(std::int64_t companyId)
{
    return Response::ok(pretendListOf(
        _books.all(companyId, QuickBooksBooks::kPaymentMethods), [](const Json &method) {
            return Json { { "id", std::to_string(recordId(method)) }, { "name", method["name"] },
                { "active", true },
                { "is_mapped", !method.value("local_payment_method_id", Json()).is_null() } };
        }));
}

// The rows come from the tax codes collection: the code is shown as the name and its rate as
// `rate_value`.
Response QuickBooksMappings::taxRates(std::int64_t companyId)
{
    return Response::ok(
        pretendListOf(_books.all(companyId, QuickBooksBooks::kTaxCodes), [](const Json &code) {
            return Json { { "id", std::to_string(recordId(code)) }, { "name", code["code"] },
                { "description", code["description"] }, { "rate_value", code["rate"] },
                { "active", true },
                { "is_mapped", !code.value("local_tax_rate_id", Json()).is_null() } };
        }));
}

Response QuickBooksMappings::taxCodes(std::int64_t companyId)
{
    return Response::ok(importedTaxCodes(_books, companyId));
}

Response QuickBooksMappings::taxCategories(std::int64_t companyId)
{
    return Response::ok(pretendListOf(_books.all(companyId, kTaxCategories),
        [&](const Json &mapping) { return taxCategoryRow(companyId, mapping); }));
}

// Works in two passes: all rows are checked before the first is written, so one bad row leaves the
// stored categories as they were. Expects `mappings` to be present in the body. Categories the
// body does not name keep their tax code.
Response QuickBooksMappings::setTaxCategories(std::int64_t companyId, const Json &body)
{
    const Json &rows = body["mappings"];
    FieldErrors errors;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto code = idOf(rows[i], "tax_code_id");
        const auto pretend
            = code ? _books.find(companyId, QuickBooksBooks::kTaxCodes, *code) : std::nullopt;
        // A null or absent code is allowed and clears the category's choice. Any other must be a
        // tax code that importedTaxCode accepts. An error on the third row is keyed
        // `mappings.2.tax_code_id`.
        if (!rows[i].value("tax_code_id", Json()).is_null()
            && (!pretend || !importedTaxCode(*pretend)))
            errors.emplace_back("mappings." + std::to_string(i) + ".tax_code_id",
                "The company imported no QuickBooks tax code of this id.");
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
    for (const Json &row : rows) {
        const Json code = row.value("tax_code_id", Json());
        const Json fields { { "category", row["category"] },
            { "quickbooks_tax_code_id",
                code.is_null() ? code : Json(textOf(row, "tax_code_id")) } };
        // Looked up afresh for each row, so a category is stored once: if the body names it twice,
        // the second row finds the first one's record and overwrites it.
        if (const auto kept
            = _books.findBy(companyId, kTaxCategories, "category", textOf(row, "category")))
            _books.change(companyId, kTaxCategories, recordId(*kept), fields);
        else
            _books.add(companyId, kTaxCategories, fields);
    }
    return taxCategories(companyId);
}

// The tax code is looked up at reading time. Without a code, or with one that is not found or not
// imported, `tax_code` is null, while `quickbooks_tax_code_id` still shows what was stored.
Json QuickBooksMappings::taxCategoryRow(std::int64_t companyId, const Json &mapping)
{
    const auto code = idOf(mapping, "quickbooks_tax_code_id");
    const auto taxCode
        = code ? _books.find(companyId, QuickBooksBooks::kTaxCodes, *code) : std::nullopt;
    return Json { { "id", std::to_string(recordId(mapping)) },
        { "company_id", mapping["company_id"] }, { "category", mapping["category"] },
        { "quickbooks_tax_code_id", mapping.value("quickbooks_tax_code_id", Json()) },
        { "tax_code", taxCode ? importedTaxCode(*taxCode).value_or(Json()) : Json() },
        { "created_at", mapping["created_at"] }, { "updated_at", mapping["updated_at"] } };
}

} // namespace backend
