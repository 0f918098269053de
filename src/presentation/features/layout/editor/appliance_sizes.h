#pragma once

#include <QString>

class AppLocalizations;

namespace layout {
struct ApplianceSpec;
}

/// True when the kind offers more than one depth (the bathtub).
bool applianceHasDepthChoice(const QString &kind);
/// True for the kinds of a bathroom: toilet, bathtub and shower.
bool isBathroomAppliance(const QString &kind);
/// A size as its chip reads: the width alone, or width × depth for the bathroom kinds.
QString applianceSizeLabel(
    const AppLocalizations &l10n, const QString &kind, double widthIn, double depthIn);
/// The end of a size chip's name: the width, or width "x" depth for a kind with depth choices.
QString applianceSizeName(const QString &kind, double widthIn, double depthIn);
