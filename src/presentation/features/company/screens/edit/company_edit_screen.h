#pragma once

#include "presentation/features/company/providers/company_currency_zone.h"
#include "presentation/features/company/screens/edit/company_edit_payload.h"

#include "state/subscription.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

class CompanyAddressCard;
class CompanyContactCard;
class CompanyDangerZone;
class CompanyInfoCard;
class CompanyLocationCard;
class DashboardLogoCard;
class GoogleReviewsSection;
class HolderArea;
class PermissionGuard;
class QVBoxLayout;
class QLabel;
class QScrollArea;
class SaveButtonBar;
struct AuthCompany;
struct AuthState;
struct Company;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
} // namespace ui

/// The page on which a member of the active company edits its profile, logos, contact data,
/// address and map position. Nothing can be saved until the stored company has loaded: a
/// failed load shows the failure with a retry instead of a form that would overwrite it.
class CompanyEditScreen : public QWidget {
    Q_OBJECT
public:
    explicit CompanyEditScreen(state::Scope &scope, QWidget *parent = nullptr);
    ~CompanyEditScreen() override;

    [[nodiscard]] bool isLoaded() const { return _loaded; }
    [[nodiscard]] bool isSaving() const { return _isSaving; }
    [[nodiscard]] bool isLocating() const { return _isLocating; }
    /// What a save would send now.
    [[nodiscard]] CompanyEditValues formValues() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum class Body { loading, failed, form };

    void start(const AuthCompany &membership);
    void followSession(const AuthState &session);
    void loadCompanyData();
    QCoro::Task<> loadCompany();
    void fillForm(const Company &company);
    void showBody(Body body);
    void retryLoad();
    void retranslate();
    void goBack();
    bool validateForm();
    void saveChanges();
    QCoro::Task<> save();
    void setSaving(bool saving);
    void pickLogo();
    void pickDashboardLogo();
    void removeDashboardLogo();
    void getCurrentLocation();
    QCoro::Task<> locate();
    void setPosition(std::optional<double> latitude, std::optional<double> longitude);
    void showLogos();
    void buildFormLayout();
    void arrangeCards();
    [[nodiscard]] bool mayEdit() const;

    state::Scope &_scope;
    QByteArray _logoBytes;
    QByteArray _dashboardLogoBytes;
    bool _isSaving = false;
    bool _isLocating = false;
    QString _logoUrl;
    QString _dashboardLogoUrl;
    bool _removeDashboardLogo = false;
    std::optional<QString> _phone;
    std::optional<QString> _whatsapp;
    std::optional<double> _latitude;
    std::optional<double> _longitude;
    std::optional<QString> _googlePlaceId;
    /// What the company prices in and counts its days in, as loaded: only a change is sent.
    CurrencyAndZone _storedMoney;
    bool _started = false;
    bool _loaded = false;
    bool _loading = false;
    std::optional<bool> _wide;
    state::Subscription _authSubscription;
    state::Subscription _session;

    std::exception_ptr _loadFailure;

    ui::IconButton *_back;
    QLabel *_title;
    PermissionGuard *_guard;
    HolderArea *_area;
    QWidget *_form;
    QScrollArea *_formScroll = nullptr;
    QVBoxLayout *_formLayout = nullptr;
    QVBoxLayout *_leftColumn = nullptr;
    QVBoxLayout *_rightColumn = nullptr;
    QWidget *_dangerGap = nullptr;
    CompanyInfoCard *_info;
    DashboardLogoCard *_dashboardLogo;
    CompanyContactCard *_contact;
    CompanyAddressCard *_address;
    CompanyLocationCard *_location;
    GoogleReviewsSection *_reviews;
    CompanyDangerZone *_dangerZone;
    SaveButtonBar *_saveBar;
};
