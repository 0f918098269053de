#include "presentation/common/catalog/manufacturer_body.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

std::optional<QString> blankAsNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

Json optionalJsonText(const std::optional<QString> &text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

QString withScheme(const QString &typed)
{
    const QString website = typed.trimmed();
    if (website.isEmpty() || website.startsWith(u"http"_s))
        return website;
    return u"https://"_s + website;
}

} // namespace

nlohmann::ordered_json manufacturerBody(
    const ManufacturerInput &input, const std::optional<Manufacturer> &current)
{
    const QString name = input.name.trimmed();
    const std::optional<QString> website = blankAsNone(withScheme(input.website));
    const std::optional<QString> notes = blankAsNone(input.notes.trimmed());
    Json body = Json::object();
    if (!current || current->name != name)
        body["name"] = name.toStdString();
    if (!current || current->website.value_or(QString()) != website.value_or(QString()))
        body["website"] = optionalJsonText(website);
    if (!current || current->notes.value_or(QString()) != notes.value_or(QString()))
        body["notes"] = optionalJsonText(notes);
    return body;
}
