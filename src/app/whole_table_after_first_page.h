#pragma once

#include <functional>

namespace router {
class Router;
}

/// Gives `router` its whole table (`router::Router::complete`) once the first page past the
/// splash is on screen: the sign-in page, when nobody is signed in, shows before the pages module
/// is loaded, and the module loads while the user fills it in, behind their first key or click
/// after that page's first frame. A start signed in has taken the whole table by then, for its
/// first workspace page; a router that has it already is left as it is. `alongside`, when given,
/// runs right after, in the same call: the start's other work that no first page needs.
void completeRoutesAfterFirstPage(router::Router &router, std::function<void()> alongside = {});
