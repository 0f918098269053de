/*
 * Takes a design file from the user's pick to an edit of the drawing. importDesign checks the
 * line, the project and the file, uploads the bytes in a coroutine and passes the parsed preview
 * to openReview, which shows it in a bottom sheet. Nothing in the editor state changes until the
 * sheet emits applied. The upload can outlast the view and the state, so both are checked again
 * before use.
 */
#include "presentation/features/layout/editor/design_import_flow.h"

#include "core/tasks/run_for_owner.h"
#include "features/layout/domain/design_import.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/design_import.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/features/layout/editor/design_import_sheet.h"
#include "presentation/features/layout/editor/layout_editor_state.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/snack_bar.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The reading notice may stay for up to three minutes, long enough to cover a slow upload; it is
// dismissed as soon as a preview arrives.
constexpr std::chrono::milliseconds kReadingNotice = 180s;

void openReview(QWidget *view, LayoutEditorState &state, layout::ImportPreview preview)
{
    auto *content = new DesignImportSheet(std::move(preview), state.doc(), state.items());
    ui::BottomSheet *sheet = AppBottomSheet::build(view, content, 0.75, false);
    QObject::connect(content, &DesignImportSheet::cancelled, sheet, &ui::BottomSheet::reject);
    QObject::connect(content, &DesignImportSheet::applied, view,
        [view, state = QPointer(&state), sheet = QPointer(sheet)](
            const layout::ImportPreview::Applied &result) {
            if (sheet)
                sheet->accept();
            if (!state)
                return;
            // The new document goes in first, because the area selected next is read from it.
            // Clearing the box afterwards keeps the selection from pointing at a box of the
            // replaced drawing.
            state->set(result.doc);
            const QList<layout::LayoutWall> &areas = state->doc().allWalls();
            state->selectArea(areas.isEmpty() ? std::nullopt : std::optional(areas.first().id));
            state->selectBox(std::nullopt);
            const AppLocalizations l10n = pageTexts(view);
            if (result.notPlaced < 1)
                SnackBarHelper::showSuccess(view, texts::pkImported(l10n));
            else
                SnackBarHelper::showWarning(view, texts::pkNotPlaced(l10n, result.notPlaced));
        });
    sheet->open();
}

} // namespace

std::optional<DesignFile> pickDesignFile(QWidget *parent)
{
    // A cancelled dialog and a file that cannot be opened both give nullopt, so the caller cannot
    // tell them apart and ends quietly in either case.
    const QString path = QFileDialog::getOpenFileName(parent);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return DesignFile { .name = QFileInfo(path).fileName(), .bytes = file.readAll() };
}

void importDesign(QWidget *view, state::Scope &scope, LayoutEditorState &state)
{
    const AppLocalizations l10n = pageTexts(view);
    if (!state.lineId()) {
        SnackBarHelper::showInfo(view, texts::pkNoLine(l10n));
        return;
    }
    if (!state.projectId())
        return;
    const std::optional<DesignFile> file = scope.read(designFilePickerProvider)(view);
    if (!file || file->bytes.isEmpty())
        return;
    if (!layout::isDesignFileName(file->name)) {
        SnackBarHelper::showError(view, texts::pkNotDsg(l10n));
        return;
    }
    SnackBarHelper::showLoading(view, texts::pkReading(l10n), kReadingNotice);
    const auto layouts = scope.read(layoutHolderProvider);
    // The ids are copied before the upload starts, so the reply is read for the line it was
    // requested for even if the editor moves to another one meanwhile.
    const QString lineId = *state.lineId();
    const QString projectId = *state.projectId();
    runForOwner(view,
        [view, layouts, lineId, projectId, file, state = QPointer(&state)]() -> QCoro::Task<> {
            QPointer self(view);
            // This inner coroutine captures nothing and takes its inputs as by-value parameters.
            // Parameters are copied into the coroutine frame, while captures would live in the
            // temporary lambda and dangle once it is gone.
            auto reading
                = [](std::shared_ptr<LayoutHolder> layouts, QString projectId, DesignFile file,
                      QString lineId) -> QCoro::Task<layout::ImportPreview> {
                const nlohmann::ordered_json reply
                    = co_await layouts->importProKitchen(projectId, file.bytes, file.name, lineId);
                co_return layout::ImportPreview::fromJson(reply, lineId);
            }(layouts, projectId, *file, lineId);
            auto uploading = awaitAction(view, std::move(reading));
            std::optional<layout::ImportPreview> preview = co_await std::move(uploading);
            // While the coroutine was suspended the view or the state may have been destroyed, or
            // the action may have ended without a preview.
            if (!self || !state || !preview)
                co_return;
            if (ui::SnackBar *reading = ui::SnackBar::current(view))
                reading->dismiss();
            openReview(view, *state, std::move(*preview));
        });
}
