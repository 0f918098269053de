/*
 * Takes an import through three stacked pages: choosing a file, waiting, and reviewing. A CSV is
 * parsed here at once, while a document goes to the manager and comes back later with a clock
 * running meanwhile; both paths end in showRows, which fills _rows and opens the review. From then
 * on _rows is the single source: edits change it in place and renderReview works out issues,
 * changes and counts again. Code that dereferences _rows must therefore run only after showRows.
 * Saving sends the ready rows paired with their changes, then closes the page.
 */
#include "presentation/features/catalog/import/price_list_import_screen.h"

#include "core/errors/failure_log.h"
#include "core/navigation/router_of.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue_units.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "presentation/common/catalog/catalog_providers.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/common/widgets/labels/wrapped_text_label.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/features/catalog/import/price_list_file_picker.h"
#include "presentation/features/catalog/import/price_list_manager.h"
#include "presentation/features/catalog/import/review_list.h"
#include "presentation/features/catalog/items/item_rules.h"

#include "core/utils/file_download_helper.h"
#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/card.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// These are page indices in _steps, so they must follow the order in which the constructor adds
// the pages.
enum ImportStep { pickStep = 0, readingStep = 1, reviewStep = 2 };

// Makes a wrapping label without a parent; the layout it is added to takes it over.
QLabel *importLabel(const QString &text, const ui::TextStyle &style, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    // Notes and file data may hold angle brackets or tags; plain text shows them literally instead
    // of as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    return label;
}

/// The line's name as a file name: every run of other characters than letters, digits, "_"
/// and "-" one "-".
QString skuListName(const std::optional<CatalogLine> &line)
{
    static const QRegularExpression others(u"[^A-Za-z0-9_-]+"_s);
    // The name is copied first because replace works in place and the line is const. A line called
    // "Oak & Pine 20" gives "Oak-Pine-20-skus.csv"; with no line the file is "line-skus.csv".
    const QString name = line ? QString(line->name).replace(others, u"-"_s) : QString();
    return (name.isEmpty() ? u"line"_s : name) + u"-skus.csv"_s;
}

// Every item of the line, of every kind, unsearched.
LineItemsKey storedKey(const QString &lineId)
{
    // The watch, the reads and the retry all build their key here, so they address the same
    // provider entry; a key that differed in one of them would leave the review out of step.
    return { QString(), lineId, QString() };
}

// Minutes are not carried into hours and only the seconds are padded: 65 gives "1:05" and 3700
// gives "61:40".
QString minutesAndSeconds(qint64 seconds)
{
    return QString::number(seconds / 60) + u':'
        + QString::number(seconds % 60).rightJustified(2, u'0');
}

} // namespace

PriceListImportScreen::PriceListImportScreen(state::Scope &scope, QString lineId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _lineId(std::move(lineId))
    , _source(u"csv"_s)
    , _title(new QLabel)
    , _subtitle(new QLabel)
    , _steps(new QStackedWidget)
    , _ticker(new QTimer(this))
{
    setObjectName(u"priceListImportScreen"_s);
    const ui::Theme &theme = ui::theme();
    _title->setObjectName(u"importTitle"_s);
    _title->setTextFormat(Qt::PlainText);
    _title->setFont(theme.font(theme.text.titleLarge));
    _subtitle->setObjectName(u"importSubtitle"_s);
    _subtitle->setTextFormat(Qt::PlainText);
    _subtitle->setFont(theme.font(theme.text.bodySmall));
    auto *heading = new QWidget;
    ui::column(heading, 0, { _title, _subtitle });
    auto *header = new ListPageHeader(u"import"_s, heading);
    header->layout()->setContentsMargins({});
    // The order of these three calls fixes the indices that ImportStep names.
    _steps->addWidget(buildPick());
    _steps->addWidget(buildReading());
    _steps->addWidget(buildReview());
    ui::column(this, theme.spacing.sm, { header, _steps }, theme.spacing.page)
        ->setStretchFactor(_steps, 1);
    _ticker->setInterval(1000);
    // The time shown comes from _reading and not from counting ticks, so a late tick does not make
    // the clock drift: 65200 ms shows as "1:05".
    connect(_ticker, &QTimer::timeout, this,
        [this] { _elapsed->setText(minutesAndSeconds(_reading.elapsed() / 1000)); });
    _subscriptions.push_back(
        state::watch(scope, allLinesProvider, this, [this](const auto &) { renderHeader(); }));
    // The line's items can arrive or change while rows are under review, and what each row changes
    // depends on them, so the review is drawn again each time.
    _subscriptions.push_back(
        state::watch(scope, lineItemsProvider(storedKey(_lineId)), this, [this](const auto &) {
            // Before a file is read there are no rows to review, and renderReview would
            // dereference an empty optional.
            if (_rows)
                renderReview();
        }));
    renderHeader();
}

// Compares the rows with the line's stored items, giving one result that the list, the Save button
// and save() share. It needs _rows to be set.
std::optional<QList<ImportChange>> PriceListImportScreen::changes() const
{
    const auto stored = _scope.read(lineItemsProvider(storedKey(_lineId)));
    // A value held together with an error is refused too, so rows are not compared with items
    // whose latest load failed.
    if (!stored.hasValue() || stored.hasError())
        return std::nullopt;
    return importChanges(*_rows, stored.value());
}

QWidget *PriceListImportScreen::buildPick()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *ai = new ui::Card;
    ai->setObjectName(u"import-ai-card"_s);
    _column = new ui::TextField(texts::catColumn(l10n));
    _column->setObjectName(u"import-column"_s);
    _column->setHelperText(texts::catColumnHint(l10n));
    _column->setHelperMaxLines(2);
    auto *chooseDocument = new ui::Button(texts::catChooseFile(l10n));
    chooseDocument->setObjectName(u"import-choose-document"_s);
    chooseDocument->setIconName(u"auto_awesome"_s);
    chooseDocument->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(chooseDocument, &ui::Button::clicked, this, &PriceListImportScreen::chooseDocument);
    // The list type is spelled out because the braces mix labels, a field and a button, which
    // share only QWidget as their base.
    for (QWidget *part : QList<QWidget *> {
             importLabel(texts::catImportAi(l10n), theme.text.titleMedium, u"import-ai-title"_s),
             importLabel(texts::catImportAiHint(l10n), theme.text.bodyMedium, QString()), _column,
             chooseDocument })
        ai->contentLayout()->addWidget(part);

    auto *csv = new ui::Card;
    csv->setObjectName(u"import-csv-card"_s);
    auto *chooseCsv = new ui::Button(texts::catChooseFile(l10n), ui::Button::Variant::Tonal);
    chooseCsv->setObjectName(u"import-choose-csv"_s);
    chooseCsv->setIconName(u"table_chart"_s);
    connect(chooseCsv, &ui::Button::clicked, this, &PriceListImportScreen::chooseCsv);
    auto *download = new ui::Button(texts::catDownloadSkus(l10n), ui::Button::Variant::Text);
    download->setObjectName(u"catalog-download-skus"_s);
    download->setIconName(u"download"_s);
    connect(download, &ui::Button::clicked, this, &PriceListImportScreen::downloadSkus);
    auto *buttons = new QWidget;
    ui::row(buttons, theme.spacing.sm, { chooseCsv, download })->setStretchFactor(chooseCsv, 1);
    for (QWidget *part : QList<QWidget *> {
             importLabel(texts::catImportCsv(l10n), theme.text.titleMedium, u"import-csv-title"_s),
             importLabel(texts::catImportCsvHint(l10n) + u' ' + texts::catDownloadSkusHint(l10n),
                 theme.text.bodyMedium, QString()),
             buttons })
        csv->contentLayout()->addWidget(part);

    auto *cards = new QWidget;
    auto *column = ui::column(cards, theme.spacing.md, { ai, csv });
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(cards);
    // A copy, since unite changes the set it is called on and csvExtensions returns a reference to
    // a shared one.
    QSet<QString> accepted = csvExtensions();
    accepted.unite(documentExtensions());
    // The zone wraps both cards, so a file may land anywhere on the page; dropped() then decides
    // by extension which of the two readers gets it.
    auto *zone = new FileDropZone({ .child = scroll,
        .onFilesDropped = [this](QList<DroppedFile> files) { dropped(files); },
        .overlayLabel = texts::catImport(l10n),
        .allowedExtensions = accepted });
    zone->setObjectName(u"import-pick"_s);
    return zone;
}

QWidget *PriceListImportScreen::buildReading()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *view = new QWidget;
    view->setObjectName(u"import-reading"_s);
    auto *spinner = new ui::CircularProgress;
    // No progress is reported while waiting, so the spinner has no value and the clock below is
    // what shows that time is passing.
    spinner->setValue(std::nullopt);
    QLabel *text = importLabel(texts::catReading(l10n), theme.text.bodyMedium, QString());
    text->setAlignment(Qt::AlignCenter);
    _elapsed = importLabel(minutesAndSeconds(0), theme.text.titleMedium, u"import-elapsed"_s);
    _elapsed->setAlignment(Qt::AlignCenter);
    auto *column = ui::column(view, theme.spacing.md);
    column->addStretch(1);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    column->addWidget(text);
    column->addWidget(_elapsed);
    column->addStretch(1);
    return view;
}

// Creates the widgets once, with the changing texts left blank; renderReview fills them and
// decides what is visible and enabled.
QWidget *PriceListImportScreen::buildReview()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *view = new QWidget;
    view->setObjectName(u"import-review"_s);
    _summary = importLabel(QString(), theme.text.titleSmall, u"import-summary"_s);
    _noteLabel = importLabel(QString(), theme.text.bodyMedium, u"import-note"_s);
    _nothingRead
        = importLabel(texts::catNothingRead(l10n), theme.text.bodyMedium, u"import-nothing"_s);
    _onlyToFixChip = new ui::Chip(texts::catOnlyToFix(l10n), ui::Chip::Kind::Filter);
    _onlyToFixChip->setObjectName(u"import-only-to-fix"_s);
    _onlyToFixChip->setCheckable(true);
    // The chip's state is copied into _onlyToFix, which is what renderReview reads when it chooses
    // the rows to show.
    connect(_onlyToFixChip, &ui::Chip::clicked, this, [this] {
        _onlyToFix = _onlyToFixChip->isChecked();
        renderReview();
    });
    _untick = new ui::Button(QString(), ui::Button::Variant::Text);
    _untick->setObjectName(u"import-untick"_s);
    connect(_untick, &ui::Button::clicked, this, [this] {
        // The issues are taken once, before the loop, so every row is judged as it stood at the
        // click. Blocked rows are only unticked, not removed, and can be ticked again later.
        const QList<ImportIssues> issues = reviewRows(*_rows);
        for (qsizetype i = 0; i < _rows->size(); ++i) {
            if ((*_rows)[i].included && isBlocking(issues[i]))
                (*_rows)[i].included = false;
        }
        renderReview();
    });
    auto *filters = new QWidget;
    auto *filterRow = ui::row(filters, theme.spacing.sm, { _onlyToFixChip, _untick });
    filterRow->addStretch(1);
    // Passing this screen as the timer's context drops a pending rebuild if the screen is
    // destroyed first.
    _list = new ReviewList(
        [this] {
            // The row's own view goes with the list it rebuilds: rebuild on the next turn.
            QTimer::singleShot(0, this, [this] { renderReview(); });
        },
        this);
    // What each row changes is told against the line's items: until they are read, or when
    // they cannot be, the review says so and nothing is saved.
    _stored = new HolderArea(u"import-stored"_s);
    _save = new ui::Button(QString());
    _save->setObjectName(u"import-save"_s);
    connect(_save, &ui::Button::clicked, this, &PriceListImportScreen::save);
    ui::column(view, theme.spacing.sm,
        { _summary, _noteLabel, _nothingRead, filters, _stored, _list, _save })
        ->setStretchFactor(_list, 1);
    return view;
}

// Runs when the lines load and when a file is taken or shown. Whether _rows is set decides the
// title.
void PriceListImportScreen::renderHeader()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(_rows ? texts::catReview(l10n) : texts::catImport(l10n));
    const auto lines = _scope.read(allLinesProvider);
    const std::optional<CatalogLine> line
        = lines.hasValue() ? findLine(lines.value(), _lineId) : std::nullopt;
    QStringList parts;
    // Until the line is found the subtitle stays empty and hidden, even when a file name is
    // already known. Otherwise it joins the manufacturer if named, the line, and the file if there
    // is one.
    if (line) {
        if (line->manufacturer && !line->manufacturer->name.isEmpty())
            parts.append(line->manufacturer->name);
        parts.append(line->name);
        if (_fileName)
            parts.append(*_fileName);
    }
    _subtitle->setText(parts.join(u" · "_s));
    _subtitle->setVisible(!parts.isEmpty());
}

// Redraws the whole review from _rows, which must be set. Nothing is counted incrementally, so any
// code that alters a row only has to call this afterwards.
void PriceListImportScreen::renderReview()
{
    const AppLocalizations l10n = pageTexts(this);
    const QList<ImportIssues> issues = reviewRows(*_rows);
    qsizetype ready = 0;
    qsizetype toFix = 0;
    for (qsizetype i = 0; i < _rows->size(); ++i) {
        // An unticked row counts neither as ready nor as one to fix. Of 10 rows with 2 unticked
        // and 3 of the ticked ones blocked, the summary gets 10, 5 and 3.
        if (!(*_rows)[i].included)
            continue;
        (isBlocking(issues[i]) ? toFix : ready) += 1;
    }
    _summary->setText(texts::catReviewSummary(
        l10n, static_cast<int>(_rows->size()), static_cast<int>(ready), static_cast<int>(toFix)));
    _noteLabel->setText(_note.value_or(QString()));
    _noteLabel->setVisible(_note.has_value());
    _nothingRead->setVisible(_rows->isEmpty());
    _untick->setText(texts::catUntickToFix(l10n, static_cast<int>(toFix)));
    _untick->setVisible(toFix > 0);
    // Holds indices into _rows rather than copies, so an edit in the filtered list reaches the
    // real row. With the filter on, an unticked row drops out as well as a ready one.
    QList<qsizetype> shown;
    for (qsizetype i = 0; i < _rows->size(); ++i) {
        if (!_onlyToFix || ((*_rows)[i].included && isBlocking(issues[i])))
            shown.append(i);
    }
    const std::optional<QList<ImportChange>> changed = changes();
    const auto stored = _scope.read(lineItemsProvider(storedKey(_lineId)));
    _stored->setVisible(!changed);
    // Invalidating the entry discards the failed result, and the watch set up in the constructor
    // redraws the review when the items change.
    const auto retry = [this] { _scope.invalidate(lineItemsProvider(storedKey(_lineId))); };
    // The error is tested first because changes() is empty for a failure as well as for a load in
    // progress; in the other order a failure would look like endless loading.
    if (stored.hasError())
        _stored->showError(stored.error(), retry);
    else if (!changed)
        _stored->showLoading();
    // The list keeps a pointer to the rows it is given, so this has to be the member itself and
    // not a temporary. Without known changes it gets an empty list.
    _list->showRows(*_rows, issues, changed.value_or(QList<ImportChange>()), shown);
    _save->setText(texts::catSaveRows(l10n, static_cast<int>(ready)));
    // One blocked row that is still ticked holds back the whole save: 5 ready and 3 to fix keeps
    // the button off until the 3 are fixed or unticked. The busy flag prevents a second save while
    // one is running.
    _save->setEnabled(!_busy && changed && ready > 0 && toFix == 0);
}

// The common end of both readers. The fields are set before rendering, which reads them, and the
// page is switched last so that it appears already filled.
void PriceListImportScreen::showRows(
    QList<ImportRow> rows, QString source, std::optional<QString> note)
{
    _rows = std::move(rows);
    _source = std::move(source);
    _note = std::move(note);
    renderHeader();
    renderReview();
    _steps->setCurrentIndex(reviewStep);
}

// Before there are rows, being busy swaps the pick page for the waiting page and back. Once there
// are rows the review stays in view and is only redrawn, which turns Save off or on.
void PriceListImportScreen::setBusy(bool busy)
{
    _busy = busy;
    if (!_rows)
        _steps->setCurrentIndex(busy ? readingStep : pickStep);
    else
        renderReview();
}

void PriceListImportScreen::dropped(const QList<DroppedFile> &files)
{
    // A drop is ignored while something is running or a review is open, so it cannot replace rows
    // the user is working on.
    if (files.isEmpty() || _busy || _rows)
        return;
    // Only the first file of a drop is used; the rest are ignored.
    const DroppedFile &file = files.first();
    // Whatever is not CSV or text goes to the document reader, which relies on the zone having
    // been given just the two extension sets as allowed.
    if (csvExtensions().contains(FileDropZone::extensionOf(file.name)))
        readCsv(file);
    else
        readDocument(file);
}

// Failures are logged and told to the user here, so callers can treat an empty result like a
// cancelled dialog and simply stop.
std::optional<DroppedFile> PriceListImportScreen::pick(const QSet<QString> &extensions)
{
    try {
        return _scope.read(priceListFilePickerProvider)(this, extensions);
    } catch (const std::exception &) {
        logIgnoredFailure(u"[PriceListImport] reading the chosen file"_s, std::current_exception());
        SnackBarHelper::showError(this, texts::catFileUnreadable(pageTexts(this)));
        return std::nullopt;
    }
}

void PriceListImportScreen::chooseCsv()
{
    const std::optional<DroppedFile> file = pick(csvExtensions());
    if (file)
        readCsv(*file);
}

void PriceListImportScreen::chooseDocument()
{
    const std::optional<DroppedFile> file = pick(documentExtensions());
    // An empty document has nothing to read, so it ends here without a request or a move to the
    // waiting page.
    if (file && !file->bytes.isEmpty())
        readDocument(*file);
}

void PriceListImportScreen::readCsv(const DroppedFile &file)
{
    // Bytes that are not valid UTF-8 become replacement characters instead of stopping the read.
    // The shop's metric setting is handed to the parser along with the text.
    const CatalogCsvReading read
        = parseCatalogCsv(QString::fromUtf8(file.bytes), catalogue::isMetricShop());
    // Returning before anything is stored leaves the page and the file name as they were, so
    // another file can be chosen.
    if (read.headerMissing) {
        SnackBarHelper::showError(this, texts::catCsvHeaderError(pageTexts(this)));
        return;
    }
    _fileName = file.name;
    showRows(read.rows, u"csv"_s, std::nullopt);
}

// Shows the waiting page while the backend reads the file. The clock is restarted and its label
// reset before the page appears, so a second attempt does not open on the time of the first.
void PriceListImportScreen::readDocument(const DroppedFile &file)
{
    _fileName = file.name;
    _reading.start();
    _elapsed->setText(minutesAndSeconds(0));
    _ticker->start();
    setBusy(true);
    renderHeader();
    // A field left blank or holding only spaces is sent as no column at all, not as an empty name.
    const QString column = _column->text().trimmed();
    const auto manager = _scope.notifier(priceListManagerProvider);
    // The work captures the file and line id by value, because the caller's file may be gone
    // before the request finishes.
    runAction<ReadPriceList>(
        this,
        [manager, file, column, lineId = _lineId] {
            return manager->readDocument(file.bytes,
                column.isEmpty() ? std::nullopt : std::optional(column), file.name, lineId);
        },
        [this](ReadPriceList read) {
            _ticker->stop();
            // The flag is cleared directly because setBusy(false) would switch to the pick page
            // while _rows is still empty. It must precede showRows, whose render uses it to decide
            // whether Save is enabled.
            _busy = false;
            showRows(std::move(read.rows), u"ai_import"_s, std::move(read.note));
        },
        [this](std::exception_ptr) {
            // With no rows yet, ending the busy state returns to the pick page, where the column
            // typed earlier is still in its field.
            _ticker->stop();
            setBusy(false);
        });
}

void PriceListImportScreen::downloadSkus()
{
    // This is started from the pick page, where no rows exist yet, so the waiting page covers it
    // until the items arrive or the request fails.
    setBusy(true);
    const auto manager = _scope.notifier(priceListManagerProvider);
    const auto lines = _scope.read(allLinesProvider);
    // The file name is settled before the request and captured by the callback; if the lines are
    // not loaded the general name is used.
    const QString name
        = skuListName(lines.hasValue() ? findLine(lines.value(), _lineId) : std::nullopt);
    runAction<QList<CatalogItem>>(
        this, [manager, lineId = _lineId] { return manager->lineItems(lineId); },
        [this, name](QList<CatalogItem> items) {
            setBusy(false);
            FileDownloadHelper(
                _scope.read(fileCopiesFolderProvider), _scope.read(fileSaveChooserProvider))
                .deliverBytes(catalogItemsCsv(items).toUtf8(), name);
        },
        [this](std::exception_ptr) { setBusy(false); });
}

// Sends what the review shows as ready. Rows that are unticked or blocked are filtered out here,
// and the manager further leaves out those that change nothing.
void PriceListImportScreen::save()
{
    const std::optional<QList<ImportChange>> changed = changes();
    // Without the stored items there is no telling what a row would change, so nothing is sent.
    if (!changed)
        return;
    const QList<ImportIssues> issues = reviewRows(*_rows);
    QList<ImportRow> ready;
    QList<ImportChange> readyChanges;
    // Both lists are filled in the same pass to keep row and change at the same position, as
    // saveRows expects. With rows 0, 1 and 2 and row 1 unticked, each list holds its entries for 0
    // and 2.
    for (qsizetype i = 0; i < _rows->size(); ++i) {
        if ((*_rows)[i].included && !isBlocking(issues[i])) {
            ready.append((*_rows)[i]);
            readyChanges.append((*changed)[i]);
        }
    }
    setBusy(true);
    const auto manager = _scope.notifier(priceListManagerProvider);
    // The rows and changes are captured as copies, so an edit made in the review during the save
    // does not alter what is sent.
    runAction<ImportOutcome>(
        this,
        [manager, lineId = _lineId, source = _source, ready, readyChanges] {
            return manager->saveRows(lineId, source, ready, readyChanges);
        },
        [this](ImportOutcome outcome) {
            const AppLocalizations l10n = pageTexts(this);
            QString told = texts::catImported(
                l10n, static_cast<int>(outcome.created), static_cast<int>(outcome.updated));
            // Skipped rows are mentioned only when there are some; otherwise the message stops at
            // the created and updated counts.
            if (outcome.skipped > 0)
                told += u". "_s + texts::catImportSkipped(l10n, static_cast<int>(outcome.skipped));
            SnackBarHelper::showSuccess(this, told);
            // The busy state is not lifted on success, since the page is closing and Save should
            // stay off. The lookup may yield no router, hence the check.
            if (router::Router *router = routerOf(this))
                router->pop(true);
        },
        [this](std::exception_ptr) { setBusy(false); });
}
