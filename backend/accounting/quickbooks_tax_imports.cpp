/*
 * Compares the tax codes, rates and payment methods held in the pretend books with the company's
 * own data, and answers with counts. Tax codes are copied into an `imported` member of the code
 * itself, so they need no local record. Rates and payment methods go through linkEach, which finds
 * or makes a local record and then writes its id back into the books. That stored link is what
 * lets a later import find the same record even after its name has changed. The state lives in the
 * books and the records; nothing is kept here between calls.
 */
#include "backend/accounting/quickbooks_tax_imports.h"

#include "backend/quotes/sales_support.h"

#include <QString>

#include <algorithm>
#include <functional>

#include <optional>
#include <vector>

namespace backend {

namespace {

// What one import did, as its reply counts it.
struct ImportCounts {
    int imported = 0;
    int matched = 0;
    int updated = 0;

    [[nodiscard]] Json json() const
    {
        return Json { { "imported", imported }, { "matched", matched }, { "updated", updated } };
    }
};

// Compares names without regard to case or surrounding blanks, so " GST " equals "gst". A missing
// or non-text name equals nothing, not even another missing one.
bool sameName(const Json &a, const Json &b)
{
    return a.is_string() && b.is_string()
        && QString::fromStdString(a.get<std::string>())
               .trimmed()
               .compare(QString::fromStdString(b.get<std::string>()).trimmed(), Qt::CaseInsensitive)
        == 0;
}

// The local records of `scope` that hold the pretend record's values already, by link first
// and by name after; a name taken by a record linked elsewhere does not match.
std::optional<Json> localOf(Records &records, const RecordScope &scope, const Json &pretend,
    const char *linkKey, const Json &name, const std::vector<Json> &linkedElsewhere)
{
    // A link whose record can't be found is not an error: the search goes on by name, and the
    // caller makes a new record if that fails too.
    if (const auto linked = idOf(pretend, linkKey)) {
        if (auto found = records.find(scope, *linked))
            return found;
    }
    for (const Json &local : records.list(scope, wholeCollection()).items) {
        const bool taken = std::ranges::any_of(
            linkedElsewhere, [&](const Json &other) { return recordId(other) == recordId(local); });
        if (!taken && sameName(local.value("name", Json()), name))
            return local;
    }
    return std::nullopt;
}

// The local records linked to another pretend record of `kind` than `pretend`.
std::vector<Json> linkedToOthers(Records &records, const RecordScope &scope,
    const std::vector<Json> &pretends, const Json &pretend, const char *linkKey)
{
    // Links that no longer lead to a record are left out, so what is returned are records that
    // exist and belong to another entry.
    std::vector<Json> linked;
    for (const Json &other : pretends) {
        // Without this skip the record's own link would make its local record look taken.
        if (recordId(other) == recordId(pretend))
            continue;
        if (const auto id = idOf(other, linkKey)) {
            if (auto found = records.find(scope, *id))
                linked.push_back(*found);
        }
    }
    return linked;
}

// Links each pretend record of `kind` to its local record: the one linked or named alike,
// brought to `wanted` when it differs, or one made of `wanted`.
ImportCounts linkEach(Records &records, QuickBooksBooks &books, std::int64_t companyId,
    const char *kind, const char *linkKey, const RecordScope &scope,
    const std::function<Json(const Json &pretend)> &wanted)
{
    ImportCounts counts;
    const std::vector<Json> pretends = books.all(companyId, kind);
    for (const Json &pretend : pretends) {
        // `wanted` must supply a `name`, as the search by name reads it from these fields.
        const Json fields = wanted(pretend);
        const auto local = localOf(records, scope, pretend, linkKey, fields["name"],
            linkedToOthers(records, scope, pretends, pretend, linkKey));
        std::int64_t localId = 0;
        if (!local) {
            Json made = fields;
            made["is_active"] = true;
            localId = recordId(records.insert(scope, made));
            ++counts.imported;
        } else {
            localId = recordId(*local);
            bool differs = false;
            // Just the wanted fields are compared, so what the company added to its record neither
            // counts as a difference nor is part of the update.
            for (const auto &[key, value] : fields.items())
                differs = differs || local->value(key, Json()) != value;
            if (differs) {
                records.update(scope, localId, fields);
                ++counts.updated;
            } else {
                ++counts.matched;
            }
        }
        // The link is written for matched records too: one found by name this time is found by
        // link next time. It is stored as text.
        books.change(
            companyId, kind, recordId(pretend), Json { { linkKey, std::to_string(localId) } });
    }
    return counts;
}

// A tax code as the company keeps it: what QuickBooks held when it was last imported.
Json taxCodeCopyOf(const Json &code)
{
    return Json { { "code", code["code"] }, { "description", code["description"] },
        { "rate", code["rate"] }, { "is_taxable", code["is_taxable"] } };
}

} // namespace

std::optional<Json> importedTaxCode(const Json &code)
{
    // The absence of `imported` is what marks a code as never imported.
    const Json copy = code.value("imported", Json());
    if (copy.is_null())
        return std::nullopt;
    return Json { { "id", std::to_string(recordId(code)) }, { "company_id", code["company_id"] },
        { "quickbooks_id", std::to_string(recordId(code)) }, { "name", copy["code"] },
        { "description", copy["description"] }, { "is_taxable", copy["is_taxable"] },
        { "is_active", true },
        { "tax_rates",
            Json::array({ { { "name", copy["description"] }, { "rate", copy["rate"] } } }) },
        { "last_synced_at", code["updated_at"] }, { "created_at", code["created_at"] },
        { "updated_at", code["updated_at"] } };
}

Json importedTaxCodes(QuickBooksBooks &books, std::int64_t companyId)
{
    // Codes without a copy are skipped, so the list can be shorter than the books' own.
    Json rows = Json::array();
    for (const Json &code : books.all(companyId, QuickBooksBooks::kTaxCodes)) {
        if (auto row = importedTaxCode(code))
            rows.push_back(std::move(*row));
    }
    return rows;
}

Response QuickBooksTaxImports::importTaxCodes(std::int64_t companyId)
{
    ImportCounts counts;
    for (const Json &code : _books.all(companyId, QuickBooksBooks::kTaxCodes)) {
        const Json copy = taxCodeCopyOf(code);
        const Json kept = code.value("imported", Json());
        // The whole copy is compared. With a kept rate of 5 and a rate of 6 in the books, the code
        // counts as updated and the copy is replaced; a second run then finds them equal and
        // counts a match.
        if (kept == copy) {
            ++counts.matched;
            continue;
        }
        // The conditional yields the counter itself, not its value, so the increment lands in
        // `counts`.
        ++(kept.is_null() ? counts.imported : counts.updated);
        _books.change(
            companyId, QuickBooksBooks::kTaxCodes, recordId(code), Json { { "imported", copy } });
    }
    Json data = counts.json();
    // Read from the books again after the loop, so that the copies just written are in the reply.
    data["tax_codes"] = importedTaxCodes(_books, companyId);
    return Response::ok(data);
}

Response QuickBooksTaxImports::importTaxRates(std::int64_t companyId)
{
    const RecordScope rates { companyId, "companies/tax-rates", companyId };
    // The rate's local name comes from the code's description, not from its short code, so the
    // search by name compares descriptions.
    return Response::ok(linkEach(_records, _books, companyId, QuickBooksBooks::kTaxCodes,
        "local_tax_rate_id", rates, [](const Json &code) {
            return Json { { "name", code["description"] }, { "tax_percentage", code["rate"] } };
        }).json());
}

Response QuickBooksTaxImports::importPaymentMethods(std::int64_t companyId)
{
    return Response::ok(linkEach(_records, _books, companyId, QuickBooksBooks::kPaymentMethods,
        "local_payment_method_id", scopeOf(companyId, "payment-methods"), [](const Json &method) {
            return Json { { "name", method["name"] } };
        }).json());
}

} // namespace backend
