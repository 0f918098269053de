#pragma once

#include "presentation/common/widgets/fields/text_input_formatter.h"

#include <QList>
#include <QValidator>

#include <memory>

class QLineEdit;

/// Runs a line edit's edits through edit filters, in order, each seeing the value the one before
/// it answered. Works as the edit's validator, so the edit's signals carry the filtered text; a
/// filter that answers the old value refuses the edit and the edit is undone. Text the program
/// sets passes the filters too, so a prefilled amount shows as the field would keep it.
class InputFormatterBinding : public QValidator {
    Q_OBJECT
public:
    using Formatters = QList<std::shared_ptr<const TextInputFormatter>>;

    /// Binds the filters to `edit`; the binding is a child of the edit and lives as long.
    static InputFormatterBinding *bind(QLineEdit *edit, Formatters formatters);

    State validate(QString &input, int &pos) const override;

    /// Sets the edit's text without the filters, for text already in the filtered form; a
    /// filter that reads the old value could otherwise take the change for a keystroke.
    void setTextAsIs(const QString &text);

private:
    InputFormatterBinding(QLineEdit *edit, Formatters formatters);

    QLineEdit *_edit;
    Formatters _formatters;
    // The value the edit showed before the edit being validated.
    TextEditValue _current;
    bool _bypass = false;
};
