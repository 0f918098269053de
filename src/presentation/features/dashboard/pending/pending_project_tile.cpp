/*
 * Draws one pending project as a clickable row and manages the two windows that show its details.
 * Hovering opens a passive overlay tracked in `_hover`; a long press opens a popup panel that
 * deletes itself when closed. Both are filled by fillWithDetails and then placed by their
 * resulting size. A tap, a long press, the pointer leaving and the tile being hidden or destroyed
 * all take the overlay down.
 */
#include "presentation/features/dashboard/pending/pending_project_tile.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/hex_color.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/press_and_hold.h"
#include "presentation/features/dashboard/pending/pending_details.h"

#include "ui/menu_corners.h"
#include "ui/popup_placement.h"
#include "ui/theme.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPendingHoverGap = 6;
constexpr int kPendingBarHeight = 36;

QWidget *stageBar(const QColor &color)
{
    // An empty pill with the same colour for both colour arguments serves as a bar, held to 4 by
    // 36 pixels whatever the row's height.
    QWidget *bar = rowPill(QString(), color, color, ui::theme().text.labelSmall, 2);
    bar->setObjectName(u"pendingStageBar"_s);
    bar->setFixedSize(4, kPendingBarHeight);
    return bar;
}

// The number of open requirements on a warning sign.
QWidget *requirementsBadge(int count)
{
    const ui::Theme &theme = ui::theme();
    auto *badge = new QWidget;
    auto *row = new QHBoxLayout(badge);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.xxs);
    row->addWidget(new IconView(u"warning"_s, 18, argb(fixedcolors::kAmber600)));
    ui::TextStyle style = theme.text.labelSmall.withWeight(700);
    style.size = 10;
    // Dark figures: white on amber cannot be read.
    auto *number = new PillLabel(
        [] { return argb(fixedcolors::kAmber700); }, [] { return argb(fixedcolors::kGrey900); });
    number->setFont(theme.font(style));
    number->setText(QString::number(count));
    number->setObjectName(u"pendingRequirementCount"_s);
    row->addWidget(number, 0, Qt::AlignVCenter);
    return badge;
}

} // namespace

QColor PendingProjectTile::stageColor(const std::optional<QString> &text)
{
    // Without a stage colour the bar and the chip fall back to grey.
    return text ? colorFromHex(*text) : argb(fixedcolors::kGrey500);
}

PendingProjectTile::PendingProjectTile(ProjectPendingWarning record,
    std::shared_ptr<const AppClock> clock, std::function<void()> onOpen, QWidget *parent)
    : QWidget(parent)
    , _record(std::move(record))
    , _clock(std::move(clock))
    , _onOpen(std::move(onOpen))
{
    // The project's id makes the name distinct for each project's tile.
    setObjectName(u"pendingProjectTile_"_s + _record.projectId);
    setCursor(Qt::PointingHandCursor);
    auto *press = new PressAndHold(this);
    connect(press, &PressAndHold::tapped, this, [this] {
        // The overlay goes first, so it does not linger over the page that `_onOpen` leads to.
        hideHoverDetails();
        _onOpen();
    });
    connect(press, &PressAndHold::held, this, [this] {
        // The pointer still rests on the tile during a long press, so the overlay has to make way
        // for the panel with the same details.
        hideHoverDetails();
        showDetailsPanel();
    });
    const ui::Theme &theme = ui::theme();
    const QColor color = stageColor(_record.stageColor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    row->setSpacing(theme.spacing.sm);
    row->addWidget(stageBar(color));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    QLabel *name = rowText(
        _record.projectName, theme.text.bodyMedium.withWeight(700), theme.colors.onSurface);
    name->setObjectName(u"pendingProjectName"_s);
    lines->addWidget(name);
    if (_record.clientName && !_record.clientName->isEmpty())
        lines->addWidget(
            rowText(*_record.clientName, theme.text.bodySmall, theme.colors.onSurfaceVariant));
    // Adding the nested layout makes its labels children of the tile, which the search for
    // children at the end relies on.
    row->addLayout(lines, 1);
    if (_record.stageName && !_record.stageName->isEmpty()) {
        QWidget *stage = rowTag(
            QString(), *_record.stageName, color, theme.text.labelSmall.withWeight(700), 0.15, 10);
        stage->setObjectName(u"pendingStageChip"_s);
        row->addWidget(stage);
    }
    // This is the last child; one added after the loop below would miss the event filter.
    row->addWidget(requirementsBadge(int(_record.warnings.size())));
    // The details card says all the tile's texts say, in full: a tooltip of a text would only
    // cover its first line.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

PendingProjectTile::~PendingProjectTile()
{
    hideHoverDetails();
}

bool PendingProjectTile::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the tooltip event before the child sees it; other events go on as
    // usual.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QWidget::eventFilter(watched, event);
}

void PendingProjectTile::fillWithDetails(QWidget &popup) const
{
    // The popup's window is cut to the card's rounding: its corners show what lies under them,
    // also where no compositor blends a clear window's pixels.
    ui::clearPopupCorners(popup, PendingDetailsCard::kRadius);
    auto *layout = new QVBoxLayout(&popup);
    layout->setContentsMargins({});
    layout->addWidget(new PendingDetailsCard(_record, pageTexts(this), _clock->now(), &popup));
    // The size must be settled here, since both callers place the popup by it right afterwards.
    popup.adjustSize();
}

void PendingProjectTile::showHoverDetails()
{
    // Keeps it to one overlay at a time, however often the pointer enters.
    if (_hover)
        return;
    // A window of its own under the tile's lower left corner (above it where the screen ends
    // below), which the pointer passes through.
    auto *overlay = new QWidget(this, Qt::ToolTip | Qt::FramelessWindowHint);
    overlay->setObjectName(u"pendingHoverDetails"_s);
    // Without this the overlay could take the pointer from the tile, whose leave event would then
    // close it. The next attribute keeps the active window active when the overlay appears.
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setAttribute(Qt::WA_ShowWithoutActivating);
    fillWithDetails(*overlay);
    // The placement needs the overlay's final size, so filling it comes first.
    overlay->setGeometry(ui::placedUnder(*this, overlay->size(), kPendingHoverGap, true));
    overlay->show();
    _hover = overlay;
}

void PendingProjectTile::hideHoverDetails()
{
    if (!_hover)
        return;
    _hover->hide();
    // Deletion waits for the event loop because this runs inside event handlers and signal slots.
    // Clearing `_hover` at once lets the next enter event build a new overlay.
    _hover->deleteLater();
    _hover = nullptr;
}

void PendingProjectTile::showDetailsPanel()
{
    // As a popup it closes on a press outside, and the delete-on-close attribute then frees it. It
    // is not kept in `_hover`, so the pointer leaving the tile does not close it.
    auto *panel = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
    panel->setObjectName(u"pendingDetailsPanel"_s);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    fillWithDetails(*panel);
    const QWidget *page = window();
    // Subtracting the panel's own centre turns the page's centre into a top left corner: for a
    // page centred at (800, 450) and a panel of 280 by 200, whose centre is (139, 99), it is (661,
    // 351).
    const QRect centred(
        page->mapToGlobal(page->rect().center()) - panel->rect().center(), panel->size());
    panel->setGeometry(
        ui::keptInside(centred, page->screen() ? page->screen()->availableGeometry() : QRect()));
    panel->show();
}

void PendingProjectTile::enterEvent(QEnterEvent *event)
{
    showHoverDetails();
    QWidget::enterEvent(event);
}

void PendingProjectTile::leaveEvent(QEvent *event)
{
    hideHoverDetails();
    QWidget::leaveEvent(event);
}

void PendingProjectTile::hideEvent(QHideEvent *event)
{
    // The overlay is a window of its own, so hiding the tile would not hide it, and a leave event
    // may not come.
    hideHoverDetails();
    QWidget::hideEvent(event);
}
