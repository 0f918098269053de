#pragma once

#include <QtGlobal>

/// The web forms module: the embedded browser (Qt WebEngine) in which the card processors' own
/// card pages are shown lives in a library of its own, loaded the first time such a page opens,
/// so that starting the application loads no browser engine.

/// The address of the function `name` of the web forms module; null when the module cannot be
/// loaded or exports no such function (the failure is logged once).
QFunctionPointer webFormsModuleAddress(const char *name);

/// The function `name` of the web forms module as `Function`; null as above.
template <typename Function> Function *webFormsModuleFunction(const char *name)
{
    return reinterpret_cast<Function *>(webFormsModuleAddress(name));
}
