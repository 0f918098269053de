/*
 * Reads a lead source from the backend's JSON object. LeadSource::fromJson checks the shape first,
 * then fills the record inside readNamed, with readFieldMap turning the nested mapping into a list
 * of pairs.
 */
#include "data/models/clients/lead_source.h"

#include "core/utils/json/json_io.h"
#include "data/models/clients/client_read.h"

using jsonio::Json;

namespace {

// Anything but an object gives no mapping; every value is taken in its text form.
QList<std::pair<QString, QString>> readFieldMap(const Json &object, std::string_view key)
{
    QList<std::pair<QString, QString>> map;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_object())
        return map;
    // The ordered JSON type keeps its members in document order, so the pairs come out as they
    // were sent; a sorted map would lose that order.
    for (const auto &[field, value] : found->items())
        map.append({ QString::fromStdString(field), jsonio::textForm(value) });
    return map;
}

} // namespace

LeadSource LeadSource::fromJson(const Json &json)
{
    jsonio::requireObject(json, "LeadSource");
    return clientread::readNamed("LeadSource", json, [&json] {
        // The initialisers run in the order written, so with several bad values the first in this
        // list decides the failure.
        return LeadSource {
            .id = jsonio::readIdText(json, "id"),
            .name = jsonio::readStringOr(json, "name", QString()),
            .endpointUrl = jsonio::readStringOr(json, "endpoint_url", QString()),
            .kanbanStageId = jsonio::readOptionalIdText(json, "kanban_stage_id"),
            .fieldMap = readFieldMap(json, "field_map"),
            .isActive = jsonio::readBoolOr(json, "is_active", true),
            .receivedCount = jsonio::readIntOr(json, "received_count", 0),
            .leadsCount = jsonio::readIntOr(json, "leads_count", 0),
        };
    });
}
