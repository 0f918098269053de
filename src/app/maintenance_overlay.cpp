#include "app/maintenance_overlay.h"

#include "core/network/maintenance_mode_manager.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"

#include "ui/button.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCardWidth = 420;
constexpr qreal kScrimOpacity = 0.6;

} // namespace

MaintenanceOverlay::MaintenanceOverlay(
    std::shared_ptr<MaintenanceModeManager> manager, QWidget *parent)
    : QWidget(parent)
    , _title(new QLabel)
    , _description(new QLabel)
    , _tryAgain(new ui::Button(QString()))
{
    setObjectName(u"maintenanceOverlay"_s);
    setAttribute(Qt::WA_NoMousePropagation);
    const ui::Theme &theme = ui::theme();

    auto *card = new ui::SurfaceFrame;
    card->setColors(theme.colors.surfaceContainerHigh, theme.colors.outlineVariant);
    card->setRadius(theme.components.dialog.radius);
    card->setFixedWidth(kCardWidth);
    auto *content = new QVBoxLayout(card);
    content->setContentsMargins(theme.components.dialog.padding);
    content->setSpacing(theme.spacing.lg);

    _title->setObjectName(u"maintenanceTitle"_s);
    _title->setFont(theme.font(theme.text.headlineSmall));
    _title->setWordWrap(true);
    _description->setObjectName(u"maintenanceDescription"_s);
    _description->setFont(theme.font(theme.text.bodyMedium));
    _description->setWordWrap(true);
    _tryAgain->setObjectName(u"maintenanceTryAgain"_s);
    _tryAgain->setIconName(u"refresh"_s);
    connect(_tryAgain, &ui::Button::clicked, this,
        [manager = std::move(manager)] { manager->dismiss(); });
    content->addWidget(_title);
    content->addWidget(_description);
    content->addWidget(_tryAgain, 0, Qt::AlignRight);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(card, 0, Qt::AlignCenter);

    retranslate();
    parent->installEventFilter(this);
    coverParent();
    raise();
}

bool MaintenanceOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        coverParent();
    return QWidget::eventFilter(watched, event);
}

void MaintenanceOverlay::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MaintenanceOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ui::withAlpha(ui::theme().colors.scrim, kScrimOpacity));
}

void MaintenanceOverlay::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::serverUpdating(l10n));
    _description->setText(texts::serverUpdatingDescription(l10n));
    _tryAgain->setText(texts::tryAgain(l10n));
}

void MaintenanceOverlay::coverParent()
{
    setGeometry(parentWidget()->rect());
}
