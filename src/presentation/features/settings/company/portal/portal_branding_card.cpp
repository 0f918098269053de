#include "presentation/features/settings/company/portal/portal_branding_card.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/password_chat_widget_client_portal.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/settings/company/portal/portal_color_field.h"
#include "presentation/features/settings/company/portal/portal_header_preview.h"
#include "presentation/features/settings/shared/settings_switch_row.h"

#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLogoWidth = 120;
constexpr int kLogoHeight = 64;

QLabel *cardHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.titleMedium));
    return label;
}

QLabel *brandingMutedLine(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

} // namespace

PortalBrandingCard::PortalBrandingCard(const AppLocalizations &l10n, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _primary(new PortalColorField(texts::primaryColor(l10n)))
    , _accent(new PortalColorField(texts::accentColor(l10n)))
    , _background(new PortalColorField(texts::backgroundColor(l10n)))
    , _logoBox(new QLabel)
    , _logoLoading(new ui::CircularProgress)
    , _upload(new ui::Button(texts::portalLogo(l10n), ui::Button::Variant::Outlined))
    , _remove(new ui::Button(texts::removePortalLogo(l10n), ui::Button::Variant::Text))
    , _hideName(new ui::Switch)
    , _badge(new ui::Switch)
    , _preview(new PortalHeaderPreview)
    , _uploadLabel(texts::portalLogo(l10n))
    , _changeLabel(texts::changePortalLogo(l10n))
{
    setObjectName(u"portalBrandingCard"_s);
    _primary->setObjectName(u"portalPrimaryColor"_s);
    _accent->setObjectName(u"portalAccentColor"_s);
    _background->setObjectName(u"portalBackgroundColor"_s);
    _hideName->setObjectName(u"portalHideNameSwitch"_s);
    _badge->setObjectName(u"portalBadgeSwitch"_s);
    _preview->setTexts(texts::preview(l10n), texts::clientPortalHeader(l10n),
        texts::clientPortalHeaderButton(l10n));

    QVBoxLayout *column = contentLayout();
    column->setSpacing(ui::theme().spacing.md);
    column->addWidget(cardHeading(texts::portalBranding(l10n)));
    column->addWidget(brandingMutedLine(texts::customizeColorsToMatchBrand(l10n)));
    auto *pair = new QHBoxLayout;
    pair->setSpacing(ui::theme().spacing.md);
    pair->addWidget(_primary, 1);
    pair->addWidget(_accent, 1);
    column->addLayout(pair);
    column->addWidget(_background);
    column->addWidget(buildLogoSection(l10n));
    _hideNameRow = settingsSwitchRow(
        texts::hideCompanyName(l10n), texts::hideCompanyNameDescription(l10n), _hideName);
    column->addWidget(_hideNameRow);
    column->addWidget(settingsSwitchRow(
        texts::showTorvanelBadge(l10n), texts::showTorvanelBadgeDescription(l10n), _badge));
    column->addWidget(_preview);

    connect(_primary, &PortalColorField::clicked, this,
        [this] { emit colorRequested(ColorRole::primary); });
    connect(_accent, &PortalColorField::clicked, this,
        [this] { emit colorRequested(ColorRole::accent); });
    connect(_background, &PortalColorField::clicked, this,
        [this] { emit colorRequested(ColorRole::background); });
    connect(_upload, &ui::Button::clicked, this, &PortalBrandingCard::uploadRequested);
    connect(_remove, &ui::Button::clicked, this, &PortalBrandingCard::removeRequested);
    connect(_hideName, &ui::Switch::toggled, this, &PortalBrandingCard::hideCompanyNameChanged);
    connect(_badge, &ui::Switch::toggled, this, &PortalBrandingCard::badgeChanged);
}

QWidget *PortalBrandingCard::buildLogoSection(const AppLocalizations &l10n)
{
    auto *section = new QWidget;
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(new ui::Divider);
    column->addWidget(cardHeading(texts::portalLogo(l10n)));
    column->addWidget(brandingMutedLine(texts::portalLogoDescription(l10n)));

    _logoBox->setObjectName(u"portalLogoBox"_s);
    _logoBox->setAlignment(Qt::AlignCenter);
    _logoBox->setMinimumSize(48, 48);
    _logoBox->setMaximumSize(kLogoWidth, kLogoHeight);
    _logoBox->setFrameShape(QFrame::StyledPanel);
    auto *boxLayout = new QVBoxLayout(_logoBox);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(_logoLoading, 0, Qt::AlignCenter);
    _logoLoading->setFixedSize(20, 20);

    _upload->setObjectName(u"portalLogoUpload"_s);
    _upload->setIconName(u"upload"_s);
    _remove->setObjectName(u"portalLogoRemove"_s);
    _remove->setIconName(u"close"_s);
    _remove->setDestructive(true);
    auto *uploading = new ui::CircularProgress(_upload);
    uploading->setFixedSize(16, 16);
    uploading->hide();
    _upload->setIconCover(uploading);
    _uploading = uploading;
    auto *actions = new QVBoxLayout;
    actions->setSpacing(ui::theme().spacing.xs);
    actions->addWidget(_upload, 0, Qt::AlignLeft);
    actions->addWidget(_remove, 0, Qt::AlignLeft);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.lg);
    row->addWidget(_logoBox);
    row->addLayout(actions, 1);
    column->addLayout(row);
    return section;
}

void PortalBrandingCard::show(const PortalSettings &settings, const Logo &logo, bool saving)
{
    _primary->setColor(settings.primaryColor);
    _accent->setColor(settings.accentColor);
    _background->setColor(settings.backgroundColor);
    showLogo(settings, logo);
    const QSignalBlocker hideBlock(_hideName);
    const QSignalBlocker badgeBlock(_badge);
    _hideName->setChecked(settings.hideCompanyName);
    _badge->setChecked(settings.showBadge);
    _hideNameRow->setVisible(settings.hasLogo());
    _hideName->setEnabled(!saving);
    _badge->setEnabled(!saving);
    _preview->setLook(settings.primaryColor, settings.accentColor, settings.backgroundColor,
        settings.hasLogo() ? logo.bytes : QByteArray());
}

void PortalBrandingCard::showLogo(const PortalSettings &settings, const Logo &logo)
{
    _logoLoading->setVisible(logo.loading);
    const QPixmap picture = settings.hasLogo() && !logo.bytes.isEmpty()
        ? QPixmap::fromImage(QImage::fromData(logo.bytes))
        : QPixmap();
    if (logo.loading) {
        _logoBox->setPixmap({});
    } else if (!picture.isNull()) {
        _logoBox->setPixmap(picture.scaled(
            QSize(kLogoWidth, kLogoHeight), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        _logoBox->setPixmap(
            ui::icon(u"image"_s, ui::theme().colors.onSurfaceVariant, 28).pixmap(28, 28));
    }
    _upload->setText(settings.hasLogo() ? _changeLabel : _uploadLabel);
    _upload->setEnabled(!logo.uploading);
    _uploading->setVisible(logo.uploading);
    _remove->setVisible(settings.hasLogo());
}
