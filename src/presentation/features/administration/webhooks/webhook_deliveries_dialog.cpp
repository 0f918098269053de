/*
 * Shows the deliveries of one webhook in a box of fixed height and lets each be sent again. The
 * constructor sets up the box and then watches the deliveries provider for this webhook; each
 * notice leads to render, which empties the box and fills it anew with an error, a loader, a note
 * or the list. The replay button of a row goes through the webhooks manager, not through the
 * watched provider. The dialog's size on screen is worked out separately in surfaceGeometry.
 */
#include "presentation/features/administration/webhooks/webhook_deliveries_dialog.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/api_tokens_webhooks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/administration/webhooks/webhook_lines.h"
#include "presentation/features/administration/webhooks/webhooks_provider.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDeliveriesWideWindow = 600;
constexpr int kDeliveriesWideWidth = 640;
constexpr int kDeliveriesNarrowWidth = 500;
constexpr int kDeliveriesHeight = 400;
constexpr int kDeliveriesLoader = 40;
constexpr int kDeliveryIconSize = 20;

QLabel *deliveriesNote(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

WebhookDeliveriesDialog::WebhookDeliveriesDialog(
    state::Scope &scope, QString webhookId, QWidget *parent)
    : ui::Dialog(texts::webhookDeliveriesLabel(pageTexts(parent)), parent)
    , _scope(scope)
    , _webhookId(std::move(webhookId))
    , _area(new QWidget)
{
    setObjectName(u"webhookDeliveriesDialog"_s);
    _area->setObjectName(u"webhookDeliveries"_s);
    // The same height for loader, note and list keeps the dialog from jumping when one replaces
    // another.
    _area->setFixedHeight(kDeliveriesHeight);
    // Passing the box to the layout's constructor installs it there; render relies on finding this
    // very QVBoxLayout.
    new QVBoxLayout(_area);
    _area->layout()->setContentsMargins({});
    contentLayout()->addWidget(_area);
    addAction(texts::done(pageTexts(parent)), ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"webhookDeliveriesDone"_s);
    // Comes last because the callback fills _area, which needs its layout by then. The
    // subscription is kept in a field, so it belongs to the dialog.
    _deliveries = state::watch(
        scope, webhookDeliveriesProvider(_webhookId), this, [this](const auto &) { render(); });
}

void WebhookDeliveriesDialog::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto value = _scope.read(webhookDeliveriesProvider(_webhookId));
    // Taking an item out of a layout deletes neither the item nor its widget, so both are deleted
    // here, the widget first because it is reached through the item. The old scroll area goes too,
    // and its scroll position with it.
    while (QLayoutItem *item = _area->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto *layout = static_cast<QVBoxLayout *>(_area->layout());
    // A failure stays in words while the container tries again.
    if (value.hasError() && !value.hasValue()) {
        QLabel *failed = deliveriesNote(friendlyErrorMessage(value.error()));
        failed->setObjectName(u"webhookDeliveriesError"_s);
        layout->addWidget(failed, 1);
        return;
    }
    if (!value.hasValue()) {
        auto *loader = new ui::CircularProgress;
        loader->setObjectName(u"webhookDeliveriesLoading"_s);
        loader->setDiameter(kDeliveriesLoader);
        loader->setStrokeWidth(3);
        layout->addWidget(loader, 1, Qt::AlignCenter);
        return;
    }
    if (value.value().isEmpty()) {
        QLabel *none = deliveriesNote(texts::webhookNoDeliveries(l10n));
        none->setObjectName(u"webhookDeliveriesEmpty"_s);
        keepMutedText(none);
        layout->addWidget(none, 1);
        return;
    }
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins({});
    column->setSpacing(0);
    bool first = true;
    for (const WebhookDelivery &delivery : value.value()) {
        // Puts dividers between rows and not around them: three deliveries get two.
        if (!first)
            column->addWidget(new ui::Divider);
        first = false;
        column->addWidget(buildTile(delivery));
    }
    // Takes up the spare height, so a short list stays at the top instead of spreading over the
    // box.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(rows);
    scroll->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which switches the filling on for the widget it is given.
    rows->setAutoFillBackground(false);
    layout->addWidget(scroll, 1);
}

// Returns a tile without a parent; render's column takes it over when it is added.
QWidget *WebhookDeliveriesDialog::buildTile(const WebhookDelivery &delivery)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *tile = new QWidget;
    tile->setObjectName(u"webhookDelivery_"_s + delivery.id);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(0, theme.spacing.sm, 0, theme.spacing.sm);
    row->setSpacing(theme.spacing.md);
    // Only this exact word counts as success. Any other status gets the error icon and the failed
    // object name.
    const bool succeeded = delivery.status == u"succeeded";
    IconView *icon = succeeded ? IconView::themed(u"check_circle_outline"_s, kDeliveryIconSize,
                         [] { return ui::theme().colors.primary; })
                               : IconView::themed(u"error_outline"_s, kDeliveryIconSize,
                                   [] { return ui::theme().colors.error; });
    icon->setObjectName(succeeded ? u"webhookDeliverySucceeded"_s : u"webhookDeliveryFailed"_s);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    auto *words = new QVBoxLayout;
    words->setSpacing(theme.spacing.xxs);
    auto *event = new QLabel(delivery.event);
    event->setObjectName(u"webhookDeliveryEvent"_s);
    event->setTextFormat(Qt::PlainText);
    words->addWidget(event);
    auto *line = new QLabel(webhookDeliveryLine(l10n, delivery));
    line->setObjectName(u"webhookDeliveryLine"_s);
    line->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(line);
    words->addWidget(line);
    row->addLayout(words, 1);
    auto *again = new ui::Button(texts::replayDelivery(l10n), ui::Button::Variant::Text);
    again->setObjectName(u"webhookDeliveryReplay"_s);
    // The id is copied into the handler, since the delivery is a reference into a list that need
    // not last until the click.
    connect(again, &QAbstractButton::clicked, this, [this, id = delivery.id] { replay(id); });
    row->addWidget(again, 0, Qt::AlignVCenter);
    return tile;
}

// Does not touch the list itself: the rows change when the watched provider reports a new value
// and render runs. The manager and the id are captured by value, because the action may go on
// after this method has returned.
void WebhookDeliveriesDialog::replay(const QString &deliveryId)
{
    const auto manager = _scope.notifier(webhooksManagerProvider);
    runAction(
        this, [manager, deliveryId] { return manager->replay(deliveryId); }, { .done = [this] {
            SnackBarHelper::showSuccess(this, texts::replayDelivery(pageTexts(this)));
        } });
}

// Picks the content width by the overlay, adds the padding, then caps the result so that a margin
// stays on both sides. With paddings and margin of 24, an overlay 800 wide gives 640 + 48 = 688 at
// x 56, while one 500 wide gives 548, capped to 452 at x 24.
QRect WebhookDeliveriesDialog::surfaceGeometry(const QSize &overlay) const
{
    const QMargins padding = ui::theme().components.dialog.padding;
    const int margin = ui::theme().spacing.lg;
    const int content
        = overlay.width() >= kDeliveriesWideWindow ? kDeliveriesWideWidth : kDeliveriesNarrowWidth;
    const int width
        = std::min(content + padding.left() + padding.right(), overlay.width() - 2 * margin);
    // A surface whose height does not depend on its width answers -1 here, and the size hint is
    // used instead.
    const int fitted = surface()->heightForWidth(width);
    const int height = std::min(
        fitted > 0 ? fitted : surface()->sizeHint().height(), overlay.height() - 2 * margin);
    return { (overlay.width() - width) / 2, (overlay.height() - height) / 2, width, height };
}
