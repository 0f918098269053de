#pragma once

#include <QtGlobal>

/// The media module: what needs Qt Multimedia, Qt Positioning, Qt PDF or Qt PrintSupport lives in
/// a library of its own, loaded the first time one of its facilities is used, so that starting
/// the application loads none of those libraries. Each facility is one function the module
/// exports by a plain name; its type is declared beside the facility's interface.

/// The address of the function `name` of the media module; null when the module cannot be loaded
/// or exports no such function (the failure is logged once).
QFunctionPointer mediaModuleAddress(const char *name);

/// The function `name` of the media module as `Function`; null as above.
template <typename Function> Function *mediaModuleFunction(const char *name)
{
    return reinterpret_cast<Function *>(mediaModuleAddress(name));
}
