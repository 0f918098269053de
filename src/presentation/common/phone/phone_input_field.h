#pragma once

#include "l10n/app_localizations.h"

#include <QWidget>

#include <memory>
#include <optional>

struct AuthState;
class InputFormatterBinding;
class PhoneMaskFormatter;
class QAbstractButton;

namespace ui {
class TextField;
}

/// The phone-number field of the forms: a country button (flag and calling code) that opens a
/// searchable country picker, and a text field formatted by the country's mask. Every change is
/// reported in international form: "+", the calling code and the national digits.
class PhoneInputField : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString label;
        QString caption;
        QString initialValue;
        QString prefixIcon;
        /// The signed-in company's country as the company wrote it, if any
        /// (`companyCountryOf` the session).
        std::optional<QString> companyCountry;
    };

    PhoneInputField(const AppLocalizations &l10n, Options options, QWidget *parent = nullptr);
    ~PhoneInputField() override;

    /// The country of the signed-in user's company; none when signed out or without one.
    static std::optional<QString> companyCountryOf(const AuthState &session);

    /// A new stored number from the owner; the same one again changes nothing.
    void setInitialValue(const QString &initialValue);
    /// What choosing a country in the picker does.
    void selectCountry(const QString &countryCode);
    /// Opens the country picker over the window.
    void openCountryPicker();

    [[nodiscard]] QString countryCode() const { return _countryCode; }
    [[nodiscard]] ui::TextField *textField() const { return _field; }
    [[nodiscard]] QAbstractButton *countryButton() const { return _countryButton; }

signals:
    void changed(const QString &internationalNumber);

private:
    void readInitialValue();
    void showCountry();
    [[nodiscard]] QString dialCode() const;

    AppLocalizations _l10n;
    Options _options;
    std::optional<QString> _companyCountry;
    QString _countryCode;
    QString _initialNumber;
    std::shared_ptr<PhoneMaskFormatter> _formatter;
    InputFormatterBinding *_binding = nullptr;
    QAbstractButton *_countryButton;
    ui::TextField *_field;
};
