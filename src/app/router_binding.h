#pragma once

namespace state {
class Container;
}

/// Gives the router its route table, assembled from the features, and lets the redirect follow
/// the session and the permission prompts. Run once, on the application's container, before the
/// router is first read.
void bindAppRouter(state::Container &container);
