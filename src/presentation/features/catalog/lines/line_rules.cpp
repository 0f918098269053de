/*
 * Holds the form and row rules for catalog lines as plain functions without widgets. lineBody
 * turns typed input into the JSON of a save, and two helpers bring typed and stored texts to one
 * shape so they can be compared. lineSubtitle builds the row text, parseSwatchHex checks a colour
 * before it is drawn, and photoStep picks the photo request.
 */
#include "presentation/features/catalog/lines/line_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_texts.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

Json textOrNullJson(const QString &typed)
{
    const QString text = typed.trimmed();
    return text.isEmpty() ? Json(nullptr) : Json(text.toStdString());
}

Json storedLineText(const std::optional<QString> &text)
{
    // A stored empty text becomes null like a missing one, so a blank field compared with it
    // counts as no change.
    return text && !text->isEmpty() ? Json(text->toStdString()) : Json(nullptr);
}

} // namespace

std::optional<QColor> parseSwatchHex(const std::optional<QString> &text)
{
    static const QRegularExpression pattern(u"^#[0-9A-Fa-f]{6}$"_s);
    if (!text || !pattern.match(*text).hasMatch())
        return std::nullopt;
    return QColor::fromString(*text);
}

Json lineBody(const LineInput &input, const QString &manufacturerId,
    const std::optional<CatalogLine> &current)
{
    const std::pair<const char *, Json> typed[] {
        { "name", Json(input.name.trimmed().toStdString()) },
        { "door_style", textOrNullJson(input.doorStyle) },
        { "finish", textOrNullJson(input.finish) },
        { "construction", textOrNullJson(input.construction) },
        { "price_group", textOrNullJson(input.priceGroup) },
        { "swatch_hex", textOrNullJson(input.swatchHex.toUpper()) },
        { "is_active", Json(input.active) },
    };
    Json body = Json::object();
    if (!current) {
        body["manufacturer_id"] = manufacturerId.toStdString();
        for (const auto &[key, value] : typed)
            body[key] = value;
        return body;
    }
    // Built with the same keys as the typed list, since stored.at throws on a missing key. A field
    // added to one list has to be added to the other.
    const Json stored = Json { { "name", current->name.toStdString() },
        { "door_style", storedLineText(current->doorStyle) },
        { "finish", storedLineText(current->finish) },
        { "construction", storedLineText(current->construction) },
        { "price_group", storedLineText(current->priceGroup) },
        { "swatch_hex", storedLineText(current->swatchHex) }, { "is_active", current->isActive } };
    // With finish stored as "Matte", typing " Matte " is trimmed to the same value and left out,
    // while clearing the field puts a null in the body. When nothing differs the body is an empty
    // object.
    for (const auto &[key, value] : typed)
        if (stored.at(key) != value)
            body[key] = value;
    return body;
}

QString lineSubtitle(const AppLocalizations &l10n, const CatalogLine &line)
{
    QStringList parts;
    for (const std::optional<QString> &text : { line.doorStyle, line.finish, line.construction })
        if (text && !text->isEmpty())
            parts << *text;
    parts << texts::catItemsCount(l10n, line.itemsCount);
    if (!line.isActive)
        parts << texts::catInactive(l10n);
    if (!line.companyId)
        parts << texts::catPublic(l10n);
    return parts.join(u" · "_s);
}

PhotoStep photoStep(bool picked, bool currentCleared, bool hadPhoto)
{
    // A new photo wins even if the old one was cleared first. Clearing without a stored photo
    // sends nothing.
    if (picked)
        return PhotoStep::upload;
    return currentCleared && hadPhoto ? PhotoStep::remove : PhotoStep::none;
}
