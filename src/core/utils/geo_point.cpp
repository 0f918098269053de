/*
 * Spells a position through the shared number form, so a latitude of 40 reads "40.0".
 */
#include "core/utils/geo_point.h"

#include "core/utils/json/json_io.h"

using namespace Qt::StringLiterals;

QString GeoPoint::toText() const
{
    return u"GeoPoint("_s + jsonio::realText(latitude) + u", "_s + jsonio::realText(longitude)
        + u')';
}
