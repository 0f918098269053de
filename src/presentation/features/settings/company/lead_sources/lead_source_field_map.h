#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

/// Lead field name to the sender's form field that fills it, in order.
using LeadFieldMap = QList<std::pair<QString, QString>>;

/// What the mapping dialog opens with: one entry per field the backend can fill, in its order,
/// holding the form field the stored map names for it (empty when none).
LeadFieldMap mappingEntries(const QStringList &mappableFields, const LeadFieldMap &stored);

/// The map a save stores: each entry trimmed, the blank ones left out, so that those lead fields
/// are matched by common names.
LeadFieldMap fieldMapToSave(const LeadFieldMap &entries);
