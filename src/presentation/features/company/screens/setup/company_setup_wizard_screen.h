#pragma once

#include "data/models/identity/auth_response.h"
#include "presentation/features/company/providers/company_currency_zone.h"
#include "presentation/features/company/providers/company_setup_payload.h"
#include "presentation/features/company/providers/company_setup_save.h"
#include "presentation/features/company/providers/company_setup_steps.h"
#include "presentation/features/company/providers/setup_field_follow.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class AppFormField;
class CompanyCurrencyZoneFields;
class ConsultationBlock;
class PendingInvitationsBanner;
class PhoneInputField;
class PortalSubdomainCheck;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class SetupAddressSection;
class SetupLogoAvatar;
class SetupProgressIndicator;
class SetupReviewPage;
struct Company;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class CircularProgress;
class TextArea;
class TextField;
} // namespace ui

/// Where a completed setup leads: the onboarding tour, or the dashboard once it was done.
using AfterCompanySetupRoute = std::function<QString()>;

/// The company setup wizard: creates the user's first company on one page, or a further
/// company, or completes the user's company over four pages (basic info, contact, address,
/// review). Its save makes the company the session's company and leads on.
class CompanySetupWizardScreen : public QWidget {
    Q_OBJECT

public:
    CompanySetupWizardScreen(state::Scope &scope, bool createAdditional,
        AfterCompanySetupRoute afterSetup, QWidget *parent = nullptr);
    ~CompanySetupWizardScreen() override;

    [[nodiscard]] CompanySetupMode mode() const { return _stepper.mode(); }
    [[nodiscard]] int currentStep() const { return _stepper.currentStep(); }
    [[nodiscard]] bool isLoading() const { return _isLoading; }
    [[nodiscard]] bool isSaving() const { return _isSaving; }
    [[nodiscard]] bool usesWhatsApp() const;
    /// The body the next save sends, before the sign-up source of a create.
    [[nodiscard]] nlohmann::ordered_json companyPayload() const;

    [[nodiscard]] ui::Button *mainButton() const { return _mainButton; }
    [[nodiscard]] ui::CircularProgress *savingSpinner() const { return _savingSpinner; }
    [[nodiscard]] ui::Button *skipButton() const { return _skipButton; }
    [[nodiscard]] ui::Button *backButton() const { return _backButton; }
    [[nodiscard]] ui::TextField *nameField() const;
    [[nodiscard]] SetupAddressSection *addressSection() const { return _address; }
    [[nodiscard]] CompanyCurrencyZoneFields *currencyZoneFields() const { return _money; }
    [[nodiscard]] PortalSubdomainCheck *subdomainCheck() const { return _subdomain; }
    [[nodiscard]] PendingInvitationsBanner *invitationsBanner() const { return _invitations; }

    /// Takes a picked logo as the picker would hand it over.
    void takeLogo(const QByteArray &bytes);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    /// The widest a page stands, centred in a wider window; its buttons stand as wide below it.
    static constexpr int kPageMaxWidth = 600;
    /// Below this window width the wizard is on a phone.
    static constexpr int kPhoneWidthBelow = 600;

    /// Whether the wizard stands in a phone's window, tapped rather than clicked.
    [[nodiscard]] bool onPhone() const;

    // Pages (company_setup_wizard_pages.cpp)
    QWidget *buildFirstCompanyPage();
    QWidget *buildBasicInfoPage();
    QWidget *buildContactPage();
    QWidget *buildAddressPage();
    QWidget *scrolling(QWidget *page);
    QWidget *buildNameField(QWidget *parent);
    QWidget *buildLogoPicker(QWidget *parent);
    void rebuildWhatsApp();

    // Frame and state
    void buildFrame();
    void showStep();
    void loadExistingData();
    void applyLoadedCompany(const Company &company);
    void finishLoading();
    void loadInvitations();
    void onNameChanged(const QString &name);
    void onPhoneChanged(const QString &number);
    void onPhoneFocusLost();
    void refreshCountryRule();
    /// The currency and zone fields follow the country the company is in.
    void followCountryMoney();
    [[nodiscard]] SetupStepFields stepFields() const;
    [[nodiscard]] CompanySetupValues setupValues() const;
    [[nodiscard]] std::optional<LocaleCode> appLocale() const;

    // Moves
    void nextStep();
    void previousStep();
    bool validateCurrentStep();
    void showExitConfirmation();

    // Logo, save and invitations
    void pickLogo();
    void saveCompany();
    QCoro::Task<> runSave();
    void leadOn();
    void acceptInvitation(const QString &token);
    QCoro::Task<> runAcceptInvitation(QString token);

    state::Scope &_scope;
    AfterCompanySetupRoute _afterSetup;
    std::optional<AuthUser> _user;
    SetupStepper _stepper;
    TradeNameFollower _tradeName;
    WhatsAppFollower _whatsapp;
    CompanySetupSave _save;
    PortalSubdomainCheck *_subdomain;
    std::optional<QByteArray> _logoBytes;
    QString _logoUrl;
    bool _isLoading = true;
    bool _isSaving = false;
    bool _isAcceptingInvitation = false;

    QLabel *_title = nullptr;
    ui::Button *_backButton = nullptr;
    QStackedWidget *_body = nullptr;
    SetupProgressIndicator *_progress = nullptr;
    QStackedWidget *_pages = nullptr;
    ui::Button *_skipButton = nullptr;
    ui::Button *_mainButton = nullptr;
    ui::CircularProgress *_savingSpinner = nullptr;

    AppFormField *_name = nullptr;
    ui::TextField *_tradeNameField = nullptr;
    ui::TextArea *_description = nullptr;
    AppFormField *_email = nullptr;
    PhoneInputField *_phoneInput = nullptr;
    QVBoxLayout *_whatsappSlot = nullptr;
    QPointer<PhoneInputField> _whatsappInput;
    SetupAddressSection *_address = nullptr;
    CompanyCurrencyZoneFields *_money = nullptr;
    /// What the company being completed prices in and counts its days in, as stored.
    CurrencyAndZone _storedMoney;
    ConsultationBlock *_consultation = nullptr;
    PendingInvitationsBanner *_invitations = nullptr;
    QList<SetupLogoAvatar *> _logoAvatars;
    SetupReviewPage *_review = nullptr;
};
