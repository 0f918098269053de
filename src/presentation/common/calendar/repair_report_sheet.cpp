/*
 * Shows a bottom sheet that collects "after" photos and notes of a repair and sends them through
 * the activity actions. The handlers and the running save share one `RepairForm`: picking or
 * removing a photo changes it and `showPhotos` redraws the strip from it. Confirm locks the sheet
 * through `setSaving`, runs `saveRepair`, then either closes the sheet or unlocks it for another
 * try. Cancel and a finished save close with the same code, which the waiting coroutine turns into
 * true.
 */
#include "presentation/common/calendar/repair_report_sheet.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_photo_picker_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The code the sheet finishes with after Cancel and after a save alike; any other outcome is
// answered with none.
constexpr int kRepairDone = 10;
// Side of a square thumbnail in pixels; the strip's height and the place of the remove button
// follow from it.
constexpr int kRepairThumb = 64;

// The sheet's state while it is open. `sent` holds the picked files already uploaded, so a retry
// after a failure does not send them twice.
struct RepairForm {
    // File paths in the order picked. A path picked twice shows two thumbnails but is uploaded
    // once, since `sent` goes by path.
    QStringList photos;
    QSet<QString> sent;
    // True from Confirm until the save has ended, either way. The handlers check it besides the
    // buttons being disabled.
    bool saving = false;
};

// Uploads what is not yet sent, then writes the note; throws at the first failure.
QCoro::Task<> saveRepair(
    state::Container &scope, QString activityId, std::shared_ptr<RepairForm> form, QString noteText)
{
    // Named: a temporary built inside a co_await expression is not safe with our compiler.
    const QString afterType = u"after"_s;
    const QList<InternalNoteFile> noAttachments;
    // A copy, because the loop is suspended during each upload while the form stays shared with
    // the sheet's handlers.
    const QStringList photos = form->photos;
    const auto actions = scope.notifier(activityActionsProvider);
    for (const QString &photo : photos) {
        if (form->sent.contains(photo))
            continue;
        co_await actions->uploadActivityPhoto(activityId, photo, afterType);
        // Marked only after the upload has returned. If the second of three photos fails, `sent`
        // holds the first, and the next try begins with the second.
        form->sent.insert(photo);
    }
    // The note comes last, so a failed upload leaves no note behind, and a retry after a failed
    // note sends the note alone.
    if (noteText.isEmpty())
        co_return;
    co_await actions->createInternalNote(activityId, noteText, noAttachments);
}

} // namespace

QString repairNoteText(const QString &repairWord, const QDate &day, const QString &notes)
{
    // All three values are put in by one `arg` call, so a "%1" typed in the notes stays as typed.
    // Chained calls would replace it.
    return u"— %1 (%2) —\n%3"_s.arg(repairWord, day.toString(u"dd/MM/yyyy"_s), notes.trimmed());
}

QCoro::Task<std::optional<bool>> showRepairDocumentationSheet(
    QWidget *context, state::Container &scope, QString activityId)
{
    // Watches the context, and a null one ends the call before any widget is made.
    QPointer<QWidget> view = context;
    if (!view)
        co_return std::nullopt;
    const AppLocalizations l10n = AppLocalizations::of(context);
    // Shared, because a save under way may outlive the sheet and still reads and marks the form.
    auto form = std::make_shared<RepairForm>();

    auto *content = new QWidget;
    content->setObjectName(u"repairDocumentation"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.md);
    auto *heading = new QLabel(texts::repairDocumentationPrompt(l10n));
    heading->setFont(ui::theme().font(ui::theme().text.titleMedium));
    heading->setWordWrap(true);
    column->addWidget(heading);
    auto *attachRow = new QHBoxLayout;
    auto *attach = new ui::Button(texts::attachPhotos(l10n), ui::Button::Variant::Outlined);
    attach->setObjectName(u"repairAttachPhotos"_s);
    attach->setIconName(u"photo_camera"_s);
    attachRow->addWidget(attach);
    auto *count = new QLabel;
    count->setObjectName(u"repairPhotoCount"_s);
    attachRow->addWidget(count);
    attachRow->addStretch(1);
    column->addLayout(attachRow);
    auto *strip = new QWidget;
    strip->setObjectName(u"repairPhotoStrip"_s);
    auto *thumbs = new QHBoxLayout(strip);
    thumbs->setContentsMargins(0, 0, 0, 0);
    thumbs->setSpacing(ui::theme().spacing.sm);
    auto *stripScroll = new QScrollArea;
    stripScroll->setFrameShape(QFrame::NoFrame);
    stripScroll->setWidgetResizable(true);
    // With the vertical bar off, a whole thumbnail has to fit: 64 + 18 = 82 pixels, which leaves
    // some room for a horizontal bar.
    stripScroll->setFixedHeight(kRepairThumb + 18);
    stripScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stripScroll->setWidget(strip);
    stripScroll->hide();
    column->addWidget(stripScroll);
    auto *notes = new ui::TextArea(texts::repairNotes(l10n), 3);
    notes->setObjectName(u"repairNotes"_s);
    column->addWidget(notes);
    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    auto *cancel = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Text);
    cancel->setObjectName(u"repairCancel"_s);
    auto *confirm = new ui::Button(texts::confirm(l10n));
    confirm->setObjectName(u"repairConfirm"_s);
    confirm->setIconName(u"check"_s);
    actions->addWidget(cancel);
    actions->addWidget(confirm);
    column->addLayout(actions);
    column->addStretch(1);

    // Room for the strip that appears once photos are picked.
    QPointer<ui::BottomSheet> sheet = AppBottomSheet::build(context, content, 0.6);
    sheet->setObjectName(u"repairDocumentationSheet"_s);

    // The strip and the count follow the picked photos; nothing changes them while saving.
    auto showPhotos = std::make_shared<std::function<void()>>();
    *showPhotos = [form, thumbs, stripScroll, count, showPhotos] {
        // The strip is rebuilt from the form each time, so this can follow any change to it, and
        // the closing stretch has to be added again.
        deleteLayoutItems(thumbs);
        for (const QString &photo : form->photos) {
            auto *thumb = new QLabel;
            thumb->setObjectName(u"repairPhoto"_s);
            thumb->setFixedSize(kRepairThumb, kRepairThumb);
            // Scales until the shorter side fills the square, and the label cuts off the rest: a
            // 4000 by 3000 photo becomes 85 by 64. A file that cannot be read leaves an empty
            // thumbnail that can still be removed.
            thumb->setPixmap(QPixmap(photo).scaled(kRepairThumb, kRepairThumb,
                Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
            auto *remove = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Filled, thumb);
            remove->setObjectName(u"repairPhotoRemove"_s);
            // Read only while the strip is being built, which is why `setSaving` has to call
            // `showPhotos`.
            remove->setEnabled(!form->saving);
            remove->setFixedSize(24, 24);
            // Top right corner: 64 - 24 = 40 pixels from the left. As a child of the thumbnail,
            // the button goes away with it.
            remove->move(kRepairThumb - 24, 0);
            std::weak_ptr<std::function<void()>> again = showPhotos;
            QObject::connect(remove, &ui::IconButton::clicked, thumb, [form, photo, again] {
                if (form->saving)
                    return;
                form->photos.removeOne(photo);
                if (const auto refresh = again.lock())
                    (*refresh)();
            });
            thumbs->addWidget(thumb);
        }
        thumbs->addStretch(1);
        stripScroll->setVisible(!form->photos.isEmpty());
        // No photos shows no text rather than a zero.
        count->setText(form->photos.isEmpty() ? QString() : QString::number(form->photos.size()));
    };
    const auto setSaving = [form, attach, cancel, confirm, notes, showPhotos](bool saving) {
        // Set before the redraw at the end, which reads the flag for the remove buttons.
        form->saving = saving;
        attach->setEnabled(!saving);
        cancel->setEnabled(!saving);
        confirm->setEnabled(!saving);
        notes->setEnabled(!saving);
        (*showPhotos)();
    };
    QObject::connect(cancel, &ui::Button::clicked, sheet, [sheet, form] {
        if (!form->saving)
            sheet->done(kRepairDone);
    });
    // `scope` is held by reference here and in the confirm handler, so it has to outlive the sheet
    // and a save still running.
    QObject::connect(attach, &ui::Button::clicked, sheet, [sheet, form, showPhotos, &scope] {
        runForOwner(sheet, [sheet, form, showPhotos, &scope]() -> QCoro::Task<> {
            const auto picker = scope.read(activityPhotoPickerProvider);
            QStringList picked;
            try {
                // Named for the same reason as the arguments in `saveRepair`.
                const PickLimits limits { .quality = 80 };
                picked = co_await picker->pickMultiple(limits, 0);
            } catch (const ImagePickingError &failure) {
                // The sheet may have closed while the picker was open, so there may be nowhere to
                // show the failure. The code `multiple_request` ends quietly, and other kinds of
                // exception pass on to `runForOwner`.
                if (sheet && failure.code() != u"multiple_request")
                    SnackBarHelper::showApiError(sheet, std::current_exception());
                co_return;
            }
            // The sheet is checked before `showPhotos` runs, because that function holds plain
            // pointers to the sheet's widgets.
            if (!sheet || picked.isEmpty())
                co_return;
            // Added to the earlier picks, not put in their place.
            form->photos.append(picked);
            (*showPhotos)();
        });
    });
    QObject::connect(confirm, &ui::Button::clicked, sheet,
        [sheet, form, setSaving, notes, &scope, activityId, l10n] {
            if (form->saving)
                return;
            const QString typed = notes->text().trimmed();
            // Blank notes are caught before the heading is added, as the headed text would never
            // be empty. Confirming with neither photos nor notes sends nothing and still closes
            // the sheet.
            const QString noteText = typed.isEmpty()
                ? QString()
                : repairNoteText(texts::repair(l10n), userToday(scope), typed);
            // Locked before the task starts, so a second click finds `saving` set and returns.
            setSaving(true);
            runForOwner(
                sheet, [sheet, form, setSaving, &scope, activityId, noteText]() -> QCoro::Task<> {
                    // The exception is kept beyond its handler so that success and failure share
                    // the same check of the sheet and the same unlocking.
                    std::exception_ptr failure;
                    try {
                        co_await saveRepair(scope, activityId, form, noteText);
                    } catch (...) {
                        failure = std::current_exception();
                    }
                    // The sheet can go away during the save. `setSaving` would then reach deleted
                    // widgets, so the task stops without a message.
                    if (!sheet)
                        co_return;
                    setSaving(false);
                    if (failure) {
                        // The sheet stays open with its photos and notes, so Confirm can be
                        // pressed again to send the rest.
                        SnackBarHelper::showError(sheet, friendlyErrorMessage(failure));
                        co_return;
                    }
                    sheet->done(kRepairDone);
                });
        });

    // From here the coroutine waits for the sheet to end; the handlers above do the work
    // meanwhile.
    auto answering = answerOf<int>(sheet.data(), finishedCode);
    if (co_await std::move(answering) == kRepairDone)
        co_return true;
    co_return std::nullopt;
}
