/*
 * Joins a country button and a masked number field into one input. The current country code drives
 * everything: the formatter's mask, the button text, the hint and the calling code in the reported
 * number. It is set from the stored number at the start and on setInitialValue(), and by
 * selectCountry() after a choice in the picker. Whenever it changes, the formatter, the text and
 * the button have to follow, or typing and display would use different countries.
 */
#include "presentation/common/phone/phone_input_field.h"

#include "core/constants/localization_constants.h"
#include "l10n/texts/fields_basic.h"
#include "presentation/common/phone/country_picker_dialog.h"
#include "presentation/common/phone/phone_countries.h"
#include "presentation/common/phone/phone_initial_value.h"
#include "presentation/common/phone/phone_mask_formatter.h"
#include "presentation/common/session/auth_state.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLabelRoom = 8;
constexpr int kCountryButtonHeight = 56;

} // namespace

PhoneInputField::PhoneInputField(const AppLocalizations &l10n, Options options, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _options(std::move(options))
    , _companyCountry(isoCountryCode(_options.companyCountry))
    , _countryButton(new ui::Button(QString(), ui::Button::Variant::Outlined, this))
    , _field(new ui::TextField(_options.label, this))
{
    // This must come first, because the formatter is created with the country that it works out.
    readInitialValue();
    _formatter = std::make_shared<PhoneMaskFormatter>(_countryCode);

    _countryButton->setObjectName(u"phoneCountryButton"_s);
    _countryButton->setFixedHeight(kCountryButtonHeight);
    _countryButton->setCursor(Qt::PointingHandCursor);
    _field->setObjectName(u"phoneNumberField"_s);
    _field->setHelperText(_options.caption);
    if (!_options.prefixIcon.isEmpty())
        _field->setPrefixIcon(_options.prefixIcon);
    _field->lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    // The binding gets the same shared formatter that this class keeps, so a later
    // setCountryCode() can change the mask for further typing without binding again.
    _binding = InputFormatterBinding::bind(_field->lineEdit(), { _formatter });
    _binding->setTextAsIs(PhoneMaskFormatter::formatNumber(_initialNumber, _countryCode));
    showCountry();

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    // The button lines up with the field's box, below the room of its floating label.
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->setContentsMargins(0, kLabelRoom, 0, 0);
    buttonColumn->addWidget(_countryButton);
    buttonColumn->addStretch();
    row->addLayout(buttonColumn);
    row->addWidget(_field, 1, Qt::AlignTop);

    connect(_countryButton, &QAbstractButton::clicked, this, &PhoneInputField::openCountryPicker);
    // QLineEdit emits textEdited for the user's edits but not for setText(), so filling the field
    // from code is not reported as a change here. With US chosen, "(555) 123-4567" is reported as
    // "+15551234567".
    connect(_field->lineEdit(), &QLineEdit::textEdited, this, [this] {
        emit changed(u'+' + dialCode() + PhoneMaskFormatter::stripFormatting(_field->text()));
    });
}

PhoneInputField::~PhoneInputField() = default;

std::optional<QString> PhoneInputField::companyCountryOf(const AuthState &session)
{
    if (!session.user || !session.user->company)
        return std::nullopt;
    return session.user->company->country;
}

void PhoneInputField::readInitialValue()
{
    const QString localeCountry = LocalizationConstants::getDefaultCountryCode(
        { _l10n.languageCode(), _l10n.countryCode() });
    const PhoneStart start
        = parsePhoneInitialValue(_options.initialValue, _companyCountry, localeCountry);
    _countryCode = start.countryCode;
    _initialNumber = start.nationalNumber;
}

void PhoneInputField::setInitialValue(const QString &initialValue)
{
    // The comparison is with the last value handed in, not with the text on screen, so passing the
    // same value again leaves what the user has typed since untouched.
    if (initialValue == _options.initialValue)
        return;
    _options.initialValue = initialValue;
    readInitialValue();
    _formatter->setCountryCode(_countryCode);
    _binding->setTextAsIs(PhoneMaskFormatter::formatNumber(_initialNumber, _countryCode));
    showCountry();
}

// Keeps the digits and changes only the country around them: "(555) 123-4567" under US becomes
// "555 123 4567" under IT and is reported as "+395551234567". A code outside the country list is
// ignored.
void PhoneInputField::selectCountry(const QString &countryCode)
{
    if (phoneCountry(countryCode) == nullptr)
        return;
    const QString digits = PhoneMaskFormatter::stripFormatting(_field->text());
    _formatter->setCountryCode(countryCode);
    _countryCode = countryCode;
    _binding->setTextAsIs(PhoneMaskFormatter::formatNumber(digits, countryCode));
    _field->lineEdit()->end(false);
    showCountry();
    // The calling code is part of the reported number, so a new country is a change even with the
    // same digits. With an empty field there is no number to report.
    if (!digits.isEmpty())
        emit changed(u'+' + dialCode() + digits);
}

void PhoneInputField::openCountryPicker()
{
    auto *picker
        = new CountryPickerDialog(_l10n.languageCode().isEmpty() ? u"en"_s : _l10n.languageCode(),
            texts::searchCountry(_l10n), window());
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the choice arrives through finished, which is also emitted on
    // cancel; pickedCode() is then empty and the country stays. The picker belongs to the window,
    // and using this as context drops the connection if the field is destroyed first.
    connect(picker, &QDialog::finished, this, [this, picker] {
        if (const auto code = picker->pickedCode())
            selectCountry(*code);
    });
    picker->open();
}

void PhoneInputField::showCountry()
{
    const PhoneCountry *country = phoneCountry(_countryCode);
    const QString flag = country == nullptr ? QString() : country->flag();
    _countryButton->setText(u"%1 +%2 \u25BE"_s.arg(flag, dialCode()));
    _field->setHint(PhoneMaskFormatter::getHint(_countryCode));
}

QString PhoneInputField::dialCode() const
{
    // An unknown country code gives an empty calling code rather than a failure, so callers need
    // no check of their own.
    const PhoneCountry *country = phoneCountry(_countryCode);
    return country == nullptr ? QString() : country->dialCode;
}
