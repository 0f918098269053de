#pragma once

#include <chrono>
#include <functional>

namespace router {
class Router;
}

/// How long the zoom between two pages runs.
inline constexpr std::chrono::milliseconds kPageZoomDuration { 300 };

/// Shows every page change of `router` with the zoom: the entering page zooms in and fades in
/// over the leaving one, on the theme's ground. What moves is a picture over the entering page,
/// which is in place and takes input from the start. `reduced` is asked at each change: true
/// changes the pages at once.
void zoomPageChanges(router::Router &router, std::function<bool()> reduced);
