/*
 * Splits HTML into text runs, start tags and end tags by moving one position, `_at`, forward
 * through the view. next() decides by the characters after a '<' whether to return text, skip
 * markup or hand over to readTag, which reads the name, then the attributes, then raw content
 * where the element has it. Each step leaves `_at` just past what it consumed, and the following
 * step relies on that. At the end of the text next() returns an End token, and keeps doing so when
 * called again.
 */
#include "presentation/common/html/html_tokenizer.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Elements whose content a browser reads as raw text, never as tags.
bool readsRawContent(const QString &name)
{
    static const QSet<QString> names { u"script"_s, u"style"_s, u"title"_s, u"textarea"_s, u"xmp"_s,
        u"iframe"_s, u"noembed"_s, u"noframes"_s, u"noscript"_s, u"plaintext"_s };
    return names.contains(name);
}

bool endsName(QChar c)
{
    return c.isSpace() || c == u'/' || c == u'>';
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

} // namespace

// The view does not own its characters, so the text must outlive the tokenizer; the tokens hold
// their own copies.
HtmlTokenizer::HtmlTokenizer(QStringView html)
    : _html(html)
{ }

HtmlToken HtmlTokenizer::next()
{
    while (_at < _html.size()) {
        // A '<' as the last character has nothing after it to examine, so it goes out as text
        // here, and `_html[_at + 1]` below stays in range.
        if (_html[_at] != u'<' || _at + 1 >= _html.size()) {
            qsizetype end = _html.indexOf(u'<', _at + 1);
            if (end < 0)
                end = _html.size();
            HtmlToken text { HtmlToken::Kind::Text, _html.mid(_at, end - _at).toString() };
            _at = end;
            return text;
        }
        const QChar after = _html[_at + 1];
        if (after == u'!' || after == u'?') {
            skipMarkup();
            continue;
        }
        if (opensTag(_at))
            return readTag();
        if (after == u'/') {
            // "</" without a name: a bogus comment up to the next '>'.
            skipMarkup();
            continue;
        }
        // Only this '<' goes out, and reading resumes right after it: "a < b" gives the three
        // texts "a ", "<" and " b".
        HtmlToken text { HtmlToken::Kind::Text, u"<"_s };
        ++_at;
        return text;
    }
    return {};
}

bool HtmlTokenizer::opensTag(qsizetype at) const
{
    qsizetype i = at + 1;
    if (i < _html.size() && _html[i] == u'/')
        ++i;
    return i < _html.size() && _html[i].isLetter();
}

void HtmlTokenizer::skipMarkup()
{
    _skippedMarkup = true;
    if (_html.mid(_at).startsWith(u"<!--")) {
        const qsizetype close = _html.indexOf(u"-->", _at + 4);
        _at = close < 0 ? _html.size() : close + 3;
        return;
    }
    const qsizetype close = _html.indexOf(u'>', _at);
    _at = close < 0 ? _html.size() : close + 1;
}

// opensTag must have accepted `_at` first: it guarantees a letter after '<' or "</", so the first
// reads here stay in range and the name is not empty.
HtmlToken HtmlTokenizer::readTag()
{
    HtmlToken tag;
    ++_at;
    tag.kind = HtmlToken::Kind::StartTag;
    if (_html[_at] == u'/') {
        tag.kind = HtmlToken::Kind::EndTag;
        ++_at;
    }
    const qsizetype nameStart = _at;
    while (_at < _html.size() && !endsName(_html[_at]))
        ++_at;
    tag.text = _html.mid(nameStart, _at - nameStart).toString().toLower();
    readAttributes(tag);
    if (tag.kind == HtmlToken::Kind::StartTag && readsRawContent(tag.text)) {
        tag.rawContent = readRawContent(tag.text);
        tag.hasRawContent = true;
    }
    // An end tag's attributes are still read, since only that finds the '>' which closes the tag
    // when a quoted value holds another one.
    if (tag.kind == HtmlToken::Kind::EndTag)
        tag.attributes.clear();
    return tag;
}

// Reads the attributes up to the tag's '>', quotes respected.
void HtmlTokenizer::readAttributes(HtmlToken &tag)
{
    while (_at < _html.size()) {
        const qsizetype before = _at;
        while (_at < _html.size() && (_html[_at].isSpace() || _html[_at] == u'/'))
            ++_at;
        if (_at >= _html.size())
            return;
        if (_html[_at] == u'>') {
            // "<br/>" is self-closing because the loop above stepped over the '/'. In "<a
            // href=x/>" the unquoted value has already taken "x/", so nothing was stepped over and
            // the flag stays false.
            tag.selfClosing = before < _at && _html[_at - 1] == u'/';
            ++_at;
            return;
        }
        const qsizetype nameStart = _at;
        while (_at < _html.size() && !endsName(_html[_at]) && _html[_at] != u'=')
            ++_at;
        HtmlAttribute attribute { _html.mid(nameStart, _at - nameStart).toString().toLower(), {} };
        while (_at < _html.size() && _html[_at].isSpace())
            ++_at;
        if (_at < _html.size() && _html[_at] == u'=') {
            ++_at;
            while (_at < _html.size() && _html[_at].isSpace())
                ++_at;
            if (_at < _html.size() && (_html[_at] == u'"' || _html[_at] == u'\'')) {
                const qsizetype close = _html.indexOf(_html[_at], _at + 1);
                const qsizetype valueEnd = close < 0 ? _html.size() : close;
                attribute.value = _html.mid(_at + 1, valueEnd - _at - 1).toString();
                _at = close < 0 ? _html.size() : close + 1;
            } else {
                const qsizetype valueStart = _at;
                while (_at < _html.size() && !_html[_at].isSpace() && _html[_at] != u'>')
                    ++_at;
                attribute.value = _html.mid(valueStart, _at - valueStart).toString();
            }
        }
        tag.attributes.append(attribute);
    }
}

// The raw content up to "</name" followed by a character that ends the name; the end tag is
// consumed too. Without one, the rest of the text.
QString HtmlTokenizer::readRawContent(const QString &name)
{
    const QString closing = u"</"_s + name;
    qsizetype at = _at;
    while ((at = _html.indexOf(closing, at, Qt::CaseInsensitive)) >= 0) {
        const qsizetype next = at + closing.size();
        // For "script", "</scripts>" is passed over because the 's' continues the name, while
        // "</SCRIPT >" ends the content.
        if (next >= _html.size() || !isNameChar(_html[next])) {
            const QString content = _html.mid(_at, at - _at).toString();
            const qsizetype close = _html.indexOf(u'>', next);
            _at = close < 0 ? _html.size() : close + 1;
            return content;
        }
        at = next;
    }
    const QString content = _html.mid(_at).toString();
    _at = _html.size();
    return content;
}
