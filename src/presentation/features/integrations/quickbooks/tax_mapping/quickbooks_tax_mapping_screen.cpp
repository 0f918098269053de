/*
 * Shows the tax codes brought in from QuickBooks and lets the user give one to each line-item
 * category. The connection is watched from the start and the two lists once a connected company is
 * seen; a change in any of them leads to render(), which shows a waiting, failed or not-connected
 * view or rebuilds the whole page. Because a rebuild makes new widgets, what must outlast it lives
 * in members: _pending for unsaved picks, _importing and _saving for running actions. Picks go
 * through choose() into _pending, and a successful save takes out what it sent.
 */
#include "presentation/features/integrations/quickbooks/tax_mapping/quickbooks_tax_mapping_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quickbooks_tax_mapping.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/quickbooks/state/tax_category_mappings_notifier.h"
#include "presentation/common/quickbooks/state/tax_codes_notifier.h"
#include "presentation/common/quickbooks/views/quickbooks_not_connected_view.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/tinted_icon.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/integrations/quickbooks/tax_mapping/tax_category_choices.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTaxSectionIconSize = 20;
constexpr int kTaxInfoIconSize = 24;
constexpr int kInfoTitlePoints = 18;
constexpr int kTaxCodeChoiceWidth = 180;
constexpr int kWarningIconSize = 48;
constexpr int kImportProgressDiameter = 18;

// Holds the functions that give the texts, not the texts, so a table built once serves whichever
// language is passed at the call.
struct TaxCategoryFace {
    QString (*label)(const AppLocalizations &);
    QString (*description)(const AppLocalizations &);
    QString icon;
};

// The category must be in the table. For another name QMap::value gives back an entry whose two
// function pointers are null, and categoryRow calls both without a check, so a name added to
// taxCategoryNames() needs its entry here too.
TaxCategoryFace taxCategoryFace(const QString &category)
{
    static const QMap<QString, TaxCategoryFace> looks {
        { u"material"_s,
            { texts::taxCategoryMaterial, texts::taxCategoryMaterialDescription,
                u"inventory_2"_s } },
        { u"labor"_s,
            { texts::taxCategoryLabor, texts::taxCategoryLaborDescription, u"engineering"_s } },
        { u"installation"_s,
            { texts::taxCategoryInstallation, texts::taxCategoryInstallationDescription,
                u"build"_s } },
        { u"fabrication"_s,
            { texts::taxCategoryFabrication, texts::taxCategoryFabricationDescription,
                u"precision_manufacturing"_s } },
        { u"delivery"_s,
            { texts::taxCategoryDelivery, texts::taxCategoryDeliveryDescription,
                u"local_shipping"_s } },
        { u"other"_s,
            { texts::taxCategoryOther, texts::taxCategoryOtherDescription, u"more_horiz"_s } },
    };
    return looks.value(category);
}

QColor taxableColor()
{
    return argb(fixedcolors::kForest);
}

QColor notTaxableColor()
{
    return argb(fixedcolors::kGrey500);
}

QString codeIcon(const QuickBooksTaxCode &code)
{
    return code.isTaxable ? u"percent"_s : u"money_off"_s;
}

QWidget *taxMappingSectionHeader(const QString &icon, const QString &title)
{
    const ui::Theme &theme = ui::theme();
    auto *label = styledLabel(title, theme.text.titleMedium.withWeight(QFont::DemiBold));
    keepAccentText(label, theme.colors.primary);
    // QLabel by default guesses whether a text is rich text; the plain format shows the characters
    // as they are.
    label->setTextFormat(Qt::PlainText);
    auto *header = new QWidget;
    auto *row = ui::row(header, theme.spacing.sm,
        { new IconView(icon, kTaxSectionIconSize, readableAccent(theme.colors.primary)), label });
    row->addStretch(1);
    return header;
}

// Returns the card and hands its content layout out through `column`, where the callers add their
// rows. `column` is written without a check, so it must not be null.
ui::Card *taxMappingCard(QLayout **column)
{
    auto *box = new ui::Card(ui::Card::Variant::Outlined);
    box->contentLayout()->setSpacing(ui::theme().spacing.md);
    *column = box->contentLayout();
    return box;
}

QWidget *infoCard(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *title
        = styledLabel(texts::taxCodeMapping(l10n), theme.text.titleLarge.withWeight(QFont::Bold));
    // Works on a copy of the label's font and replaces the point size alone, so the family and the
    // bold weight stay.
    QFont titleFont = title->font();
    titleFont.setPointSizeF(kInfoTitlePoints);
    title->setFont(titleFont);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    auto *description = styledLabel(texts::taxCodeMappingDescription(l10n), theme.text.bodyMedium);
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    keepMutedText(description);
    auto *words = new QWidget;
    ui::column(words, theme.spacing.xs, { title, description });
    QLayout *column = nullptr;
    ui::Card *box = taxMappingCard(&column);
    box->setObjectName(u"taxMappingInfo"_s);
    auto *line = new QWidget;
    auto *row = ui::row(line, theme.spacing.md,
        { new IconView(u"info"_s, kTaxInfoIconSize, readableAccent(theme.colors.primary)), words });
    row->setAlignment(Qt::AlignTop);
    row->setStretchFactor(words, 1);
    column->addWidget(line);
    return box;
}

QWidget *codeChip(const QuickBooksTaxCode &code)
{
    // One colour draws the border and, at a tenth of full opacity, the background. The text is
    // coloured separately: a readable form of the same colour for a taxable code, the theme's
    // ordinary text colour for the grey one.
    const QColor color = code.isTaxable ? taxableColor() : notTaxableColor();
    auto *chip = new StatusBadge({ .label = code.name,
        .size = BadgeSize::medium,
        .icon = codeIcon(code),
        .backgroundColor = ui::withAlpha(color, 0.1),
        .foregroundColor = code.isTaxable ? readableAccent(color) : ui::theme().colors.onSurface,
        .borderColor = color });
    chip->setObjectName(u"taxCodeChip"_s);
    return chip;
}

QList<DropdownItem> codeItems(const QList<QuickBooksTaxCode> &codes, const AppLocalizations &l10n)
{
    // The first entry carries an invalid QVariant, which stands for "no code" throughout this
    // screen: taxCodeValue makes the same value for an unmapped category, and choose() turns it
    // back into an empty optional. Changing it here alone would break both directions.
    QList<DropdownItem> items { { .value = QVariant(),
        .text = texts::notMapped(l10n),
        .textColor = [] { return ui::theme().colors.onSurfaceVariant; },
        .italic = true } };
    for (const QuickBooksTaxCode &code : codes) {
        items.append({ .value = code.id,
            .text = code.name,
            .iconName = codeIcon(code),
            .iconColor = code.isTaxable ? taxableColor() : notTaxableColor() });
    }
    return items;
}

QVariant taxCodeValue(const std::optional<QString> &code)
{
    return code ? QVariant(*code) : QVariant();
}

} // namespace

QuickBooksTaxMappingScreen::QuickBooksTaxMappingScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"quickBooksTaxMapping"_s))
    , _saveBar(new SaveButtonBar(
          [this] { saveAllMappings(); }, false, texts::save(pageTexts(parent)), u"save"_s))
{
    setObjectName(u"quickBooksTaxMappingScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"quickBooksTaxMappingBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::quickbooks)); });
    auto *title = styledLabel(texts::taxCodeMapping(l10n), theme.text.titleLarge);
    title->setTextFormat(Qt::PlainText);
    auto *titleRow = new QWidget;
    ui::row(titleRow, theme.spacing.sm, { back, title })->addStretch(1);
    _saveBar->setObjectName(u"quickBooksTaxMappingSaveBar"_s);
    // Stays hidden until render() has a connection and both lists, since before that there is
    // nothing to pick and so nothing to save.
    _saveBar->hide();
    ui::column(this, theme.spacing.sm, { titleRow, _body, _saveBar }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    showSaveState();
    // Comes last because render() works on _body and _saveBar, which have to be set up and laid
    // out by then.
    _connection = state::watch(
        scope, quickBooksConnectionProvider, this, [this](const auto &) { render(); });
}

// Tells render() whether to stop at this value, after putting up the loading or error view where
// one is due. False means the value can be read, so render() calls value() on a list only after
// this check has passed.
template <typename T> bool QuickBooksTaxMappingScreen::showsUnsettled(const T &value)
{
    // A load that follows a failure still carries the error, so it is caught here first: after a
    // retry the user sees the loading view and not the old error again. A load that still has a
    // good value is left for the last line.
    if (value.isLoading() && (!value.hasValue() || value.hasError())) {
        _body->showLoading();
        return true;
    }
    if (value.hasError()) {
        _body->showError(value.error(), [this] { retry(); });
        return true;
    }
    // A reload keeps the page as it is until its value comes.
    return value.isLoading() && _body->content();
}

void QuickBooksTaxMappingScreen::retry()
{
    // The connection is loaded again only if it was what failed; when a list failed, a good
    // connection stays as it is. Both lists are always asked for afresh, whichever of them had the
    // error.
    if (_scope.read(quickBooksConnectionProvider).hasError())
        _scope.invalidate(quickBooksConnectionProvider);
    _scope.invalidate(taxCodesProvider);
    _scope.invalidate(taxCategoryMappingsProvider);
}

void QuickBooksTaxMappingScreen::render()
{
    const auto connection = _scope.read(quickBooksConnectionProvider);
    if (showsUnsettled(connection))
        return;
    if (!quickBooksActive(connection)) {
        // The fields belong to the page about to be replaced, so the map is emptied first.
        // _pending is left alone, and picks not yet saved are there again if the connection comes
        // back.
        _fields.clear();
        const auto retryConnection = [this] { _scope.invalidate(quickBooksConnectionProvider); };
        _body->showContent(new QuickBooksNotConnectedView(retryConnection));
        _saveBar->hide();
        return;
    }
    // The lists are read only for a company connected.
    if (!_listsWatched) {
        // Raised before the two watches are made, so a render() started from within either call
        // would not subscribe a second time. It is not lowered again, so the subscriptions also
        // stay through a later loss of the connection.
        _listsWatched = true;
        _taxCodes
            = state::watch(_scope, taxCodesProvider, this, [this](const auto &) { render(); });
        _mappings = state::watch(
            _scope, taxCategoryMappingsProvider, this, [this](const auto &) { render(); });
    }
    const auto codes = _scope.read(taxCodesProvider);
    if (showsUnsettled(codes))
        return;
    const auto mappings = _scope.read(taxCategoryMappingsProvider);
    if (showsUnsettled(mappings))
        return;
    // Reached only with both lists settled, so the codes offered and the mappings shown are taken
    // in the same pass. The build methods below read these copies, not the providers.
    _codes = codes.value();
    _stored = mappings.value();
    // A reload after a save or an import keeps the place the user was reading at.
    auto *before = qobject_cast<QScrollArea *>(_body->content());
    // Has to be read before showContent() replaces the old page. On the first build, or after a
    // view that is no scroll area, the cast gives null and the page starts at the top.
    const int scrolled = before ? before->verticalScrollBar()->value() : 0;
    _body->showContent(buildContent());
    if (auto *now = qobject_cast<QScrollArea *>(_body->content()))
        now->verticalScrollBar()->setValue(scrolled);
    _saveBar->show();
    showSaveState();
}

QWidget *QuickBooksTaxMappingScreen::buildContent()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *page = new QWidget;
    page->setObjectName(u"taxMappingContent"_s);
    auto *column = ui::column(
        page, theme.spacing.md, {}, QMargins(0, 0, theme.spacing.lg, theme.spacing.lg));
    column->addWidget(infoCard(l10n));
    column->addWidget(
        taxMappingSectionHeader(u"cloud_download"_s, texts::quickbooksTaxCodesSection(l10n)));
    column->addWidget(buildTaxCodesCard());
    column->addWidget(taxMappingSectionHeader(u"category"_s, texts::categoryMappings(l10n)));
    column->addWidget(buildMappingsCard());
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    // The page fits the window's width; long texts wrap instead.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

QWidget *QuickBooksTaxMappingScreen::buildTaxCodesCard()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    QLayout *column = nullptr;
    ui::Card *box = taxMappingCard(&column);
    box->setObjectName(u"taxCodesCard"_s);
    auto *status
        = styledLabel(_codes.isEmpty() ? texts::noTaxCodesImportedYet(l10n)
                                       : texts::taxCodesAvailable(l10n, int(_codes.size())),
            theme.text.bodyMedium);
    status->setObjectName(u"taxCodesStatus"_s);
    status->setTextFormat(Qt::PlainText);
    status->setWordWrap(true);
    if (_codes.isEmpty())
        keepAccentText(status, argb(fixedcolors::kUmber));
    // The pointers are set anew on each rebuild, so an import still running reaches the button now
    // on the page and not the one it was started from. With no codes the button offers a first
    // import, otherwise a refresh.
    _importButton
        = new ui::Button(_codes.isEmpty() ? texts::importTaxCodes(l10n) : texts::refresh(l10n),
            ui::Button::Variant::Tonal);
    _importButton->setObjectName(u"importTaxCodes"_s);
    _importButton->setIconName(u"sync"_s);
    _importProgress = new ui::CircularProgress;
    _importProgress->setDiameter(kImportProgressDiameter);
    _importButton->setIconCover(_importProgress);
    connect(_importButton, &ui::Button::clicked, this, [this] { importTaxCodes(); });
    // A rebuild can fall in the middle of an import; without this call the new button would be
    // pressable and show no progress.
    showImporting();
    auto *statusLine = new QWidget;
    auto *row = ui::row(statusLine, theme.spacing.md, { status, _importButton });
    row->setStretchFactor(status, 1);
    column->addWidget(statusLine);
    if (!_codes.isEmpty()) {
        column->addWidget(new ui::Divider);
        auto *chips = new QWidget;
        chips->setObjectName(u"taxCodeChips"_s);
        auto *flow = new ui::FlowLayout(chips, theme.spacing.sm);
        flow->setContentsMargins({});
        for (const QuickBooksTaxCode &code : _codes)
            flow->addWidget(codeChip(code));
        column->addWidget(chips);
    }
    return box;
}

QWidget *QuickBooksTaxMappingScreen::buildMappingsCard()
{
    const AppLocalizations l10n = pageTexts(this);
    QLayout *column = nullptr;
    ui::Card *box = taxMappingCard(&column);
    box->setObjectName(u"taxCategoryMappingsCard"_s);
    // Cleared before the early return too, so that a page without codes leaves no field of the
    // former page in the map.
    _fields.clear();
    if (_codes.isEmpty()) {
        auto *first = new EmptyState({ .icon = u"warning"_s,
            .title = texts::importTaxCodesFromQbFirst(l10n),
            .compact = true,
            .iconSize = kWarningIconSize,
            .iconColor = argb(fixedcolors::kUmber) });
        first->setObjectName(u"importTaxCodesFirst"_s);
        column->addWidget(first);
        return box;
    }
    const QList<QString> &categories = taxCategoryNames();
    for (qsizetype i = 0; i < categories.size(); ++i) {
        // Dividers go between rows only: six categories get five, and none stands above the first.
        if (i > 0)
            column->addWidget(new ui::Divider);
        column->addWidget(categoryRow(categories.at(i)));
    }
    return box;
}

QWidget *QuickBooksTaxMappingScreen::categoryRow(const QString &category)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const TaxCategoryFace look = taxCategoryFace(category);
    auto *label = styledLabel(look.label(l10n), theme.text.titleSmall);
    label->setTextFormat(Qt::PlainText);
    auto *description = styledLabel(look.description(l10n), theme.text.bodySmall);
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    keepMutedText(description);
    auto *words = new QWidget;
    ui::column(words, theme.spacing.xxs, { label, description });

    auto *field = new AppDropdownField(l10n, QString());
    field->setObjectName(u"taxCategory_"_s + category);
    field->setFixedWidth(kTaxCodeChoiceWidth);
    field->setHint(texts::selectEllipsis(l10n));
    field->setItems(codeItems(_codes, l10n));
    // The pending picks go in beside the stored mappings, so a rebuild after an import does not
    // lose sight of a choice the user has yet to save.
    field->setValue(taxCodeValue(shownTaxCode(category, _pending, _stored)));
    // The category is captured by copy, because the callback runs long after the reference passed
    // in may have ended.
    field->setOnChanged([this, category](const QVariant &value) { choose(category, value); });
    _fields.insert(category, field);

    auto *row = new QWidget;
    row->setObjectName(u"taxCategoryRow_"_s + category);
    auto *line = ui::row(row, theme.spacing.md,
        { new TintedIcon(look.icon, readableAccent(theme.colors.primary)), words, field });
    line->setStretchFactor(words, 1);
    return row;
}

void QuickBooksTaxMappingScreen::choose(const QString &category, const QVariant &value)
{
    // "Not mapped" is recorded as a pick of its own, with an empty optional, so that clearing a
    // category can be saved like any other change.
    chooseTaxCode(_pending, category,
        value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt);
    // The map holds QPointers, so a category without a row and a field already destroyed both come
    // out as null and are skipped; the pick itself is kept either way.
    if (AppDropdownField *field = _fields.value(category))
        field->setValue(value);
    showSaveState();
}

void QuickBooksTaxMappingScreen::showImporting()
{
    // Null before the first page is built and once the button has been destroyed, which can happen
    // while an import runs. The progress ring is made together with the button, so this one check
    // stands for both.
    if (!_importButton)
        return;
    _importButton->setEnabled(!_importing);
    _importProgress->setVisible(_importing);
}

void QuickBooksTaxMappingScreen::showSaveState()
{
    _saveBar->setSaving(_saving);
    // Called after each change to _pending or _saving, since nothing else updates the button: it
    // is pressable only with a pick waiting and no save under way.
    _saveBar->button()->setEnabled(!_saving && !_pending.empty());
}

void QuickBooksTaxMappingScreen::importTaxCodes()
{
    // Keeps a second import from starting while one runs, whatever state the button is in.
    if (_importing)
        return;
    _importing = true;
    showImporting();
    const auto codes = _scope.notifier(taxCodesProvider);
    // The result serves only for the count in the message. The codes themselves reach the page
    // through the watch on taxCodesProvider, as render() is the one place that sets _codes.
    runAction<QList<QuickBooksTaxCode>>(
        this, [codes] { return codes->importFromQuickBooks(); },
        [this](const QList<QuickBooksTaxCode> &imported) {
            _importing = false;
            showImporting();
            SnackBarHelper::showSuccess(
                this, texts::importedTaxCodesFromQb(pageTexts(this), int(imported.size())));
        },
        [this](std::exception_ptr failure) {
            // Lowered on failure as on success; otherwise the guard above would turn down each
            // later import.
            _importing = false;
            showImporting();
            SnackBarHelper::showError(this,
                texts::failedToImportTaxCodes(pageTexts(this)) + u": "_s
                    + friendlyErrorMessage(failure));
        });
}

void QuickBooksTaxMappingScreen::saveAllMappings()
{
    if (_pending.empty() || _saving)
        return;
    _saving = true;
    showSaveState();
    const auto mappings = _scope.notifier(taxCategoryMappingsProvider);
    // Both callbacks hold their own copy of the picks as they were at the press, because the
    // dropdowns stay usable during the save and _pending may change before the answer comes.
    runAction<QList<QuickBooksTaxCategoryMapping>>(
        this, [mappings, sent = _pending] { return mappings->updateAllMappings(sent); },
        [this, sent = _pending](const QList<QuickBooksTaxCategoryMapping> &) {
            _saving = false;
            // Picks made while the save was on their way stay for the next save.
            std::erase_if(_pending, [&sent](const auto &choice) {
                // Whole entries are compared, category and code together. If material was sent
                // with code A and is still A, it is dropped; if it was changed to B meanwhile, no
                // sent entry equals it and it stays pending.
                return std::ranges::find(sent, choice) != sent.end();
            });
            // Runs after the erase, so the button goes grey when nothing is left and stays
            // pressable when a newer pick remains.
            showSaveState();
            SnackBarHelper::showSuccess(this, texts::settingsSaved(pageTexts(this)));
        },
        [this](std::exception_ptr failure) {
            // _pending is not touched here, so the same picks go out again at the next press.
            _saving = false;
            showSaveState();
            SnackBarHelper::showError(this,
                texts::errorSavingSettings(pageTexts(this)) + u": "_s
                    + friendlyErrorMessage(failure));
        });
}
