/*
 * Turns the backend's presentation JSON into the plain structs that the PDF is made from.
 * KitchenPresentation::fromJson checks the root, reads the company and project texts, and hands
 * the selections to selectionsOf, which in turn hands areas to areaOf. Two levels of strictness
 * meet here: containers of the wrong kind fail the whole read, while many descriptive texts of the
 * wrong kind are simply left out. Absent sections leave their members empty.
 */
#include "data/models/layout/kitchen_presentation.h"

#include "core/utils/json/json_io.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// A text shown only when the value is one; any other kind leaves the row out.
std::optional<QString> presentationText(const Json &object, std::string_view key)
{
    // Searches the object directly instead of using a strict reader, so a number or an object
    // under a descriptive key costs one row and not the whole presentation.
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return jsonio::textForm(*found);
}

// The object under the key, none when absent or null; another kind fails.
const Json *optionalObject(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    // The callers use the result as an object without a further check, so this relies on failType
    // throwing.
    if (value && !value->is_object())
        jsonio::failType(key, "object");
    return value;
}

// The objects of an array under the key; an absent or null array is empty.
QList<const Json *> objectsOf(const Json &object, std::string_view key)
{
    // The pointers borrow from the parsed document and own nothing. They are valid while that
    // document lives unchanged, which holds for the loops here, since they copy what they need at
    // once.
    QList<const Json *> objects;
    const Json *array = jsonio::find(object, key);
    if (!array)
        return objects;
    if (!array->is_array())
        jsonio::failType(key, "array");
    for (const Json &element : *array) {
        // One element of another kind rejects the whole array; it is not skipped, so a null inside
        // the list fails too.
        if (!element.is_object())
            jsonio::failType(key, "array of objects");
        objects.append(&element);
    }
    return objects;
}

PresentationArea areaOf(const Json &json)
{
    // The id takes the text form of its value, while the name must be a real text: a name of
    // another kind becomes an empty string.
    PresentationArea area { .id = jsonio::textFormOrEmpty(json, "id"),
        .name = presentationText(json, "name").value_or(QString()) };
    // The braced values fill PresentationItem by position, so their order must follow the struct:
    // sku, description, qty. The quantity stays text here, unlike an appliance's.
    for (const Json *item : objectsOf(json, "items"))
        area.items.append({ jsonio::textFormOrEmpty(*item, "sku"),
            presentationText(*item, "description").value_or(QString()),
            jsonio::textFormOrEmpty(*item, "qty") });
    for (const Json *appliance : objectsOf(json, "appliances")) {
        // The quantity is checked before the append because get<double> below relies on a number;
        // a text such as "2" fails instead of being converted.
        const Json *qty = jsonio::find(*appliance, "qty");
        if (qty && !qty->is_number())
            jsonio::failType("qty", "number");
        // A missing quantity counts as one appliance. The cast drops any fraction, so 2.0 gives 2
        // and 2.7 gives 2. A missing width remains empty, which keeps it apart from a width of 0.
        area.appliances.append({ jsonio::textFormOrEmpty(*appliance, "type"),
            jsonio::readOptionalDouble(*appliance, "width_in"),
            qty ? qint64(qty->get<double>()) : 1 });
    }
    return area;
}

PresentationSelections selectionsOf(const Json &json)
{
    PresentationSelections selections { .doorColor = presentationText(json, "door_color"),
        .wallColor = presentationText(json, "wall_color") };
    // An object under "line" creates a PresentationLine even when none of its texts can be used,
    // so a line that is present may still have five empty members.
    if (const Json *line = optionalObject(json, "line"))
        selections.line = PresentationLine { presentationText(*line, "manufacturer"),
            presentationText(*line, "name"), presentationText(*line, "door_style"),
            presentationText(*line, "finish"), presentationText(*line, "swatch_image_url") };
    // The countertop has no struct of its own: its two texts are flattened into the selections,
    // and both stay empty without the object.
    if (const Json *countertop = optionalObject(json, "countertop")) {
        selections.countertopName = presentationText(*countertop, "name");
        selections.backsplash = presentationText(*countertop, "backsplash");
    }
    for (const Json *molding : objectsOf(json, "moldings"))
        selections.moldings.append(
            { presentationText(*molding, "kind"), presentationText(*molding, "name"),
                presentationText(*molding, "sku"), presentationText(*molding, "description") });
    for (const Json *area : objectsOf(json, "areas"))
        selections.areas.append(areaOf(*area));
    return selections;
}

} // namespace

KitchenPresentation KitchenPresentation::fromJson(const Json &json)
{
    jsonio::requireObject(json, "presentation");
    KitchenPresentation presentation;
    // These texts use the strict readers, not presentationText. A missing company name becomes an
    // empty string, while a missing logo stays an empty optional.
    if (const Json *company = optionalObject(json, "company")) {
        presentation.companyName = jsonio::readOptionalString(*company, "name").value_or(QString());
        presentation.logoUrl = jsonio::readOptionalString(*company, "logo_url");
    }
    if (const Json *project = optionalObject(json, "project")) {
        presentation.title = jsonio::readOptionalString(*project, "title");
        presentation.clientName = jsonio::readOptionalString(*project, "client");
    }
    if (const Json *selections = optionalObject(json, "selections"))
        presentation.selections = selectionsOf(*selections);
    // A photo's url is read as a required text, so the resulting list has no placeholders for
    // entries without one.
    for (const Json *photo : objectsOf(json, "photos"))
        presentation.photoUrls.append(jsonio::readString(*photo, "url"));
    // The badge needs a literal true. Absent, null, 1 and "true" all give false without failing,
    // as is_boolean is tested before get<bool> could throw.
    const auto badge = json.find("torvanel_badge");
    presentation.showBadge = badge != json.end() && badge->is_boolean() && badge->get<bool>();
    return presentation;
}
