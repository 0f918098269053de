/*
 * Converts model values to the form requests carry.
 */
#include "data/datasources/requests/request_values.h"

#include "core/utils/time/date_time.h"

#include <nlohmann/json.hpp>

namespace crmvalues {

QString plainDate(const DateTime &moment)
{
    return moment.toIso8601().section(u'T', 0, 0);
}

nlohmann::ordered_json wholeNumberOrNull(const QString &id)
{
    bool ok = false;
    // "42" gives 42; "", "4x" or a number beyond 64 bits clears `ok` and gives null.
    const qint64 number = id.toLongLong(&ok);
    if (!ok)
        return nullptr;
    return number;
}

} // namespace crmvalues
