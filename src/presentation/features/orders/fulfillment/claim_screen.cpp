/*
 * Shows the claims of one delivery in two stages within the same area: first the list of problem
 * lines, then the e-mail form. A watch on the order's fulfillment redraws the list; pressing its
 * button creates the claims still lacking, has the e-mail prepared and swaps in the form, whose
 * button sends it and leaves the screen. `_claimIds` marks the stage, as it is filled when the
 * form takes over. `_busy` bars a second action while one runs, and `_action` is the button of the
 * current stage.
 */
#include "presentation/features/orders/fulfillment/claim_screen.h"

#include "core/navigation/router_of.h"
#include "core/theme/tv_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/fulfillment_marks.h"
#include "presentation/common/catalog/sku_tag.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/orders/order_fulfillment_provider.h"
#include "presentation/common/widgets/images/tv_network_image.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/state_mark.h"
#include "presentation/features/orders/fulfillment/claim_holder.h"
#include "presentation/features/orders/fulfillment/claim_rules.h"
#include "presentation/features/orders/fulfillment/drawing_rule.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kActionHeight = 56;
constexpr int kClaimSkuWidth = 88;
constexpr int kClaimPhotoHeight = 120;
constexpr int kBodyLines = 10;

/// One state mark, painted at the row's end.
class MarkView : public QWidget {
public:
    explicit MarkView(StateMark mark)
        : _mark(std::move(mark))
    {
        setObjectName(u"claimItemMark"_s);
        // The mark is painted rather than held in a label, so its text is given to assistive tools
        // here.
        setAccessibleName(_mark.label);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        // Without a painter the layout function only measures, so the height comes from the same
        // code that paints. It is rounded up to keep a fractional height from being cut, and the
        // 160 matches the width that the fixed size policy gives the view.
        return { 160, int(std::ceil(layoutStateMarks(nullptr, QPointF(), 160, { _mark }))) };
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        layoutStateMarks(&painter, QPointF(), width(), { _mark });
    }

private:
    StateMark _mark;
};

// The content should already have its layout, as QScrollArea requires. With the horizontal bar
// off, long texts have to wrap, which the labels in the list are set to do.
QScrollArea *claimScroll(QWidget *content, const QString &name)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

QMargins listMargins()
{
    const ui::Theme &theme = ui::theme();
    // The left margin is 0 because the screen's own column already insets the area; the large
    // bottom margin lets the last button scroll well clear of the edge.
    return { 0, theme.spacing.md, theme.spacing.lg, theme.spacing.xxl * 3 };
}

} // namespace

ClaimScreen::ClaimScreen(state::Scope &scope, QString orderId, QString deliveryId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _orderId(std::move(orderId))
    , _deliveryId(std::move(deliveryId))
    , _area(new HolderArea(u"claim"_s))
{
    setObjectName(u"claimScreen"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    const ui::Theme &theme = ui::theme();
    auto *title = new QLabel(texts::ffOpenClaim(l10n));
    title->setObjectName(u"claimTitle"_s);
    title->setFont(theme.font(theme.text.titleLarge));
    ui::column(this, theme.spacing.sm, { title, _area },
        QMargins(theme.spacing.lg, theme.spacing.md, theme.spacing.lg, 0))
        ->setStretchFactor(_area, 1);
    _area->setEmpty({ .icon = u"check_circle"_s, .title = texts::ffNoClaimsYet(l10n) });
    // Comes last, since `render` needs `_area`. The id is taken from the member because the
    // parameter was moved from above.
    _watch = state::watch(
        scope, orderFulfillmentProvider(_orderId), this, [this](const auto &) { render(); });
}

// Redraws the list from the order's current fulfillment. A reload can arrive after the form is
// shown, because creating claims changes the order; without the check below it would replace the
// form and the text typed in it.
void ClaimScreen::render()
{
    // Once the e-mail is prepared there is no way back to the claims.
    if (!_claimIds.isEmpty())
        return;
    const auto retry = [this] { _scope.invalidate(orderFulfillmentProvider(_orderId)); };
    _area->show<OrderFulfillment>(
        _scope.read(orderFulfillmentProvider(_orderId)), retry,
        [this](const OrderFulfillment &fulfillment) {
            // Emptiness goes by the problem lines, not the claims: a delivery with problems and no
            // claim yet still shows its list.
            return claims::match(fulfillment, _deliveryId).problems.isEmpty();
        },
        [this](const OrderFulfillment &fulfillment) { return buildClaims(fulfillment); });
}

QWidget *ClaimScreen::buildClaims(const OrderFulfillment &fulfillment)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const DeliveryClaims matched = claims::match(fulfillment, _deliveryId);
    auto *list = new QWidget;
    list->setObjectName(u"claimList"_s);
    auto *column = ui::column(list, 0, {}, listMargins());
    QStringList heading;
    // Absent and empty parts are skipped, so the separator appears only between two real ones.
    for (const std::optional<QString> &part :
        { fulfillment.order.dealerPo, fulfillment.order.manufacturerName }) {
        if (part && !part->isEmpty())
            heading << *part;
    }
    if (!heading.isEmpty()) {
        auto *title = new QLabel(heading.join(u" · "_s));
        title->setObjectName(u"claimHeading"_s);
        // Plain text keeps characters in the order's data from being read as rich text.
        title->setTextFormat(Qt::PlainText);
        title->setWordWrap(true);
        title->setFont(theme.font(theme.text.titleMedium));
        column->addWidget(title);
    }
    column->addSpacing(theme.spacing.sm);
    column->addWidget(new DrawingRule);
    column->addSpacing(theme.spacing.sm);
    for (const ClaimedItem &claimed : matched.problems) {
        column->addWidget(buildItem(claimed));
        column->addWidget(new ui::Divider);
    }
    // Cleared first, because a list with nothing to claim or send has no button and `setBusy`
    // tests the pointer.
    _action = nullptr;
    if (matched.offersClaim()) {
        column->addSpacing(theme.spacing.lg);
        _action = new ui::Button(texts::ffPrepareEmail(l10n), ui::Button::Variant::Filled);
        _action->setObjectName(u"claimPrepare"_s);
        _action->setIconName(u"mail"_s);
        _action->setFixedHeight(kActionHeight);
        _action->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The list may be rebuilt while claims are being created; the new button then has to start
        // disabled.
        _action->setEnabled(!_busy);
        // The handler keeps its own copy of the fulfillment, since the reference ends with this
        // build. The claims made are therefore those of the list on view.
        connect(_action, &ui::Button::clicked, this, [this, fulfillment] { prepare(fulfillment); });
        column->addWidget(_action);
    }
    column->addStretch(1);
    return claimScroll(list, u"claimScroll"_s);
}

QWidget *ClaimScreen::buildItem(const ClaimedItem &claimed)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *item = new QWidget;
    item->setObjectName(u"claimItem"_s);
    auto *column = ui::column(
        item, theme.spacing.xs, {}, QMargins(0, theme.spacing.sm, 0, theme.spacing.sm));
    auto *description = new QLabel(claimed.item.description.value_or(QString()));
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    // The label's own width hint is ignored, so a long description wraps in the space left by the
    // tag and the mark instead of widening the row.
    description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *first = ui::row(nullptr, theme.spacing.md,
        { new SkuTag(claimed.item.sku.value_or(u"?"_s), kClaimSkuWidth), description,
            new MarkView(claims::markOf(claimed, l10n)) });
    first->setStretchFactor(description, 1);
    column->addLayout(first);
    QString detail
        = texts::ffQtyAffected(l10n) + u": "_s + QString::number(claims::affected(claimed.item));
    if (claimed.item.note && !claimed.item.note->isEmpty())
        detail += u" · "_s + *claimed.item.note;
    auto *line = new QLabel(detail);
    line->setObjectName(u"claimItemDetail"_s);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    column->addWidget(line);
    if (claimed.item.photoUrl) {
        column->addWidget(new TvNetworkImage(
            { .imageUrl = *claimed.item.photoUrl, .height = kClaimPhotoHeight }));
    }
    return item;
}

// The busy flag is set before the work starts, so a second press cannot create the same claims
// twice. Both outcomes clear it again.
void ClaimScreen::prepare(const OrderFulfillment &fulfillment)
{
    if (_busy)
        return;
    setBusy(true);
    runAction(this, [this, fulfillment] { return prepareSteps(fulfillment); },
        { .done = [this] { setBusy(false); },
            .failed = [this](std::exception_ptr) { setBusy(false); } });
}

// Creates the missing claims, then asks for one e-mail covering them and those already open: with
// c1 open and two lines to claim, `ids` ends as c1 plus the two new ids. The fulfillment is taken
// by value because the coroutine outlasts the call that starts it.
QCoro::Task<void> ClaimScreen::prepareSteps(OrderFulfillment fulfillment)
{
    QPointer<ClaimScreen> self(this);
    const auto writes = _scope.notifier(claimWritesProvider);
    // The ids are copied into the coroutine so that the steps after a suspension do not read
    // members of a screen that may be gone.
    const QString orderId = _orderId;
    const QString deliveryId = _deliveryId;
    const DeliveryClaims matched = claims::match(fulfillment, deliveryId);
    QStringList ids = matched.openClaimIds;
    // One after the other: each claim made stays made when a later one fails, and shows as
    // claimed once the order is read again.
    for (const DeliveryItem &item : matched.toClaim) {
        auto creating = writes->createClaim(orderId, deliveryId, claims::claimBody(item));
        const ClaimRecord claim = co_await std::move(creating);
        ids << claim.id;
    }
    auto preparing = writes->prepareEmail(orderId, deliveryId, ids);
    const ClaimEmail email = co_await std::move(preparing);
    // From here on members are used, so the coroutine stops if the screen was destroyed during the
    // waits.
    if (!self)
        co_return;
    // Set before the form is shown, so a later `render` leaves it alone. The list is never empty
    // here: the button that leads to this point exists only when there is a line to claim or an
    // open claim.
    _claimIds = ids;
    // `buildEmail` creates the three fields, so it has to run before the texts are filled in.
    _area->showContent(buildEmail());
    _to->setText(email.to.value_or(QString()));
    _subject->setText(email.subject);
    _body->setText(email.body);
}

// Builds the form with empty fields and points `_action` at the send button, so `setBusy` acts on
// that one from now on.
QWidget *ClaimScreen::buildEmail()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *form = new QWidget;
    form->setObjectName(u"claimEmail"_s);
    auto *column = ui::column(form, theme.spacing.md, {}, listMargins());
    _to = new ui::TextField(texts::ffEmailTo(l10n));
    _to->setObjectName(u"claimTo"_s);
    _to->setHelperText(texts::ffSupplierEmail(l10n));
    _to->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    _subject = new ui::TextField(texts::ffEmailSubject(l10n));
    _subject->setObjectName(u"claimSubject"_s);
    _body = new ui::TextArea(texts::ffEmailBody(l10n), kBodyLines);
    _body->setObjectName(u"claimBody"_s);
    column->addWidget(_to);
    column->addWidget(_subject);
    column->addWidget(_body);
    // A field's error goes as soon as the user changes the field.
    connect(_to, &ui::TextField::textChanged, _to, [this] { _to->setErrorText({}); });
    connect(
        _subject, &ui::TextField::textChanged, _subject, [this] { _subject->setErrorText({}); });
    connect(_body, &ui::TextArea::textChanged, _body, [this] { _body->setErrorText({}); });
    column->addSpacing(theme.spacing.xs);
    _action = new ui::Button(texts::ffSendClaim(l10n), ui::Button::Variant::Filled);
    _action->setObjectName(u"claimSend"_s);
    _action->setIconName(u"send"_s);
    _action->setFixedHeight(kActionHeight);
    _action->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *ring = new ui::CircularProgress;
    ring->setDiameter(20);
    // Hidden until `setBusy` shows it for the time of the sending.
    ring->setVisible(false);
    _action->setIconCover(ring);
    connect(_action, &ui::Button::clicked, this, &ClaimScreen::send);
    column->addWidget(_action);
    column->addStretch(1);
    return claimScroll(form, u"claimEmailScroll"_s);
}

// Checks all three fields before answering, so every error shows at once. A good field is given an
// empty text, which clears its earlier error.
bool ClaimScreen::validate()
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<QString> to = claims::recipientError(_to->text(), l10n);
    const std::optional<QString> subject
        = claims::requiredError(_subject->text(), texts::ffEmailSubject(l10n));
    const std::optional<QString> body
        = claims::requiredError(_body->text(), texts::ffEmailBody(l10n));
    _to->setErrorText(to.value_or(QString()));
    _subject->setErrorText(subject.value_or(QString()));
    _body->setErrorText(body.value_or(QString()));
    return !to && !subject && !body;
}

void ClaimScreen::send()
{
    if (_busy || !validate())
        return;
    setBusy(true);
    const auto writes = _scope.notifier(claimWritesProvider);
    const QString to = _to->text().trimmed();
    // The message goes as typed; the recipient and the subject without surrounding blanks.
    auto sending = [writes, orderId = _orderId, deliveryId = _deliveryId, ids = _claimIds, to,
                       subject = _subject->text().trimmed(), body = _body->text()] {
        return writes->sendClaims(orderId, deliveryId, ids, to, subject, body);
    };
    runAction(this, sending,
        { .done =
                [this, to] {
                    // The message comes before the pop, as both are reached through this screen.
                    // Where there is nothing to go back to, the screen stays with its button
                    // enabled again.
                    setBusy(false);
                    SnackBarHelper::showSuccess(this, texts::ffClaimSent(pageTexts(this), to));
                    if (router::Router *router = routerOf(this); router && router->canPop())
                        router->pop();
                },
            .failed = [this](std::exception_ptr) { setBusy(false); } });
}

// Called again when the prepared form is already in place, where it enables the send button. The
// ring is looked up because the list's button is not given one.
void ClaimScreen::setBusy(bool busy)
{
    _busy = busy;
    if (!_action)
        return;
    _action->setEnabled(!busy);
    if (QWidget *ring = _action->findChild<ui::CircularProgress *>())
        ring->setVisible(busy);
}
