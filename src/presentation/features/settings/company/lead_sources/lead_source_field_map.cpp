/*
 * Converts between a stored field map and the mapping dialog's entries, one function for opening
 * the dialog and one for saving it.
 */
#include "presentation/features/settings/company/lead_sources/lead_source_field_map.h"

LeadFieldMap mappingEntries(const QStringList &mappableFields, const LeadFieldMap &stored)
{
    LeadFieldMap entries;
    for (const QString &leadField : mappableFields) {
        QString formField;
        // For the lead fields name and phone and a stored pair of phone and tel, name gets an
        // empty text and phone gets tel. A repeated key takes its last value.
        for (const auto &[key, value] : stored) {
            if (key == leadField)
                formField = value;
        }
        entries.append({ leadField, formField });
    }
    return entries;
}

LeadFieldMap fieldMapToSave(const LeadFieldMap &entries)
{
    LeadFieldMap map;
    for (const auto &[leadField, formField] : entries) {
        const QString trimmed = formField.trimmed();
        if (!trimmed.isEmpty())
            map.append({ leadField, trimmed });
    }
    return map;
}
