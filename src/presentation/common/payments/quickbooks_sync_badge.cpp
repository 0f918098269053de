/*
 * Draws a QuickBooks sync status as a bare icon or a tinted pill, and lays out the row that holds
 * the pill or a running sync. A badge keeps the status string, not its looks: sizing, painting and
 * the hover text each look up icon, colour and words again, so the tooltip is the one text that
 * has to be refreshed when the language changes. The measured width and the drawing rely on the
 * same constants and font, and have to change together.
 */
#include "presentation/common/payments/quickbooks_sync_badge.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/payments/quickbooks_sync_status.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCompactIcon = 16;
constexpr int kPillIcon = 14;
constexpr int kPadX = 8;
constexpr int kPillHeight = 24;
constexpr qreal kPillRadius = 12;

// Shared by sizeHint and paintEvent, so the width measured for the label is that of the text
// drawn.
QFont syncBadgeFont()
{
    return ui::theme().font(ui::textStyle(12, 500, 0));
}

} // namespace

QuickbooksSyncBadge::QuickbooksSyncBadge(
    QString status, std::optional<DateTime> lastSyncedAt, Options options, QWidget *parent)
    : QWidget(parent)
    , _status(std::move(status))
    , _lastSyncedAt(std::move(lastSyncedAt))
    , _options(options)
{
    setObjectName(u"quickbooksSyncBadge"_s);
    // Fixed both ways: a layout neither stretches nor squeezes the badge, which therefore keeps
    // the size that sizeHint works out.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without a parent yet, the texts come once it is placed in a page.
    if (parentWidget())
        refreshTooltip();
}

QuickbooksSyncBadge *QuickbooksSyncBadge::forClient(const std::optional<QString> &quickbooksId,
    const std::optional<DateTime> &lastSyncedAt, const std::optional<QString> &status,
    Options options, QWidget *parent)
{
    return new QuickbooksSyncBadge(
        clientSyncStatus(quickbooksId, status), lastSyncedAt, options, parent);
}

QuickbooksSyncBadge *QuickbooksSyncBadge::forInvoice(const std::optional<QString> &quickbooksId,
    const std::optional<DateTime> &lastSyncedAt, const std::optional<QString> &status,
    QWidget *parent)
{
    return new QuickbooksSyncBadge(invoiceSyncStatus(quickbooksId, status), lastSyncedAt,
        { .showLabel = false, .compact = true }, parent);
}

void QuickbooksSyncBadge::refreshTooltip()
{
    // Passes the sync time, which sizeHint and paintEvent leave out because the hover text alone
    // shows it.
    setToolTip(quickBooksSyncDetails(pageTexts(this), _status, _lastSyncedAt).tooltip);
}

void QuickbooksSyncBadge::changeEvent(QEvent *event)
{
    // A new parent counts as well as a new language, because a badge built without a parent has no
    // tooltip yet.
    if ((event->type() == QEvent::LanguageChange || event->type() == QEvent::ParentChange)
        && parentWidget())
        refreshTooltip();
    QWidget::changeEvent(event);
}

QSize QuickbooksSyncBadge::sizeHint() const
{
    if (_options.compact)
        return { kCompactIcon, kCompactIcon };
    // Without a label the pill is 8 * 2 + 14 = 30 wide. A label measuring 50 makes it 30 + 4 + 50
    // = 84, the 4 being the gap between icon and text that paintEvent repeats.
    int width = kPadX * 2 + kPillIcon;
    if (_options.showLabel) {
        const auto details = quickBooksSyncDetails(pageTexts(this), _status, {});
        width += 4 + QFontMetrics(syncBadgeFont()).horizontalAdvance(details.label);
    }
    return { width, kPillHeight };
}

void QuickbooksSyncBadge::paintEvent(QPaintEvent *)
{
    const auto details = quickBooksSyncDetails(pageTexts(this), _status, {});
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (_options.compact) {
        ui::paintIcon(painter, QRectF(rect()), details.iconName, details.color);
        return;
    }
    // Icon and label take the adjusted colour; the outline and the fill below keep the status
    // colour itself, mostly transparent.
    const QColor foreground = readableAccent(details.color);
    painter.setPen(QPen(ui::withAlpha(details.color, 0.3), 1));
    painter.setBrush(ui::withAlpha(details.color, 0.1));
    // Inset by half of the 1 pixel pen, so that the whole outline falls inside the widget and is
    // not clipped at its edge.
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kPillRadius, kPillRadius);
    // At height 24 the icon starts at y = (24 - 14) / 2 = 5 and ends at x = 8 + 14 = 22. The label
    // then starts at 26, and a pill 84 wide leaves it 58: the 50 of its text and the right padding
    // of 8.
    const QRectF icon(kPadX, (height() - kPillIcon) / 2.0, kPillIcon, kPillIcon);
    ui::paintIcon(painter, icon, details.iconName, foreground);
    if (!_options.showLabel)
        return;
    painter.setFont(syncBadgeFont());
    painter.setPen(foreground);
    painter.drawText(QRectF(icon.right() + 4, 0, width() - icon.right() - 4, height()),
        Qt::AlignLeft | Qt::AlignVCenter, details.label);
}

QuickBooksSyncRow::QuickBooksSyncRow(const QString &status,
    const std::optional<DateTime> &lastSyncedAt, bool isSyncing, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"quickBooksSyncRow"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.md,
        ui::theme().spacing.sm);
    row->setSpacing(ui::theme().spacing.sm);
    // A running sync replaces the whole content: the stretch keeps spinner and text together at
    // the start, and no badge is made.
    if (isSyncing) {
        auto *spinner = new ui::CircularProgress(this);
        spinner->setDiameter(12);
        spinner->setStrokeWidth(2);
        row->addWidget(spinner);
        auto *text = new QLabel(texts::syncing(l10n), this);
        text->setObjectName(u"quickBooksSyncing"_s);
        keepAccentText(text, ui::theme().colors.primary);
        row->addWidget(text);
        row->addStretch(1);
        return;
    }
    // Both follow the theme: the row may be made before a dark theme is applied.
    auto *cloud = new QLabel(this);
    keepAccentIcon(cloud, u"cloud"_s, 14, ui::theme().colors.onSurfaceVariant);
    row->addWidget(cloud);
    auto *title = new QLabel(texts::quickbooksSyncStatus(l10n), this);
    keepTextColor(title, [] { return ui::theme().colors.onSurface; });
    // The title takes the spare width, which pushes the badge to the far end of the row.
    row->addWidget(title, 1);
    row->addWidget(new QuickbooksSyncBadge(
        status, lastSyncedAt, { .showLabel = true, .compact = false }, this));
}

void QuickBooksSyncRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Read at each paint rather than stored, so the next repaint after a theme change has the new
    // colour.
    painter.setBrush(ui::theme().colors.surfaceContainerHighest);
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}
