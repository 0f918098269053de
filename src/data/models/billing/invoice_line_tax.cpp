/*
 * Decides the tax category of a raw order or quote line and whether the line is taxed. A category
 * the line states is normalised; without one, the description's words are searched for hints. The
 * taxable answer then weighs that category against the line's own flag, which taxableFlag reads
 * from several JSON kinds.
 */
#include "data/models/billing/invoice_line_tax.h"

#include "core/utils/json/json_io.h"

#include <QSet>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// A category the line states itself: a text that is not empty and not exactly "other".
std::optional<QString> statedCategory(const Json &line)
{
    // The keys are tried in this order, and an empty text, "other" or a value that is not text
    // passes the turn on. A "tax_category" of "other" with a "type" of "Cutout" therefore gives
    // "cutout".
    for (const char *key : { "tax_category", "type", "category" }) {
        const Json *value = jsonio::find(line, key);
        if (value && value->is_string()) {
            const QString text = value->get<QString>();
            if (!text.isEmpty() && text != u"other"_s)
                return text.toLower();
        }
    }
    return std::nullopt;
}

QString normalizedCategory(const QString &category)
{
    // The names here are lower case because statedCategory has already lowered the text.
    static const QSet<QString> fabrication { u"edge_finish"_s, u"appliance_edge"_s, u"cutout"_s,
        u"bumpout"_s, u"corner"_s, u"mitered"_s };
    static const QSet<QString> labor { u"labor"_s, u"service"_s, u"services"_s };
    if (fabrication.contains(category))
        return u"fabrication"_s;
    if (category == u"install"_s)
        return u"installation"_s;
    if (labor.contains(category))
        return u"labor"_s;
    // An unlisted category passes through unchanged, and is taxable unless isNeverTaxed lists it.
    return category;
}

// The category its words suggest; the first match wins, so "installation" comes before "install".
QString guessedCategory(const Json &line)
{
    // Order decides when several hints occur: "Discount on delivery" gives "discount", while
    // "Installation discount" gives "installation".
    static const std::array<std::pair<QString, QString>, 11> hints { {
        { u"fabrication"_s, u"fabrication"_s },
        { u"installation"_s, u"installation"_s },
        { u"install"_s, u"installation"_s },
        { u"cutout"_s, u"fabrication"_s },
        { u"edge finish"_s, u"fabrication"_s },
        { u"edge profile"_s, u"fabrication"_s },
        { u"appliance edge"_s, u"fabrication"_s },
        { u"bumpout"_s, u"fabrication"_s },
        { u"corner treatment"_s, u"fabrication"_s },
        { u"discount"_s, u"discount"_s },
        { u"delivery"_s, u"delivery"_s },
    } };
    const Json *words = jsonio::find(line, "description");
    // The name is a fallback for a missing description; a description without any hint does not
    // lead to it.
    if (!words)
        words = jsonio::find(line, "name");
    const QString text = words ? jsonio::textForm(*words).toLower() : QString();
    for (const auto &[hint, category] : hints) {
        if (text.contains(hint))
            return category;
    }
    return u"other"_s;
}

bool isNeverTaxed(const QString &category)
{
    // These are normalised names, so a category must pass through resolveInvoiceLineItemCategory
    // before it is looked up.
    static const QSet<QString> categories { u"fabrication"_s, u"installation"_s, u"delivery"_s,
        u"labor"_s, u"discount"_s };
    return categories.contains(category);
}

} // namespace

QString resolveInvoiceLineItemCategory(const Json &line)
{
    const auto stated = statedCategory(line);
    return stated ? normalizedCategory(*stated) : guessedCategory(line);
}

bool resolveInvoiceLineItemIsTaxable(const Json &line)
{
    const QString category = resolveInvoiceLineItemCategory(line);
    const bool neverTaxed = isNeverTaxed(category);
    const Json *flag = jsonio::find(line, "is_taxable");
    // A discount marked taxable is taken off a taxed line: it lowers what is taxed, as the order's
    // tax was worked out on the line after its discount.
    if (flag && category == u"discount"_s)
        return taxableFlag(*flag);
    // A true flag cannot make a fabrication line taxable, but a false one clears a line of
    // category "other".
    if (flag)
        return taxableFlag(*flag) && !neverTaxed;
    // Without a flag the category alone decides, so a discount is untaxed and "other" is taxed.
    return !neverTaxed;
}

bool taxableFlag(const Json &value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    if (value.is_string()) {
        const QString text = value.get<QString>().toLower();
        // Only these two texts count, so "yes" and "2" are false, though the number 2 is true.
        return text == u"true"_s || text == u"1"_s;
    }
    return false;
}
