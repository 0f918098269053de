#pragma once

/// Whether the operating system asks applications to leave out animations.
[[nodiscard]] bool systemAsksReducedAnimations();
