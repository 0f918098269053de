/*
 * Builds the sheet where a customer reads an install sign-off, accepts or rejects it and signs,
 * then waits for the sheet to finish and turns its code into the result. The answers live in one
 * `SignOffForm` shared by the signal handlers; a change of decision or satisfaction goes into
 * `InstallSignOffAnswers` first and is then painted back onto the widgets, so the rules between
 * the answers sit in that class. Nothing is sent until submit has checked the decision, the reason
 * and the signature, in that order. The request itself goes through `InstallSignOffHolder::sign`,
 * and the sheet stays open when it fails.
 */
#include "presentation/common/calendar/install_sign_off_sheet.h"

#include "core/providers/shared_state_providers.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "data/models/projects/install_sign_off.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/calendar/customer_signature_card.h"
#include "presentation/common/calendar/install_sign_off_holder.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Codes the sheet finishes with; the end of `showInstallSignOffFormSheet` maps them to true and
// false, and any other code to none.
constexpr int kSignOffSigned = 10;
constexpr int kSignOffClosed = 11;
// Segment indexes follow the order of the `addSegment` calls: accept is added first, so it is 0.
constexpr int kAcceptSegment = 0;
constexpr int kRejectSegment = 1;

// Also sent as the signature's `acceptanceType`, so these are request values as well as internal
// ones.
const QString kAccepted = u"accepted"_s;
const QString kRejected = u"rejected"_s;

std::optional<QString> signOffClientName(const InstallSignOff &signOff)
{
    if (!signOff.client)
        return std::nullopt;
    // The client is raw JSON, so the name's type is checked before it is converted: a null name
    // gives none instead of a throw.
    const nlohmann::ordered_json &name = signOff.client->at("name");
    if (!name.is_string())
        return std::nullopt;
    return QString::fromStdString(name.get<std::string>());
}

// The sheet's state while it is open.
struct SignOffForm {
    // Held through a shared_ptr, because the handlers and the signature card's callback all keep
    // using it.
    InstallSignOffAnswers answers;
    // Both stay none until the signature card saves, which is how submit knows that no signature
    // was collected.
    std::optional<QString> signature;
    std::optional<QString> signerName;
    bool submitting = false;
};

} // namespace

// Keeps a rejection from being marked satisfied and a reason from outliving its rejection.
// Clearing the decision (none) drops the reason but leaves the satisfaction as it was.
void InstallSignOffAnswers::decide(std::optional<QString> decision)
{
    if (decision == kAccepted)
        _satisfied = true;
    else if (decision == kRejected)
        _satisfied = false;
    if (decision != kRejected)
        _reason.clear();
    // Moved last: the comparisons above still need the value.
    _decision = std::move(decision);
}

// Ticking also accepts: from "rejected" with a reason typed, it ends as "accepted", satisfied,
// with the reason cleared. Unticking changes the satisfaction alone and leaves the decision
// standing.
void InstallSignOffAnswers::confirmSatisfaction(bool confirmed)
{
    _satisfied = confirmed;
    if (confirmed)
        decide(kAccepted);
}

void InstallSignOffAnswers::setReason(QString reason)
{
    // Text arriving without a rejection is dropped, including the change caused when the sheet
    // empties the hidden field.
    if (rejected())
        _reason = std::move(reason);
}

QString installSignOffDocument(const QString &bodyHtml)
{
    // Both values go into one `arg` call, which replaces the markers in a single pass: a "%1"
    // inside the body stays as written. Two chained calls could substitute into the inserted text.
    return u"<!DOCTYPE html><html><head><meta charset=\"UTF-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">"
           "<style>body{font-family:-apple-system,BlinkMacSystemFont,'Segoe UI',Roboto,"
           "sans-serif;margin:12px;color:%1;}</style></head><body>%2</body></html>"_s.arg(
               argb(fixedcolors::kPageInk).name(), bodyHtml);
}

QCoro::Task<std::optional<bool>> showInstallSignOffFormSheet(QWidget *context,
    state::Container &scope, InstallSignOff signOff, std::function<void()> onSigned)
{
    QPointer<QWidget> view = context;
    if (!view)
        co_return std::nullopt;
    const AppLocalizations l10n = AppLocalizations::of(context);
    auto form = std::make_shared<SignOffForm>();

    auto *content = new QWidget;
    content->setObjectName(u"installSignOffForm"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.md);
    auto *heading = new QHBoxLayout;
    auto *title = new QLabel(texts::installSignOff(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    heading->addWidget(title, 1);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"installSignOffClose"_s);
    heading->addWidget(close);
    column->addLayout(heading);
    if (signOff.number) {
        auto *number = new QLabel(*signOff.number);
        number->setObjectName(u"installSignOffNumber"_s);
        number->setFont(ui::theme().font(ui::theme().text.labelMedium));
        keepMutedText(number);
        column->addWidget(number);
    }
    auto *preview = new HtmlPreviewWidget(l10n, installSignOffDocument(signOff.bodyHtml));
    preview->setObjectName(u"installSignOffPreview"_s);
    preview->setFixedHeight(220);
    column->addWidget(preview);

    auto *question = new QLabel(texts::installSignOffDecision(l10n));
    question->setWordWrap(true);
    column->addWidget(question);
    auto *decision = new ui::SegmentedButton;
    decision->setObjectName(u"installSignOffDecision"_s);
    // Multi-select lets a tap clear the chosen segment, leaving no decision; the
    // `selectionChanged` handler keeps the two from being chosen together.
    decision->setMultiSelect(true);
    decision->addSegment(texts::accept(l10n), u"thumb_up"_s);
    decision->addSegment(texts::reject(l10n), u"thumb_down"_s);
    column->addWidget(decision, 0, Qt::AlignLeft);
    auto *reason = new ui::TextArea(texts::rejectionReason(l10n), 3);
    reason->setObjectName(u"installSignOffReason"_s);
    reason->hide();
    column->addWidget(reason);
    auto *satisfied = new ui::Checkbox(texts::satisfactionConfirmedLabel(l10n));
    satisfied->setObjectName(u"installSignOffSatisfied"_s);
    column->addWidget(satisfied);

    CustomerSignatureCard::Args signature;
    // Signed now, shown as the page shows times: in the zone the user reads them in.
    signature.zone = scope.read(companyTimezoneProvider);
    signature.clock = scope.read(appClockProvider);
    signature.canCollect = true;
    signature.captureOnOpen = true;
    signature.defaultCustomerName = signOffClientName(signOff);
    // Saving on the card only fills the form. The signature reaches the backend with the rest of
    // the answers on submit.
    signature.onSave = [form](QString dataUrl, QString name) -> QCoro::Task<> {
        form->signature = dataUrl;
        form->signerName = name;
        co_return;
    };
    column->addWidget(new CustomerSignatureCard(signature));

    auto *submit = new ui::Button(texts::submitInstallSignOff(l10n));
    submit->setObjectName(u"installSignOffSubmit"_s);
    submit->setIconName(u"check"_s);
    column->addWidget(submit, 0, Qt::AlignLeft);
    column->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    scroll->setWidget(content);
    QPointer<ui::BottomSheet> sheet = AppBottomSheet::build(context, scroll, 0.9);
    sheet->setObjectName(u"installSignOffSheet"_s);

    // Shows the answers as they stand after a change from either side.
    const auto show = [form, decision, reason, satisfied] {
        const InstallSignOffAnswers &answers = form->answers;
        QSet<int> chosen;
        if (answers.decision() == kAccepted)
            chosen.insert(kAcceptSegment);
        else if (answers.decision() == kRejected)
            chosen.insert(kRejectSegment);
        // Blocked so that painting the selection does not come back through the `selectionChanged`
        // handler as if the user had tapped.
        const QSignalBlocker quiet(decision);
        decision->setSelected(chosen);
        reason->setVisible(answers.rejected());
        if (!answers.rejected())
            reason->setText(QString());
        const QSignalBlocker still(satisfied);
        satisfied->setChecked(answers.satisfied());
    };
    QObject::connect(decision, &ui::SegmentedButton::selectionChanged, decision,
        [form, show](const QSet<int> &selected) {
            // The previous decision tells which segment is new. With "accepted" held and {0, 1}
            // arriving, reject is the new one and wins; with "rejected" held, the same set gives
            // "accepted". An empty set leaves `next` none, which clears the decision.
            const std::optional<QString> was = form->answers.decision();
            std::optional<QString> next;
            if (selected.contains(kRejectSegment) && was != kRejected)
                next = kRejected;
            else if (selected.contains(kAcceptSegment) && was != kAccepted)
                next = kAccepted;
            else if (!selected.isEmpty())
                next = was;
            form->answers.decide(next);
            show();
        });
    QObject::connect(satisfied, &ui::Checkbox::clicked, satisfied, [form, show, satisfied] {
        form->answers.confirmSatisfaction(satisfied->isChecked());
        show();
    });
    QObject::connect(reason->textEdit(), &QPlainTextEdit::textChanged, reason,
        [form, reason] { form->answers.setReason(reason->text()); });
    // Ignored while a signature is being sent, so this button cannot report the sheet as closed
    // before the outcome is known.
    QObject::connect(close, &ui::IconButton::clicked, sheet, [sheet, form] {
        if (!form->submitting)
            sheet->done(kSignOffClosed);
    });

    const auto setSubmitting = [form, submit, close](bool busy) {
        form->submitting = busy;
        submit->setEnabled(!busy);
        close->setEnabled(!busy);
    };
    const QString signOffId = signOff.id;
    const QString activityId = signOff.scheduledActivityId;
    // `scope` is captured by reference and used at each submit, so the container must outlive the
    // sheet.
    QObject::connect(submit, &ui::Button::clicked, sheet,
        [sheet, form, setSubmitting, &scope, signOffId, activityId, onSigned, l10n] {
            const InstallSignOffAnswers &answers = form->answers;
            if (!answers.decision()) {
                SnackBarHelper::showWarning(sheet, texts::selectInstallSignOffDecision(l10n));
                return;
            }
            // A reason of blanks counts as missing.
            if (answers.rejected() && answers.reason().trimmed().isEmpty()) {
                SnackBarHelper::showWarning(sheet, texts::pleaseEnterRejectionReason(l10n));
                return;
            }
            if (!form->signature || !form->signerName || form->signerName->trimmed().isEmpty()) {
                SnackBarHelper::showWarning(sheet, texts::pleaseCollectSignature(l10n));
                return;
            }
            // A copy of the answers, taken now: edits made in the sheet while the request runs do
            // not change what is sent.
            InstallSignature signature { .acceptanceType = *answers.decision(),
                .name = *form->signerName,
                .satisfactionConfirmed = answers.satisfied(),
                .signature = *form->signature };
            // Set for a rejection only, without surrounding blanks: "  too late " is sent as "too
            // late".
            if (answers.rejected())
                signature.rejectionReason = answers.reason().trimmed();
            // Set before the request starts, so a second click cannot send the signature twice;
            // both `done` and `failed` lift it again, and after a failure the form still holds the
            // answers for another try.
            setSubmitting(true);
            const auto signOffs = scope.notifier(installSignOffHolderProvider);
            runAction(sheet,
                [signOffs, signOffId, activityId, signature]() -> QCoro::Task<> {
                    co_await signOffs->sign(signOffId, activityId, signature);
                },
                { .done =
                        [sheet, setSubmitting, onSigned, l10n] {
                            setSubmitting(false);
                            // Shown on the parent, since the sheet itself is about to finish.
                            SnackBarHelper::showSuccess(
                                sheet->parentWidget(), texts::installSignOffSigned(l10n));
                            if (onSigned)
                                onSigned();
                            sheet->done(kSignOffSigned);
                        },
                    .failed = [setSubmitting](std::exception_ptr) { setSubmitting(false); } });
        });

    auto answering = answerOf<int>(sheet.data(), finishedCode);
    // Suspends until the sheet finishes; the handlers above run meanwhile.
    const int outcome = co_await std::move(answering);
    // True means the form was sent, with a rejection as much as with an acceptance.
    // `signTheSignOff` therefore reads the sign-off again to learn which it was.
    if (outcome == kSignOffSigned)
        co_return true;
    if (outcome == kSignOffClosed)
        co_return false;
    co_return std::nullopt;
}
