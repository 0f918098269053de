#pragma once

/// Whether the operating system asks applications to leave out animations, or the user does with
/// TORVANEL_REDUCED_ANIMATIONS=1 in the environment.
[[nodiscard]] bool systemAsksReducedAnimations();
