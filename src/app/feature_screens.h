#pragma once

namespace state {
class Container;
}

/// Puts every built feature's pages in the screen registry and lets the redirect follow the
/// session and the permission prompts. Run once, on the application's container, before the
/// router is first read; the routes of features not built yet keep their placeholder page.
void registerFeatureScreens(state::Container &container);
