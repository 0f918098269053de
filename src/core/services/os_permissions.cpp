/*
 * Turns a location answer into its log word or into a yes or no, keeping no state.
 */
#include "core/services/os_permissions.h"

using namespace Qt::StringLiterals;

QString locationPermissionName(LocationPermission permission)
{
    switch (permission) {
    case LocationPermission::denied:
        return u"denied"_s;
    case LocationPermission::deniedForever:
        return u"deniedForever"_s;
    case LocationPermission::whileInUse:
        return u"whileInUse"_s;
    case LocationPermission::always:
        return u"always"_s;
    case LocationPermission::unableToDetermine:
        return u"unableToDetermine"_s;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return u"unableToDetermine"_s;
}

bool grantsLocation(LocationPermission permission)
{
    return permission == LocationPermission::always || permission == LocationPermission::whileInUse;
}
