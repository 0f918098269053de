/*
 * Leads the crew through a check-out as one coroutine: the install sign-off, the check-out itself,
 * then the offers of a signature and a photo, each awaited before the next begins. The writes go
 * through the activity actions notifier, while dialogs and sheets supply the answers that decide
 * whether to go on. Since the page can be destroyed during any wait, it is held in a `QPointer`
 * and tested again before it is used. The photo part can also be run by itself.
 */
#include "presentation/common/calendar/activity_check_out.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_photo_picker_provider.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/completion_signature.h"
#include "presentation/common/calendar/install_sign_off_gate.h"
#include "presentation/common/calendar/run_activity_action.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Codes the photo source sheet finishes with when a button is clicked. Any other code is read as
// no choice, so the two must differ from each other and from what a dismissal gives.
constexpr int kCameraChosen = 10;
constexpr int kGalleryChosen = 11;

// A yes-or-no question after the check-out; only a click on `yes` counts as yes.
QCoro::Task<bool> askAfterCheckOut(
    QWidget *context, QString title, QString question, QString yes, QString no, QString icon)
{
    ConfirmationDialogOptions options;
    options.confirmLabel = yes;
    options.cancelLabel = no;
    options.iconName = icon;
    const std::optional<bool> answer
        = co_await ConfirmationDialog::ask(context, title, question, options);
    // An empty answer compares unequal to true, so closing the dialog without choosing counts as
    // no.
    co_return answer == true;
}

// The offer of the customer's signature when the activity has none and the company asks for it.
QCoro::Task<> offerSignatureAfterCheckOut(
    QWidget *page, state::Container &scope, ScheduledActivity activity)
{
    // A `QPointer` becomes null when the widget is destroyed, whereas the raw `page` would dangle
    // after the first `co_await`.
    QPointer<QWidget> view = page;
    if (activity.customerSignature && !activity.customerSignature->isEmpty())
        co_return;
    // Asked only once the activity is known to hold no signature, so a signed one ends here
    // without consulting the company's setting.
    const bool asks = co_await companyAsksSignatureOnCompletion(scope, activity);
    if (!asks || !view)
        co_return;
    const AppLocalizations l10n = AppLocalizations::of(view);
    // Named: a temporary built inside a co_await expression is not safe with our compiler.
    const QString title = texts::customerSignature(l10n);
    const QString question = texts::collectSignatureNowQuestion(l10n);
    const QString yes = texts::collectSignature(l10n);
    const QString no = texts::dupSkip(l10n);
    const QString icon = u"draw"_s;
    const bool collect = co_await askAfterCheckOut(view, title, question, yes, no, icon);
    if (collect && view)
        co_await collectCompletionSignature(view, scope, activity);
}

} // namespace

QCoro::Task<std::optional<ImageSource>> choosePhotoSource(QWidget *context)
{
    const AppLocalizations l10n = AppLocalizations::of(context);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    auto *camera = new ui::Button(texts::takePhoto(l10n), ui::Button::Variant::Text);
    camera->setObjectName(u"checkoutTakePhoto"_s);
    camera->setIconName(u"photo_camera"_s);
    auto *gallery = new ui::Button(texts::chooseFromGallery(l10n), ui::Button::Variant::Text);
    gallery->setObjectName(u"checkoutChooseFromGallery"_s);
    gallery->setIconName(u"photo_library"_s);
    column->addWidget(camera);
    column->addWidget(gallery);
    column->addStretch(1);
    QPointer<ui::BottomSheet> sheet = AppBottomSheet::build(context, content, 0.4);
    sheet->setObjectName(u"checkoutPhotoSourceSheet"_s);
    // The sheet is the context object of both connections, so they end with it and the handlers
    // cannot run on a destroyed sheet.
    QObject::connect(camera, &ui::Button::clicked, sheet, [sheet] { sheet->done(kCameraChosen); });
    QObject::connect(
        gallery, &ui::Button::clicked, sheet, [sheet] { sheet->done(kGalleryChosen); });
    auto answering = answerOf<int>(sheet.data(), finishedCode);
    const int outcome = co_await std::move(answering);
    if (outcome == kCameraChosen)
        co_return ImageSource::camera;
    if (outcome == kGalleryChosen)
        co_return ImageSource::gallery;
    co_return std::nullopt;
}

QCoro::Task<> pickAndUploadCheckoutPhoto(
    QWidget *context, state::Container &scope, QString activityId)
{
    QPointer<QWidget> view = context;
    if (!view)
        co_return;
    // A dismissed sheet gives no source, and the flow then ends before the picker is read.
    const std::optional<ImageSource> source = co_await choosePhotoSource(view);
    if (!source || !view)
        co_return;
    const auto picker = scope.read(activityPhotoPickerProvider);
    std::optional<QString> file;
    try {
        const PickLimits limits { 1920, 1920, 85 };
        file = co_await picker->pickSingle(*source, limits);
    } catch (const ImagePickingError &failure) {
        // A `multiple_request` failure ends the flow without a message; other picking failures are
        // shown if the page is still there. In either case nothing is uploaded.
        // `std::current_exception()` has to be called inside the handler, where the exception is
        // still current.
        if (view && failure.code() != u"multiple_request")
            SnackBarHelper::showApiError(view, std::current_exception());
        co_return;
    }
    // No file without a failure means nothing was picked, so the flow ends without a message.
    if (!file || !view)
        co_return;
    const QString afterType = u"after"_s;
    const auto actions = scope.notifier(activityActionsProvider);
    auto uploading = awaitAction(view, actions->uploadActivityPhoto(activityId, *file, afterType));
    co_await std::move(uploading);
}

// `madeAt` is passed on unchanged, so the time spent on the sign-off does not move the recorded
// moment. The sign-off has to be settled before the write because its answer is one of the write's
// arguments.
QCoro::Task<> runActivityCheckOut(QWidget *page, state::Container &scope,
    ScheduledActivity activity, std::optional<double> latitude, std::optional<double> longitude,
    std::optional<DateTime> madeAt)
{
    QPointer<QWidget> view = page;
    if (!view)
        co_return;
    const bool isInstall = activity.type == ScheduledActivityType::Install;
    const QString activityId = activity.id;
    // Three outcomes: empty means backed out and ends the flow, while true and false both go on to
    // the check-out and differ only in the flag it carries.
    const std::optional<bool> signedOff
        = co_await ensureInstallSignOff(activityId, view, isInstall, scope);
    if (!signedOff || !view)
        co_return;
    // The signature offer follows the check-out, so the write is awaited here.
    const auto actions = scope.notifier(activityActionsProvider);
    // The answer is turned round for `skipSignOff`: signed off (true) sends false, and not signed
    // off (false) sends true.
    auto checkingOut = awaitAction(
        view, actions->checkOut(activity.id, latitude, longitude, !*signedOff, madeAt));
    // The success notice and both offers depend on this result, so a check-out that did not go
    // through is not followed by questions about signatures or photos.
    if (!co_await std::move(checkingOut) || !view)
        co_return;
    const AppLocalizations l10n = AppLocalizations::of(view);
    showFieldStepOutcome(view, scope, activity.id, texts::checkOutSuccess(l10n));
    // The signature the refreshed activity holds now, when it has come back already.
    const auto held = scope.read(activityDetailProvider(activity.id));
    // When the provider holds no value, the activity as passed in stands in, and the signature
    // test then works on what was known before the check-out.
    const ScheduledActivity current = held.hasValue() ? held.value() : activity;
    // Awaited to its end, so the photo question does not open over the signature flow. Declining
    // the signature returns here normally and the photo is still offered.
    co_await offerSignatureAfterCheckOut(view, scope, current);
    if (!view)
        co_return;
    const QString title = texts::photos(l10n);
    const QString question = texts::addPhotosNowQuestion(l10n);
    const QString yes = texts::addPhotos(l10n);
    const QString no = texts::later(l10n);
    const QString icon = u"photo_camera"_s;
    const bool addPhoto = co_await askAfterCheckOut(view, title, question, yes, no, icon);
    // The page is tested together with the answer, as it may have gone while the question was
    // open.
    if (addPhoto && view)
        co_await pickAndUploadCheckoutPhoto(view, scope, activity.id);
}
