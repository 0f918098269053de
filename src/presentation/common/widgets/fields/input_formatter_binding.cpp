/*
 * Filters edits from inside `validate`, which compares the proposed text with `_current`, the last
 * accepted value. The two signal connections refresh `_current` after a change has gone through,
 * so the next edit is judged against what the field really shows.
 */
#include "presentation/common/widgets/fields/input_formatter_binding.h"

#include <QLineEdit>

InputFormatterBinding *InputFormatterBinding::bind(QLineEdit *edit, Formatters formatters)
{
    return new InputFormatterBinding(edit, std::move(formatters));
}

InputFormatterBinding::InputFormatterBinding(QLineEdit *edit, Formatters formatters)
    : QValidator(edit)
    , _edit(edit)
    , _formatters(std::move(formatters))
    , _current { edit->text(), edit->cursorPosition() }
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        _current = { text, _edit->cursorPosition() };
    });
    connect(edit, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        _current = { _edit->text(), position };
    });
    edit->setValidator(this);
}

QValidator::State InputFormatterBinding::validate(QString &input, int &pos) const
{
    const TextEditValue edited { input, pos };
    // Unchanged text needs no filtering, whatever the cursor did.
    if (_bypass || edited.text == _current.text)
        return Acceptable;
    TextEditValue kept = edited;
    for (const auto &formatter : _formatters)
        kept = formatter->formatEditUpdate(_current, kept);
    // The filters led back to the old value, and `Invalid` makes the line edit drop the edit.
    if (kept == _current)
        return Invalid;
    input = kept.text;
    pos = static_cast<int>(kept.cursor);
    return Acceptable;
}

void InputFormatterBinding::setTextAsIs(const QString &text)
{
    // `setText` validates before it returns, so the flag needs to hold only around this call.
    _bypass = true;
    _edit->setText(text);
    _bypass = false;
}
