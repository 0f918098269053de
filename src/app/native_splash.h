#pragma once

class QWidget;

/// The launch cover: the brand colour over the whole window from its first frame until the root
/// view removes it, so that nothing half-built shows while the start-up runs.
class NativeSplash {
public:
    /// Covers `window` until `remove`; a second call replaces the first cover.
    static void preserve(QWidget &window);
    static void remove();
    /// True while a cover is up; the intro splash holds its timing back meanwhile.
    [[nodiscard]] static bool isPreserved();
};
