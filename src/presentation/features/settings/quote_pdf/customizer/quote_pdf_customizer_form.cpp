/*
 * Holds the edited copy of the PDF settings, shows it in the cards, the logo block and the
 * preview, and stores it through one function chosen at construction. An edit replaces the copy,
 * raises a counter and refreshes the views; a save sends a snapshot and compares the counter on
 * its return to decide whether the copy may be replaced. The store functions hold the scope, the
 * company and the shared template but not the form, so the destructor can start a last save that
 * outlives it.
 */
#include "presentation/features/settings/quote_pdf/customizer/quote_pdf_customizer_form.h"

#include "core/constants/app_constants.h"
#include "core/errors/app_exception.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/email_look_mail_server_calendar_sync.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_company_data.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_preview_dialog.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_preview_panel.h"
#include "presentation/features/settings/quote_pdf/customizer/customizer_view_rules.h"
#include "presentation/features/settings/quote_pdf/customizer/pdf_logo_block.h"
#include "presentation/features/settings/quote_pdf/customizer/print_template_writes_holder.h"
#include "presentation/features/settings/quote_pdf/sample/element_style_editor.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_colors_section.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_custom_texts_section.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_document_defaults_section.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_page_layout_section.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_section_switches_section.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_typography_section.h"

#include "state/container.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCustomizerCardGap = 24;
constexpr int kCustomizerEndSpace = 80;
constexpr int kSettingsFlex = 2;
constexpr int kPreviewFlex = 3;

// The company's settings through their holder; refused without the company the edits were made
// for, so that they never reach another.
StoreCustomizerSettings companyStore(state::Scope &scope, std::optional<QString> companyId)
{
    // The captures live in the function object, not in the coroutine, and are read again after the
    // wait, so the object has to stay alive until the task ends.
    return [scope = &scope, companyId](QuotePdfSettings settings) -> QCoro::Task<QuotePdfSettings> {
        // An absent company is tested on its own, since it would compare equal to an absent
        // current one.
        if (!companyId || scope->read(currentCompanyIdProvider) != companyId)
            throw NoCompanyException();
        const auto holder = scope->notifier(quotePdfSettingsProvider);
        auto saving = holder->save(std::move(settings));
        co_await std::move(saving);
        // The answer is read back from the holder after the save, and is a default record if the
        // holder has no value then.
        QuotePdfSettings stored
            = scope->read(quotePdfSettingsProvider).valueOr(QuotePdfSettings {});
        co_return stored;
    };
}

// The template, created on its first save and changed after; the template kept is the one
// stored, so that the next save changes it.
StoreCustomizerSettings templateStore(state::Scope &scope, std::optional<QString> companyId,
    std::shared_ptr<std::optional<DocumentTemplate>> edited)
{
    // The template is shared by pointer, so a save that ends after the form is gone still has a
    // place to put its result.
    return [scope = &scope, companyId, edited](
               QuotePdfSettings settings) -> QCoro::Task<QuotePdfSettings> {
        if (!companyId || !*edited || scope->read(currentCompanyIdProvider) != companyId)
            throw NoCompanyException();
        // Only the settings are replaced; the id comes from the template kept. A first save goes
        // out without an id, its answer brings one, and the second save sends that id along.
        DocumentTemplate changed = (*edited)->copyWith(
            [&settings](DocumentTemplate &each) { each.settings = settings; });
        const auto writes = scope->notifier(printTemplateWritesProvider);
        auto saving = writes->save(*companyId, std::move(changed));
        DocumentTemplate stored = co_await std::move(saving);
        *edited = stored;
        co_return stored.settings;
    };
}

} // namespace

// Members are initialised in the order the header declares them, so `_settings` copies the
// argument before `_given` moves it away. Swapping the two fields would fill the working copy from
// a moved-from record.
QuotePdfCustomizerForm::QuotePdfCustomizerForm(state::Scope &scope, QuotePdfSettings settings,
    std::optional<DocumentTemplate> documentTemplate, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _settings(settings)
    , _given(std::move(settings))
    , _template(std::make_shared<std::optional<DocumentTemplate>>(std::move(documentTemplate)))
    , _companyId(scope.read(currentCompanyIdProvider))
{
    setObjectName(u"quotePdfCustomizerForm"_s);
    _store = *_template ? templateStore(_scope, _companyId, _template)
                        : companyStore(_scope, _companyId);
    const AppLocalizations l10n = pageTexts(parent);

    // Built before the settings panel, which hands it to the page-layout card.
    _logoBlock = new PdfLogoBlock(*this);
    _settingsPanel = new QScrollArea;
    _settingsPanel->setObjectName(u"quotePdfSettingsPanel"_s);
    _settingsPanel->setWidgetResizable(true);
    _settingsPanel->setFrameShape(QFrame::NoFrame);
    _settingsPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _settingsPanel->setWidget(buildSettingsPanel());
    // The cards are never cut: the preview beside them gives way.
    _settingsPanel->setMinimumWidth(_settingsPanel->widget()->minimumSizeHint().width()
        + _settingsPanel->verticalScrollBar()->sizeHint().width());
    _previewPanel = new CustomizerPreviewPanel(*this);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The factors share the width 2 to 3: of 1000 pixels the cards get 400 and the preview 600,
    // unless the cards' minimum width asks for more.
    row->addWidget(_settingsPanel, kSettingsFlex);
    row->addWidget(_previewPanel, kPreviewFlex);
    _saveBar = new SaveButtonBar([this] { saveSettings(); }, false);
    _saveBar->setObjectName(u"quotePdfSaveBar"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(row, 1);
    column->addWidget(_saveBar);

    // Belongs to no layout; arrange() gives it its size and place.
    _previewButton = new ui::FloatingActionButton(u"preview"_s, texts::preview(l10n), this);
    _previewButton->setObjectName(u"quotePdfPreviewButton"_s);
    connect(
        _previewButton, &ui::FloatingActionButton::clicked, this, [this] { showPreviewDialog(); });
    // Comes after all the widgets are built, because showChanges() and arrange() use the cards,
    // the preview, the save bar and the button without testing for null.
    showChanges();
    arrange();
    startLoadingCompanyData(*this);
}

QuotePdfCustomizerForm::~QuotePdfCustomizerForm()
{
    // Unsaved edits are saved on the way out, for the company they were made for only.
    if (!_hasChanges || _isSaving || !_companyId
        || _scope.read(currentCompanyIdProvider) != _companyId)
        return;
    // The application owns the task, since the form is about to vanish. The lambda carries copies
    // of the store function and the settings; the scope is held by pointer only and has to outlive
    // the task.
    runForOwner(
        QCoreApplication::instance(), [store = _store, settings = _settings]() -> QCoro::Task<> {
            auto saving = store(settings);
            co_await std::move(saving);
        });
}

QWidget *QuotePdfCustomizerForm::buildSettingsPanel()
{
    const ui::Theme &theme = ui::theme();
    auto *panel = new QWidget;
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    column->setSpacing(kCustomizerCardGap);
    const UpdateQuotePdfSettings update
        = [this](const QuotePdfSettings &next) { updateSettings(next); };
    auto *colors = new PdfColorsSection(_scope, _settings, update);
    auto *typography = new PdfTypographySection(_settings, update);
    auto *pageLayout = new PdfPageLayoutSection(_settings, update);
    pageLayout->setLogoBlock(_logoBlock);
    auto *switches = new PdfSectionSwitchesSection(_settings, update);
    auto *defaults = new PdfDocumentDefaultsSection(_settings, update);
    auto *customTexts = new PdfCustomTextsSection(_settings, update);
    // Wraps cards of different types in one kind of function, so that a single list can hold them
    // all.
    const auto shown = [](auto *card) {
        return [card](const QuotePdfSettings &current) { card->showSettings(current); };
    };
    _sections = { shown(colors), shown(typography), shown(pageLayout), shown(switches),
        shown(defaults), shown(customTexts) };
    for (QWidget *card : std::initializer_list<QWidget *> {
             colors, typography, pageLayout, switches, defaults, customTexts })
        column->addWidget(card);
    column->addSpacing(kCustomizerEndSpace);
    // Takes up spare height, so that the cards stay at the top of a tall panel.
    column->addStretch();
    return panel;
}

// Does not compare with the old settings, so even an equal record counts as an edit. `_given`
// stays untouched, which lets a reload of the unchanged stored record be recognised and leave the
// edits alone.
void QuotePdfCustomizerForm::updateSettings(const QuotePdfSettings &settings)
{
    _settings = settings;
    ++_edits;
    _hasChanges = true;
    showChanges();
}

void QuotePdfCustomizerForm::takeStoredSettings(const QuotePdfSettings &settings)
{
    // Compared with the record last given, not with the working copy. If A was given and the user
    // edited it to B, a reload of A returns here and B stays, while a reload of C replaces B.
    if (settings == _given)
        return;
    _given = settings;
    _settings = settings;
    showChanges();
}

// The sample is no part of the settings, so the views are refreshed without counting an edit.
void QuotePdfCustomizerForm::setSampleData(const CustomizerSampleData &data)
{
    _sample = data;
    showChanges();
}

// Pushes the working copy to every view, including the card that has just changed it. A card must
// therefore not call the update function from its showSettings(), or the two would call each other
// without end.
void QuotePdfCustomizerForm::showChanges()
{
    for (const auto &showSettings : _sections)
        showSettings(_settings);
    _logoBlock->refresh();
    _previewPanel->refresh();
    // The pointer clears itself when the dialog is deleted, so a closed preview is skipped.
    if (_dialog)
        _dialog->refresh();
    _saveBar->button()->setEnabled(_hasChanges && !_isSaving);
}

void QuotePdfCustomizerForm::setSaving(bool saving)
{
    _isSaving = saving;
    _saveBar->setSaving(saving);
    // Refreshes last, so that the button's enabled state follows from both flags after the bar has
    // changed its look.
    showChanges();
}

void QuotePdfCustomizerForm::saveSettings()
{
    // Only one save runs at a time; a further call is dropped, not queued.
    if (_isSaving)
        return;
    setSaving(true);
    const quint64 edits = _edits;
    // The task works on copies of the store function and the settings, so typing during the save
    // does not alter what is sent. On failure only the saving flag is cleared: the edits and
    // `_hasChanges` stay, and the user can save again.
    runAction<QuotePdfSettings>(
        this, [store = _store, settings = _settings] { return store(settings); },
        [this, edits](QuotePdfSettings stored) {
            // Set whether or not there were new edits, so that takeStoredSettings() ignores a
            // later reload of this same record.
            _given = stored;
            // Edits made while the save ran stay in the form, still to be saved.
            if (_edits == edits) {
                // If the counter was 5 at the start and is still 5, the stored record replaces the
                // copy. If an edit made it 6, the copy stays and the form still counts as changed.
                _settings = stored;
                _hasChanges = false;
            }
            // Has to follow the assignments above, because it redraws the cards and the save
            // button from them.
            setSaving(false);
            SnackBarHelper::showSuccess(this, texts::settingsSavedSuccess(pageTexts(this)));
        },
        [this](std::exception_ptr) { setSaving(false); });
}

// A form that edits a template returns at once, as the defaults stored here are those of the
// company.
void QuotePdfCustomizerForm::resetToDefaults()
{
    if (_isSaving || *_template)
        return;
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::reset(l10n);
    options.type = ConfirmationDialogType::warning;
    options.iconName = u"restore"_s;
    ConfirmationDialog::askThen(
        this, texts::resetToDefaults(l10n), texts::resetPdfSettingsQuestion(l10n), options, [this] {
            // Tested again because a save may have started while the question was open.
            if (_isSaving)
                return;
            // While the defaults are stored the edits are neither saved on leaving nor saved
            // after them; a refused reset gives them back.
            setSaving(true);
            const quint64 edits = _edits;
            state::Scope *scope = &_scope;
            const std::optional<QString> companyId = _companyId;
            // The task captures the scope and the company instead of the form, and checks the
            // company when it runs, since the user may have switched after the form was built.
            runAction<QuotePdfSettings>(
                this,
                [scope, companyId]() -> QCoro::Task<QuotePdfSettings> {
                    if (!companyId || scope->read(currentCompanyIdProvider) != companyId)
                        throw NoCompanyException();
                    const auto holder = scope->notifier(quotePdfSettingsProvider);
                    auto resetting = holder->resetToDefaults();
                    co_await std::move(resetting);
                    // As after a save, the result is read back from the holder.
                    QuotePdfSettings stored
                        = scope->read(quotePdfSettingsProvider).valueOr(QuotePdfSettings {});
                    co_return stored;
                },
                [this, edits](QuotePdfSettings stored) {
                    _given = stored;
                    _settings = stored;
                    _hasChanges = _edits != edits;
                    setSaving(false);
                    SnackBarHelper::showSuccess(this, texts::resetToDefaults(pageTexts(this)));
                },
                [this](std::exception_ptr) { setSaving(false); });
        });
}

void QuotePdfCustomizerForm::onElementTap(const QString &key)
{
    _selectedElement = customizerview::selectionAfterTap(_selectedElement, key);
    // Refreshed before the test below, so that a tap that clears the selection also updates the
    // preview.
    showChanges();
    if (!_selectedElement)
        return;
    // The editor keeps these callbacks and may call them after the form is gone; the guarded
    // pointer is null by then and the call does nothing.
    QPointer<QuotePdfCustomizerForm> self(this);
    showElementStyleEditor(
        _scope, this, *_selectedElement, _settings,
        [self](const QuotePdfSettings &next) {
            if (self)
                self->updateSettings(next);
        },
        [self] {
            if (self)
                self->saveSettings();
        });
}

// The mode only affects how the preview looks, so no edit is counted and the cards are left alone.
void QuotePdfCustomizerForm::setPreviewMode(const QString &mode)
{
    _previewMode = mode;
    _previewPanel->refresh();
}

// The three zoom methods set the factor and have the panel apply it, without a full refresh. A
// gesture only records its factor through zoomedByGesture(), as the page is already scaled.
void QuotePdfCustomizerForm::zoomIn()
{
    _zoom = customizerview::zoomedIn(_zoom);
    _previewPanel->applyZoom();
}

void QuotePdfCustomizerForm::zoomOut()
{
    _zoom = customizerview::zoomedOut(_zoom);
    _previewPanel->applyZoom();
}

void QuotePdfCustomizerForm::resetZoom()
{
    _zoom = 1.0;
    _previewPanel->applyZoom();
}

void QuotePdfCustomizerForm::showPreviewDialog()
{
    if (_dialog)
        return;
    _dialog = new CustomizerPreviewDialog(*this, window());
    // Deleting the finished dialog clears `_dialog`, which lets the next call open a new one.
    connect(_dialog, &QDialog::finished, _dialog, &QObject::deleteLater);
    _dialog->open();
}

bool QuotePdfCustomizerForm::wide() const
{
    return AppBreakpoints::isDesktop(static_cast<const QWidget *>(this));
}

void QuotePdfCustomizerForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void QuotePdfCustomizerForm::arrange()
{
    const bool isWide = wide();
    // `_arrangedWide` starts empty and an empty optional differs from both true and false, so the
    // first call sets the visibility in either case. Later calls touch it only when the width
    // crosses the breakpoint.
    if (_arrangedWide != isWide) {
        _arrangedWide = isWide;
        _previewPanel->setVisible(isWide);
        _previewButton->setVisible(!isWide);
    }
    if (!isWide) {
        const ui::Theme &theme = ui::theme();
        // Repeated on every narrow resize, since the corner moves even when the breakpoint is not
        // crossed.
        _previewButton->adjustSize();
        // In a form of 600 by 800 with a button of 120 by 48, a save bar of 64 and a spacing of
        // 16, the button lands at x 464 and y 672, just above the bar.
        _previewButton->move(width() - _previewButton->width() - theme.spacing.lg,
            height() - _saveBar->height() - _previewButton->height() - theme.spacing.lg);
        // Keeps the button above its sibling widgets, which fill the same area.
        _previewButton->raise();
    }
}
