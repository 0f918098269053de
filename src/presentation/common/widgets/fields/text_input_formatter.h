#pragma once

#include <QString>

/// A field's text with its collapsed cursor, as an edit filter sees it.
struct TextEditValue {
    QString text;
    qsizetype cursor = 0;

    /// The text with the cursor at its end.
    static TextEditValue atEnd(const QString &text) { return { text, text.size() }; }
    bool operator==(const TextEditValue &) const = default;
};

/// An edit filter: given the field's value before and after a keystroke or paste, answers the
/// value the field keeps (the new one, a changed one, or the old one to refuse the edit).
class TextInputFormatter {
public:
    virtual ~TextInputFormatter() = default;
    [[nodiscard]] virtual TextEditValue formatEditUpdate(
        const TextEditValue &oldValue, const TextEditValue &newValue) const = 0;
};
