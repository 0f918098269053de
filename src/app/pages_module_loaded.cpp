#include "app/pages_module_access.h"

#include "core/utils/library_module.h"
#include "pages/pages_module.h"

using namespace Qt::StringLiterals;

namespace {

const PagesModule *loadPagesModule()
{
    LibraryModule module(QStringLiteral(TORVANEL_PAGES_MODULE), u"Pages"_s);
    const auto make = reinterpret_cast<decltype(&torvanel_pages_module)>(
        module.address("torvanel_pages_module"));
    if (!make)
        qFatal("The pages module could not be loaded: the application has no page to show.");
    return make();
}

} // namespace

// The application program, which holds everything beneath the pages and loads them here.
const PagesModule &pagesModule()
{
    static const PagesModule *const module = loadPagesModule();
    return *module;
}
