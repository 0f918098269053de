#pragma once

#include "presentation/features/settings/company/portal/portal_branding_card.h"
#include "presentation/features/settings/company/portal/portal_preview_pane.h"
#include "presentation/features/settings/company/portal/portal_settings.h"

#include "state/subscription.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <memory>

#include <qcoro/qcorotask.h>

#include <optional>

class ErrorState;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
struct Company;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class CircularProgress;
class ListTile;
class Switch;
class TextField;
} // namespace ui

/// The company's client portal: on or off, its subdomain, look and client features. Each change
/// is stored by itself 1.5 s after the last one, and once more when the page closes. Nothing is
/// stored before the company's settings have loaded, so a failed load can never overwrite them
/// with the defaults; a change made while a save runs is stored by the next one.
class ClientPortalSettingsScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAutoSaveDelayMs = 1500;

    explicit ClientPortalSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);
    ~ClientPortalSettingsScreen() override;

    [[nodiscard]] const PortalSettings &settings() const { return _settings; }
    [[nodiscard]] bool isLoaded() const { return _loaded; }
    [[nodiscard]] bool isSaving() const { return _saving; }
    [[nodiscard]] bool hasPendingChanges() const { return _pending; }
    [[nodiscard]] PortalPreviewPane *previewPane() const { return _preview; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Body { loading, failed, form };

    QWidget *buildSettingsList();
    QWidget *buildPortalSwitchCard();
    QWidget *buildSubdomainCard();
    QWidget *buildFeaturesCard();
    void startLoading();
    QCoro::Task<> load();
    void apply(const Company &company);
    void showBody(Body body, const std::exception_ptr &failure = {});
    void refresh();
    void arrangeColumns();
    [[nodiscard]] std::optional<QString> portalAddress() const;

    void change(const std::function<void(PortalSettings &)> &edit);
    void editSubdomain(const QString &text);
    void scheduleAutoSave();
    void autoSaveDue();
    QCoro::Task<> save();
    void sendClosingSave();
    void chooseColor(PortalBrandingCard::ColorRole role);
    void uploadLogo();
    QCoro::Task<> upload();
    void removeLogo();
    QCoro::Task<> fetchLogo(QString url);

    state::Scope &_scope;
    PortalSettings _settings;
    std::optional<QString> _subdomainError;
    PortalBrandingCard::Logo _logo;
    bool _loaded = false;
    bool _loading = false;
    bool _saving = false;
    bool _pending = false;
    // Counts the changes, so a save knows whether another came while it ran.
    int _changes = 0;
    // The settings as the page closes while a save runs; that save sends them once it ends,
    // when they hold a change it did not carry or it was refused.
    std::shared_ptr<std::optional<nlohmann::ordered_json>> _closingSettings;
    QTimer _autoSave;
    state::Subscription _session;

    QStackedWidget *_body;
    ErrorState *_loadError;
    QWidget *_form;
    QScrollArea *_settingsScroll = nullptr;
    QWidget *_columnDivider = nullptr;
    QPointer<PortalPreviewPane> _preview;
    ui::CircularProgress *_savingProgress;
    ui::Switch *_portalSwitch = nullptr;
    ui::ListTile *_portalTile = nullptr;
    ui::TextField *_subdomain = nullptr;
    ui::Button *_addressLink = nullptr;
    PortalBrandingCard *_branding = nullptr;
    QList<ui::Switch *> _featureSwitches;
};
