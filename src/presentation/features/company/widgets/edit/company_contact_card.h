/*
 * Declares a card that groups the contact fields, takes stored numbers in one call and reports
 * edits through one signal per number; the e-mail is reached through its field.
 */
#pragma once

#include "l10n/app_localizations.h"

#include <QString>
#include <QWidget>

#include <optional>

class AppFormField;
class PhoneInputField;
class SectionCard;

/// The company's phone, WhatsApp and e-mail address.
class CompanyContactCard : public QWidget {
    Q_OBJECT
public:
    // `companyCountry` goes to both number fields at construction; there is no setter for it
    // afterwards.
    CompanyContactCard(const AppLocalizations &l10n, std::optional<QString> companyCountry,
        QWidget *parent = nullptr);

    /// The stored numbers, once the company has loaded.
    void setNumbers(const QString &phone, const QString &whatsapp);
    [[nodiscard]] PhoneInputField *phoneField() const { return _phone; }
    [[nodiscard]] PhoneInputField *whatsappField() const { return _whatsapp; }
    [[nodiscard]] AppFormField *emailField() const { return _email; }

signals:
    // Passed on from the phone field's own change signal.
    void phoneChanged(const QString &internationalNumber);
    void whatsappChanged(const QString &internationalNumber);

protected:
    void changeEvent(QEvent *event) override;

private:
    SectionCard *_card = nullptr;
    PhoneInputField *_phone;
    PhoneInputField *_whatsapp;
    AppFormField *_email;
};
