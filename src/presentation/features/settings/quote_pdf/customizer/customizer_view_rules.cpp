#include "presentation/features/settings/quote_pdf/customizer/customizer_view_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace customizerview {

namespace {

constexpr double kZoomStep = 1.25;

} // namespace

double zoomedIn(double zoom)
{
    return std::clamp(zoom * kZoomStep, kMinZoom, kMaxZoom);
}

double zoomedOut(double zoom)
{
    return std::clamp(zoom / kZoomStep, kMinZoom, kMaxZoom);
}

double pageAspect(const QString &pageFormat)
{
    return pageFormat == u"letter"_s ? 8.5 / 11.0 : 210.0 / 297.0;
}

std::optional<QString> selectionAfterTap(const std::optional<QString> &selected, const QString &key)
{
    if (selected == key)
        return std::nullopt;
    return key;
}

} // namespace customizerview
