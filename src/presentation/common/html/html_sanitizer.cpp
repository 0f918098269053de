#include "presentation/common/html/html_sanitizer.h"

#include "presentation/common/html/html_placeholders.h"
#include "presentation/common/html/html_tokenizer.h"

#include <QSet>
#include <QStringView>
#include <QUrl>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Elements shown as they are (with their safe attributes).
const QSet<QString> &allowedElements()
{
    static const QSet<QString> names { u"html"_s, u"head"_s, u"body"_s, u"style"_s, u"p"_s, u"br"_s,
        u"hr"_s, u"div"_s, u"span"_s, u"a"_s, u"b"_s, u"strong"_s, u"i"_s, u"em"_s, u"u"_s, u"s"_s,
        u"strike"_s, u"del"_s, u"ins"_s, u"sub"_s, u"sup"_s, u"small"_s, u"big"_s, u"font"_s,
        u"code"_s, u"pre"_s, u"tt"_s, u"kbd"_s, u"samp"_s, u"var"_s, u"cite"_s, u"dfn"_s, u"q"_s,
        u"abbr"_s, u"acronym"_s, u"address"_s, u"blockquote"_s, u"center"_s, u"nobr"_s, u"h1"_s,
        u"h2"_s, u"h3"_s, u"h4"_s, u"h5"_s, u"h6"_s, u"ul"_s, u"ol"_s, u"li"_s, u"dl"_s, u"dt"_s,
        u"dd"_s, u"table"_s, u"thead"_s, u"tbody"_s, u"tfoot"_s, u"tr"_s, u"td"_s, u"th"_s,
        u"caption"_s, u"col"_s, u"colgroup"_s, u"img"_s, u"mark"_s, u"section"_s, u"article"_s,
        u"header"_s, u"footer"_s, u"main"_s, u"nav"_s, u"aside"_s, u"figure"_s, u"figcaption"_s,
        u"time"_s };
    return names;
}

// Elements dropped together with everything they enclose.
const QSet<QString> &elementsDroppedWithContent()
{
    static const QSet<QString> names { u"script"_s, u"title"_s, u"iframe"_s, u"frameset"_s,
        u"object"_s, u"applet"_s, u"noscript"_s, u"noembed"_s, u"noframes"_s, u"template"_s,
        u"svg"_s, u"math"_s, u"textarea"_s, u"select"_s, u"xmp"_s, u"plaintext"_s };
    return names;
}

// Elements that never have content.
const QSet<QString> &voidElements()
{
    static const QSet<QString> names { u"area"_s, u"base"_s, u"br"_s, u"col"_s, u"embed"_s, u"hr"_s,
        u"img"_s, u"input"_s, u"link"_s, u"meta"_s, u"param"_s, u"source"_s, u"track"_s, u"wbr"_s,
        u"frame"_s, u"keygen"_s };
    return names;
}

// Start tags that end a broken element left open before them.
const QSet<QString> &blockElements()
{
    static const QSet<QString> names { u"p"_s, u"div"_s, u"table"_s, u"tr"_s, u"td"_s, u"th"_s,
        u"ul"_s, u"ol"_s, u"li"_s, u"dl"_s, u"dt"_s, u"dd"_s, u"h1"_s, u"h2"_s, u"h3"_s, u"h4"_s,
        u"h5"_s, u"h6"_s, u"blockquote"_s, u"pre"_s, u"hr"_s, u"center"_s, u"address"_s,
        u"section"_s, u"article"_s, u"header"_s, u"footer"_s, u"nav"_s, u"aside"_s, u"main"_s,
        u"figure"_s, u"form"_s, u"fieldset"_s, u"body"_s };
    return names;
}

const QSet<QString> &allowedAttributes()
{
    static const QSet<QString> names { u"href"_s, u"src"_s, u"alt"_s, u"title"_s, u"width"_s,
        u"height"_s, u"style"_s, u"class"_s, u"id"_s, u"align"_s, u"valign"_s, u"colspan"_s,
        u"rowspan"_s, u"border"_s, u"cellpadding"_s, u"cellspacing"_s, u"bgcolor"_s, u"color"_s,
        u"face"_s, u"size"_s, u"dir"_s, u"lang"_s, u"start"_s, u"type"_s };
    return names;
}

// Deeper nesting than this is flattened: the text stays, the extra tags go.
constexpr qsizetype kMaxDepth = 256;

// The character of a reference's body ("#106", "#x6A", "colon"), or none.
std::optional<char32_t> referencedCharacter(QStringView body)
{
    bool ok = false;
    uint code = 0;
    if (body.startsWith(u"#x") || body.startsWith(u"#X"))
        code = body.mid(2).toUInt(&ok, 16);
    else if (body.startsWith(u'#'))
        code = body.mid(1).toUInt(&ok, 10);
    if (ok)
        return code > 0 && code <= 0x10FFFF ? std::optional<char32_t>(code) : std::nullopt;
    static const QList<std::pair<QStringView, char32_t>> named { { u"colon", U':' },
        { u"tab", U'\t' }, { u"newline", U'\n' }, { u"amp", U'&' } };
    for (const auto &[name, character] : named) {
        if (body.compare(name, Qt::CaseInsensitive) == 0)
            return character;
    }
    return std::nullopt;
}

// Numeric character references and the few named ones used to hide a scheme, decoded so that
// "&#106;avascript:" is seen for what it is.
QString decodeReferences(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const qsizetype semicolon = value[i] == u'&' ? value.indexOf(u';', i) : -1;
        if (semicolon < 0 || semicolon - i > 12) {
            out += value[i];
            continue;
        }
        const std::optional<char32_t> code
            = referencedCharacter(value.mid(i + 1, semicolon - i - 1));
        if (!code) {
            out += value[i];
            continue;
        }
        out += QString::fromUcs4(&*code, 1);
        i = semicolon;
    }
    return out;
}

// The value as a browser would read its scheme: references decoded, blanks and control
// characters removed, in lower case.
QString schemeForm(const QString &value)
{
    QString out;
    for (const QChar c : decodeReferences(value)) {
        if (!c.isSpace() && c.unicode() >= 0x20)
            out += c.toLower();
    }
    return out;
}

bool schemeIsOneOf(const QString &text, std::initializer_list<QStringView> prefixes)
{
    for (QStringView prefix : prefixes) {
        if (text.startsWith(prefix))
            return true;
    }
    return false;
}

// An address that begins with a placeholder is kept as written: its scheme is only known once
// the template is filled, and the filled HTML is cleaned again before it is shown or sent.
bool keepsAddress(const QString &value, std::initializer_list<QStringView> schemes)
{
    return startsWithPlaceholder(decodeReferences(value))
        || schemeIsOneOf(schemeForm(value), schemes);
}

} // namespace

bool isKeptAttribute(const QString &tagName, const HtmlAttribute &attribute)
{
    if (!allowedAttributes().contains(attribute.name))
        return false;
    if (attribute.name == u"href")
        return keepsAddress(attribute.value, { u"http://", u"https://", u"mailto:" });
    if (attribute.name == u"src")
        return tagName == u"img" && keepsAddress(attribute.value, { u"http://", u"https://" });
    if (attribute.name == u"style") {
        const QString scheme = schemeForm(attribute.value);
        return !scheme.contains(u"url(") && !scheme.contains(u"expression")
            && !scheme.contains(u"@import") && !scheme.contains(u"javascript:");
    }
    return true;
}

namespace {

QString escapedValue(const QString &value)
{
    QString out = value;
    out.replace(u'"', u"&quot;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
    return out;
}

// Text as characters only: what it holds can never be read back as a tag.
QString escapedText(const QString &text)
{
    QString out = text;
    out.replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
    return out;
}

// A name such as "scr<script" is no element at all but a tag hidden inside another one.
bool isBroken(const HtmlToken &tag)
{
    const auto wellFormed = [](const QString &name) {
        return std::all_of(name.begin(), name.end(),
            [](QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_'; });
    };
    return !wellFormed(tag.text)
        || std::any_of(tag.attributes.begin(), tag.attributes.end(),
            [](const HtmlAttribute &attribute) { return attribute.name.contains(u'<'); });
}

// A picture whose address was refused would only show a broken-picture mark.
bool isPictureWithoutSource(const HtmlToken &tag)
{
    return tag.text == u"img"
        && std::none_of(
            tag.attributes.begin(), tag.attributes.end(), [&](const HtmlAttribute &attribute) {
                return attribute.name == u"src" && isKeptAttribute(tag.text, attribute);
            });
}

QString writtenStartTag(const HtmlToken &tag)
{
    QString out = u'<' + tag.text;
    for (const HtmlAttribute &attribute : tag.attributes) {
        if (isKeptAttribute(tag.text, attribute))
            out += u' ' + attribute.name + u"=\""_s + escapedValue(attribute.value) + u'"';
    }
    out += tag.selfClosing ? u" />"_s : u">"_s;
    return out;
}

// A style element's rules, or nothing when they could fetch or run anything or end early.
QString styleElement(const QString &rules)
{
    const QString lower = rules.toLower();
    for (QStringView danger :
        { u"url(", u"@import", u"expression", u"javascript:", u"behavior", u"</", u"<!" }) {
        if (lower.contains(danger))
            return {};
    }
    return u"<style>"_s + rules + u"</style>"_s;
}

// Builds the element tree from the tokens and writes out only what is allowed: allowed elements
// with their safe attributes and the text inside them. Dropped and broken elements take their
// whole content with them; other unknown elements give way to their content.
class TreeWriter {
public:
    QString write(QStringView html)
    {
        _out.reserve(html.size());
        HtmlTokenizer tokens(html);
        for (HtmlToken token = tokens.next(); token.kind != HtmlToken::Kind::End;
             token = tokens.next()) {
            if (token.kind == HtmlToken::Kind::Text)
                text(token.text);
            else if (token.kind == HtmlToken::Kind::StartTag)
                startTag(token);
            else
                endTag(token.text);
        }
        while (!_open.isEmpty())
            pop();
        return _out;
    }

private:
    enum class Fate { Kept, Dropped, Broken };

    struct Open {
        QString name;
        Fate fate;
    };

    bool hidden() const { return _hiding > 0 || _dropRest; }

    void text(const QString &text)
    {
        if (!hidden())
            _out += escapedText(text);
    }

    void startTag(const HtmlToken &tag)
    {
        if (_broken > 0 && blockElements().contains(tag.text))
            closeBrokenElements();
        const bool broken = isBroken(tag);
        if (broken || elementsDroppedWithContent().contains(tag.text)) {
            if (!tag.hasRawContent && !tag.selfClosing)
                push(tag.text, broken ? Fate::Broken : Fate::Dropped);
            return;
        }
        if (!allowedElements().contains(tag.text) || isPictureWithoutSource(tag))
            return;
        if (tag.text == u"style") {
            if (!hidden())
                _out += styleElement(tag.rawContent);
            return;
        }
        const bool isVoid = voidElements().contains(tag.text);
        if (!isVoid && _open.size() >= kMaxDepth)
            return;
        if (!hidden())
            _out += writtenStartTag(tag);
        if (!isVoid)
            push(tag.text, Fate::Kept);
    }

    void endTag(const QString &name)
    {
        for (qsizetype i = _open.size() - 1; i >= 0; --i) {
            if (_open[i].name == name) {
                while (_open.size() > i)
                    pop();
                return;
            }
        }
    }

    void push(const QString &name, Fate fate)
    {
        if (_open.size() >= kMaxDepth) {
            // Too deep to follow: nothing after a dropped element this deep is trusted.
            _dropRest = fate != Fate::Kept || _dropRest;
            return;
        }
        _open.append({ name, fate });
        if (fate != Fate::Kept)
            ++_hiding;
        if (fate == Fate::Broken)
            ++_broken;
    }

    void pop()
    {
        const Open top = _open.takeLast();
        if (top.fate != Fate::Kept)
            --_hiding;
        if (top.fate == Fate::Broken)
            --_broken;
        if (top.fate == Fate::Kept && !hidden())
            _out += u"</"_s + top.name + u'>';
    }

    void closeBrokenElements()
    {
        while (_broken > 0)
            pop();
    }

    QString _out;
    QList<Open> _open;
    int _hiding = 0;
    int _broken = 0;
    bool _dropRest = false;
};

} // namespace

QString sanitizeHtml(const QString &html)
{
    return TreeWriter().write(html);
}

bool isOpenableLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}
