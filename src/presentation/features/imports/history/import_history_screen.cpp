/*
 * Shows the import history as a paged list and takes an undo through its steps. A change of the
 * watched provider runs render, which hands the standing to the paged rows; these call back for
 * the list, its tiles and the next page. An undo first asks for a preview, then shows either the
 * conflicts that block it or a question built from the preview, and reverts only after that
 * question. The list is not edited here after an undo; success brings a message and, where kept
 * edits are reported, a dialog about them.
 */
#include "presentation/features/imports/history/import_history_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/json/json_io.h"
#include "data/models/clients/csv_import_models.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/payment_sheet_parts.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/paged_area.h"
#include "presentation/common/widgets/page/paged_rows.h"
#include "presentation/features/imports/csv/csv_field_labels.h"
#include "presentation/features/imports/history/import_batch_tile.h"
#include "presentation/features/imports/history/import_history_notifier.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/dialog.h"
#include "ui/progress/pull_to_refresh.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// How close to the end of the list the next page is asked for.
constexpr int kHistoryLoadMoreDistance = 200;

} // namespace

// Gives "client → 3 quote" for a parent_type of client, a child_count of 3 and a child_type of
// quote. The types are shown as received, neither translated nor put in the plural.
QString importConflictLine(const nlohmann::ordered_json &conflict)
{
    return jsonio::textFormOrEmpty(conflict, "parent_type") + u" → "_s
        + jsonio::textFormOrEmpty(conflict, "child_count") + u" "_s
        + jsonio::textFormOrEmpty(conflict, "child_type");
}

ImportHistoryScreen::ImportHistoryScreen(
    state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _area(new HolderArea(u"importHistory"_s))
    , _rows(_area, [this] { return buildList(); })
{
    setObjectName(u"importHistoryScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"importHistoryBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::csvImport)); });
    QLabel *title = styledLabel(texts::importHistoryTitle(l10n), theme.text.titleLarge);
    title->setObjectName(u"importHistoryTitle"_s);
    title->setTextFormat(Qt::PlainText);
    auto *titleRow = new QWidget;
    ui::row(titleRow, theme.spacing.sm, { back, title }, QMargins())->addStretch(1);
    _area->setEmpty({ .icon = u"history"_s,
        .title = texts::importHistoryEmpty(l10n),
        .message = texts::importHistoryEmptyHint(l10n),
        .actionLabel = texts::importCsv(l10n),
        .actionIcon = u"upload_file"_s,
        .onAction = [this] { importCsv(); } });
    ui::column(this, theme.spacing.sm, { titleRow, _area }, theme.spacing.page)
        ->setStretchFactor(_area, 1);
    // Watching starts last because render works on the rows and the area, which need to be set up
    // by then.
    _history
        = state::watch(_scope, importHistoryProvider, this, [this](const auto &) { render(); });
}

void ImportHistoryScreen::render()
{
    const auto notifier = _scope.notifier(importHistoryProvider);
    const auto history = _scope.read(importHistoryProvider);
    // Before the first page has loaded there is no value, and the count passed on is 0.
    _rows.show(pagedStandingOf(history, *notifier, history.valueOr({}).size()),
        [notifier, this] { runForOwner(this, [notifier] { return notifier->refresh(); }); });
}

// Only `generation` is read when the list is built. The callbacks look the notifier up in the
// scope each time they run, so none of them holds on to the one found here.
PagedRows *ImportHistoryScreen::buildList()
{
    const auto notifier = _scope.notifier(importHistoryProvider);
    auto *list = new PagedRows({ .name = u"importHistory"_s,
        .spacing = ui::theme().spacing.xs,
        .loadDistance = kHistoryLoadMoreDistance,
        .retry =
            [this] {
                const auto notifier = _scope.notifier(importHistoryProvider);
                runForOwner(this, [notifier] { return notifier->retryNextPage(); });
            },
        .nearEnd = [this] { loadMore(); },
        .generation = notifier->generation(),
        .row = [this](qsizetype index) { return batchTile(index); } });
    auto *pull = new ui::PullToRefresh(list);
    connect(pull, &ui::PullToRefresh::refreshRequested, this, [this] {
        const auto notifier = _scope.notifier(importHistoryProvider);
        runForOwner(this, [notifier] { return notifier->refresh(); });
    });
    return list;
}

// Needs a loaded history and an index inside it. The batch is copied into the undo handler, as a
// reload can put another batch at the same index before the button is pressed.
QWidget *ImportHistoryScreen::batchTile(qsizetype index)
{
    const ImportBatch batch = _scope.read(importHistoryProvider).value().at(index);
    const AppLocalizations l10n = pageTexts(this);
    auto *tile = new ImportBatchTile(l10n, batch, paymentClockOf(_scope, l10n).zone);
    connect(tile, &ImportBatchTile::undoRequested, this, [this, batch] { confirmUndo(batch); });
    return tile;
}

void ImportHistoryScreen::loadMore()
{
    const auto notifier = _scope.notifier(importHistoryProvider);
    // Nearing the end again while a page is on its way, or after the last one, asks for nothing.
    if (!notifier->pagesLeft() || notifier->isLoadingMore())
        return;
    runForOwner(this, [notifier] { return notifier->loadNextPage(); });
}

// Joins the parts with line breaks, an empty string giving the blank line before each added part.
// With trash counts of 2 quotes, 0 projects and 1 client, nothing restored and no edits, the
// result is the body text, a blank line and one sentence that names the quotes and the client.
QString importUndoQuestion(const AppLocalizations &l10n, const ImportUndoPreview &preview)
{
    QStringList going;
    for (const auto &[collection, count] : preview.trash) {
        if (count < 1)
            continue;
        // A collection other than quotes and projects is worded as clients.
        going.append(collection == u"quotes" ? texts::importUndoQuotes(l10n, int(count))
                : collection == u"projects"  ? texts::importUndoProjects(l10n, int(count))
                                             : texts::importUndoClients(l10n, int(count)));
    }
    QStringList lines { texts::importHistoryUndoConfirmBody(l10n) };
    if (!going.isEmpty())
        lines << QString()
              << texts::importHistoryUndoToTrash(
                     l10n, QLocale(l10n.languageCode()).createSeparatedList(going));
    if (preview.restored > 0)
        lines << QString() << texts::importHistoryUndoRestores(l10n, int(preview.restored));
    const auto [kept, trashed] = importEditLines(l10n, preview.keptEdits);
    if (!trashed.isEmpty())
        lines << QString() << texts::importHistoryUndoEditedBody(l10n) << trashed;
    if (!kept.isEmpty())
        lines << QString() << texts::importHistoryKeptEditsBody(l10n) << kept;
    return lines.join(u'\n');
}

// Sorts the edits into a pair, first those that stay and then those whose record is in the trash,
// each in the order received. The question before an undo and the dialog after it both unpack the
// pair by position, so swapping the two would swap their headings.
std::pair<QStringList, QStringList> importEditLines(
    const AppLocalizations &l10n, const QList<nlohmann::ordered_json> &keptEdits)
{
    QStringList kept;
    QStringList trashed;
    for (const nlohmann::ordered_json &edit : keptEdits) {
        const QString field = jsonio::textFormOrEmpty(edit, "field");
        const QString line = jsonio::textFormOrEmpty(edit, "record_name") + u" \u00b7 "_s
            + csvTargetFieldLabel(TargetField { .key = field, .label = field }, l10n);
        // Only a true boolean counts as trashed; a missing flag or one of another type leaves the
        // edit among the kept. The type is checked first because get<bool> throws on a value that
        // is not a boolean.
        const auto inTrash = edit.find("in_trash");
        (inTrash != edit.end() && inTrash->is_boolean() && inTrash->get<bool>() ? trashed : kept)
            .append(line);
    }
    return { kept, trashed };
}

// Only the id goes into the callbacks, by value: they run after the preview has come back, when
// the tile that passed `batch` may be gone.
void ImportHistoryScreen::confirmUndo(const ImportBatch &batch)
{
    const auto notifier = _scope.notifier(importHistoryProvider);
    // What the undo would remove, send to the trash with its edits or keep is said before the
    // user is asked; an undo that would be refused is said so at once.
    runAction<ImportUndoPreview>(
        this, [notifier, id = batch.id] { return notifier->undoPreview(id); },
        [this, id = batch.id](const ImportUndoPreview &preview) {
            if (!preview.conflicts.isEmpty()) {
                showBlocked(preview.conflicts);
                return;
            }
            const AppLocalizations l10n = pageTexts(this);
            ConfirmationDialogOptions options;
            options.confirmLabel = texts::undo(l10n);
            options.type = ConfirmationDialogType::warning;
            ConfirmationDialog::askThen(this, texts::importHistoryUndoConfirmTitle(l10n),
                importUndoQuestion(l10n, preview), options, [this, id] { undo(id); });
        });
}

// The preview is no promise: records may have changed while the question was open, so the answer
// to the revert is checked for a refusal again.
void ImportHistoryScreen::undo(const QString &batchId)
{
    const auto notifier = _scope.notifier(importHistoryProvider);
    runAction<ImportRevertOutcome>(
        this, [notifier, batchId] { return notifier->revert(batchId); },
        [this](const ImportRevertOutcome &outcome) {
            // The history reloads on the undo's change notice; the page, which stays, says so.
            if (!outcome.ok) {
                showBlocked(outcome.conflicts);
                return;
            }
            SnackBarHelper::showSuccess(this, texts::importHistoryUndoDone(pageTexts(this)));
            if (!outcome.keptEdits.isEmpty())
                showKeptEdits(outcome.keptEdits);
        });
}

void ImportHistoryScreen::showBlocked(const QList<nlohmann::ordered_json> &conflicts)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *dialog = new ui::Dialog(texts::importHistoryUndoBlockedTitle(l10n), this);
    dialog->setObjectName(u"importHistoryBlockedDialog"_s);
    // The call to open returns at once, so nothing here deletes the dialog afterwards; without
    // this, closed dialogs would pile up under the screen until it goes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QStringList lines { texts::importHistoryUndoBlockedBody(l10n) };
    // When no conflict is named, the body stands alone with no blank line after it.
    if (!conflicts.isEmpty())
        lines.append(QString());
    for (const nlohmann::ordered_json &conflict : conflicts)
        lines.append(importConflictLine(conflict));
    dialog->setMessage(lines.join(u'\n'));
    dialog->addAction(texts::close(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"importHistoryBlockedClose"_s);
    dialog->open();
}

// Works from the edits the finished undo reported, not from those of the preview, as the two may
// differ.
void ImportHistoryScreen::showKeptEdits(const QList<nlohmann::ordered_json> &keptEdits)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *dialog = new ui::Dialog(texts::importHistoryKeptEditsTitle(l10n), this);
    dialog->setObjectName(u"importHistoryKeptEditsDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The fields that keep their edits, then the records the undo put in the trash edits and all.
    const auto [kept, trashed] = importEditLines(l10n, keptEdits);
    QStringList lines;
    if (!kept.isEmpty())
        lines << texts::importHistoryKeptEditsBody(l10n) << QString() << kept;
    if (!trashed.isEmpty()) {
        // The blank line parts the two groups, so it is left out when the trashed edits stand
        // alone.
        if (!lines.isEmpty())
            lines << QString();
        lines << texts::importHistoryTrashedEditsBody(l10n) << QString() << trashed;
    }
    dialog->setMessage(lines.join(u'\n'));
    dialog->addAction(texts::close(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"importHistoryKeptEditsClose"_s);
    dialog->open();
}

void ImportHistoryScreen::importCsv()
{
    // Without a router the button does nothing. Pushing without first trying to pop would stack a
    // second CSV import on the one that opened the history.
    router::Router *router = routerOf(this);
    if (!router)
        return;
    // Opened from the CSV import, the history goes back to it.
    if (router->canPop())
        router->pop();
    else
        pushPage(*router, locationOf(routeids::csvImport));
}
