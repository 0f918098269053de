#include "data/models/projects/project.h"

#include "core/utils/json/json_qstring.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

bool isFilledIn(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// The form in which two address phrases are compared: lower case, the usual unit words in one
// spelling, letters and digits only, single blanks.
QString normalizedAddressPhrase(const QString &text)
{
    static const QRegularExpression apartment(u"\\bapartment\\b|\\bapto\\b"_s);
    static const QRegularExpression suite(u"\\bsuite\\b"_s);
    static const QRegularExpression other(u"[^a-z0-9]+"_s);
    QString phrase = text.toLower();
    phrase.replace(apartment, u"apt"_s);
    phrase.replace(suite, u"ste"_s);
    phrase.replace(other, u" "_s);
    return phrase.simplified();
}

bool containsWord(const QString &normalized, const QString &word)
{
    return (u' ' + normalized + u' ').contains(u' ' + word + u' ');
}

// Whether the formatted line already holds the second line, spelled out or as its unit number.
bool formattedAddressContainsSecondary(const QString &formatted, const QString &secondary)
{
    const QString line = normalizedAddressPhrase(formatted);
    const QString second = normalizedAddressPhrase(secondary);
    if (second.isEmpty())
        return false;
    if (containsWord(line, second))
        return true;
    const QStringList words = second.split(u' ');
    if (words.size() == 1)
        return false;
    const QString unit = words.last();
    const QRegularExpression unitMark(u"(?:#|apt(?:artment|o)?\\.?|unit|suite|ste\\.?)\\s*#?\\s*"_s
            + QRegularExpression::escape(unit) + u"(?:\\b|$)"_s,
        QRegularExpression::CaseInsensitiveOption);
    if (unitMark.match(formatted.trimmed()).hasMatch())
        return true;
    return unit.size() >= 2 && containsWord(line, unit);
}

QString joinPresent(const QList<std::optional<QString>> &parts, const QString &separator)
{
    QStringList present;
    for (const auto &part : parts) {
        if (isFilledIn(part))
            present.append(*part);
    }
    return present.join(separator);
}

bool isNonEmptyArray(const Json &value)
{
    return value.is_array() && !value.empty();
}

} // namespace

QString Project::name() const
{
    for (const auto *text : { &title, &description, &code }) {
        if (isFilledIn(*text))
            return **text;
    }
    return u"Untitled Project"_s;
}

std::optional<QString> Project::clientFacingDescription() const
{
    if (!description)
        return std::nullopt;
    const QString trimmed = description->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (source == u"moraware_import"_s && trimmed.toLower() == u"imported quote"_s)
        return std::nullopt;
    return trimmed;
}

std::optional<QString> Project::fullAddress() const
{
    if (isFilledIn(formattedAddress)) {
        const QString line = formattedAddress->trimmed();
        const QString second = addressLine2 ? addressLine2->trimmed() : QString();
        if (second.isEmpty() || formattedAddressContainsSecondary(line, second))
            return line;
        qsizetype comma = line.indexOf(u',');
        if (comma < 0)
            return line + u", "_s + second;
        // Where the number follows the street ("Avenida Paulista, 1578, ..."), the second line
        // goes after the number: "Avenida Paulista, 1578, apto 82".
        const qsizetype next = line.indexOf(u',', comma + 1);
        const QString following = line.mid(comma + 1, next < 0 ? -1 : next - comma - 1).trimmed();
        if (!following.isEmpty() && following.front().isDigit())
            comma = next < 0 ? line.size() : next;
        return line.left(comma) + u", "_s + second + line.mid(comma);
    }
    const QString joined = joinPresent({ address, addressLine2, city, state, zipCode }, u", "_s);
    return joined.isEmpty() ? std::nullopt : std::optional(joined);
}

std::optional<QString> Project::shortLocation() const
{
    const QString joined = joinPresent({ city, state }, u", "_s);
    return joined.isEmpty() ? std::nullopt : std::optional(joined);
}

bool siteContactShowsOnActivity(const OpaqueJson &contact)
{
    const Json &shown = contact.at("show_on_activity");
    return !(shown.is_boolean() && !shown.get<bool>());
}

QList<OpaqueJson> Project::activitySiteContacts() const
{
    QList<OpaqueJson> shown;
    for (const OpaqueJson &contact : siteContacts) {
        if (siteContactShowsOnActivity(contact))
            shown.append(contact);
    }
    return shown;
}

bool Project::hasParsedMeasurements() const
{
    return measurements && measurements->isObject() && !measurements->json().empty();
}

bool Project::hasDrawingShapes() const
{
    if (!hasParsedMeasurements())
        return false;
    if (isNonEmptyArray(measurements->at("shapes")))
        return true;
    const Json &areas = measurements->at("areas");
    if (!areas.is_array())
        return false;
    return std::any_of(areas.begin(), areas.end(), [](const Json &area) {
        return area.is_object() && area.contains("shapes") && isNonEmptyArray(area["shapes"]);
    });
}

bool Project::hasClearedDrawing() const
{
    return hasParsedMeasurements() && !hasDrawingShapes();
}

QStringList areaNamesFromMeasurements(const std::optional<OpaqueJson> &measurements)
{
    QStringList names;
    if (!measurements)
        return names;
    const Json &areas = measurements->at("areas");
    if (!areas.is_array())
        return names;
    for (const Json &area : areas) {
        if (!area.is_object() || !area.contains("name") || !area["name"].is_string())
            continue;
        const QString name = area["name"].get<QString>().trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

QStringList Project::areaNamesForTitle() const
{
    const QStringList fromMeasurements = areaNamesFromMeasurements(measurements);
    if (!fromMeasurements.isEmpty())
        return fromMeasurements;
    if (latestCountertopDrawing)
        return latestCountertopDrawing->areaNames();
    return {};
}

std::optional<QString> Project::getSubtitleWithLocation() const
{
    const std::optional<QString> clientName = client ? std::optional(client->name) : std::nullopt;
    const QString joined = joinPresent({ clientName, shortLocation() }, u" • "_s);
    return joined.isEmpty() ? std::nullopt : std::optional(joined);
}

std::uint32_t Project::stageColor() const
{
    return kanbanStage ? kanbanStage->color() : projectStageColor(stage);
}

QString Project::stageIcon() const
{
    return kanbanStage ? kanbanStage->icon() : projectStageIcon(stage);
}

bool Project::isClosed() const
{
    if (status == ProjectStatus::Completed || status == ProjectStatus::Cancelled)
        return true;
    if (stage == ProjectStage::Completed || stage == ProjectStage::Cancelled
        || stage == ProjectStage::Lost)
        return true;
    return kanbanStage && (kanbanStage->isFinal || kanbanStage->isCancelled);
}
