/*
 * Looks up functions of the web forms library through one module object, created at the first call
 * and never deleted.
 */
#include "core/utils/web_forms_module.h"

#include "core/utils/library_module.h"

using namespace Qt::StringLiterals;

QFunctionPointer webFormsModuleAddress(const char *name)
{
    static LibraryModule *const module
        = new LibraryModule(QStringLiteral(TORVANEL_WEB_FORMS_MODULE), u"WebForms"_s);
    return module->address(name);
}
