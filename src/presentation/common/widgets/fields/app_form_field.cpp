/*
 * Applies a set of options to a text field and adds validation and, for passwords, a switch
 * between hidden and readable text. The static factories fill in Options for common cases and
 * return a field that the caller must own if no parent is given. The line edit's echo mode is the
 * one record of whether the text is hidden.
 */
#include "presentation/common/widgets/fields/app_form_field.h"

#include <QLineEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

AppFormField::AppFormField(Options options, QWidget *parent)
    : ui::TextField(options.label, parent)
    , _validator(std::move(options.validator))
{
    setHelperText(options.helperText);
    if (!options.prefixIcon.isEmpty())
        setPrefixIcon(options.prefixIcon);
    if (!options.suffixIcon.isEmpty())
        setSuffixIcon(options.suffixIcon);
    lineEdit()->setEchoMode(options.obscureText ? QLineEdit::Password : QLineEdit::Normal);
    lineEdit()->setInputMethodHints(options.inputHints);
    setEnabled(options.enabled);
    if (!options.inputFormatters.isEmpty())
        InputFormatterBinding::bind(lineEdit(), options.inputFormatters);
    if (options.autofocus) {
        // Focus is requested from the event loop, after the caller has had the chance to place the
        // field in its form. With the line edit as context, the call is dropped if the edit is
        // destroyed first.
        QTimer::singleShot(0, lineEdit(), [edit = lineEdit()] { edit->setFocus(); });
    }
}

AppFormField *AppFormField::email(Validator validator, const QString &helperText, QWidget *parent)
{
    return new AppFormField({ .label = u"Email"_s,
                                .helperText = helperText,
                                .prefixIcon = u"mail_outline"_s,
                                .validator = std::move(validator),
                                .inputHints = Qt::ImhEmailCharactersOnly },
        parent);
}

AppFormField *AppFormField::name(const QString &label, std::function<QString()> requiredMessage,
    Validator validator, const QString &prefixIcon, QWidget *parent)
{
    // The message function is called at each failed check, so its text is current at that moment.
    // A text of two blanks trims to empty and fails; a caller's own validator replaces this check
    // entirely.
    if (!validator) {
        validator = [requiredMessage = std::move(requiredMessage)](const QString &text) {
            return text.trimmed().isEmpty() ? requiredMessage() : QString();
        };
    }
    return new AppFormField(
        { .label = label, .prefixIcon = prefixIcon, .validator = std::move(validator) }, parent);
}

AppFormField *AppFormField::password(const QString &label, Validator validator, QWidget *parent)
{
    auto *field = new AppFormField({ .label = label,
                                       .prefixIcon = u"lock_outline"_s,
                                       .suffixIcon = u"visibility"_s,
                                       .obscureText = true,
                                       .validator = std::move(validator) },
        parent);
    // Set after construction because Options has no such switch; toggleObscured does nothing
    // without it.
    field->_revealable = true;
    connect(field, &FieldFrame::suffixIconClicked, field, &AppFormField::toggleObscured);
    return field;
}

bool AppFormField::validate()
{
    const QString error = _validator ? _validator(text()) : QString();
    setErrorText(error);
    return error.isEmpty();
}

bool AppFormField::isObscured() const
{
    return lineEdit()->echoMode() == QLineEdit::Password;
}

void AppFormField::toggleObscured()
{
    if (!_revealable)
        return;
    const bool obscure = !isObscured();
    lineEdit()->setEchoMode(obscure ? QLineEdit::Password : QLineEdit::Normal);
    // The icon shows what a click will do: "visibility" while the text is hidden, "visibility_off"
    // while it can be read.
    setSuffixIcon(obscure ? u"visibility"_s : u"visibility_off"_s);
}
