/*
 * Holds the decisions behind the items page and its form as plain functions without widgets or
 * shared state. The page takes its line, owner and titles from here, and the form passes its input
 * through itemBody to get the JSON for the backend. Texts are trimmed before they are tested or
 * compared, so stray spaces count neither as a description nor as a change.
 */
#include "presentation/features/catalog/items/item_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_texts.h"
#include "presentation/common/catalog/catalog_format.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Tests whether a value is there, not whether it is zero: 0 is sent as 0, and only a missing
// number becomes null. List prices go through here too.
Json sizeOrNull(const std::optional<double> &value)
{
    return value ? Json(*value) : Json(nullptr);
}

} // namespace

// Returns a copy, so the result stays valid after the list is replaced.
std::optional<CatalogLine> findLine(const QList<CatalogLine> &lines, const QString &lineId)
{
    for (const CatalogLine &line : lines) {
        if (line.id == lineId)
            return line;
    }
    return std::nullopt;
}

// The order of the tests matters. A line without a company is the library's even while the makers
// are loading, but a line with one stays unknown until they arrive. For example, a line with a
// company whose maker has none is the library's; if that maker has a company too, or is not in the
// list, the line is the company's.
LineOwner lineOwner(const std::optional<CatalogLine> &line, const std::optional<QString> &title,
    const std::optional<QList<Manufacturer>> &makers)
{
    if (!line)
        return title ? LineOwner::library : LineOwner::unknown;
    if (!line->companyId)
        return LineOwner::library;
    if (!makers)
        return LineOwner::unknown;
    for (const Manufacturer &maker : *makers) {
        if (maker.id == line->manufacturerId && !maker.companyId)
            return LineOwner::library;
    }
    return LineOwner::company;
}

QString lineItemsTitle(const std::optional<CatalogLine> &line, const std::optional<QString> &title,
    const QString &fallback)
{
    if (line) {
        if (line->manufacturer && !line->manufacturer->name.isEmpty())
            return line->name + u" · "_s + line->manufacturer->name;
        return line->name;
    }
    return title.value_or(fallback);
}

QString itemTitle(const AppLocalizations &l10n, const CatalogItem &item)
{
    const QString description = item.description.value_or(QString()).trimmed();
    return description.isEmpty() ? texts::catKindLabel(l10n, item.kind) : description;
}

QString itemSubtitle(const AppLocalizations &l10n, const CatalogItem &item)
{
    QStringList parts;
    // A blank description means itemTitle already shows the kind, so it is left out here and does
    // not appear twice.
    if (!item.description.value_or(QString()).trimmed().isEmpty())
        parts.append(texts::catKindLabel(l10n, item.kind));
    const QString sizes = catalogDims(item.widthIn, item.heightIn, item.depthIn);
    if (!sizes.isEmpty())
        parts.append(sizes);
    return parts.join(u" · "_s);
}

std::optional<QString> itemImageUrl(const CatalogItem &item)
{
    if (!item.options || !item.options->isObject())
        return std::nullopt;
    const Json &url = item.options->at("image_url");
    if (!url.is_string() || url.get<std::string>().empty())
        return std::nullopt;
    return QString::fromStdString(url.get<std::string>());
}

// Compares the input with `current` and adds a key only where they differ; without `current`, each
// key is written, empty values as null.
nlohmann::ordered_json itemBody(
    const ItemInput &input, const QString &lineId, const std::optional<CatalogItem> &current)
{
    // Cleaning comes before the comparison, so typing "b24 " over a stored "B24" adds no key.
    const QString sku = input.sku.trimmed().toUpper();
    const QString description = input.description.trimmed();
    const std::optional<QString> shownDescription
        = description.isEmpty() ? std::nullopt : std::optional(description);
    Json body = Json::object();
    if (!current)
        body["line_id"] = lineId.toStdString();
    if (!current || current->sku != sku)
        body["sku"] = sku.toStdString();
    if (!current || current->kind != input.kind)
        body["kind"] = input.kind.toStdString();
    if (!current || current->description != shownDescription)
        body["description"] = shownDescription ? Json(description.toStdString()) : Json(nullptr);
    const struct {
        const char *key;
        std::optional<double> typed;
        std::optional<double> stored;
    } numbers[] { { "width_in", input.widthIn, current ? current->widthIn : std::nullopt },
        { "height_in", input.heightIn, current ? current->heightIn : std::nullopt },
        { "depth_in", input.depthIn, current ? current->depthIn : std::nullopt },
        { "list_price", input.listPrice, current ? current->listPrice : std::nullopt } };
    for (const auto &number : numbers) {
        // Two missing numbers are equal, while a missing and a present one differ. Clearing a
        // stored width of 24 therefore sends `width_in` as null, and leaving an empty one empty
        // sends nothing.
        if (!current || number.typed != number.stored)
            body[number.key] = sizeOrNull(number.typed);
    }
    return body;
}
