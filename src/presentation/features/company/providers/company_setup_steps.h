#pragma once

#include "core/constants/localization_constants.h"

#include <QString>

#include <optional>

class AppLocalizations;
struct AuthUser;

/// What the setup wizard does, decided once when it opens.
enum class CompanySetupMode {
    AdditionalCompany, // creates a further company and makes it the active one
    FirstCompany, // one page; creates the user's first company
    ExistingCompany, // completes the profile of the user's company
};

CompanySetupMode companySetupModeOf(bool createAdditional, const AuthUser *user);

/// The number of pages: one for a first company, else basic info, contact, address and review.
int setupStepCount(CompanySetupMode mode);
bool isLastSetupStep(CompanySetupMode mode, int step);

/// The page shown and the moves between pages; a move outside the pages changes nothing.
class SetupStepper {
public:
    explicit SetupStepper(CompanySetupMode mode)
        : _mode(mode)
    { }

    [[nodiscard]] CompanySetupMode mode() const { return _mode; }
    [[nodiscard]] int currentStep() const { return _currentStep; }
    [[nodiscard]] bool isLastStep() const { return isLastSetupStep(_mode, _currentStep); }
    /// The fraction of the progress bar: (step + 1) / 4.
    [[nodiscard]] double progress() const;

    /// False on the last step, where the wizard saves instead.
    bool advance();
    bool goBack();

private:
    CompanySetupMode _mode;
    int _currentStep = 0;
};

/// What the step checks read from the wizard's fields.
struct SetupStepFields {
    QString name;
    QString city;
    QString state;
    QString country;
    std::optional<QString> phone;
    bool wantsConsultation = false;
    std::optional<LocaleCode> appLocale; // the application's locale, none when it has none

    /// The company's country as `companyCountryCode` finds it.
    [[nodiscard]] std::optional<QString> countryCode() const;
    [[nodiscard]] bool usesWhatsApp() const;
    [[nodiscard]] bool inUs() const { return !usesWhatsApp(); }
    [[nodiscard]] bool inBrazil() const;
    /// In the United States, or while no country has been typed.
    [[nodiscard]] bool stateRequired() const;
};

enum class SetupStepFailure { CompanyNameMissing, InvalidPhone, CityOrStateMissing };

/// The first check of the step that fails, or none when the wizard may go on.
std::optional<SetupStepFailure> validateSetupStep(
    CompanySetupMode mode, int step, const SetupStepFields &fields);

QString setupStepFailureText(const AppLocalizations &l10n, SetupStepFailure failure);

/// Where leaving the wizard goes: sign-in without a user, "/" without a company membership,
/// else the dashboard.
QString setupExitRoute(const AuthUser *user);
