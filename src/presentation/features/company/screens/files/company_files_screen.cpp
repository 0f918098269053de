/*
 * Shows one company's files under a search field and two groups of filter chips, with an upload
 * button floating over the page. Answers from the files provider are stored in `_current`, and
 * `render()` turns them into the loading, failure, empty or listing view of the area. `_filters`
 * belongs to the page and not to the search bar, so the chosen filters outlive every rebuild of
 * the listing. Typing or clicking a chip only changes `_filters` and renders again; the provider
 * is asked again by `refresh()`. `_search`, `_scroll` and the chip lists point into the current
 * listing and are cleared when the area has none.
 */
#include "presentation/features/company/screens/files/company_files_screen.h"

#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/company/providers/company_files_provider.h"
#include "presentation/features/company/providers/company_media_provider.h"
#include "presentation/features/company/widgets/files/company_file_actions.h"
#include "presentation/features/company/widgets/files/company_files_sections.h"
#include "presentation/features/company/widgets/push_route.h"

#include "state/widgets.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The chip at index i stands for the entry at index i, so this order must match `typeIcons` and
// `typeNames` in `buildSearchBar()` and `typeLabels` in `retranslateSearchBar()`. Index 2, for
// example, is `pdfs`, the icon "picture_as_pdf" and the label "PDFs".
constexpr std::array kTypeFilters { FileTypeFilter::all, FileTypeFilter::images,
    FileTypeFilter::pdfs, FileTypeFilter::documents };
// Tied by index to the date icons, names and labels in the same way. `DateFilter::all` has no
// chip, so no date chip is checked while it is set.
constexpr std::array kDateFilters { DateFilter::today, DateFilter::thisWeek,
    DateFilter::thisMonth };

} // namespace

// `_actions` gets a function instead of an id, so the company is looked up when an action asks for
// it. `_area` starts without a parent because the drop zone takes it as its child. `_upload` is in
// no layout; `placeUploadButton()` positions it by hand.
CompanyFilesScreen::CompanyFilesScreen(state::Scope &scope, QString companyId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _companyId(std::move(companyId))
    , _current(state::AsyncValue<CompanyFilesResponse>::loading())
    , _actions(new CompanyFileActions(scope, this, [this] { return companyIdInUse(); }))
    , _title(new QLabel(this))
    , _refresh(new ui::IconButton(u"refresh"_s, ui::IconButton::Variant::Standard, this))
    , _area(new HolderArea(u"companyFiles"_s))
    , _upload(new ui::FloatingActionButton(u"upload_file"_s, QString(), this))
{
    setObjectName(u"companyFilesScreen"_s);
    _title->setObjectName(u"companyFilesTitle"_s);
    _refresh->setObjectName(u"companyFilesRefresh"_s);
    _upload->setObjectName(u"companyFilesUpload"_s);

    const ui::Theme &theme = ui::theme();
    _title->setFont(theme.font(theme.text.titleLarge));
    auto *header = new QHBoxLayout;
    header->addWidget(_title, 1);
    header->addWidget(_refresh);

    auto *dropZone = new FileDropZone(
        { .child = _area,
            .onFilesDropped
            = [this](QList<DroppedFile> files) { _actions->uploadDropped(std::move(files)); },
            .enabled = true,
            .overlayLabel = texts::dropFilesHere(pageTexts(this)),
            .allowedExtensions = std::nullopt },
        this);
    dropZone->setObjectName(u"companyFilesDropZone"_s);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(theme.spacing.page);
    layout->addLayout(header);
    layout->addWidget(dropZone, 1);

    connect(_refresh, &ui::IconButton::clicked, this, &CompanyFilesScreen::refresh);
    connect(_upload, &ui::FloatingActionButton::clicked, _actions,
        &CompanyFileActions::showUploadOptions);
    // Draws the loading state with its texts before the provider is watched. There is no search
    // bar yet, so `retranslateSearchBar()` finds a null `_search` and empty chip lists and changes
    // nothing.
    retranslate();
    _files = state::watch(_scope, companyFilesProvider(companyIdInUse()), this,
        [this](const state::AsyncValue<CompanyFilesResponse> &files) {
            _current = files;
            render();
        });
    _media
        = _scope.listen(companyMediaProvider(companyIdInUse()), [](const auto &, const auto &) {});
}

// The id given to the constructor wins. Otherwise the current company is read anew on each call,
// and the result is an empty string when there is none.
QString CompanyFilesScreen::companyIdInUse() const
{
    if (!_companyId.isEmpty())
        return _companyId;
    return _scope.read(currentCompanyIdProvider).value_or(QString());
}

// The order matters: the chip lists are emptied because `buildSearchBar()` appends to them,
// `_scroll` must exist before `showListing()` fills it, and the chips are created without text, so
// they need `retranslateSearchBar()` before they are shown.
QWidget *CompanyFilesScreen::buildListing(const CompanyFilesResponse &files)
{
    _typeChips.clear();
    _dateChips.clear();
    auto *content = new QWidget;
    _scroll = new QScrollArea;
    _scroll->setObjectName(u"companyFilesList"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buildSearchBar());
    column->addWidget(_scroll, 1);
    retranslateSearchBar();
    showListing(files);
    return content;
}

QWidget *CompanyFilesScreen::buildSearchBar()
{
    const ui::Theme &theme = ui::theme();
    auto *bar = new QWidget;
    bar->setObjectName(u"companyFilesSearchBar"_s);
    _search = new SearchField(QString(), bar);
    _search->setObjectName(u"companyFilesSearch"_s);
    // The search typed before the listing was made again.
    _search->setText(_filters.search);
    auto *chips = new QWidget;
    auto *chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(theme.spacing.sm);
    const QStringList typeIcons { u"folder_open"_s, u"image"_s, u"picture_as_pdf"_s,
        u"description"_s };
    const QStringList typeNames { u"filterAll"_s, u"filterImages"_s, u"filterPdfs"_s,
        u"filterDocuments"_s };
    // Each handler copies `i`, so a click still finds its own entry in `kTypeFilters` after the
    // loop has ended.
    for (qsizetype i = 0; i < typeIcons.size(); ++i) {
        ui::Chip *chip = addChip(chips, typeIcons.at(i), typeNames.at(i));
        _typeChips.append(chip);
        connect(chip, &ui::Chip::clicked, this, [this, i] { selectType(kTypeFilters.at(i)); });
    }
    chipRow->addSpacing(theme.spacing.lg);
    const QStringList dateIcons { u"today"_s, u"date_range"_s, u"calendar_month"_s };
    const QStringList dateNames { u"filterToday"_s, u"filterThisWeek"_s, u"filterThisMonth"_s };
    for (qsizetype i = 0; i < dateIcons.size(); ++i) {
        ui::Chip *chip = addChip(chips, dateIcons.at(i), dateNames.at(i));
        _dateChips.append(chip);
        connect(chip, &ui::Chip::clicked, this, [this, i] { selectDate(kDateFilters.at(i)); });
    }
    chipRow->addStretch();
    auto *chipScroll = new QScrollArea(bar);
    chipScroll->setObjectName(u"companyFilesChips"_s);
    chipScroll->setWidget(chips);
    chipScroll->setWidgetResizable(true);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The fixed height is the chips' own height plus some room, because the horizontal scroll bar
    // appears inside this area when the row is wider than the page.
    chipScroll->setFixedHeight(chips->sizeHint().height() + theme.spacing.lg);

    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(0, 0, 0, theme.spacing.sm);
    column->addWidget(_search);
    column->addWidget(chipScroll);
    // Connected after the old search text was put back, so restoring it does not render. The
    // comparison also drops signals that bring no new text, which would otherwise rebuild the
    // sections for nothing.
    connect(_search, &SearchField::changed, this, [this](const QString &text) {
        if (text == _filters.search)
            return;
        _filters.search = text;
        render();
    });
    // New chips know nothing of the filters chosen before the rebuild, so their checks are taken
    // from `_filters`.
    markChips();
    return bar;
}

// `row` must already have its layout, since the chip is added through `row->layout()` without a
// null check.
ui::Chip *CompanyFilesScreen::addChip(QWidget *row, const QString &icon, const QString &objectName)
{
    auto *chip = new ui::Chip(QString(), ui::Chip::Kind::Filter, row);
    chip->setObjectName(objectName);
    chip->setIconName(icon);
    chip->setCheckable(true);
    row->layout()->addWidget(chip);
    return chip;
}

// Marking all chips again makes the group exclusive and keeps the chosen chip checked when it is
// clicked a second time, whatever the click itself did to its check.
void CompanyFilesScreen::selectType(FileTypeFilter type)
{
    _filters.type = type;
    markChips();
    render();
}

void CompanyFilesScreen::selectDate(DateFilter date)
{
    _filters.date = date;
    markChips();
    render();
}

// Derives the checks from `_filters` alone. With `thisWeek` set, the date chip at index 1 is
// checked and those at 0 and 2 are not. Without a search bar both lists are empty and nothing
// happens.
void CompanyFilesScreen::markChips()
{
    for (qsizetype i = 0; i < _typeChips.size(); ++i)
        _typeChips.at(i)->setChecked(kTypeFilters.at(i) == _filters.type);
    for (qsizetype i = 0; i < _dateChips.size(); ++i)
        _dateChips.at(i)->setChecked(kDateFilters.at(i) == _filters.date);
}

// Nothing is drawn here; the new state comes back through the watch set up in the constructor.
void CompanyFilesScreen::refresh()
{
    _scope.invalidate(companyFilesProvider(companyIdInUse()));
}

// The clock is read on each call, so "today" moves on with the next render after midnight. The
// time is made local because the date filters measure against local time.
CompanyFilesResponse CompanyFilesScreen::filtered(const CompanyFilesResponse &files) const
{
    return applyFileFilters(
        files, _filters, DateTime::fromQDateTime(_scope.read(appClockProvider)->now()).toLocal());
}

// Takes one of two ways: a listing already on the page is refilled in place, and everything else
// goes through the area, which picks the view for `_current` and calls `buildListing()` when there
// are files to show.
void CompanyFilesScreen::render()
{
    // Nothing found counts as empty only when no filter narrows the listing. If a company has five
    // files and the search matches none, `totalFiles` is 0 but `isNarrowing()` is true, so the
    // search field stays and the text can be changed.
    const auto isEmpty = [this](const CompanyFilesResponse &files) {
        return filtered(files).totalFiles == 0 && !_filters.isNarrowing();
    };
    // A value that comes with an error is not treated as listed; it is left to the area to show.
    const bool listed = _current.hasValue() && !_current.hasError() && !isEmpty(_current.value());
    // The listing shown takes a new answer or filter in place, search field and all.
    if (listed && _area->content()) {
        // Building the search field again at this point would take the focus and the cursor away
        // after each typed letter.
        showListing(_current.value());
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    // Set again on each pass so that the empty view has its words in the current language before
    // `show()` may need them.
    _area->setEmpty({ .icon = u"folder_off"_s,
        .title = texts::noFilesYet(l10n),
        .message = texts::noFilesYetDescription(l10n),
        .actionLabel = texts::upload(l10n),
        .actionIcon = u"upload"_s,
        .onAction = [this] { _actions->showUploadOptions(); },
        .iconSize = 80 });
    const auto retry = [this] { refresh(); };
    _area->show<CompanyFilesResponse>(_current, retry, isEmpty,
        [this](const CompanyFilesResponse &files) { return buildListing(files); });
    // With no listing in the area these pointers would refer to widgets that are no longer shown,
    // and `retranslateSearchBar()` and `markChips()` rely on null and empty lists to skip them.
    // When a listing was built, `showListing()` has already set the upload button.
    if (!_area->content()) {
        _search = nullptr;
        _scroll = nullptr;
        _typeChips.clear();
        _dateChips.clear();
        // The empty view offers its own upload action, so the floating button is hidden there and
        // stays for the other views without a listing.
        _upload->setVisible(_area->shown() != HolderArea::Shown::empty);
        placeUploadButton();
    }
}

// Needs `_scroll`, so it runs only after `buildListing()` has created it. It replaces the sections
// below the search bar and leaves the bar itself alone.
void CompanyFilesScreen::showListing(const CompanyFilesResponse &files)
{
    const CompanyFilesResponse shown = filtered(files);
    _upload->setVisible(shown.totalFiles > 0);
    placeUploadButton();
    // Read before the old sections are taken out, because the scroll range follows the widget
    // inside. A value beyond the new range is cut to its end by the scroll bar.
    const int scrolled = _scroll->verticalScrollBar() ? _scroll->verticalScrollBar()->value() : 0;
    auto *sections = new CompanyFilesSections(shown,
        { .open = [this](const nlohmann::ordered_json &file) { _actions->previewFile(file); },
            .deleteAsset = [this](int mediaId) { _actions->deleteAsset(mediaId); },
            .openProject =
                [this](const QString &projectId) {
                    pushRouteFrom(
                        this, locationOf(routeids::projectDetail, { { u"id", projectId } }));
                } });
    // `takeWidget()` hands the old sections over to the caller, so they must be deleted here. On
    // the first call it returns null, and deleting null does nothing.
    delete _scroll->takeWidget();
    _scroll->setWidget(sections);
    _scroll->verticalScrollBar()->setValue(scrolled);
}

// Puts the button in the lower right corner, `xl` away from both edges. On a page 400 wide with a
// button 120 wide and a spacing of 24, x is 400 - 120 - 24 = 256. It is raised because the drop
// zone covers the same area.
void CompanyFilesScreen::placeUploadButton()
{
    const ui::Theme &theme = ui::theme();
    const QSize size = _upload->sizeHint();
    _upload->resize(size);
    _upload->move(
        width() - size.width() - theme.spacing.xl, height() - size.height() - theme.spacing.xl);
    _upload->raise();
}

// No layout moves the upload button, so it has to follow the page's size here.
void CompanyFilesScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeUploadButton();
}

void CompanyFilesScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange)
        retranslate();
}

// Renders last: the button's new text can change its size, and rendering places it again.
void CompanyFilesScreen::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::companyFiles(l10n));
    _refresh->setToolTip(texts::refresh(l10n));
    _upload->setText(texts::upload(l10n));
    retranslateSearchBar();
    // The empty view's, the failure's and the listing's words are the page's language's.
    render();
}

// Also called while no listing is shown, hence the check of `_search` and the loops over the chip
// lists instead of the labels.
void CompanyFilesScreen::retranslateSearchBar()
{
    const AppLocalizations l10n = pageTexts(this);
    if (_search)
        _search->setHint(texts::searchFiles(l10n));
    const QStringList typeLabels { texts::all(l10n), texts::images(l10n), u"PDFs"_s,
        texts::documents(l10n) };
    for (qsizetype i = 0; i < _typeChips.size(); ++i)
        _typeChips.at(i)->setText(typeLabels.at(i));
    const QStringList dateLabels { texts::today(l10n), texts::thisWeek(l10n),
        texts::thisMonth(l10n) };
    for (qsizetype i = 0; i < _dateChips.size(); ++i)
        _dateChips.at(i)->setText(dateLabels.at(i));
}
