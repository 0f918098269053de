/*
 * Decides which mode the setup wizard runs in, how many pages that gives, whether a page's fields
 * let the user go on, and where leaving leads. The mode fixes the page count, which bounds the
 * moves of SetupStepper, and it also selects the checks made on page 0. A failed check comes back
 * as an enum value that setupStepFailureText turns into text separately, so validation needs no
 * localizations.
 */
#include "presentation/features/company/providers/company_setup_steps.h"

#include "core/route_ids/entry_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "data/models/identity/auth_response.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/features/company/providers/company_contact_rules.h"

namespace {

constexpr int kSetupPageCount = 4;

bool phonePasses(const SetupStepFields &fields)
{
    // The phone is optional, so none or an empty one passes. Nothing is trimmed here: a phone made
    // of blanks still goes to isPlausiblePhone.
    return !fields.phone || fields.phone->isEmpty() || isPlausiblePhone(*fields.phone);
}

bool cityAndStatePass(const SetupStepFields &fields)
{
    return !fields.city.trimmed().isEmpty()
        && (!fields.stateRequired() || !fields.state.trimmed().isEmpty());
}

} // namespace

CompanySetupMode companySetupModeOf(bool createAdditional, const AuthUser *user)
{
    // The explicit request is tested first, so a user who already has a company still gets
    // AdditionalCompany.
    if (createAdditional)
        return CompanySetupMode::AdditionalCompany;
    if (!user || !user->company)
        return CompanySetupMode::FirstCompany;
    return CompanySetupMode::ExistingCompany;
}

int setupStepCount(CompanySetupMode mode)
{
    return mode == CompanySetupMode::FirstCompany ? 1 : kSetupPageCount;
}

bool isLastSetupStep(CompanySetupMode mode, int step)
{
    return step == setupStepCount(mode) - 1;
}

double SetupStepper::progress() const
{
    // The + 1 counts the page shown as reached: step 1 gives 2 / 4 = 0.5.
    return double(_currentStep + 1) / kSetupPageCount;
}

bool SetupStepper::advance()
{
    if (isLastStep())
        return false;
    ++_currentStep;
    return true;
}

bool SetupStepper::goBack()
{
    if (_currentStep == 0)
        return false;
    --_currentStep;
    return true;
}

std::optional<QString> SetupStepFields::countryCode() const
{
    return companyCountryCode(country, appLocale, phone);
}

bool SetupStepFields::usesWhatsApp() const
{
    return companyUsesWhatsApp(country, appLocale, phone);
}

bool SetupStepFields::inBrazil() const
{
    return companyInBrazil(country, appLocale, phone);
}

bool SetupStepFields::stateRequired() const
{
    // A blank country requires the state even when inUs() is false.
    return inUs() || country.trimmed().isEmpty();
}

std::optional<SetupStepFailure> validateSetupStep(
    CompanySetupMode mode, int step, const SetupStepFields &fields)
{
    switch (step) {
    case 0:
        if (fields.name.trimmed().isEmpty())
            return SetupStepFailure::CompanyNameMissing;
        // A first company has a single page, so the address and phone checks that the other modes
        // make on pages 1 and 2 must run here.
        if (mode != CompanySetupMode::FirstCompany)
            return std::nullopt;
        if (!cityAndStatePass(fields))
            return SetupStepFailure::CityOrStateMissing;
        // Without a consultation, an implausible phone does not hold up a first company.
        if (fields.wantsConsultation && !phonePasses(fields))
            return SetupStepFailure::InvalidPhone;
        return std::nullopt;
    case 1:
        return phonePasses(fields) ? std::nullopt : std::optional(SetupStepFailure::InvalidPhone);
    case 2:
        return cityAndStatePass(fields) ? std::nullopt
                                        : std::optional(SetupStepFailure::CityOrStateMissing);
    default:
        return std::nullopt;
    }
}

QString setupStepFailureText(const AppLocalizations &l10n, SetupStepFailure failure)
{
    switch (failure) {
    case SetupStepFailure::CompanyNameMissing:
        return texts::pleaseEnterCompanyName(l10n);
    case SetupStepFailure::InvalidPhone:
        return texts::invalidPhoneNumber(l10n);
    case SetupStepFailure::CityOrStateMissing:
        return texts::fillRequiredForApproval(l10n);
    }
    return {};
}

QString setupExitRoute(const AuthUser *user)
{
    if (!user)
        return routeids::login.path.toString();
    if (!user->company)
        return routeids::root.path.toString();
    return routeids::dashboard.path.toString();
}
