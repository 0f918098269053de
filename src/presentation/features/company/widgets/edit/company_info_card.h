#pragma once

#include "l10n/app_localizations.h"

#include <QWidget>

#include <optional>

class AppFormField;
class CompanyLogoAvatar;
class QLabel;
class QPlainTextEdit;

/// The company's logo, name, trade name, tax id and description; the tax id is labelled as the
/// company's country names it.
class CompanyInfoCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTaxIdMaxLength = 32;

    CompanyInfoCard(const AppLocalizations &l10n, QWidget *parent = nullptr);

    [[nodiscard]] CompanyLogoAvatar *logo() const { return _logo; }
    [[nodiscard]] AppFormField *nameField() const { return _name; }
    [[nodiscard]] AppFormField *tradeNameField() const { return _tradeName; }
    [[nodiscard]] AppFormField *taxIdField() const { return _taxId; }
    [[nodiscard]] QPlainTextEdit *descriptionField() const { return _description; }
    /// The company's country (a two-letter code, or none), which names the tax id.
    void setCountry(const std::optional<QString> &country);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showTaxIdCount();
    void retranslate();

    CompanyLogoAvatar *_logo;
    AppFormField *_name;
    AppFormField *_tradeName;
    AppFormField *_taxId;
    QPlainTextEdit *_description;
    QLabel *_taxIdHint;
    QLabel *_descriptionLabel;
    std::optional<QString> _country;
};
