/*
 * Reads the last submission of a lead source together with the lead fields it can be mapped to.
 * The field table joins two readers that treat a wrong type differently: a bad "fields" value
 * becomes empty, a bad "mappable_fields" value fails.
 */
#include "data/models/clients/lead_source_sample.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// Anything but an object gives no fields; every value is taken in its text form.
QList<std::pair<QString, QString>> readSampleFields(const Json &json, std::string_view key)
{
    QList<std::pair<QString, QString>> fields;
    const auto found = json.find(key);
    if (found == json.end() || !found->is_object())
        return fields;
    for (const auto &[name, value] : found->items())
        fields.append({ QString::fromStdString(name), jsonio::textForm(value) });
    return fields;
}

// Order and duplicates stay as sent; without a list there are no names.
QStringList readMappableFields(const Json &json, std::string_view key)
{
    QStringList names;
    const Json *list = jsonio::find(json, key);
    if (!list)
        return names;
    if (!list->is_array())
        jsonio::failType(key, "a list");
    for (const Json &name : *list)
        names.append(jsonio::textForm(name));
    return names;
}

const auto &leadSourceSampleFields()
{
    using namespace recordfields;
    using R = LeadSourceSample;
    // Built on the first call and shared by later ones; a local static is initialised once even
    // when several threads get here together.
    static const auto fields
        = describe("LeadSourceSample", field("fields", &R::fields, readSampleFields).notWritten(),
            field("mappable_fields", &R::mappableFields, readMappableFields).notWritten());
    return fields;
}

} // namespace

LeadSourceSample LeadSourceSample::fromJson(const Json &json)
{
    jsonio::requireObject(json, "lead source sample");
    return recordfields::readFields(json, leadSourceSampleFields());
}
