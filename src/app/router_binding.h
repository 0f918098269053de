#pragma once

namespace state {
class Container;
}

/// Gives the router its route table and lets the redirect follow the session and the permission
/// prompts. The router starts with the sign-in routes the program holds; the features' table
/// comes from the pages module, which is loaded, and given the container, when that table is
/// first asked for. Run once, on the application's container, before the router is first read.
void bindAppRouter(state::Container &container);
