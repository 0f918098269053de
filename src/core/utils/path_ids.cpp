/*
 * Refuses blank ids and "null", ignoring surrounding blanks; "NULL" passes.
 */
#include "core/utils/path_ids.h"

bool isUsableInPath(QStringView id)
{
    const QStringView trimmed = id.trimmed();
    return !trimmed.isEmpty() && trimmed != u"null";
}
