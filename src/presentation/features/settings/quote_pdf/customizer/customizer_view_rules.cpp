/*
 * Computes the sample page's next zoom and selection as functions that keep no state of their own.
 */
#include "presentation/features/settings/quote_pdf/customizer/customizer_view_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace customizerview {

namespace {

constexpr double kZoomStep = 1.25;

} // namespace

double zoomedIn(double zoom)
{
    // From 2.5 a step would reach 3.125, so the result stops at 3.0.
    return std::clamp(zoom * kZoomStep, kMinZoom, kMaxZoom);
}

double zoomedOut(double zoom)
{
    return std::clamp(zoom / kZoomStep, kMinZoom, kMaxZoom);
}

std::optional<QString> selectionAfterTap(const std::optional<QString> &selected, const QString &key)
{
    // An empty optional equals no key, so a first tap selects.
    if (selected == key)
        return std::nullopt;
    return key;
}

} // namespace customizerview
