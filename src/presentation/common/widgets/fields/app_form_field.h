#pragma once

#include "presentation/common/widgets/fields/input_formatter_binding.h"

#include "ui/text_field.h"

#include <functional>

/// The outlined text field of the forms, taking part in form validation, with named variants
/// for e-mail addresses, names and passwords.
class AppFormField : public ui::TextField {
    Q_OBJECT
public:
    using Validator = std::function<QString(const QString &)>;

    struct Options {
        QString label;
        QString helperText;
        QString prefixIcon;
        QString suffixIcon;
        bool obscureText = false;
        bool autofocus = false;
        bool enabled = true;
        Validator validator;
        InputFormatterBinding::Formatters inputFormatters;
        Qt::InputMethodHints inputHints = Qt::ImhNone;
    };

    explicit AppFormField(Options options, QWidget *parent = nullptr);

    static AppFormField *email(
        Validator validator, const QString &helperText = {}, QWidget *parent = nullptr);
    /// Without its own validator, a name of blanks only gets `requiredMessage`.
    static AppFormField *name(const QString &label, std::function<QString()> requiredMessage,
        Validator validator = {}, const QString &prefixIcon = QStringLiteral("person_outline"),
        QWidget *parent = nullptr);
    static AppFormField *password(
        const QString &label, Validator validator, QWidget *parent = nullptr);

    /// Runs the validator, shows its text as the error and answers whether there was none.
    bool validate();
    [[nodiscard]] bool isObscured() const;

private:
    void toggleObscured();

    Validator _validator;
    bool _revealable = false;
};
