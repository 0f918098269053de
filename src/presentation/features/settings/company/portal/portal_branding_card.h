#pragma once

#include "presentation/features/settings/company/portal/portal_settings.h"

#include "ui/card.h"

#include <QByteArray>

class AppLocalizations;
class PortalColorField;
class PortalHeaderPreview;
class QLabel;

namespace ui {
class Button;
class CircularProgress;
class Switch;
} // namespace ui

/// The portal's look: its three colours, its own logo, the company-name and badge switches and
/// a preview of the header. It shows what it is given and reports what the user asks for.
class PortalBrandingCard : public ui::Card {
    Q_OBJECT
public:
    enum class ColorRole { primary, accent, background };

    struct Logo {
        QByteArray bytes;
        bool loading = false;
        bool uploading = false;
    };

    explicit PortalBrandingCard(const AppLocalizations &l10n, QWidget *parent = nullptr);

    void show(const PortalSettings &settings, const Logo &logo, bool saving);

signals:
    void colorRequested(PortalBrandingCard::ColorRole role);
    void uploadRequested();
    void removeRequested();
    void hideCompanyNameChanged(bool hide);
    void badgeChanged(bool shown);

private:
    QWidget *buildLogoSection(const AppLocalizations &l10n);
    void showLogo(const PortalSettings &settings, const Logo &logo);

    PortalColorField *_primary;
    PortalColorField *_accent;
    PortalColorField *_background;
    QLabel *_logoBox;
    ui::CircularProgress *_logoLoading;
    ui::Button *_upload;
    ui::Button *_remove;
    ui::CircularProgress *_uploading = nullptr;
    QWidget *_hideNameRow;
    ui::Switch *_hideName;
    ui::Switch *_badge;
    PortalHeaderPreview *_preview;
    QString _uploadLabel;
    QString _changeLabel;
};
