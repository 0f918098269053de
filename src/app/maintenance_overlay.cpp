/*
 * Paints a translucent layer over the parent widget and shows a centred card with a spinner, two
 * texts and, after a delay, a retry button. The size follows the parent through an event filter,
 * and the button's moment comes from the manager's clock and start time. `_retryShown` ties the
 * parts together: it selects the description and is set either during construction or by the
 * timer.
 */
#include "app/maintenance_overlay.h"

#include "core/network/maintenance_mode_manager.h"
#include "core/theme/radius_scale_theme.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/network_and_sign_in.h"
#include "l10n/texts/support_field_workflow_workspace.h"

#include "ui/buttons/button.h"
#include "ui/progress/circular_progress.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCardMaxWidth = 340;
constexpr qreal kScrimOpacity = 0.85;
constexpr int kSpinnerSize = 56;

} // namespace

// `parent` must not be null, since its events and its rectangle are used below. The labels and the
// button start without a parent; adding them to the card's layout gives them one.
MaintenanceOverlay::MaintenanceOverlay(
    std::shared_ptr<MaintenanceModeManager> manager, QWidget *parent)
    : QWidget(parent)
    , _title(new QLabel)
    , _description(new QLabel)
    , _tryAgain(new ui::Button(QString()))
{
    setObjectName(u"maintenanceOverlay"_s);
    // Without this, mouse events the overlay does not accept would travel up to the parent widget.
    setAttribute(Qt::WA_NoMousePropagation);
    const ui::Theme &theme = ui::theme();

    auto *card = new ui::SurfaceFrame;
    card->setColors(theme.colors.surface, theme.colors.outlineVariant);
    card->setRadius(12 * RadiusScaleTheme::of(theme));
    card->setMaximumWidth(kCardMaxWidth);
    auto *content = new QVBoxLayout(card);
    content->setContentsMargins(theme.components.dialog.padding);
    content->setSpacing(theme.spacing.lg);
    auto *spinner = new ui::CircularProgress;
    spinner->setObjectName(u"maintenanceSpinner"_s);
    spinner->setDiameter(kSpinnerSize);
    spinner->setStrokeWidth(3);
    spinner->setColor(theme.colors.primary);
    content->addWidget(spinner, 0, Qt::AlignHCenter);

    _title->setObjectName(u"maintenanceTitle"_s);
    QFont titleFont = theme.font(theme.text.titleLarge);
    titleFont.setWeight(QFont::DemiBold);
    _title->setFont(titleFont);
    _title->setAlignment(Qt::AlignHCenter);
    _title->setWordWrap(true);
    _description->setObjectName(u"maintenanceDescription"_s);
    _description->setFont(theme.font(theme.text.bodyMedium));
    _description->setStyleSheet(u"color: %1;"_s.arg(theme.colors.onSurfaceVariant.name()));
    _description->setAlignment(Qt::AlignHCenter);
    _description->setWordWrap(true);
    _tryAgain->setObjectName(u"maintenanceTryAgain"_s);
    _tryAgain->setIconName(u"refresh"_s);
    // Hidden before the scheduling below, which may show the button straight away; in the reverse
    // order it would be hidden again.
    _tryAgain->setVisible(false);
    content->addWidget(_title);
    content->addWidget(_description);
    content->addWidget(_tryAgain, 0, Qt::AlignHCenter);
    // Has to run before the next statement moves `manager` away, and before `retranslate`, which
    // reads the flag this may set.
    scheduleRetryButton(*manager);
    connect(_tryAgain, &ui::Button::clicked, this,
        [manager = std::move(manager)] { manager->dismiss(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(card, 0, Qt::AlignCenter);

    retranslate();
    // A child is not told of its parent's resizes, so the filter watches for them; the first size
    // is set by hand right after.
    parent->installEventFilter(this);
    coverParent();
    // Stacks the overlay above the siblings the parent already has.
    raise();
}

bool MaintenanceOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // Reacts without consuming: the base filter returns false, so the parent still handles its own
    // resize.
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
    // An opacity of 0.85 leaves 15 percent of the page below visible. The card is a child widget,
    // so it is painted on top of this layer, not dimmed by it.
    painter.fillRect(rect(), ui::withAlpha(Qt::black, kScrimOpacity));
}

void MaintenanceOverlay::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::serverUpdating(l10n));
    // The text depends on `_retryShown`, so a change of that flag has to be followed by a call of
    // this method.
    _description->setText(_retryShown ? texts::serverUpdatingTakingLonger(l10n)
                                      : texts::serverUpdatingDescription(l10n));
    _tryAgain->setText(texts::tryAgain(l10n));
}

// Counted from the start of the mode, so an overlay made later offers the retry just as soon.
void MaintenanceOverlay::scheduleRetryButton(const MaintenanceModeManager &manager)
{
    const std::shared_ptr<const AppClock> clock = manager.clock();
    // Without a clock from the manager, the system time is used.
    const QDateTime now = clock ? clock->now() : QDateTime::currentDateTime();
    // Without a known start, nothing counts as elapsed and the full delay runs from now.
    const qint64 elapsed = manager.startedAt() ? manager.startedAt()->msecsTo(now) : 0;
    // A mode that began 12 s ago leaves 30000 - 12000 = 18000 ms; one that began 45 s ago gives
    // -15000, and the button shows at once.
    const qint64 remaining
        = std::chrono::duration_cast<std::chrono::milliseconds>(kRetryAfter).count() - elapsed;
    if (remaining <= 0) {
        // No `retranslate` is needed here, because the constructor calls it later.
        _retryShown = true;
        _tryAgain->setVisible(true);
        return;
    }
    _retryTimer = new ClockTimer(clock, this);
    connect(_retryTimer, &ClockTimer::timeout, this, &MaintenanceOverlay::showRetry);
    _retryTimer->start(std::chrono::milliseconds(remaining));
}

// Sets the flag before `retranslate`, which would otherwise put the first description back.
void MaintenanceOverlay::showRetry()
{
    _retryShown = true;
    _tryAgain->setVisible(true);
    retranslate();
}

void MaintenanceOverlay::coverParent()
{
    // Geometry is given in the parent's coordinates, where its `rect` starts at (0, 0): an 800 by
    // 600 parent gives (0, 0, 800, 600).
    setGeometry(parentWidget()->rect());
}
