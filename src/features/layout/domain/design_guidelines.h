#pragma once

#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/shop_units.h"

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
    noSize,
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
// to SKUs. Last come the boxes of a size that cuts to nothing in `units` (`noSize`, m: that
// size), which no shop file or quote carries.
QList<GuidelineFinding> kitchenGuidelines(const LayoutDocument &doc,
    const QHash<QString, QString> &skuByItemId, const ShopUnits &units = {});
bool isSinkSku(const std::optional<QString> &sku);

} // namespace layout
