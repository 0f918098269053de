/*
 * Builds the CSV import page once and from then on redraws it from the state of csvImportProvider.
 * Clicks and dropped files become calls on the notifier, and their effect comes back as a new
 * state through the listener into render. render compares the state with what it last showed and
 * replaces a card only when its content differs, so an unchanged card keeps its focus and place.
 * `_followsImport` holds from the press of the import button until the outcome stands, and only
 * meanwhile does the page scroll after the progress and the result.
 */
#include "presentation/features/imports/csv/csv_import_screen.h"

#include "core/navigation/router_of.h"
#include "core/network/screen_tracker.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/screen_context.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/file_download_helper.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/choice_dialog.h"
#include "presentation/common/widgets/dialogs/choice_option.h"
#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/imports/csv/column_mapping_step.h"
#include "presentation/features/imports/csv/csv_file_picker.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The chips in `_types` are made in this order and render pairs the two by index, so both must
// keep the same order and length.
const QList<CsvType> kChosenTypes { CsvType::clients, CsvType::quotes, CsvType::projects };

void replaceIn(QVBoxLayout *slot, QWidget *&current, QWidget *next)
{
    // Hidden at once: the old card stays until the event loop deletes it. Its focus is let go
    // first, or hiding it would hand the focus on and scroll the page to wherever that lands.
    if (current) {
        if (QWidget *focused = QApplication::focusWidget();
            focused && current->isAncestorOf(focused))
            focused->clearFocus();
        current->hide();
        // Not deleted on the spot: the click that led here can come from a button on this very
        // card, as with importAnother, and its handler has to finish first.
        current->deleteLater();
    }
    current = next;
    if (next) {
        slot->addWidget(next);
        // Shown at once, not on the layout's next turn: until then the page would be laid out
        // without it, shorter, and the place the user scrolled to would be cut back.
        next->show();
    }
}

// The label follows the chosen type, while previewDetectedType is the kind the backend named; the
// two differ once the user picks another type.
CsvImportProgress progressOf(const CsvImportState &state)
{
    return { .typeLabel = state.selectedType == CsvType::unknown
            ? std::nullopt
            : std::optional(csvtype::label(state.selectedType)),
        .hasPreview = state.preview.has_value(),
        .previewDetectedType = state.preview ? state.preview->type : QString(),
        .hasFile = state.selectedFile.has_value(),
        .isImporting = state.isImporting,
        .processedRows = static_cast<int>(state.importProcessedRows),
        .totalRows = static_cast<int>(state.importTotalRows) };
}

} // namespace

CsvImportScreen::CsvImportScreen(state::Scope &scope, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"csvImportScreen"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();

    auto *header = new ListPageHeader(u"csvImport"_s, texts::importCsv(l10n));
    ui::IconButton *history
        = header->addAction(u"history"_s, u"csvImportHistory"_s, texts::importHistoryTitle(l10n));
    connect(history, &ui::IconButton::clicked, this, [this] {
        if (router::Router *router = routerOf(this))
            router->push(locationOf(routeids::importHistory));
    });

    auto *intro = new QWidget;
    _introSlot = ui::column(intro, 0);

    _download = new ui::Button(texts::downloadTemplate(l10n), ui::Button::Variant::Outlined);
    _download->setObjectName(u"csvDownloadTemplate"_s);
    _download->setIconName(u"download"_s);
    connect(_download, &ui::Button::clicked, this, &CsvImportScreen::downloadTemplate);
    _select = new ui::Button(texts::selectCsvFile(l10n));
    _select->setObjectName(u"csvSelectFile"_s);
    _select->setIconName(u"upload_file"_s);
    connect(_select, &ui::Button::clicked, this, &CsvImportScreen::pickFile);

    _loader = new AppLoader(40);
    _loader->setObjectName(u"csvLoader"_s);

    // Each holder keeps its card's place in the column while the card comes, goes or is replaced.
    auto *progressHolder = new QWidget;
    _progressSlot = ui::column(progressHolder, 0);
    auto *errorHolder = new QWidget;
    _errorSlot = ui::column(errorHolder, 0);
    auto *resultHolder = new QWidget;
    _resultSlot = ui::column(resultHolder, 0);

    auto *typeBody = new QWidget;
    auto *typeRow = new ui::FlowLayout(typeBody, theme.spacing.sm);
    for (const CsvType type : kChosenTypes) {
        auto *chip = new ui::Chip(csvTypeLabel(l10n, type), ui::Chip::Kind::Choice);
        chip->setObjectName(u"csvType_"_s + csvtype::value(type));
        chip->setCheckable(true);
        connect(chip, &ui::Chip::clicked, this, [this, type] {
            const auto notifier = _scope.notifier(csvImportProvider);
            runForOwner(this, [notifier, type]() -> QCoro::Task<> {
                auto setting = notifier->setType(type);
                co_await std::move(setting);
            });
        });
        _types.append(chip);
        typeRow->addWidget(chip);
    }
    auto *typeCard = new SectionCard({ .child = typeBody, .title = texts::importType(l10n) });
    typeCard->setObjectName(u"csvTypeCard"_s);

    _import = new ui::Button(texts::importData(l10n));
    _import->setObjectName(u"csvImportData"_s);
    _import->setIconName(u"cloud_upload"_s);
    connect(_import, &ui::Button::clicked, this, [this] {
        // Set before the import starts, so that the render which first shows the progress card
        // already finds it.
        _followsImport = true;
        const auto notifier = _scope.notifier(csvImportProvider);
        runForOwner(this, [notifier]() -> QCoro::Task<> {
            auto importing = notifier->importFile();
            co_await std::move(importing);
        });
    });

    _previewBlock = new QWidget;
    _previewBlock->setObjectName(u"csvPreviewBlock"_s);
    auto *previewHolder = new QWidget;
    _previewCard = ui::column(previewHolder, 0);
    ui::column(_previewBlock, theme.spacing.md,
        { previewHolder, typeCard, new ColumnMappingStep(scope), _import });

    // The progress and the result stand below "Import data", where the user pressed it.
    auto *content = new QWidget;
    auto *column = ui::column(content, theme.spacing.md,
        { intro, _download, _select, _loader, errorHolder, _previewBlock, progressHolder,
            resultHolder },
        theme.spacing.page);
    column->addStretch(1);
    _scroll = new QScrollArea;
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidget(content);
    _zone = new FileDropZone({ .child = _scroll,
        .onFilesDropped = [this](QList<DroppedFile> files) { dropped(files); },
        .overlayLabel = texts::dropCsvFileHere(l10n),
        .allowedExtensions = QSet<QString> { u"csv"_s, u"txt"_s } });
    _zone->setObjectName(u"csvDropZone"_s);
    ui::column(this, 0, { header, _zone })->setStretchFactor(_zone, 1);

    // Every visit starts from the empty page.
    _scope.notifier(csvImportProvider)->reset();
    // Listening starts after the reset, and the constructor ends with a render of its own, so the
    // first drawing does not depend on the listener being called.
    _state = state::listen(scope, csvImportProvider, this,
        [this](
            const std::optional<CsvImportState> &, const CsvImportState &next) { render(next); });
    // The cards take the theme's colours when they are made: a new theme makes them again.
    // Where the page was scrolled to stays, once the cards made again are laid out.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        // Themes changed one after another keep the place of the first.
        if (!_scrolledTo) {
            // Taken before renderAnew removes the cards, since a shorter page cuts the scroll
            // position back. If the theme changes twice in a row at position 640, the second
            // change finds 640 stored and only makes the cards again; the queued call then
            // restores it once.
            _scrolledTo = _scroll->verticalScrollBar()->value();
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // The scroll bar limits a value to its current range, so the new cards must be
                    // laid out before the old position is set.
                    settleLayout();
                    _scroll->verticalScrollBar()->setValue(_scrolledTo.value_or(0));
                    _scrolledTo.reset();
                },
                Qt::QueuedConnection);
        }
        renderAnew();
    });
    render(_scope.read(csvImportProvider));
}

// Forgets what was shown, so that render finds a difference everywhere and makes the cards again
// from an unchanged state. The result card does not pull the page to itself here, because
// `_followsImport` was cleared when it first appeared.
void CsvImportScreen::renderAnew()
{
    replaceIn(_introSlot, _intro, nullptr);
    // replaceIn takes a reference to a QWidget pointer, which `_progress`, of a derived type,
    // cannot bind to; the member is therefore cleared separately.
    QWidget *progress = _progress;
    replaceIn(_progressSlot, progress, nullptr);
    _progress = nullptr;
    _errorShown.reset();
    _previewShownOf.reset();
    _resultShown.reset();
    render(_scope.read(csvImportProvider));
}

CsvImportScreen::~CsvImportScreen()
{
    // Withdraws the context that render reported, or it would outlast the page.
    reportScreenContext(*_scope.read(screenTrackerProvider), std::nullopt);
}

// Brings every part of the page in line with `state`. It runs on each change, after every batch
// for instance, so it has to be repeatable: the progress card is updated in place, and the other
// cards are made anew only when their content changed.
void CsvImportScreen::render(const CsvImportState &state)
{
    const AppLocalizations l10n = pageTexts(this);
    // A button disabled while it holds the focus would hand it on, and the page would scroll to
    // wherever that lands: the focus is let go first.
    if (state.isLoading) {
        if (QWidget *focused = QApplication::focusWidget();
            focused && (_previewBlock->isAncestorOf(focused) || focused == _select))
            focused->clearFocus();
    }
    if (!_intro) {
        auto *introBody = plainTextLabel(nullptr, "csvIntro", ui::theme().text.bodyMedium);
        introBody->setText(texts::selectCsvFileDescription(l10n));
        replaceIn(_introSlot, _intro,
            new SectionCard(
                { .child = introBody, .title = texts::importCrmData(l10n), .icon = u"info"_s }));
    }
    _download->setEnabled(!state.isLoading);
    _select->setEnabled(!state.isLoading);
    _select->setText(state.selectedFile ? state.selectedFile->name : texts::selectCsvFile(l10n));
    _zone->setDropsEnabled(!state.isLoading);
    _loader->setVisible(state.isLoading && !state.isImporting);
    const auto notifier = _scope.notifier(csvImportProvider);
    if (state.isImporting) {
        const bool appears = !_progress;
        if (appears) {
            _progress = new CsvProgressCard(l10n, [notifier] { notifier->cancelImport(); });
            _progressSlot->addWidget(_progress);
            _progress->show();
        }
        // Measured before the new counts go in, so the comparison below can tell whether they made
        // the card taller.
        const int height = _progress->sizeHint().height();
        _progress->setProgress(l10n, state);
        if (appears && _followsImport)
            keepPlaceAt(_progress, u"csvCancelImport"_s);
        // A line more under the bar (the counts, the running totals) would push the Cancel out
        // of sight: the page follows the card that grows.
        else if (_followsImport && _progress->sizeHint().height() != height)
            keepInView(_progress);
    } else if (_progress) {
        QWidget *progress = _progress;
        replaceIn(_progressSlot, progress, nullptr);
        _progress = nullptr;
    }
    // A refusal takes precedence over an error, and an error of blanks alone shows no card.
    const std::optional<QString> errorText = state.refusal
        ? std::optional(csvFileRefusalText(l10n, *state.refusal))
        : state.error && !state.error->trimmed().isEmpty() ? state.error
                                                           : std::nullopt;
    // The outer optional tells "nothing drawn yet" from "drawn without an error", so after
    // renderAnew the slot is redrawn even when there is no error.
    if (_errorShown != ErrorShown { errorText }) {
        replaceIn(_errorSlot, _error, errorText ? csvErrorCard(*errorText) : nullptr);
        _errorShown = ErrorShown { errorText };
    }

    _previewBlock->setVisible(state.preview.has_value());
    // When the preview goes away the block is only hidden and its card stays. The same preview
    // coming back needs no new card.
    if (state.preview && _previewShownOf != state.preview) {
        replaceIn(_previewCard, _previewShown, csvPreviewCard(l10n, *state.preview));
        _previewShownOf = state.preview;
    }
    // Client data of a type without a chip of its own lights the clients chip.
    for (qsizetype i = 0; i < _types.size(); ++i)
        _types[i]->setChecked(kChosenTypes[i] == state.selectedType
            || (kChosenTypes[i] == CsvType::clients && csvtype::isClientData(state.selectedType)));
    // Two columns filling one field would keep one of them alone: the mapping says which, and
    // nothing is imported until it is mended.
    const bool clashes = state.preview
        && !csvmapping::clashes(state.mapping, state.preview->sourceColumns()).isEmpty();
    // Has its own flag although it stands in `_previewBlock`: a child disabled by itself stays so
    // when its parent is enabled again, which keeps a clash blocking after loading ends.
    _import->setEnabled(!state.isLoading && !clashes);
    // While anything loads the block is dimmed and takes no input.
    _previewBlock->setEnabled(!state.isLoading);
    // Only added when none is there, so repeated renders while loading do not make a new one each
    // time. The widget owns the effect, and setting null deletes it.
    if (state.isLoading && !_previewBlock->graphicsEffect()) {
        auto *dim = new QGraphicsOpacityEffect;
        dim->setOpacity(0.5);
        _previewBlock->setGraphicsEffect(dim);
    } else if (!state.isLoading && _previewBlock->graphicsEffect()) {
        _previewBlock->setGraphicsEffect(nullptr);
    }

    // During a batched import `result` holds the running total, which belongs to the progress
    // card, so the result card waits for the end.
    const bool showsResult = !state.isImporting && (state.result || state.importWasCancelled);
    ResultShown result { showsResult ? state.result : std::nullopt,
        showsResult && state.importWasCancelled, state.importProcessedRows, state.importTotalRows,
        state.unfitRows, state.selectedType };
    // Emptied while nothing is to be shown, or the counts rising with each batch would look like a
    // new result every time.
    if (!showsResult)
        result = {};
    if (_resultShown != result) {
        _resultShown = result;
        const QPointer<CsvImportScreen> self(this);
        replaceIn(_resultSlot, _result,
            showsResult ? csvResultCard(l10n, state,
                { .goToClients =
                        [self] {
                            if (router::Router *router = self ? routerOf(self) : nullptr)
                                router->go(locationOf(routeids::clients));
                        },
                    .importAnother = [notifier] { notifier->reset(); } })
                        : nullptr);
        // replaceIn has already set `_result` to the new card. The flag is cleared first, so the
        // page moves to the outcome once and later renders leave the user's scrolling alone.
        if (_result && _followsImport) {
            _followsImport = false;
            keepPlaceAt(_result, u"csvImportAnother"_s);
        }
    }
    // An import that ended without a result card, by a failure before any batch was answered,
    // stops being followed here.
    if (!state.isImporting && !_result)
        _followsImport = false;
    reportContext(state);
}

// Queued, because a card just added has no place until the page is laid out; it may be replaced
// before the call runs, hence the QPointer. The button is found by its object name. The scroll
// comes after the focus, so that the card decides where the page ends up.
void CsvImportScreen::keepPlaceAt(QWidget *card, const QString &name)
{
    const QPointer<QWidget> shown(card);
    QMetaObject::invokeMethod(
        this,
        [this, shown, name] {
            if (!shown)
                return;
            settleLayout();
            if (auto *button = shown->findChild<QWidget *>(name))
                button->setFocus(Qt::OtherFocusReason);
            _scroll->ensureWidgetVisible(shown, 0, ui::theme().spacing.md);
        },
        Qt::QueuedConnection);
}

// Leaves the focus alone, unlike keepPlaceAt, as the user may have moved it since the card
// appeared.
void CsvImportScreen::keepInView(QWidget *card)
{
    const QPointer<QWidget> shown(card);
    QMetaObject::invokeMethod(
        this,
        [this, shown] {
            if (!shown)
                return;
            settleLayout();
            _scroll->ensureWidgetVisible(shown, 0, ui::theme().spacing.md);
        },
        Qt::QueuedConnection);
}

// With a null receiver the waiting layout requests of all widgets are delivered, while other
// posted events stay in the queue. Requests posted during the first pass are handled by the
// second.
void CsvImportScreen::settleLayout()
{
    // A card's place is known once the page and the scrolled area are laid out: the page's
    // layout asks the area for room, and the area then sizes the page.
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void CsvImportScreen::reportContext(const CsvImportState &state)
{
    reportScreenContext(
        *_scope.read(screenTrackerProvider), csvImportScreenLabel(progressOf(state)));
}

void CsvImportScreen::preview(PlatformFile file)
{
    const auto notifier = _scope.notifier(csvImportProvider);
    // Must come before previewFile, which takes the file from the state.
    notifier->setFile(std::move(file));
    runForOwner(this, [notifier]() -> QCoro::Task<> {
        auto previewing = notifier->previewFile();
        co_await std::move(previewing);
    });
}

void CsvImportScreen::pickFile()
{
    std::optional<PlatformFile> file;
    try {
        file = _scope.read(csvFilePickerProvider)(this);
    } catch (const std::exception &) {
        SnackBarHelper::showError(this, texts::errorOccurred(pageTexts(this)));
        return;
    }
    // Nothing happens when no file was chosen or when it has neither a path nor bytes to read.
    if (file && (file->path || file->bytes))
        preview(std::move(*file));
}

void CsvImportScreen::dropped(const QList<DroppedFile> &files)
{
    if (_scope.read(csvImportProvider).isLoading || files.isEmpty())
        return;
    const DroppedFile &first = files.constFirst();
    const QString extension = first.name.section(u'.', -1).toLower();
    // section gives the whole name when it has no dot, so a file called just "csv" would pass the
    // extension test without the first check. "clients.old.CSV" gives "csv" and is taken.
    if (!first.name.contains(u'.') || (extension != u"csv" && extension != u"txt"))
        return;
    preview({ .name = first.name, .bytes = first.bytes, .size = first.bytes.size() });
}

void CsvImportScreen::downloadTemplate()
{
    const AppLocalizations l10n = pageTexts(this);
    QList<ChoiceOption> options;
    for (const CsvType type : kChosenTypes)
        options.append({ csvtype::value(type), csvTypeLabel(l10n, type) });
    const std::optional<QString> chosen = ChoiceDialog::choose(this,
        texts::downloadTemplate(l10n) + u"\n"_s + texts::downloadTemplateHint(l10n), options,
        QString());
    if (!chosen)
        return;
    const QString value = chosen->toLower();
    const auto notifier = _scope.notifier(csvImportProvider);
    const QString folder = _scope.read(fileCopiesFolderProvider);
    const auto chooser = _scope.read(fileSaveChooserProvider);
    // The page may be gone by the time the download fails, and the message is then left out. The
    // task itself holds only copies and does not touch the page.
    const QPointer<CsvImportScreen> self(this);
    runForOwner(
        this,
        [notifier, value, folder, chooser]() -> QCoro::Task<> {
            auto fetching = notifier->downloadTemplate(csvtype::fromString(value));
            const QByteArray bytes = co_await std::move(fetching);
            FileDownloadHelper(folder, chooser)
                .deliverBytes(bytes, u"torvanel-"_s + value + u"-template.csv"_s);
        },
        [self, l10n](std::exception_ptr) {
            if (self)
                SnackBarHelper::showError(self, texts::errorOccurred(l10n));
        });
}
