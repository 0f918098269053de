/*
 * Runs the check of one delivery, from the loaded order to the recorded delivery. The boxes due
 * are fixed when the content is built; after that the user's actions change _checks by box number,
 * and showBox() carries the result to the rows. Photos upload while the user goes on marking. The
 * save waits for them, stores the signature, records the delivery and leaves for the claim or the
 * page before. The coroutines hold a QPointer to the screen and test it after each wait, as the
 * screen may be gone by then.
 */
#include "presentation/features/orders/fulfillment/delivery_check_screen.h"

#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/route_id.h"
#include "core/services/storage_service.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/tv_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/fulfillment_marks.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/orders/order_fulfillment_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/signature_pad.h"
#include "presentation/features/orders/fulfillment/delivery_check_box_row.h"
#include "presentation/features/orders/fulfillment/delivery_check_holder.h"
#include "presentation/features/orders/fulfillment/delivery_check_photo_picker_provider.h"
#include "presentation/features/orders/fulfillment/delivery_route_ids.h"
#include "presentation/features/orders/fulfillment/drawing_rule.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPadHeight = 180;
constexpr int kSaveHeight = 56;
constexpr int kPadBorder = 2;
constexpr qreal kSignatureWidth = 2.5;
// Photos of boxes are taken at most 2,000 px wide, as JPEG at quality 80.
const PickLimits kPhotoLimits { 2000, std::nullopt, 80 };

/// The signature pad in its frame: a border in the ink colour around the white pad.
QWidget *framedPad(SignaturePad *pad)
{
    auto *frame = new QWidget;
    frame->setObjectName(u"deliveryCheckPadFrame"_s);
    // A plain child widget does not paint its Window colour unless this is set.
    frame->setAutoFillBackground(true);
    QPalette colours = frame->palette();
    colours.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ink"]);
    frame->setPalette(colours);
    pad->setFixedHeight(kPadHeight);
    // The border is what the pad leaves uncovered: 2 px of the frame's colour on each side.
    ui::column(frame, 0, { pad }, QMargins(kPadBorder, kPadBorder, kPadBorder, kPadBorder));
    return frame;
}

} // namespace

DeliveryCheckScreen::DeliveryCheckScreen(state::Scope &scope, QString orderId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _orderId(std::move(orderId))
    , _area(new HolderArea(u"deliveryCheck"_s))
{
    setObjectName(u"deliveryCheckScreen"_s);
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    const ui::Theme &theme = ui::theme();
    _area->setEmpty({ .icon = u"check_circle"_s, .title = texts::ffNothingDue(l10n) });
    auto *title = new QLabel(texts::ffCheckDelivery(l10n));
    title->setObjectName(u"deliveryCheckTitle"_s);
    title->setFont(theme.font(theme.text.titleLarge));
    ui::column(this, theme.spacing.sm, { title, _area },
        QMargins(theme.spacing.lg, theme.spacing.md, theme.spacing.lg, 0))
        ->setStretchFactor(_area, 1);
    // Set up last, when _area has its empty state and its place in the layout, since render()
    // relies on both.
    _watch = state::watch(
        scope, orderFulfillmentProvider(_orderId), this, [this](const auto &) { render(); });
}

void DeliveryCheckScreen::render()
{
    // The check is made on the boxes first read; a reload while it is made keeps what was
    // marked, named and signed.
    if (_area->content())
        return;
    // A retry only invalidates the provider; the new result comes back through _watch and
    // render().
    const auto retry = [this] { _scope.invalidate(orderFulfillmentProvider(_orderId)); };
    // An order with no box left due gets the empty state set in the constructor, not a form with
    // nothing to mark.
    _area->show<OrderFulfillment>(
        _scope.read(orderFulfillmentProvider(_orderId)), retry,
        [](const OrderFulfillment &fulfillment) {
            return deliverycheck::dueBoxes(fulfillment).isEmpty();
        },
        [this](const OrderFulfillment &fulfillment) { return buildContent(fulfillment); });
}

// The order of the steps matters: _boxes is filled before the header, which sums it, and
// buildReceiver() creates _save before showSaveButton() fills it in.
QWidget *DeliveryCheckScreen::buildContent(const OrderFulfillment &fulfillment)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    // A later truck is checked against what the earlier ones left due.
    _boxes = deliverycheck::dueBoxes(fulfillment);
    auto *list = new QWidget;
    list->setObjectName(u"deliveryCheckList"_s);
    auto *column = ui::column(
        list, 0, {}, QMargins(0, theme.spacing.md, theme.spacing.lg, theme.spacing.xxl * 3));
    column->addWidget(buildHeader(fulfillment.order));
    column->addSpacing(theme.spacing.sm);
    column->addWidget(new DrawingRule);
    for (const OrderBox &box : _boxes) {
        // The bare index creates an empty check for the number; a second line with the same number
        // finds the one already there.
        _checks[box.box];
        auto *row = new DeliveryCheckBoxRow(l10n, box);
        // The handlers capture the number, which is the key of _checks, so rows that share it
        // write to the same check.
        const qint64 number = box.box;
        connect(row, &DeliveryCheckBoxRow::statusChosen, this,
            [this, number](const QString &status) { choose(number, status); });
        connect(row, &DeliveryCheckBoxRow::stepped, this,
            [this, number](int delta) { step(number, delta); });
        connect(
            row, &DeliveryCheckBoxRow::photoRequested, this, [this, number] { takePhoto(number); });
        // The note is stored without a call to showBox(), so typing does not refresh the rows on
        // every key.
        connect(row, &DeliveryCheckBoxRow::noteEdited, this,
            [this, number](const QString &note) { _checks[number].note = note; });
        // One number may hold several rows; showBox() walks through all of them.
        _rows.insert(number, row);
        column->addWidget(row);
        column->addWidget(new ui::Divider);
    }
    column->addSpacing(theme.spacing.xl);
    column->addWidget(buildReceiver());
    // A short list stays at the top of a tall window.
    column->addStretch(1);
    // Gives the button its first label and state: with three boxes unmarked it is disabled and its
    // text is made for 3 left.
    showSaveButton();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"deliveryCheckScroll"_s);
    // The list follows the width of the viewport, and with the horizontal bar off long texts wrap
    // instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    return scroll;
}

QWidget *DeliveryCheckScreen::buildHeader(const FulfillmentOrder &order)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *header = new QWidget;
    // Sums the boxes still due, not those ordered: a line of 10 with 4 delivered earlier counts as
    // 6.
    auto *summary = new QLabel(deliverycheck::summary(l10n, order, _boxes));
    summary->setObjectName(u"deliveryCheckSummary"_s);
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    summary->setFont(theme.font(theme.text.titleMedium));
    auto *allOk = new ui::Button(texts::ffAllOk(l10n), ui::Button::Variant::Text);
    allOk->setObjectName(u"deliveryCheckAllOk"_s);
    allOk->setIconName(u"done_all"_s);
    connect(allOk, &ui::Button::clicked, this, &DeliveryCheckScreen::markAllOk);
    ui::row(header, theme.spacing.sm, { summary, allOk })->setStretchFactor(summary, 1);
    return header;
}

QWidget *DeliveryCheckScreen::buildReceiver()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *receiver = new QWidget;
    _receivedBy = new ui::TextField(texts::ffReceivedBy(l10n));
    _receivedBy->setObjectName(u"deliveryCheckReceivedBy"_s);
    const AuthState session = _scope.read(authProvider);
    // The signed-in user's name is only a proposal. Without a user the field starts empty, and
    // save() asks for a name.
    if (session.user)
        _receivedBy->setText(session.user->name);
    auto *signHere = new QLabel(texts::ffSignHere(l10n));
    signHere->setTextFormat(Qt::PlainText);
    signHere->setFont(theme.font(theme.text.labelLarge));
    _pad = new SignaturePad;
    _pad->setObjectName(u"deliveryCheckSignature"_s);
    // The ink comes from the fixed colours and not from the theme, so a signature is stored in the
    // same colour whatever theme is shown.
    _pad->setPen(QColor::fromRgba(fixedcolors::kDeliverySignatureInk), kSignatureWidth);
    auto *clear = new ui::Button(texts::ffClear(l10n), ui::Button::Variant::Text);
    clear->setObjectName(u"deliveryCheckClear"_s);
    connect(clear, &ui::Button::clicked, _pad, &SignaturePad::clear);
    // Created without a label, since showSaveButton() sets the text from the number of boxes still
    // unmarked.
    _save = new ui::Button(QString(), ui::Button::Variant::Filled);
    _save->setObjectName(u"deliveryCheckSave"_s);
    _save->setIconName(u"check"_s);
    _save->setFixedHeight(kSaveHeight);
    _save->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Hidden until a save runs; showSaveButton() finds it by its type among the button's children.
    auto *ring = new ui::CircularProgress;
    ring->setDiameter(20);
    ring->setVisible(false);
    _save->setIconCover(ring);
    connect(_save, &ui::Button::clicked, this, &DeliveryCheckScreen::save);
    auto *column = ui::column(receiver, theme.spacing.sm, { _receivedBy, signHere });
    column->addWidget(framedPad(_pad));
    column->addWidget(clear, 0, Qt::AlignRight);
    column->addWidget(_save);
    return receiver;
}

// The rule needs the line's quantity to fill in a first count, so the line is looked up by its
// number. The save button is refreshed as well, because this choice may mark the last open box.
void DeliveryCheckScreen::choose(qint64 box, const QString &status)
{
    for (const OrderBox &each : std::as_const(_boxes)) {
        if (each.box == box) {
            deliverycheck::choose(_checks[box], status, each);
            break;
        }
    }
    showBox(box);
    showSaveButton();
}

// The break matters where two lines share a number: without it one press would move their shared
// count twice. The save button depends on the statuses alone and needs no refresh here.
void DeliveryCheckScreen::step(qint64 box, int delta)
{
    for (const OrderBox &each : std::as_const(_boxes)) {
        if (each.box == box) {
            deliverycheck::step(_checks[box], each, delta);
            break;
        }
    }
    showBox(box);
}

void DeliveryCheckScreen::markAllOk()
{
    deliverycheck::markAllOk(_checks, _boxes);
    // showBox() updates every row of a number, so each number is visited once.
    for (const qint64 box : _rows.uniqueKeys())
        showBox(box);
    showSaveButton();
}

void DeliveryCheckScreen::showBox(qint64 box)
{
    const BoxCheck check = _checks.value(box);
    // Rows with the same key lie next to each other, so the walk ends at the first other key. A
    // number without rows shows nothing.
    for (auto found = _rows.find(box); found != _rows.end() && found.key() == box; ++found)
        found.value()->showCheck(check);
}

void DeliveryCheckScreen::showSaveButton()
{
    // The button does not exist until buildReceiver() has run.
    if (!_save)
        return;
    const int left = deliverycheck::unchecked(_checks, _boxes);
    _save->setText(deliverycheck::saveLabel(pageTexts(this), left));
    // Photos on their way do not disable the button, as saveSteps() waits for them itself.
    _save->setEnabled(left == 0 && !_saving);
    if (QWidget *ring = _save->findChild<ui::CircularProgress *>())
        ring->setVisible(_saving);
}

// Every upload must end here, failed or not, because saveSteps() waits for uploadsSettled. With
// photos of boxes 1 and 2 on their way, the end of box 1 leaves anyUploading() true, and the
// signal comes only with the end of box 2.
void DeliveryCheckScreen::setUploading(qint64 box, bool uploading)
{
    _checks[box].uploading = uploading;
    showBox(box);
    if (!deliverycheck::anyUploading(_checks))
        emit uploadsSettled();
}

void DeliveryCheckScreen::takePhoto(qint64 box)
{
    // Picker and writes are fetched up front and captured by value, so the coroutine does not go
    // back to _scope after a wait.
    const auto picker = _scope.read(deliveryPhotoPickerProvider);
    const auto writes = _scope.notifier(deliveryCheckWritesProvider);
    QPointer<DeliveryCheckScreen> self(this);
    runForOwner(this, [self, picker, writes, box]() -> QCoro::Task<> {
        std::optional<QString> path;
        try {
            // A device without a camera falls back to choosing a picture from the gallery.
            auto picking = picker->pickSingle(
                picker->hasCamera() ? ImageSource::camera : ImageSource::gallery, kPhotoLimits);
            path = co_await std::move(picking);
        } catch (const ImagePickingError &) {
            if (self)
                SnackBarHelper::showApiError(self, std::current_exception());
            co_return;
        }
        // No path means that nothing was picked, which is not reported as an error.
        if (!self || !path)
            co_return;
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly)) {
            // The system's reason is in English and for the log; the user reads ours.
            qWarning().noquote() << "[Delivery] reading the chosen photo:" << file.errorString();
            SnackBarHelper::showError(self, texts::ffPhotoNotRead(pageTexts(self)));
            co_return;
        }
        const QByteArray bytes = file.readAll();
        const QByteArray type = StorageService::contentTypeOf(*path);
        // Set only once the bytes are read. Were it set earlier, a return above would leave the
        // box marked as uploading, and a save would wait for it without end.
        self->setUploading(box, true);
        // A picked "box" is stored as "box.jpg", and a file whose type is not found is sent as
        // image/jpeg.
        auto storing
            = writes->storeFile(bytes, deliverycheck::photoFileName(QFileInfo(*path).fileName()),
                type.isEmpty() ? QByteArray("image/jpeg") : type);
        const std::optional<QString> url = co_await awaitAction(self, std::move(storing));
        if (!self)
            co_return;
        // Without an address the check keeps the photo it had, if any; the uploading mark is
        // cleared in either case.
        if (url)
            self->_checks[box].photoUrl = *url;
        // Comes after the address is set, as this refreshes the row and may let a waiting save go
        // on, which puts the address in the request.
        self->setUploading(box, false);
    });
}

void DeliveryCheckScreen::save()
{
    const AppLocalizations l10n = pageTexts(this);
    // Trimmed first, so a name made of spaces counts as missing.
    const QString receivedBy = _receivedBy->text().trimmed();
    if (receivedBy.isEmpty()) {
        SnackBarHelper::showWarning(this, texts::ffNameRequired(l10n));
        return;
    }
    if (_pad->isEmpty()) {
        SnackBarHelper::showWarning(this, texts::ffSignatureRequired(l10n));
        return;
    }
    if (_saving)
        return;
    // Set before the steps start, so that a second press returns above. Both handlers below clear
    // it; otherwise the button would stay disabled.
    _saving = true;
    showSaveButton();
    runAction(this, [this, receivedBy] { return saveSteps(receivedBy); },
        { .done =
                [this] {
                    _saving = false;
                    SnackBarHelper::showSuccess(this, texts::savedSuccessfully(pageTexts(this)));
                    leave();
                },
            .failed =
                [this](std::exception_ptr) {
                    // The marks, the name and the signature are still on the screen, so the user
                    // can press save again.
                    _saving = false;
                    showSaveButton();
                } });
}

QCoro::Task<void> DeliveryCheckScreen::saveSteps(QString receivedBy)
{
    QPointer<DeliveryCheckScreen> self(this);
    const auto writes = _scope.notifier(deliveryCheckWritesProvider);
    const QString orderId = _orderId;
    // A photo still on its way belongs to the delivery: the save waits for it.
    while (deliverycheck::anyUploading(_checks)) {
        // Asked again after each signal, because another photo may have been started by the time
        // the coroutine resumes.
        co_await qCoro(this, &DeliveryCheckScreen::uploadsSettled);
        if (!self)
            co_return;
    }
    // A delivery once recorded is not sent again: with _recorded set, a further run ends here
    // without a write.
    if (!_recorded) {
        std::optional<QString> signature;
        // The pad is read after the wait for the photos, so the signature is the one it holds now.
        // An empty image leaves the signature out of the request.
        if (const QByteArray png = _pad->toPng(); !png.isEmpty()) {
            auto storing = writes->storeFile(png, u"signature.png"_s, "image/png");
            signature = co_await std::move(storing);
            if (!self)
                co_return;
        }
        // Built only now, so that photo addresses which arrived during the wait are included. The
        // name is the one read when the button was pressed.
        const auto body = deliverycheck::requestBody(
            _boxes, _checks, receivedBy, signature, _scope.read(appClockProvider)->now().toUTC());
        // Taken from the same checks as the body, before the wait for the backend, so the page
        // opened next matches what was sent.
        const bool problems = deliverycheck::anyProblem(_checks, _boxes);
        auto recording = writes->recordDelivery(orderId, body);
        const QString deliveryId = co_await std::move(recording);
        if (!self)
            co_return;
        // The order's status follows what its deliveries leave due: the backend keeps it.
        _recorded = Recorded { deliveryId, problems };
    }
}

// Needs _recorded, which saveSteps() sets before the done handler calls this; without it or a
// router the screen stays.
void DeliveryCheckScreen::leave()
{
    router::Router *router = routerOf(this);
    if (!router || !_recorded)
        return;
    // One "damaged" box leads to the claim. A delivery whose other boxes are "ok" or
    // "not_on_truck" has no problem and goes back to the page before.
    if (_recorded->withProblems) {
        // Replaced and not pushed, so that going back from the claim does not return to the
        // finished check.
        router->replace(locationOf(routeids::orderClaim,
            { { u"id", _orderId }, { u"deliveryId", _recorded->deliveryId } }));
    } else if (router->canPop()) {
        router->pop();
    }
}
