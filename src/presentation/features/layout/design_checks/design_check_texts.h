#pragma once

#include "features/layout/domain/design_guidelines.h"

#include <QHash>
#include <QString>

#include <optional>

class AppLocalizations;

/// The sentence of one design check finding: the boxes, walls and runs it concerns, what the
/// drawing measures and what the guideline asks for. `skuByItemId` names boxes by their SKU.
std::optional<QString> layCheck(const AppLocalizations &l10n,
    const layout::GuidelineFinding &finding, const layout::LayoutDocument &doc,
    const QHash<QString, QString> &skuByItemId);

/// The guideline a check code stands for, with its required lengths.
std::optional<QString> layCheckRule(const AppLocalizations &l10n, layout::GuidelineCode code);
