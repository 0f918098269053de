#pragma once

struct PagesModule;

/// The pages module's table: loaded from the module on the first call in the application
/// program, taken from the pages linked in elsewhere (pages_module_loaded.cpp,
/// pages_module_linked.cpp). A program whose module cannot be loaded has no page to show: it
/// stops with the loader's reason.
const PagesModule &pagesModule();
