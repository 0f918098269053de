/*
 * Edits a working copy of the checklist categories and merges it back into a settings record. of()
 * takes the copy, the editing methods change it and note the category's key in `changed`, and
 * appliedTo() carries just the noted categories into a record that may be newer than the one
 * copied. The separate maps are tied together by the category key, and within a category the item
 * styles are found by the item's text.
 */
#include "presentation/features/settings/workflow_designer/checklist/checklist_design.h"

#include "presentation/features/settings/shared/reorderable_rows.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Builds a new map from the other entries in their present order; a key that is not there gives a
// map with the same entries.
template <typename V> TextKeyMap<V> withoutKey(const TextKeyMap<V> &map, const QString &key)
{
    QList<typename TextKeyMap<V>::Entry> kept;
    for (const auto &entry : map.entries()) {
        if (entry.first != key)
            kept.append(entry);
    }
    return TextKeyMap<V>(std::move(kept));
}

// The key's entry of `from` put into `into`, or taken out of it when `from` has none.
template <typename V>
void carryKey(TextKeyMap<V> &into, const TextKeyMap<V> &from, const QString &key)
{
    if (const V *value = from.value(key))
        into.insert(key, *value);
    else
        into = withoutKey(into, key);
}

// Returns a copy, so a caller that changes it must insert it back. A missing or non-object entry
// gives an empty object, which lets callers search it without further checks.
Json styleObjectOf(const TextKeyMap<OpaqueJson> &styles, const QString &key)
{
    const OpaqueJson *found = styles.value(key);
    return found && found->isObject() ? found->json() : Json::object();
}

} // namespace

ChecklistDesign ChecklistDesign::of(const JobWorkflowSettings &settings)
{
    ChecklistDesign design { .templates = settings.checklistTemplates,
        .order = settings.checklistCategoryOrder.isEmpty() ? settings.checklistTemplates.keys()
                                                           : settings.checklistCategoryOrder,
        .stages = settings.checklistCategoryStages,
        .icons = settings.checklistCategoryIcons,
        .colors = settings.checklistCategoryColors,
        .itemStyles = settings.checklistItemStyles,
        .changed = {} };
    // With a stored order of b and templates a, b, c the result is b, a, c.
    for (const QString &key : settings.checklistTemplates.keys()) {
        if (!design.order.contains(key))
            design.order.append(key);
    }
    return design;
}

QStringList ChecklistDesign::categoriesOf(const QString &stageId) const
{
    QStringList keys;
    for (const QString &key : order) {
        if (const QString *stage = stages.value(key); stage && *stage == stageId)
            keys.append(key);
    }
    return keys;
}

QStringList ChecklistDesign::unassigned() const
{
    QStringList keys;
    for (const QString &key : order) {
        // A missing stage entry and an empty stage id both count as unassigned.
        if (const QString *stage = stages.value(key); !stage || stage->isEmpty())
            keys.append(key);
    }
    return keys;
}

QStringList ChecklistDesign::orphans(const QSet<QString> &activeStageIds) const
{
    QStringList keys;
    // Walks the stage entries and not the order, so a tie whose category is absent from the order
    // is found too.
    for (const auto &[key, stage] : stages.entries()) {
        if (!stage.isEmpty() && !activeStageIds.contains(stage))
            keys.append(key);
    }
    return keys;
}

QStringList ChecklistDesign::itemsOf(const QString &key) const
{
    const QStringList *items = templates.value(key);
    return items ? *items : QStringList();
}

QStringList ChecklistDesign::optionsOf(const QString &key, const QString &item) const
{
    const Json category = styleObjectOf(itemStyles, key);
    const auto style = category.find(item.toStdString());
    // The style is free-form JSON, so each level is checked for presence and type before it is
    // read; a mismatch means no options.
    if (style == category.end() || !style->is_object())
        return {};
    const auto options = style->find("options");
    if (options == style->end() || !options->is_array())
        return {};
    QStringList texts;
    for (const Json &option : *options) {
        if (option.is_string())
            texts.append(QString::fromStdString(option.get<std::string>()));
    }
    return texts;
}

std::optional<QString> ChecklistDesign::itemIconOf(const QString &key, const QString &item) const
{
    const Json category = styleObjectOf(itemStyles, key);
    const auto style = category.find(item.toStdString());
    if (style == category.end() || !style->is_object())
        return std::nullopt;
    const auto icon = style->find("icon");
    if (icon == style->end() || !icon->is_string())
        return std::nullopt;
    return QString::fromStdString(icon->get<std::string>());
}

bool ChecklistDesign::addCategory(
    const QString &key, const QString &stageId, const std::optional<QString> &icon)
{
    // Looking in the order is enough for template keys, as of() puts each of them there.
    if (order.contains(key))
        return false;
    order.append(key);
    // The empty list is a real entry: without one, carryKey() would take the category out of the
    // templates when the design is applied.
    templates.insert(key, {});
    stages.insert(key, stageId);
    if (icon)
        icons.insert(key, *icon);
    changed.insert(key);
    return true;
}

void ChecklistDesign::assign(const QString &key, const QString &stageId)
{
    stages.insert(key, stageId);
    changed.insert(key);
}

void ChecklistDesign::removeCategory(const QString &key)
{
    order.removeAll(key);
    templates = withoutKey(templates, key);
    stages = withoutKey(stages, key);
    icons = withoutKey(icons, key);
    colors = withoutKey(colors, key);
    itemStyles = withoutKey(itemStyles, key);
    // The key stays noted although its entries are gone; this is what makes appliedTo() delete the
    // category from the record.
    changed.insert(key);
}

void ChecklistDesign::addItem(const QString &key, const QString &text)
{
    QStringList items = itemsOf(key);
    items.append(text);
    templates.insert(key, items);
    changed.insert(key);
}

void ChecklistDesign::moveItem(const QString &key, int from, int to)
{
    QStringList items = itemsOf(key);
    applyRowMove(items, from, to);
    templates.insert(key, items);
    changed.insert(key);
}

void ChecklistDesign::removeItem(const QString &key, int index)
{
    QStringList items = itemsOf(key);
    // An index outside the list changes nothing and does not mark the category as changed.
    if (index < 0 || index >= items.size())
        return;
    const QString text = items.takeAt(index);
    templates.insert(key, items);
    // The style goes with the item, and a category left without styles loses its entry, so no
    // empty object is stored.
    Json category = styleObjectOf(itemStyles, key);
    category.erase(text.toStdString());
    if (category.empty())
        itemStyles = withoutKey(itemStyles, key);
    else
        itemStyles.insert(key, OpaqueJson(std::move(category)));
    changed.insert(key);
}

void ChecklistDesign::setOptions(const QString &key, const QString &item, const QString &lines)
{
    Json options = Json::array();
    for (const QString &line : lines.split(u'\n')) {
        if (const QString option = line.trimmed(); !option.isEmpty())
            options.push_back(option.toStdString());
    }
    Json category = styleObjectOf(itemStyles, key);
    const std::string itemKey = item.toStdString();
    // Starts from the present style so that its other keys, such as the icon, survive a change of
    // options.
    Json style = category.contains(itemKey) && category[itemKey].is_object() ? category[itemKey]
                                                                             : Json::object();
    if (options.empty())
        style.erase("options");
    else
        style["options"] = std::move(options);
    // Empty levels are dropped from the inside out: first the style from its category, then the
    // category from the map.
    if (style.empty())
        category.erase(itemKey);
    else
        category[itemKey] = std::move(style);
    if (category.empty())
        itemStyles = withoutKey(itemStyles, key);
    else
        itemStyles.insert(key, OpaqueJson(std::move(category)));
    changed.insert(key);
}

JobWorkflowSettings ChecklistDesign::appliedTo(const JobWorkflowSettings &current) const
{
    JobWorkflowSettings next = current;
    // Passing `current` through of() first adds the template keys that its stored order lacks, so
    // they keep a place in the saved order.
    QStringList nextOrder = ChecklistDesign::of(current).order;
    for (const QString &key : changed) {
        carryKey(next.checklistTemplates, templates, key);
        carryKey(next.checklistCategoryStages, stages, key);
        carryKey(next.checklistCategoryIcons, icons, key);
        carryKey(next.checklistCategoryColors, colors, key);
        carryKey(next.checklistItemStyles, itemStyles, key);
        // A changed category that already exists keeps its position in `current`; a new one goes
        // to the end and a removed one leaves.
        if (!order.contains(key))
            nextOrder.removeAll(key);
        else if (!nextOrder.contains(key))
            nextOrder.append(key);
    }
    next.checklistCategoryOrder = nextOrder;
    return next;
}

QString checklistCategorySlug(const QString &name)
{
    static const QRegularExpression kept(u"[^a-z0-9_\\s-]"_s);
    static const QRegularExpression joins(u"[\\s-]+"_s);
    // Signs are removed before spaces are joined, so a dropped sign between two spaces leaves one
    // underscore: "Cut & Fit" becomes "cut  fit" and then "cut_fit".
    return name.toLower().trimmed().remove(kept).replace(joins, u"_"_s);
}
