#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"

#include <nlohmann/json_fwd.hpp>

#include <QHash>
#include <QString>

#include <optional>

struct CatalogLine;

namespace layout {

// The scene document of the web share link: floor, walls, boxes with their fronts, the overview
// camera, a walk-in viewpoint and the door finish, in inches.
nlohmann::ordered_json exportScene(const LayoutDocument &doc,
    const std::optional<CatalogLine> &line, const QHash<QString, BoxSpec> &specs);

} // namespace layout
