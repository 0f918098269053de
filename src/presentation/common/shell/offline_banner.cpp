/*
 * Turns the connection and synchronisation state into a coloured bar, and works out where such a
 * bar fits between a page's controls. OfflineBannerLook::of() makes the decisions, setState()
 * copies its result into the labels, spinner and pill or hides the bar when there is none, and
 * paintEvent() fills the background with the stored colour. offlineBannerPlace() works on
 * rectangles alone and needs no banner.
 */
#include "presentation/common/shell/offline_banner.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/server_reachability.h"

#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kOfflineBarGrey = fixedcolors::kGrey700;
constexpr QRgb kSyncingBlue = fixedcolors::kBlue600;
constexpr QRgb kPartialOrange = fixedcolors::kOrange600;
constexpr QRgb kSyncErrorRed = fixedcolors::kRed600;
constexpr int kBannerIconSize = 20;

} // namespace

std::optional<OfflineBannerLook> OfflineBannerLook::of(
    const OfflineModeState &state, const AppLocalizations &l10n)
{
    using Trailing = OfflineBannerLook::Trailing;
    const int pending = int(state.pendingOperations);
    // A sync under way shows its spinner, online or not.
    const bool syncing = state.syncStatus == SyncStatus::Syncing;
    // Being offline outranks the sync status, which then decides only the trailing element. With 3
    // pending changes the grey bar shows the pill, or the spinner during a sync; with none pending
    // and no sync it shows neither.
    if (!state.isOnline) {
        const Trailing trailing = syncing ? Trailing::spinner
            : pending >= 1                ? Trailing::pendingPill
                                          : Trailing::none;
        return OfflineBannerLook { kOfflineBarGrey, u"cloud_off"_s,
            state.serverSilent ? texts::serverNotAnsweringTitle(l10n) : texts::offlineMode(l10n),
            pending >= 1 ? texts::pendingChanges(l10n, pending) : texts::usingCachedData(l10n),
            trailing };
    }
    switch (state.syncStatus) {
    case SyncStatus::Idle:
        return std::nullopt;
    case SyncStatus::Syncing:
        return OfflineBannerLook { kSyncingBlue, u"sync"_s, texts::syncing(l10n), {},
            Trailing::spinner };
    case SyncStatus::Partial:
        return OfflineBannerLook { kPartialOrange, u"cloud_upload"_s, texts::qbSyncPending(l10n),
            texts::pendingChanges(l10n, pending), Trailing::none };
    // Leads to the error look below the switch. With no default branch, a status added without a
    // case would show as an error too.
    case SyncStatus::Error:
        break;
    }
    return OfflineBannerLook { kSyncErrorRed, u"error_outline"_s, texts::syncError(l10n), {},
        Trailing::none };
}

// Walks the controls from left to right and keeps the widest gap. QRect's right edge is inclusive,
// hence the steps of one. Example: a band from 0 to 999 with controls at 0 to 199 and 700 to 999
// leaves 200 to 699, a room of 500; with a preferred width of 400 the banner starts at 200 + (500
// - 400) / 2 = 250.
QRect offlineBannerPlace(const QRect &band, const QList<QRect> &controls, int preferred, int least)
{
    QList<std::pair<int, int>> taken;
    for (const QRect &control : controls)
        if (control.intersects(band))
            taken.append({ control.left(), control.right() });
    std::sort(taken.begin(), taken.end());
    // The free stretches between the controls, from the band's left edge to its right.
    int bestFrom = band.left();
    // An empty stretch, one short of its start. If the controls cover the whole band it stays so,
    // the room is 0, and the banner gets its least width at the band's left edge.
    int bestTo = band.left() - 1;
    int from = band.left();
    const auto consider = [&](int to) {
        // Strictly wider, so of two equal gaps the left one wins.
        if (to - from > bestTo - bestFrom) {
            bestFrom = from;
            bestTo = to;
        }
    };
    for (const auto &[left, right] : taken) {
        consider(std::min(left - 1, band.right()));
        // The maximum handles overlapping controls: after one from 0 to 300, one from 100 to 200
        // leaves the next gap starting at 301.
        from = std::max(from, right + 1);
    }
    consider(band.right());
    const int room = bestTo - bestFrom + 1;
    // The upper bound is raised to least because std::clamp needs its bounds in order.
    const int width = std::clamp(room, least, std::max(least, preferred));
    // A banner wider than its gap spreads over both sides of it but stays in the band. With a gap
    // from 900 to 999 and a least width of 200, centring gives 850, which is pulled back to 800.
    const int left = std::clamp(bestFrom + (room - width) / 2, band.left(),
        std::max(band.left(), band.right() + 1 - width));
    return { left, band.top(), width, band.height() };
}

OfflineBanner::OfflineBanner(QWidget *parent)
    : QWidget(parent)
    , _icon(new QLabel)
    , _title(new QLabel)
    , _subtitle(new QLabel)
    , _spinner(new ui::CircularProgress)
    , _pill(new QLabel)
{
    setObjectName(u"offlineBanner"_s);
    const ui::Theme &t = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.lg,
        ui::theme().spacing.sm);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(_icon);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    _title->setObjectName(u"offlineBannerTitle"_s);
    QFont titleFont = t.font(t.text.bodyMedium);
    titleFont.setPixelSize(14);
    titleFont.setWeight(QFont::DemiBold);
    _title->setFont(titleFont);
    _title->setStyleSheet(u"color: %1;"_s.arg(argb(fixedcolors::kWhite).name()));
    _subtitle->setObjectName(u"offlineBannerSubtitle"_s);
    QFont subtitleFont = t.font(t.text.bodySmall);
    subtitleFont.setPixelSize(12);
    _subtitle->setFont(subtitleFont);
    // An alpha of 204 out of 255 is 80 percent. HexArgb is needed because the plain name of a
    // colour drops its alpha.
    _subtitle->setStyleSheet(
        u"color: %1;"_s.arg(argb(fixedcolors::kWhite, 204).name(QColor::HexArgb)));
    column->addWidget(_title);
    column->addWidget(_subtitle);
    // The stretch gives the texts all spare width and keeps the spinner and pill at the right end.
    row->addLayout(column, 1);
    _spinner->setObjectName(u"offlineBannerSpinner"_s);
    _spinner->setDiameter(kBannerIconSize);
    _spinner->setStrokeWidth(2);
    _spinner->setColor(argb(fixedcolors::kWhite));
    row->addWidget(_spinner);
    _pill->setObjectName(u"offlineBannerPill"_s);
    QFont pillFont = t.font(t.text.labelMedium);
    pillFont.setBold(true);
    _pill->setFont(pillFont);
    const int radius = int(12 * RadiusScaleTheme::of(t));
    // Darker than the bar, so that the white count reads on it.
    _pill->setStyleSheet(u"color: %1; background: %2; border-radius: %3px; padding: 2px 8px;"_s
                             .arg(argb(fixedcolors::kWhite).name(),
                                 argb(fixedcolors::kBlack, 64).name(QColor::HexArgb))
                             .arg(radius));
    row->addWidget(_pill);
    // Online with nothing to sync until told otherwise.
    setVisible(false);
}

void OfflineBanner::setState(const OfflineModeState &state)
{
    const std::optional<OfflineBannerLook> look
        = OfflineBannerLook::of(state, AppLocalizations::of(this));
    setVisible(look.has_value());
    if (!look)
        return;
    _color = QColor::fromRgba(look->color);
    _icon->setPixmap(ui::icon(look->iconName, argb(fixedcolors::kWhite), kBannerIconSize)
                         .pixmap(kBannerIconSize));
    _title->setText(look->title);
    _subtitle->setText(look->subtitle);
    // Hidden when empty, so that the title does not share the height with a blank line.
    _subtitle->setVisible(!look->subtitle.isEmpty());
    _spinner->setVisible(look->trailing == OfflineBannerLook::Trailing::spinner);
    _pill->setText(QString::number(state.pendingOperations));
    _pill->setVisible(look->trailing == OfflineBannerLook::Trailing::pendingPill);
    // The background is painted by hand, so a change of colour would not repaint it by itself.
    update();
}

void OfflineBanner::paintEvent(QPaintEvent *event)
{
    // A turning spinner also has the bar repainted beneath it. Those repaints stay inside the
    // spinner's geometry and are not announced.
    if (!_spinner->isVisible() || !_spinner->geometry().contains(event->rect()))
        emit paintedOver();
    // A note floating over the page's head.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(_color);
    const qreal radius = 12 * RadiusScaleTheme::of(ui::theme());
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}
