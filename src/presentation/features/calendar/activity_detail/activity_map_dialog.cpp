/*
 * Enlarges an activity's map into a modal dialog and supplies the button placed over the small
 * map. showActivityMapDialog() builds a MapDialog from its own copy of the map arguments, opens it
 * and stays suspended until it has closed. activityMapExpandButton() leaves the opening to its
 * callback, so the caller joins the two. A CornerKeeper, owned by the button, follows the map's
 * events to hold the button in place.
 */
#include "presentation/features/calendar/activity_detail/activity_map_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/images/icon_view.h"

#include "ui/buttons/icon_button.h"
#include "ui/modal_overlay.h"
#include "ui/theme.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// Shares of the overlay taken by the surface, before surfaceGeometry() caps them to leave a
// margin.
constexpr qreal kDialogWidthShare = 0.95;
constexpr qreal kDialogHeightShare = 0.9;

class MapDialog : public ui::ModalOverlay {
public:
    MapDialog(UniversalMapArgs map, const QString &address, QWidget *parent)
        : ui::ModalOverlay(parent)
    {
        setObjectName(u"activityMapDialog"_s);
        const ui::Theme &theme = ui::theme();
        auto *column = new QVBoxLayout(surface());
        column->setContentsMargins(
            theme.spacing.lg, theme.spacing.md, theme.spacing.sm, theme.spacing.lg);
        column->setSpacing(theme.spacing.sm);
        auto *header = new QHBoxLayout;
        header->setSpacing(theme.spacing.sm);
        header->addWidget(
            IconView::themed(u"place"_s, 20, [] { return ui::theme().colors.onSurfaceVariant; }));
        // At most two lines, cut with an ellipsis; the whole address stays in the tooltip.
        auto *title = new ElidedLine(address, 2);
        title->setObjectName(u"activityMapDialogAddress"_s);
        title->setFont(theme.font(theme.text.titleSmall));
        header->addWidget(title, 1);
        auto *close = new ui::IconButton(u"close"_s);
        close->setObjectName(u"activityMapDialogClose"_s);
        close->setToolTip(texts::close(pageTexts(parent)));
        connect(close, &ui::IconButton::clicked, this, [this] { reject(); });
        header->addWidget(close);
        column->addLayout(header);
        // `map` was taken by value, so these changes do not reach the caller's arguments. They
        // must come before the move below, and the cleared handler keeps a tap from running the
        // action given for the source map.
        map.interactive = true;
        map.showZoomControls = true;
        map.scrollWheelZoom = true;
        map.onTap = nullptr;
        auto *shown = new UniversalMap(std::move(map));
        shown->setObjectName(u"activityMapDialogMap"_s);
        column->addWidget(shown, 1);
        surface()->setAutoFillBackground(true);
    }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override
    {
        // The smaller of share and margin wins. With an edge of 16, an overlay 1000 wide gives
        // min(950, 968) = 950 at x = 25; one 400 wide gives min(380, 368) = 368 at x = 16.
        const int edge = ui::theme().spacing.lg;
        const int width
            = std::min(int(overlay.width() * kDialogWidthShare), overlay.width() - 2 * edge);
        const int height
            = std::min(int(overlay.height() * kDialogHeightShare), overlay.height() - 2 * edge);
        return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
    }
};

// Keeps the button in the map's top-right corner as the map is resized.
class CornerKeeper : public QObject {
public:
    // Being a child of the button, the filter is destroyed with it, and Qt then drops it from the
    // map.
    CornerKeeper(QWidget *map, QWidget *button)
        : QObject(button)
        , _button(button)
    {
        map->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            auto *map = static_cast<QWidget *>(watched);
            const int edge = ui::theme().spacing.sm;
            // With a map 400 wide, a button 40 wide and an edge of 8, the button lands at (352,
            // 8). Raising it keeps it above the map's other child widgets.
            _button->move(map->width() - _button->width() - edge, edge);
            _button->raise();
        }
        // The map still has to handle its own resize and show.
        return false;
    }

private:
    QWidget *_button;
};

} // namespace

QCoro::Task<> showActivityMapDialog(QWidget *context, UniversalMapArgs map, QString address)
{
    if (!context)
        co_return;
    // The dialog deletes itself on closing, so it is held by a QPointer, which turns null instead
    // of dangling.
    QPointer<MapDialog> dialog = new MapDialog(std::move(map), address, context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    co_await DialogClosed(dialog);
}

QWidget *activityMapExpandButton(QWidget *map, std::function<void()> onPressed)
{
    auto *button = new ui::IconButton(u"open_in_full"_s, ui::IconButton::Variant::Tonal, map);
    button->setObjectName(u"activityMapExpand"_s);
    auto *shadow = new QGraphicsDropShadowEffect(button);
    shadow->setBlurRadius(4);
    shadow->setOffset(0, 2);
    button->setGraphicsEffect(shadow);
    QObject::connect(button, &ui::IconButton::clicked, button, std::move(onPressed));
    // Not stored here: the button owns it.
    new CornerKeeper(map, button);
    return button;
}
