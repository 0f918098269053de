/*
 * Shows an order's manufacturer order as a clickable card that follows the fulfillment provider.
 * The constructor builds two alternative bodies, a summary and a failure with a retry, and then
 * subscribes; from then on render() decides whether the card is hidden or which body is visible.
 * The retry only invalidates the provider, and its new answer comes back through the same
 * subscription. The marks are worked out by a free function that needs no widget.
 */
#include "presentation/common/orders/manufacturer_order_card.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/fulfillment_marks.h"
#include "presentation/common/orders/order_fulfillment_provider.h"
#include "presentation/common/projects/board_views/project_routes_navigation.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/state_marks_view.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace manufacturerordercard {
namespace {

// A 404 is how the backend says that the order has no manufacturer side; render() hides the card
// for it, while other failures are shown.
bool notFound(const std::exception_ptr &failure)
{
    return failureStatus(failure) == 404;
}

} // namespace
} // namespace manufacturerordercard

QList<StateMark> manufacturerOrderMarks(
    const OrderFulfillment &fulfillment, const AppLocalizations &l10n)
{
    // The order is fixed: status, boxes, claims. A sent order with box rows of 2 and 3 and claims
    // that are open, submitted and closed gets its status, 5 boxes and 2 open claims.
    QList<StateMark> marks;
    if (!fulfillment.order.sentAt)
        marks << StateMark { texts::ffNotSent(l10n), u"muted"_s };
    else
        marks << StateMark { texts::ffStatus(l10n, fulfillment.order.orderStatus),
            stateTone(fulfillment.order.orderStatus) };
    // Quantities are added up, not rows: one row can stand for several boxes. The mark appears
    // even when the sum is 0.
    qint64 boxes = 0;
    for (const OrderBox &box : fulfillment.boxes)
        boxes += box.qty;
    marks << StateMark { texts::ffBoxesCount(l10n, boxes), u"drawing"_s };
    qint64 open = 0;
    // The comparison counts as 1 or 0, so claims in other states add nothing.
    for (const ClaimRecord &claim : fulfillment.claims)
        open += claim.status == u"open"_s || claim.status == u"submitted"_s;
    // Without open claims there is no mark at all, rather than a zero in the danger tone.
    if (open > 0)
        marks << StateMark { texts::ffOpenClaims(l10n, open), u"danger"_s };
    return marks;
}

QString fulfillmentPath(const QString &orderId)
{
    return locationOf(routeids::orderFulfillment, { { u"id", orderId } });
}

ManufacturerOrderCard::ManufacturerOrderCard(state::Scope &scope, QString orderId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _orderId(std::move(orderId))
    , _summary(new QWidget)
    , _title(new QLabel)
    , _marks(new StateMarksView)
    , _failure(new QWidget)
    , _failureText(new QLabel)
{
    setObjectName(u"manufacturerOrderCard"_s);
    const ui::Theme &theme = ui::theme();
    // The retry label is the only text taken here; render() looks up the title's and the marks'
    // texts each time it fills them in.
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    ui::column(this, 0, { card });
    card->contentLayout()->addWidget(_summary);
    card->contentLayout()->addWidget(_failure);

    _summary->setCursor(Qt::PointingHandCursor);
    _summary->setMinimumHeight(56);
    // The title contains the manufacturer's name, which must appear as typed: by default a label
    // would render markup found in it.
    _title->setTextFormat(Qt::PlainText);
    _title->setObjectName(u"manufacturerOrderTitle"_s);
    _title->setFont(theme.font(theme.text.titleSmall));
    _marks->setObjectName(u"manufacturerOrderMarks"_s);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(theme.spacing.xs);
    lines->addWidget(_title);
    lines->addWidget(_marks);
    auto *row = new QHBoxLayout(_summary);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(theme.spacing.md);
    row->addWidget(
        IconView::themed(u"local_shipping"_s, 24, [] { return ui::theme().colors.primary; }));
    row->addLayout(lines, 1);
    row->addWidget(IconView::themed(
        u"chevron_right"_s, 24, [] { return ui::theme().colors.onSurfaceVariant; }));

    _failureText->setTextFormat(Qt::PlainText);
    _failureText->setObjectName(u"manufacturerOrderFailure"_s);
    _failureText->setWordWrap(true);
    keepMutedText(_failureText);
    auto *retry = new ui::Button(texts::retry(l10n), ui::Button::Variant::Text);
    retry->setObjectName(u"manufacturerOrderRetry"_s);
    connect(retry, &ui::Button::clicked, this,
        [this] { _scope.invalidate(orderFulfillmentProvider(_orderId)); });
    ui::row(_failure, theme.spacing.sm, { _failureText, retry });

    // Subscribed last, because render() uses the widgets built above. The value passed in is
    // ignored, as render() reads the provider itself.
    _watch = state::watch(
        scope, orderFulfillmentProvider(_orderId), this, [this](const auto &) { render(); });
}

const QList<StateMark> &ManufacturerOrderCard::marks() const
{
    return _marks->marks();
}

void ManufacturerOrderCard::render()
{
    const auto fulfillment = _scope.read(orderFulfillmentProvider(_orderId));
    // While it reloads the card keeps what it showed.
    if (fulfillment.isLoading() && fulfillment.hasValue() && !fulfillment.hasError())
        return;
    // An error that is being loaded again does not count as a failure. After a retry the card
    // therefore shows the summary if an older value is there, and otherwise hides until the answer
    // comes.
    const bool failed = fulfillment.hasError() && !fulfillment.isLoading();
    // An order without a manufacturer side is no failure: it has nothing to show.
    if (!fulfillment.hasValue() && !failed) {
        setVisible(false);
        return;
    }
    if (failed && manufacturerordercard::notFound(fulfillment.error())) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // Exactly one of the two bodies is visible whenever the card is.
    _summary->setVisible(!failed);
    _failure->setVisible(failed);
    if (failed) {
        _failureText->setText(friendlyErrorMessage(fulfillment.error()));
        // Leaves before value() is read below, since a failed first load has no value.
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    const OrderFulfillment &value = fulfillment.value();
    QString title = texts::ffManufacturerOrder(l10n);
    // The name may be missing or empty; the title then stands alone, without a trailing separator.
    if (value.order.manufacturerName && !value.order.manufacturerName->isEmpty())
        title += u" · "_s + *value.order.manufacturerName;
    _title->setText(title);
    _marks->setMarks(manufacturerOrderMarks(value, l10n));
}

void ManufacturerOrderCard::mouseReleaseEvent(QMouseEvent *event)
{
    // While the failure is shown, a click on the card opens nothing; only the retry button acts.
    if (event->button() == Qt::LeftButton && _summary->isVisible())
        pushLocation(this, fulfillmentPath(_orderId));
    QWidget::mouseReleaseEvent(event);
}
