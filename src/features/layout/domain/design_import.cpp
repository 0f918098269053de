#include "features/layout/domain/design_import.h"

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_errors.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/wall_layout_engine.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

constexpr double kImportTolerance = 0.0001;

[[noreturn]] void refuse(const QString &what)
{
    throw LayoutFormatError(u"Import preview: "_s + what);
}

const Json &member(const Json &object, const char *key)
{
    static const Json missing;
    if (!object.is_object() || !object.contains(key))
        return missing;
    return object.at(key);
}

Json records(const Json &data, const char *key)
{
    const Json &list = member(data, key);
    if (list.is_null())
        return Json::array();
    if (!list.is_array())
        refuse(QString::fromLatin1(key) + u" is not a list"_s);
    for (const Json &element : list) {
        if (!element.is_object())
            refuse(QString::fromLatin1(key) + u" holds something that is not an object"_s);
    }
    return list;
}

QString importText(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (!value.is_string())
        refuse(QString::fromLatin1(key) + u" is missing or not a text"_s);
    return QString::fromStdString(value.get<std::string>());
}

double number(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (!value.is_number() || !std::isfinite(value.get<double>()))
        refuse(QString::fromLatin1(key) + u" is missing or not a number"_s);
    return value.get<double>();
}

std::optional<double> optionalNumber(const Json &object, const char *key)
{
    const Json &value = member(object, key);
    if (value.is_null())
        return std::nullopt;
    return number(object, key);
}

// A count of the reply truncated to a whole number and held within `int` (a count the size of
// 1e30, or a NaN, must not reach the conversion): below 0 and NaN read as 0.
int wholeCount(const Json &value)
{
    if (!value.is_number())
        return 0;
    const double number = value.get<double>();
    if (!(number > 0))
        return 0;
    return int(std::min(std::trunc(number), double(std::numeric_limits<int>::max())));
}

int count(const Json &summary, const char *key)
{
    return wholeCount(member(summary, key));
}

CatalogItem suggestionOf(const Json &json, const QString &lineId)
{
    return { .id = importText(json, "id"),
        .lineId = lineId,
        .sku = importText(json, "sku"),
        .kind = importText(json, "kind"),
        .widthIn = optionalNumber(json, "width_in"),
        .heightIn = optionalNumber(json, "height_in"),
        .depthIn = optionalNumber(json, "depth_in") };
}

ImportPending pendingOf(const Json &json, const QString &lineId)
{
    const Json &placement = member(json, "placement");
    if (!placement.is_object())
        refuse(u"a pending cabinet has no placement"_s);
    ImportPending pending { .id = importText(json, "id"),
        .sku = importText(json, "sku"),
        .reason = importText(json, "reason"),
        .kind = importText(json, "kind"),
        .wallId = importText(placement, "wall_id"),
        .xIn = number(placement, "x_in"),
        .bottomIn = number(placement, "bottom_in"),
        .widthIn = number(placement, "width_in"),
        .heightIn = number(placement, "height_in"),
        .depthIn = number(placement, "depth_in") };
    if (pending.xIn < 0 || pending.bottomIn < 0 || pending.widthIn <= 0 || pending.heightIn <= 0
        || pending.depthIn <= 0)
        refuse(u"the box "_s + pending.id + u" has a negative position or no size"_s);
    if (member(placement, "hinge").is_string())
        pending.hinge = importText(placement, "hinge");
    for (const Json &suggestion : records(json, "suggestions"))
        pending.suggestions.append(suggestionOf(suggestion, lineId));
    return pending;
}

// A placement without a hinge gets the one its kind and width have by default.
Json withHinge(Json placement)
{
    if (placement.contains("hinge") || !member(placement, "appliance").is_null())
        return placement;
    const std::optional<QString> hinge
        = defaultHinge(importText(placement, "kind"), number(placement, "width_in"));
    if (hinge)
        placement["hinge"] = hinge->toStdString();
    return placement;
}

bool hasArea(const LayoutDocument &doc, const QString &areaId)
{
    for (const LayoutWall &wall : doc.allWalls()) {
        if (wall.id == areaId)
            return true;
    }
    return false;
}

bool hasBox(const LayoutDocument &doc, const QString &id)
{
    for (const BoxPlacement &box : doc.placements()) {
        if (box.id == id)
            return true;
    }
    return false;
}

std::optional<LayoutDocument> place(const LayoutPlanner &planner, const LayoutDocument &doc,
    const ImportPending &pending, const CatalogItem &item)
{
    if (!hasArea(doc, pending.wallId))
        return std::nullopt;
    const double width = item.widthIn.value_or(pending.widthIn);
    BoxPlacement box;
    try {
        box = BoxPlacement { .id = pending.id,
            .wallId = pending.wallId,
            .catalogItemId = item.id,
            .kind = item.kind,
            .xIn = pending.xIn,
            .bottomIn = pending.bottomIn,
            .widthIn = width,
            .heightIn = item.heightIn.value_or(pending.heightIn),
            .depthIn = item.depthIn.value_or(pending.depthIn),
            .hinge = pending.hinge ? pending.hinge : defaultHinge(item.kind, width) };
        return planner.engine().place(doc, box);
    } catch (const LayoutGeometryException &) {
        if (!item.widthIn)
            return std::nullopt;
        return planner.placeNext(doc, item, pending.id, pending.wallId);
    } catch (const LayoutArgumentError &refused) {
        refuse(u"the box "_s + pending.id + u" is refused: "_s + refused.text());
    }
}

} // namespace

ImportPreview ImportPreview::fromJson(const Json &data, const QString &lineId)
{
    ImportPreview preview;
    const Json &summary = member(data, "summary");
    preview.wallCount = count(summary, "walls");
    preview.islandCount = count(summary, "islands");
    preview.cabinetsMatched = count(summary, "cabinets_matched");
    preview.applianceCount = count(summary, "appliances");
    const Json &ignored = member(summary, "ignored");
    if (ignored.is_object()) {
        for (const auto &[kind, value] : ignored.items()) {
            const int n = wholeCount(value);
            if (n > 0)
                preview.ignored.append({ QString::fromStdString(kind), n });
        }
    }
    preview.walls = records(data, "walls");
    preview.runs = records(data, "runs");
    preview.placements = records(data, "placements");
    for (const Json &pending : records(data, "pending"))
        preview.pending.append(pendingOf(pending, lineId));
    for (const Json &warning : records(data, "warnings")) {
        QStringList items;
        const Json &list = member(warning, "items");
        if (list.is_array()) {
            for (const Json &item : list)
                items.append(item.is_string() ? QString::fromStdString(item.get<std::string>())
                                              : QString::fromStdString(item.dump()));
        }
        preview.warnings.append({ importText(warning, "code"), items });
    }
    return preview;
}

ImportPreview::Applied ImportPreview::apply(
    const LayoutDocument &current, const QHash<QString, std::optional<CatalogItem>> &chosen) const
{
    Json json = current.toJson();
    json["walls"] = walls;
    json["runs"] = runs;
    Json boxes = Json::array();
    for (const Json &placement : placements)
        boxes.push_back(withHinge(placement));
    json["placements"] = boxes;
    LayoutDocument doc = [&json] {
        try {
            return LayoutDocument::fromJson(json);
        } catch (const LayoutArgumentError &refused) {
            refuse(refused.text());
        }
    }();
    const LayoutPlanner planner { WallLayoutEngine(kImportTolerance) };
    int notPlaced = 0;
    for (const ImportPending &item : pending) {
        const std::optional<CatalogItem> choice = chosen.value(item.sku);
        if (!choice)
            continue;
        if (hasBox(doc, item.id))
            refuse(u"the id "_s + item.id + u" is used twice"_s);
        const std::optional<LayoutDocument> placed = place(planner, doc, item, *choice);
        if (placed)
            doc = *placed;
        else
            ++notPlaced;
    }
    return { doc, notPlaced };
}

bool isDesignFileName(const QString &name)
{
    static const QRegularExpression pattern(
        u"\\.(dsg|zip)$"_s, QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

} // namespace layout
