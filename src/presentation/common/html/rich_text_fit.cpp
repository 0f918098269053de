/*
 * Decides whether HTML fits the rich-text editor by walking its tokens and stopping at the first
 * one outside fixed tables of elements, attributes and style properties. A tag goes through
 * holdsTag to holdsAttribute, which asks the sanitiser's rule first and the tables here second;
 * style values go on to holdsStyle. Text tokens are accepted as they are.
 */
#include "presentation/common/html/rich_text_fit.h"

#include "presentation/common/html/html_placeholders.h"
#include "presentation/common/html/html_sanitizer.h"
#include "presentation/common/html/html_tokenizer.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The elements the editor keeps, each with the attributes it keeps on them ("style" is
// judged on its own).
const QHash<QString, QSet<QString>> &heldElements()
{
    static const QSet<QString> block { u"align"_s, u"dir"_s };
    static const QSet<QString> none;
    static const QSet<QString> cell { u"colspan"_s, u"rowspan"_s, u"align"_s, u"valign"_s,
        u"bgcolor"_s, u"width"_s };
    static const QHash<QString, QSet<QString>> elements { { u"p"_s, block }, { u"div"_s, block },
        { u"h1"_s, block }, { u"h2"_s, block }, { u"h3"_s, block }, { u"h4"_s, block },
        { u"h5"_s, block }, { u"h6"_s, block }, { u"br"_s, none }, { u"hr"_s, none },
        { u"span"_s, none }, { u"b"_s, none }, { u"strong"_s, none }, { u"i"_s, none },
        { u"em"_s, none }, { u"u"_s, none }, { u"s"_s, none }, { u"sub"_s, none },
        { u"sup"_s, none }, { u"blockquote"_s, none }, { u"pre"_s, none }, { u"ul"_s, none },
        { u"ol"_s, none }, { u"li"_s, none }, { u"a"_s, { u"href"_s } },
        { u"img"_s, { u"src"_s, u"width"_s, u"height"_s } },
        { u"font"_s, { u"color"_s, u"size"_s, u"face"_s } },
        { u"table"_s,
            { u"border"_s, u"cellpadding"_s, u"cellspacing"_s, u"width"_s, u"align"_s,
                u"bgcolor"_s } },
        { u"thead"_s, none }, { u"tbody"_s, none }, { u"tfoot"_s, none },
        { u"tr"_s, { u"bgcolor"_s, u"valign"_s } }, { u"td"_s, cell }, { u"th"_s, cell } };
    return elements;
}

// Inline style properties the editor keeps as written.
bool holdsStyle(const QString &style)
{
    static const QSet<QString> properties { u"color"_s, u"background-color"_s, u"font-weight"_s,
        u"font-style"_s, u"text-decoration"_s, u"font-size"_s, u"text-align"_s };
    const QStringList declarations = style.split(u';', Qt::SkipEmptyParts);
    // An empty style passes, as all_of holds over no declarations. "color: red; " splits into
    // "color: red" and a blank part, which the trimmed check lets through.
    return std::all_of(declarations.begin(), declarations.end(), [](const QString &declaration) {
        if (declaration.trimmed().isEmpty())
            return true;
        const qsizetype colon = declaration.indexOf(u':');
        // The test colon > 0 turns away a part without a colon (-1) and one with no name before it
        // (0). " Color : red" counts as color, since the name is trimmed and lower-cased.
        return colon > 0 && properties.contains(declaration.left(colon).trimmed().toLower())
            && !containsPlaceholder(declaration);
    });
}

bool holdsAttribute(const QString &element, const HtmlAttribute &attribute)
{
    if (!isKeptAttribute(element, attribute))
        return false;
    // Style must be judged before the table lookup: no element lists it there, so the lookup would
    // refuse every style.
    if (attribute.name == u"style")
        return holdsStyle(attribute.value);
    if (!heldElements().value(element).contains(attribute.name))
        return false;
    // A placeholder may stand in href or src, but one in a width, for example, makes the whole tag
    // fail.
    const bool address = attribute.name == u"href" || attribute.name == u"src";
    return address || !containsPlaceholder(attribute.value);
}

bool holdsTag(const HtmlToken &tag)
{
    // The name is looked up as the tokenizer gives it, with no change of case here.
    const auto found = heldElements().constFind(tag.text);
    if (found == heldElements().constEnd())
        return false;
    return std::all_of(tag.attributes.begin(), tag.attributes.end(),
        [&](const HtmlAttribute &attribute) { return holdsAttribute(tag.text, attribute); });
}

} // namespace

bool richEditorHolds(const QString &html)
{
    HtmlTokenizer tokens(html);
    for (HtmlToken token = tokens.next(); token.kind != HtmlToken::Kind::End;
         token = tokens.next()) {
        if (token.kind != HtmlToken::Kind::Text && !holdsTag(token))
            return false;
    }
    // Asked only after the loop, once the whole text has been drawn from the tokenizer.
    return !tokens.skippedMarkup();
}
