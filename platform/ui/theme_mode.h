#pragma once

namespace ui {

/// Which brightness the application shows: the system's, or one chosen for good.
enum class ThemeMode { System, Light, Dark };

} // namespace ui
