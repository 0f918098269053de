/*
 * Moves a layout's cabinets, or those of one run, to the matching items of another cabinet line by
 * comparing SKUs. switchLine learns the prefix of each old line, builds one LineSkuMatcher over
 * the new line's items and asks it about each box in scope; what finds no match keeps its item and
 * is counted. SKUs are normalised, then stripped of the line prefix, then split into stem and
 * hand, in that order. LineSwitchSteps separately ties document contents to a line id.
 */
#include "features/layout/domain/line_switch.h"

#include "core/utils/json/json_qstring.h"
#include "features/layout/domain/inch_notation.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// The first group must end in a digit, so a final L or R counts as a hand only after a number,
// with or without a dash: B24-L and B24L both give B24 and L, while SBL does not match.
const QRegularExpression &handPattern()
{
    static const QRegularExpression pattern(u"^(.*\\d)-?(L/R|LR|L|R)$"_s);
    return pattern;
}

const QRegularExpression &tokenPattern()
{
    static const QRegularExpression pattern(u"^([A-Z][A-Z0-9]{0,3})-"_s);
    return pattern;
}

bool isSide(const std::optional<QString> &hand)
{
    return hand == u"L"_s || hand == u"R"_s;
}

} // namespace

QString normalizeSku(const QString &sku)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    return QString(sku).remove(blanks).toUpper();
}

std::optional<QString> linePrefix(const QStringList &skus)
{
    QStringList order;
    QHash<QString, int> counts;
    for (const QString &sku : skus) {
        const auto match = tokenPattern().match(normalizeSku(sku));
        if (!match.hasMatch())
            continue;
        const QString token = match.captured(1);
        if (!counts.contains(token))
            order.append(token);
        ++counts[token];
    }
    for (const QString &token : order) {
        const int count = counts.value(token);
        // More than half of all SKUs must share the token, those without a token included, and a
        // single SKU never sets a prefix: 3 of 5 passes since 6 > 5, 2 of 4 fails since 4 > 4 is
        // false. At most one token can pass, so the loop's order does not affect the answer.
        if (count >= 2 && 2 * count > skus.size())
            return token + u'-';
    }
    return std::nullopt;
}

QString skuCore(const QString &sku, const std::optional<QString> &prefix)
{
    const QString normal = normalizeSku(sku);
    // A SKU that is nothing but the prefix stays whole instead of leaving an empty core.
    if (prefix && normal.startsWith(*prefix) && normal.size() > prefix->size())
        return normal.mid(prefix->size());
    return normal;
}

std::pair<QString, std::optional<QString>> unhandedSku(const QString &core)
{
    const auto match = handPattern().match(core);
    if (!match.hasMatch())
        return { core, std::nullopt };
    return { match.captured(1), match.captured(2) };
}

bool sameMeasure(std::optional<double> a, std::optional<double> b)
{
    // Two missing measures count as equal, but a missing one never equals a number.
    if (!a || !b)
        return !a && !b;
    return std::fabs(*a - *b) < 0.01;
}

// Indexes the items in three ways, from strict to loose, by their position in _items. The prefix
// has to be known before the loop, since cores and stems are cut with it. On a duplicate SKU or
// core the first item wins, while a stem keeps its whole list in item order.
LineSkuMatcher::LineSkuMatcher(QList<CatalogItem> items)
    : _items(std::move(items))
{
    QStringList skus;
    for (const CatalogItem &item : _items)
        skus.append(item.sku);
    _prefix = linePrefix(skus);
    for (qsizetype i = 0; i < _items.size(); ++i) {
        const QString normal = normalizeSku(_items[i].sku);
        if (!_bySku.contains(normal))
            _bySku.insert(normal, i);
        const QString core = skuCore(_items[i].sku, _prefix);
        if (!_byCore.contains(core))
            _byCore.insert(core, i);
        const auto [stem, hand] = unhandedSku(core);
        _byStem[stem].append({ i, hand });
    }
}

// Tries the full SKU, then the core, then the stem with a hand. Each line's own prefix is
// stripped, so SHK-B24 finds OAK-B24 through the core B24. The hinge has a say only when the first
// two lookups fail and the SKU names no side itself.
std::optional<CatalogItem> LineSkuMatcher::match(const CatalogItem &source,
    const std::optional<QString> &fromPrefix, const std::optional<QString> &hinge) const
{
    if (const auto exact = _bySku.constFind(normalizeSku(source.sku)); exact != _bySku.cend())
        return _items[exact.value()];
    const QString core = skuCore(source.sku, fromPrefix);
    if (const auto found = _byCore.constFind(core); found != _byCore.cend())
        return _items[found.value()];
    const auto [stem, ownHand] = unhandedSku(core);
    std::optional<QString> wanted;
    if (isSide(ownHand))
        wanted = ownHand;
    else if (isSide(hinge))
        wanted = hinge;
    const auto candidates = _byStem.value(stem);
    if (wanted) {
        for (const auto &[index, hand] : candidates) {
            if (hand == wanted)
                return _items[index];
        }
    }
    for (const auto &[index, hand] : candidates) {
        if (!isSide(hand))
            return _items[index];
    }
    // With a side wanted, the opposite one is refused: B24-L against a line that has only B24-R
    // gives no match. With none wanted, the first item of the stem is taken.
    if (!wanted && !candidates.isEmpty())
        return _items[candidates.first().first];
    return std::nullopt;
}

std::optional<CatalogItem> LineSkuMatcher::suggest(const CatalogItem &source) const
{
    // Without this check a source with no width could pair with an item that has none either,
    // because sameMeasure equates two missing values.
    if (!source.widthIn)
        return std::nullopt;
    for (const CatalogItem &item : _items) {
        if (item.kind == source.kind && sameMeasure(item.widthIn, source.widthIn)
            && sameMeasure(item.heightIn, source.heightIn))
            return item;
    }
    return std::nullopt;
}

LineSwitch switchLine(const LayoutDocument &doc, const QList<CatalogItem> &knownItems,
    const QString &lineId, const QList<CatalogItem> &lineItems, const ShopUnits &units,
    const std::optional<QString> &runId)
{
    QHash<QString, CatalogItem> known;
    QHash<QString, QStringList> skusByLine;
    QStringList lineOrder;
    for (const CatalogItem &item : knownItems) {
        known.insert(item.id, item);
        if (!skusByLine.contains(item.lineId))
            lineOrder.append(item.lineId);
        skusByLine[item.lineId].append(item.sku);
    }
    QHash<QString, std::optional<QString>> prefixes;
    for (const QString &line : lineOrder)
        prefixes.insert(line, linePrefix(skusByLine.value(line)));
    const LineSkuMatcher matcher(lineItems);
    QList<UnmatchedSku> unmatched;
    const auto moveTo = [&](const QString &itemId, const std::optional<QString> &hinge,
                            const QString &label) -> std::optional<QString> {
        const auto item = known.constFind(itemId);
        if (item != known.cend()) {
            if (const auto found = matcher.match(*item, prefixes.value(item->lineId), hinge))
                return found->id;
        }
        // Unmatched entries are grouped by SKU, or by the label when the item id is not among the
        // known items; three boxes of one SKU make one entry with count 3.
        const QString key = item != known.cend() ? item->sku : label;
        auto entry = std::find_if(unmatched.begin(), unmatched.end(),
            [&](const UnmatchedSku &u) { return u.sku == key; });
        if (entry == unmatched.end()) {
            unmatched.append(
                { 0, key, item != known.cend() ? matcher.suggest(*item) : std::nullopt });
            entry = unmatched.end() - 1;
        }
        ++entry->count;
        return std::nullopt;
    };
    // With a run id only the boxes of that run are moved. Otherwise it is the boxes on walls and
    // on runs without a line of their own, and a run that has its own line is left alone.
    const auto included = [&](const BoxPlacement &box) {
        const auto area = doc.runOf(box.wallId);
        if (runId)
            return area && area->run.id == *runId;
        return !area || !area->run.lineId;
    };
    QList<BoxPlacement> boxes = doc.placements();
    for (BoxPlacement &box : boxes) {
        if (!included(box) || box.appliance || box.id.startsWith(u"filler-"_s))
            continue;
        const QString label = box.kind + u' ' + formatInches(box.widthIn, false, units);
        if (const auto id = moveTo(box.catalogItemId, box.hinge, label)) {
            Json json = box.toJson();
            json["catalog_item_id"] = *id;
            box = BoxPlacement::fromJson(json);
        }
    }
    TakeoffChoices takeoff = doc.takeoff();
    // Switching a single run leaves the mouldings and the document's line id as they are.
    if (!runId) {
        for (const auto &[kind, choice] : doc.takeoff().moldings) {
            if (!choice.catalogItemId)
                continue;
            if (const auto id = moveTo(*choice.catalogItemId, std::nullopt, wireName(kind)))
                takeoff = takeoff.withMolding(kind, MoldingChoice { *id, choice.enabled });
        }
    }
    const LayoutDocument switched
        = doc.withPlacements(std::move(boxes))
              .withTakeoff(std::move(takeoff))
              .withLook(doc.doorColorHex(), runId ? doc.lineId() : std::optional(lineId));
    return { switched, unmatched };
}

// Appliances are skipped, but fillers are not, unlike in switchLine.
OutsideLine outsideLine(const LayoutDocument &doc, const QSet<QString> &itemIds)
{
    OutsideLine outside;
    for (const BoxPlacement &box : doc.placements()) {
        if (!box.appliance && !itemIds.contains(box.catalogItemId))
            outside.boxes.append(box);
    }
    for (const auto &[kind, choice] : doc.takeoff().moldings) {
        if (choice.catalogItemId && !itemIds.contains(*choice.catalogItemId))
            outside.moldings.append({ kind, choice });
    }
    return outside;
}

QString LineSwitchSteps::mark(const LayoutDocument &doc, const QString &lineId)
{
    _lines.insert(QByteArray::fromStdString(keyOf(doc)), lineId);
    return lineId;
}

std::optional<QString> LineSwitchSteps::lineFor(const LayoutDocument &doc) const
{
    if (_lines.isEmpty())
        return std::nullopt;
    const auto found = _lines.constFind(QByteArray::fromStdString(keyOf(doc)));
    if (found == _lines.cend())
        return std::nullopt;
    return found.value();
}

std::string LineSwitchSteps::keyOf(const LayoutDocument &doc)
{
    Json json = doc.toJson();
    // The version is levelled so that the same content gives the same key under another version
    // number, and a line marked for it is found again.
    json["version"] = 0;
    return json.dump();
}

} // namespace layout
