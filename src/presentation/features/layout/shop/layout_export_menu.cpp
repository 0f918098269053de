/*
 * Fills a tool button's menu with the shop exports and turns the chosen entry into files on disk.
 * The menu is rebuilt each time it is about to open, so its entries follow the document last set.
 * An export entry goes through runExport(), which copies the source and the cut preferences and
 * starts exportFiles(); that coroutine waits for the stock, prices or job name its kind needs,
 * then builds and delivers the files. The material cost takes its own path: stock, dialog, and
 * from there the catalog quote page.
 */
#include "presentation/features/layout/shop/layout_export_menu.h"

#include "core/errors/failure_log.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/storage/preferences_source.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/file_download_helper.h"
#include "core/utils/provider_future.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/shop_exports.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/kitchen_shop_files.h"
#include "l10n/texts/layout_drawing_titles.h"
#include "l10n/texts/layout_export.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/features/layout/shop/cut_prefs_provider.h"
#include "presentation/features/layout/shop/cutting_stock_holder.h"
#include "presentation/features/layout/shop/material_cost_dialog.h"
#include "presentation/features/layout/shop/sheet_size_dialog.h"
#include "router/router.h"
#include "ui/icons.h"
#include "ui/popup_placement.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QUrlQuery>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// The stored choices replace the run's ones; a store that cannot be opened leaves them as they are.
void loadCutPrefs(state::Container &scope)
{
    // Runs in the menu's constructor, where an exception would keep the whole menu from being
    // created.
    try {
        scope.read(cutPrefsProvider)->load(scope.read(preferencesSourceProvider)->open());
    } catch (...) {
        logIgnoredFailure(u"[Layout] loading the cut preferences"_s, std::current_exception());
    }
}

bool hasCabinet(const layout::LayoutDocument &doc)
{
    // Appliances are placements too, but nothing is cut for them: a drawing with only appliances
    // gives false, just like an empty one.
    return std::any_of(doc.placements().begin(), doc.placements().end(),
        [](const layout::BoxPlacement &box) { return !box.appliance; });
}

// Saves the first file where the user chooses and the others beside it, in the same folder;
// gives where they went, none when the user chose no place.
std::optional<QString> deliverFiles(state::Container &scope, const QList<layout::ShopFile> &files)
{
    const QString folder = scope.read(fileCopiesFolderProvider);
    const auto chooser = scope.read(fileSaveChooserProvider);
    // The list must hold at least one file, as the first is read without a check. It is the only
    // one the user is asked about.
    const std::optional<QString> saved
        = FileDownloadHelper(folder, chooser).deliverBytes(files.first().bytes, files.first().name);
    if (!saved)
        return std::nullopt;
    const QDir chosenFolder = QFileInfo(*saved).dir();
    // Starts at 1 because the first file is already stored. With three files the user chooses once
    // and the other two land in the same folder.
    for (qsizetype i = 1; i < files.size(); ++i) {
        const QString beside
            = chosenFolder.filePath(FileDownloadHelper::plainFileName(files[i].name));
        // This chooser answers at once with the prepared path, which keeps the user from being
        // asked again for each further file.
        FileDownloadHelper(folder, [beside](const QString &) {
            return std::optional(beside);
        }).deliverBytes(files[i].bytes, files[i].name);
    }
    return saved;
}

// Where the export went, in the notice after it.
QString savedNotice(
    const AppLocalizations &l10n, const QString &saved, const QList<layout::ShopFile> &files)
{
    // A single file is named by its full path, several by their count and the folder they share.
    if (files.size() == 1)
        return texts::layExportSaved(l10n, QDir::toNativeSeparators(saved));
    return texts::layExportSavedMany(
        l10n, int(files.size()), QDir::toNativeSeparators(QFileInfo(saved).absolutePath()));
}

QCoro::Task<QHash<QString, double>> pricesOf(state::Container &scope, QString projectId)
{
    // Prices are an addition to the cut list. If they cannot be read, the failure is logged and
    // the empty table lets the export go on. The project id is taken by value because the
    // coroutine outlives the call that started it.
    try {
        const auto source = scope.read(layoutHolderProvider);
        const auto stored = co_await source->cutListPrices(projectId);
        QHash<QString, double> prices;
        for (const auto &[key, price] : stored.entries())
            prices.insert(key, price);
        co_return prices;
    } catch (...) {
        qDebug().noquote() << u"cut list prices: "_s + describeFailure(std::current_exception());
        co_return {};
    }
}

QCoro::Task<std::optional<QString>> jobNameOf(state::Container &scope, QString projectId)
{
    // Handled like the prices: without a job name the labels are still made.
    try {
        const auto layouts = scope.read(layoutHolderProvider);
        co_return co_await layouts->jobName(projectId);
    } catch (...) {
        qDebug().noquote() << u"part labels job name: "_s
                + describeFailure(std::current_exception());
        co_return std::nullopt;
    }
}

// The drawing and the 3D model show the kitchen; every other file is cut from the boards.
bool cutsBoards(const QString &kind)
{
    // A kind not named here counts as cut from boards and waits for the stock, so a new export
    // that only draws the kitchen has to be added to this test.
    return kind != u"dxf"_s && kind != u"obj"_s;
}

// Goes on after runExport() has returned, hence the guarded menu pointer and the inputs by value.
// The scope is a plain pointer and has to outlive the export.
QCoro::Task<> exportFiles(QPointer<LayoutExportMenu> menu, state::Container *scope, QString kind,
    layout::ShopExportInputs inputs)
{
    try {
        // Unlike prices and job name, a stock that fails to load is not passed over: the error
        // reaches the catch block below and no file is written.
        if (cutsBoards(kind))
            inputs.stock = co_await readProviderFuture(*scope, cuttingStockProvider);
        if (kind == u"csv"_s)
            inputs.prices = co_await pricesOf(*scope, inputs.projectId);
        if (kind == u"labels"_s)
            inputs.jobName = co_await jobNameOf(*scope, inputs.projectId);
        // The editor may have replaced the menu during the waits above. Without it there is no
        // page to take the texts from, so the export stops before anything is saved.
        if (!menu)
            co_return;
        const AppLocalizations l10n = pageTexts(menu);
        const QList<layout::ShopFile> files = layout::shopExportFiles(kind, inputs, l10n);
        const std::optional<QString> saved = deliverFiles(*scope, files);
        // No notice when the user chose no place. The menu is tested once more, as it may have
        // gone while the user was choosing.
        if (saved && menu)
            SnackBarHelper::showSuccess(menu, savedNotice(l10n, *saved, files));
    } catch (...) {
        if (menu)
            SnackBarHelper::showApiError(menu, std::current_exception());
    }
}

} // namespace

LayoutExportMenu::LayoutExportMenu(
    state::Container &scope, LayoutExportSource source, QWidget *parent)
    : QToolButton(parent)
    , _scope(scope)
    , _source(std::move(source))
    , _menu(new QMenu(this))
{
    // Extra entries turn the export button into a general one, with its own object name and icon
    // here and its own tooltip in rebuild().
    const bool more = !_source.extras.isEmpty();
    setObjectName(more ? u"layout-more"_s : u"layout-export"_s);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(_menu);
    setIcon(
        ui::icon(more ? u"more_vert"_s : u"description"_s, ui::theme().colors.onSurfaceVariant));
    connect(_menu, &QMenu::aboutToShow, this, &LayoutExportMenu::rebuild);
    _menu->installEventFilter(this);
    loadCutPrefs(_scope);
    // The entries exist from the start, before the menu is opened for the first time.
    rebuild();
}

void LayoutExportMenu::setDocument(layout::LayoutDocument doc)
{
    // Needs no rebuild: aboutToShow refills the menu before the next opening, and exports read the
    // source when they are triggered.
    _source.doc = std::move(doc);
}

bool LayoutExportMenu::eventFilter(QObject *watched, QEvent *event)
{
    // By the time of the Show event aboutToShow has already refilled the menu, so it is placed
    // with the entries it now holds. The event itself is still passed on.
    if (watched == _menu && event->type() == QEvent::Show)
        ui::placeInsideWindow(*_menu, this);
    return QToolButton::eventFilter(watched, event);
}

void LayoutExportMenu::addExport(
    const QString &kind, const QString &label, const QString &key, bool enabled)
{
    // The kind is captured by value, since the action lives on after this call.
    QAction *action = _menu->addAction(label, this, [this, kind] { runExport(kind); });
    action->setObjectName(key);
    action->setEnabled(enabled);
}

void LayoutExportMenu::rebuild()
{
    const AppLocalizations l10n = pageTexts(this);
    setToolTip(_source.extras.isEmpty() ? texts::layFileMenu(l10n) : texts::layMore(l10n));
    // Deletes the old actions, which the menu owns, so no pointer to an entry may be kept from one
    // opening to the next.
    _menu->clear();
    QAction *import = _menu->addAction(texts::pkImport(l10n), this, [this] {
        if (_source.importDesign)
            _source.importDesign();
    });
    import->setObjectName(u"layout-import-prokitchen"_s);
    for (const LayoutMenuEntry &entry : _source.extras) {
        // An extra without an action is still listed but disabled; the empty lambda stands in for
        // the missing function.
        QAction *action = _menu->addAction(
            entry.label, this, entry.action ? entry.action : [] {});
        action->setObjectName(entry.key);
        action->setEnabled(bool(entry.action));
    }
    _menu->addSeparator();
    // Walls are enough for the drawing and the 3D model, while everything below them needs a
    // cabinet. A room with walls and only appliances offers DXF and OBJ and greys out the rest.
    const bool walls = !_source.doc.walls().isEmpty();
    const bool cabinets = hasCabinet(_source.doc);
    addExport(u"dxf"_s, texts::layExportDxf(l10n), u"layout-export-dxf"_s, walls);
    addExport(u"obj"_s, texts::layExportObj(l10n), u"layout-export-obj"_s, walls);
    addExport(u"csv"_s, texts::layExportCutList(l10n), u"layout-export-cut-list"_s, cabinets);
    addExport(u"hardware"_s, texts::layExportHardware(l10n), u"layout-export-hardware"_s, cabinets);
    addExport(u"doors"_s, texts::layExportDoorOrder(l10n), u"layout-export-door-order"_s, cabinets);
    addExport(
        u"plan"_s, texts::layExportCuttingPlan(l10n), u"layout-export-cutting-plan"_s, cabinets);
    const auto prefs = _scope.read(cutPrefsProvider);
    QAction *grain = _menu->addAction(texts::layKeepGrain(l10n), this, [this, prefs] {
        try {
            // The new value is the opposite of the stored one, not the state of the check mark,
            // which is set from the preferences again at the next opening. The object is the
            // shared one that runExport() copies from.
            prefs->setKeepGrain(_scope.read(preferencesSourceProvider)->open(), !prefs->keepGrain);
        } catch (...) {
            SnackBarHelper::showApiError(this, std::current_exception());
        }
    });
    grain->setObjectName(u"layout-keep-grain"_s);
    grain->setCheckable(true);
    grain->setChecked(prefs->keepGrain);
    grain->setEnabled(cabinets);
    QAction *sheet = _menu->addAction(
        texts::laySheetSize(l10n), this, [this] { SheetSizeDialog::ask(_scope, window()); });
    sheet->setObjectName(u"layout-sheet-size"_s);
    sheet->setEnabled(cabinets);
    addExport(u"cnc"_s, texts::layExportCncDxf(l10n), u"layout-export-cnc"_s, cabinets);
    addExport(u"labels"_s,
        layout::ShopUnits::current().metric ? texts::layExportLabelsMetric(l10n)
                                            : texts::layExportLabels(l10n),
        u"layout-export-labels"_s, cabinets);
    QAction *cost
        = _menu->addAction(texts::layMaterialCost(l10n), this, [this] { openMaterialCost(); });
    cost->setObjectName(u"layout-material-cost"_s);
    cost->setEnabled(cabinets);
}

void LayoutExportMenu::openMaterialCost()
{
    runForOwner(
        this,
        [this]() -> QCoro::Task<> {
            QPointer<LayoutExportMenu> self(this);
            const layout::CutStock stock
                = co_await readProviderFuture(_scope, cuttingStockProvider);
            // The cut list depends on the stock, so the dialog has to wait for it, and the menu
            // may be gone by then.
            if (self)
                showMaterialCost(stock);
        },
        [menu = QPointer(this)](
            std::exception_ptr failure) { SnackBarHelper::showApiError(menu, failure); });
}

void LayoutExportMenu::showMaterialCost(const layout::CutStock &stock)
{
    const AppLocalizations l10n = pageTexts(this);
    // Over the window: the editor replaces this menu when its catalogue changes.
    MaterialCostDialog::ask(_scope, layout::cutList(_source.doc, _source.specs, l10n, stock), stock,
        _source.projectId, window(),
        [menu = QPointer(this), projectId = _source.projectId](
            const layout::CatalogQuoteDraft &draft) {
            // Runs later, from the dialog, when this menu may already have been replaced. Then
            // there is no router to ask and the draft opens no page.
            router::Router *router = menu ? routerOf(menu) : nullptr;
            if (!router)
                return;
            QUrlQuery query;
            query.addQueryItem(u"projectId"_s, projectId);
            runForOwner(menu, [router, draft, query]() -> QCoro::Task<> {
                // Only the project id travels in the address; the draft goes beside it as a
                // variant.
                co_await router->push(
                    locationOf(routeids::catalogQuote) + u'?' + query.toString(QUrl::FullyEncoded),
                    QVariant::fromValue(draft));
            });
        });
}

void LayoutExportMenu::runExport(const QString &kind)
{
    // A copy of everything as it stands at the click, so a later edit or a changed preference does
    // not reach a running export. Stock, prices and job name are added by exportFiles().
    const layout::ShopExportInputs inputs { .doc = _source.doc,
        .specs = _source.specs,
        .projectId = _source.projectId,
        .doorColor = _source.doorColor,
        .prefs = *_scope.read(cutPrefsProvider) };
    // The task is not awaited here; exportFiles() catches failures itself and shows them while the
    // menu exists.
    exportFiles(QPointer(this), &_scope, kind, inputs);
}
