/*
 * Turns the JSON of one mapping into the texts its card shows. Both public functions take the id
 * and the QuickBooks line from the mapping itself, then the title and the detail from the record
 * nested in it. A mapping without that nested record still gives a card, under a fallback title.
 */
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mapping_lines.h"

#include "core/utils/json/json_io.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_connection_sync.h"
#include "l10n/texts/quote_form_list_stage_move.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The linked record the mapping carries under `key`, or an empty object.
const Json &linkedRecord(const Json &mapping, const char *key)
{
    // Static because the function returns a reference: the empty object has to outlive the call.
    static const Json none = Json::object();
    const Json *record = jsonio::find(mapping, key);
    return record && record->is_object() ? *record : none;
}

// The text under the first of `keys` that holds any, else `fallback`.
QString firstFilledText(
    const Json &record, std::initializer_list<const char *> keys, const QString &fallback = {})
{
    // An empty text counts as none, so a client with an empty "name" and a "company_name" of
    // "North" is titled "North".
    for (const char *key : keys) {
        const QString text = jsonio::textFormOrEmpty(record, key);
        if (!text.isEmpty())
            return text;
    }
    return fallback;
}

QuickBooksMappingLines mappingLines(
    const Json &mapping, const char *quickBooksKey, const AppLocalizations &l10n)
{
    // The title and the detail stay empty here for the caller to fill from the linked record.
    return { .id = jsonio::textFormOrEmpty(mapping, "id"),
        .quickBooksId
        = texts::quickbooksId(l10n) + u": "_s + jsonio::textFormOrEmpty(mapping, quickBooksKey) };
}

} // namespace

QuickBooksMappingLines customerMappingLines(const Json &mapping, const AppLocalizations &l10n)
{
    QuickBooksMappingLines lines = mappingLines(mapping, "quickbooks_customer_id", l10n);
    const Json &client = linkedRecord(mapping, "client");
    lines.title = firstFilledText(client, { "name", "company_name" }, texts::client(l10n));
    // No fallback is given, so the detail is empty for a client without an e-mail.
    lines.detail = firstFilledText(client, { "email" });
    return lines;
}

QuickBooksMappingLines productMappingLines(const Json &mapping, const AppLocalizations &l10n)
{
    QuickBooksMappingLines lines = mappingLines(mapping, "quickbooks_product_id", l10n);
    const Json &material = linkedRecord(mapping, "material");
    lines.title = firstFilledText(material, { "name" }, texts::material(l10n));
    lines.detail = firstFilledText(material, { "type" });
    return lines;
}
