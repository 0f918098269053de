#include "presentation/common/widgets/html_sanitizer.h"

#include <QSet>
#include <QStringView>
#include <QUrl>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Elements dropped together with everything up to their closing tag.
const QSet<QString> &elementsDroppedWithContent()
{
    static const QSet<QString> names { u"script"_s, u"iframe"_s, u"frameset"_s, u"object"_s,
        u"applet"_s, u"noscript"_s, u"noembed"_s, u"noframes"_s, u"template"_s, u"svg"_s, u"math"_s,
        u"textarea"_s, u"select"_s };
    return names;
}

// Elements dropped on their own; what they enclose stays.
const QSet<QString> &elementsDroppedAlone()
{
    static const QSet<QString> names { u"form"_s, u"input"_s, u"button"_s, u"option"_s, u"meta"_s,
        u"link"_s, u"base"_s, u"embed"_s, u"frame"_s };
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

struct Attribute {
    QString name;
    QString value;
};

struct Tag {
    QString name;
    bool closing = false;
    bool selfClosing = false;
    QList<Attribute> attributes;
    qsizetype end = 0; // index just after the tag's '>'
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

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

bool keepsAttribute(const QString &tagName, const Attribute &attribute)
{
    if (!allowedAttributes().contains(attribute.name))
        return false;
    const QString scheme = schemeForm(attribute.value);
    if (attribute.name == u"href")
        return schemeIsOneOf(scheme, { u"http://", u"https://", u"mailto:" });
    if (attribute.name == u"src")
        return tagName == u"img" && schemeIsOneOf(scheme, { u"http://", u"https://" });
    if (attribute.name == u"style") {
        return !scheme.contains(u"url(") && !scheme.contains(u"expression")
            && !scheme.contains(u"@import") && !scheme.contains(u"javascript:");
    }
    return true;
}

QString escapedValue(const QString &value)
{
    QString out = value;
    out.replace(u'"', u"&quot;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
    return out;
}

qsizetype skipSpaces(QStringView html, qsizetype i)
{
    while (i < html.size() && (html[i].isSpace() || html[i] == u'/'))
        ++i;
    return i;
}

// Reads the attributes from `i` up to the tag's '>', quotes respected; an unterminated tag
// reaches the end of the text.
qsizetype readAttributes(QStringView html, qsizetype i, Tag &tag)
{
    while (true) {
        const qsizetype before = i;
        i = skipSpaces(html, i);
        if (i >= html.size())
            return html.size();
        if (html[i] == u'>') {
            tag.selfClosing = before < i && html[i - 1] == u'/';
            return i + 1;
        }
        const qsizetype nameStart = i;
        while (i < html.size() && !html[i].isSpace() && html[i] != u'=' && html[i] != u'>'
            && html[i] != u'/')
            ++i;
        Attribute attribute { html.mid(nameStart, i - nameStart).toString().toLower(), {} };
        while (i < html.size() && html[i].isSpace())
            ++i;
        if (i < html.size() && html[i] == u'=') {
            i = skipSpaces(html, i + 1);
            if (i < html.size() && (html[i] == u'"' || html[i] == u'\'')) {
                const QChar quote = html[i];
                const qsizetype close = html.indexOf(quote, i + 1);
                const qsizetype valueEnd = close < 0 ? html.size() : close;
                attribute.value = html.mid(i + 1, valueEnd - i - 1).toString();
                i = close < 0 ? html.size() : close + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < html.size() && !html[i].isSpace() && html[i] != u'>')
                    ++i;
                attribute.value = html.mid(valueStart, i - valueStart).toString();
            }
        }
        tag.attributes.append(attribute);
    }
}

// The tag starting at `start` ('<'), or none when no element name follows the '<'.
std::optional<Tag> readTag(QStringView html, qsizetype start)
{
    Tag tag;
    qsizetype i = start + 1;
    if (i < html.size() && html[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < html.size() && isNameChar(html[i]))
        ++i;
    if (i == nameStart || !html[nameStart].isLetter())
        return std::nullopt;
    tag.name = html.mid(nameStart, i - nameStart).toString().toLower();
    tag.end = readAttributes(html, i, tag);
    return tag;
}

// The index just after the closing tag of `name` at or after `from`, or the text's end.
qsizetype afterClosingTag(QStringView html, const QString &name, qsizetype from)
{
    const QString closing = u"</"_s + name;
    qsizetype at = from;
    while ((at = html.indexOf(closing, at, Qt::CaseInsensitive)) >= 0) {
        const qsizetype next = at + closing.size();
        if (next >= html.size() || !isNameChar(html[next])) {
            const qsizetype close = html.indexOf(u'>', next);
            return close < 0 ? html.size() : close + 1;
        }
        at = next;
    }
    return html.size();
}

// A picture whose address was refused would only show a broken-picture mark.
bool isPictureWithoutSource(const Tag &tag)
{
    if (tag.name != u"img")
        return false;
    return std::none_of(
        tag.attributes.begin(), tag.attributes.end(), [&](const Attribute &attribute) {
            return attribute.name == u"src" && keepsAttribute(tag.name, attribute);
        });
}

QString writtenTag(const Tag &tag)
{
    if (tag.closing)
        return u"</"_s + tag.name + u'>';
    QString out = u'<' + tag.name;
    for (const Attribute &attribute : tag.attributes) {
        if (keepsAttribute(tag.name, attribute))
            out += u' ' + attribute.name + u"=\""_s + escapedValue(attribute.value) + u'"';
    }
    out += tag.selfClosing ? u" />"_s : u">"_s;
    return out;
}

// A style element as it stands, or nothing when its rules could fetch or run anything.
QString styleElement(QStringView element)
{
    const QString lower = element.toString().toLower();
    for (QStringView danger : { u"url(", u"@import", u"expression", u"javascript:", u"behavior" }) {
        if (lower.contains(danger))
            return {};
    }
    return element.toString();
}

// Skips a comment, a declaration or a processing instruction starting at `start`.
qsizetype afterMarkup(QStringView html, qsizetype start)
{
    if (html.mid(start).startsWith(u"<!--")) {
        const qsizetype close = html.indexOf(u"-->", start + 4);
        return close < 0 ? html.size() : close + 3;
    }
    const qsizetype close = html.indexOf(u'>', start);
    return close < 0 ? html.size() : close + 1;
}

} // namespace

QString sanitizeHtml(const QString &html)
{
    QString out;
    out.reserve(html.size());
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype open = html.indexOf(u'<', i);
        if (open < 0) {
            out += QStringView(html).mid(i);
            break;
        }
        out += QStringView(html).mid(i, open - i);
        const QChar next = open + 1 < html.size() ? html[open + 1] : QChar();
        if (next == u'!' || next == u'?') {
            i = afterMarkup(html, open);
            continue;
        }
        const std::optional<Tag> tag = readTag(html, open);
        if (!tag) {
            out += u"&lt;"_s;
            i = open + 1;
            continue;
        }
        i = tag->end;
        if (tag->name == u"style" && !tag->closing && !tag->selfClosing) {
            const qsizetype after = afterClosingTag(html, tag->name, i);
            out += styleElement(QStringView(html).mid(open, after - open));
            i = after;
            continue;
        }
        if (elementsDroppedWithContent().contains(tag->name)) {
            if (!tag->closing && !tag->selfClosing)
                i = afterClosingTag(html, tag->name, i);
            continue;
        }
        if (!elementsDroppedAlone().contains(tag->name) && !isPictureWithoutSource(*tag))
            out += writtenTag(*tag);
    }
    return out;
}

bool isOpenableLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}
