#include "app/pages_module_access.h"

#include "pages/pages_module.h"

// A program that links the pages itself.
const PagesModule &pagesModule()
{
    return *torvanel_pages_module();
}
