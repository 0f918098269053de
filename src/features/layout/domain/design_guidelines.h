#pragma once

#include "features/layout/domain/layout_document.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace layout {

enum class GuidelineSeverity { advisory, warning };

enum class GuidelineCode {
    rangeLanding,
    rangeBehind,
    rangeUnderWindow,
    rangeNoHood,
    cabinetOverRange,
    refrigeratorLanding,
    ovenLanding,
    sinkLanding,
    prepArea,
    dishwasherSink,
    dishwasherStanding,
    cornerClash,
    walkway,
    workAisle,
    triangleLeg,
    triangleTotal,
    toiletClearance,
    noAppliances,
};

QString codeName(GuidelineCode code);
GuidelineSeverity severityOf(GuidelineCode code);

struct GuidelineFinding {
    GuidelineCode code = GuidelineCode::rangeLanding;
    QStringList ids {};
    std::optional<QString> wallId {};
    std::optional<QString> otherId {};
    std::optional<double> m {};
    std::optional<double> r {};

    [[nodiscard]] GuidelineSeverity severity() const { return severityOf(code); }
    [[nodiscard]] QString text() const;
};

// The kitchen planning guideline findings of a document; `skuByItemId` maps catalog item ids
// to SKUs.
QList<GuidelineFinding> kitchenGuidelines(
    const LayoutDocument &doc, const QHash<QString, QString> &skuByItemId);
bool isSinkSku(const std::optional<QString> &sku);

} // namespace layout
