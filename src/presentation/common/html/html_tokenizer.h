#pragma once

#include <QList>
#include <QString>

/// One attribute of a start tag as written: lower-case name, value with its references intact.
struct HtmlAttribute {
    QString name;
    QString value;
};

/// One piece of an HTML text, read the way a browser's tokenizer reads it.
struct HtmlToken {
    enum class Kind { Text, StartTag, EndTag, End };

    Kind kind = Kind::End;
    /// Text: the characters as written; tags: the lower-case name up to a blank, '/' or '>'
    /// (so "<scr<script>" is one tag named "scr<script").
    QString text;
    QList<HtmlAttribute> attributes;
    bool selfClosing = false;
    /// Start tags of elements whose content is raw text (script, style, title, ...): that content
    /// up to the matching end tag, which is consumed with it.
    QString rawContent;
    bool hasRawContent = false;
};

/// Reads an HTML text token by token, in one pass: comments, declarations and processing
/// instructions are skipped, a '<' that opens no tag is text, an unterminated tag or raw-text
/// element reaches the end of the text.
class HtmlTokenizer {
public:
    explicit HtmlTokenizer(QStringView html);

    [[nodiscard]] HtmlToken next();
    /// Whether a comment, declaration or processing instruction has been skipped so far.
    [[nodiscard]] bool skippedMarkup() const { return _skippedMarkup; }

private:
    [[nodiscard]] bool opensTag(qsizetype at) const;
    void skipMarkup();
    [[nodiscard]] HtmlToken readTag();
    void readAttributes(HtmlToken &tag);
    [[nodiscard]] QString readRawContent(const QString &name);

    QStringView _html;
    qsizetype _at = 0;
    bool _skippedMarkup = false;
};
