/*
 * Lets the user edit a template's name, active switch and HTML body, with a preview that follows
 * the typing. There are two views, a wide one with a side pane and a narrow single column, and
 * arrange moves the same cards between them as the width changes, so the text being edited is
 * never held twice. Edits land in _bodyHtml and _isActive, mark the save flow as changed and, for
 * the body, schedule a preview. Loading fills the same fields with _filling set, so that it does
 * not count as an edit. What to load, save, preview and validate comes from the config's
 * functions.
 */
#include "presentation/features/settings/templates/html_template_form.h"

#include "core/tasks/run_for_owner.h"
#include "data/labels/template_document.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/settings/templates/template_form_scaffold.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The editor's fixed height wherever it does not take the rest of the window.
constexpr int kEditorHeight = 400;
// The least an editor that takes the rest of the height keeps, lines enough to write in.
constexpr int kExpandedEditorLeast = 240;
// The inline preview sits in a scrolling column that gives it no height of its own, so it gets a
// fixed one.
constexpr int kInlinePreviewHeight = 480;
constexpr int kTemplateBoxRadius = 8;
// Keeps the child from covering the box's border.
constexpr int kTemplateBoxInset = 1;

// Takes ownership of `content` and lets it grow with the area; a content taller than the area
// scrolls.
QScrollArea *scrollingColumn(QWidget *content, const QString &name)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

// A rounded box with the outline colour's border around `child`.
QWidget *outlinedBox(QWidget *child)
{
    auto *box = new ui::SurfaceFrame;
    const auto paint
        = [box] { box->setColors(ui::theme().colors.surface, ui::theme().colors.outlineVariant); };
    // Run once for the theme as it is and again at each change. With the box as the connection's
    // context, the function is dropped when the box is destroyed.
    paint();
    QObject::connect(
        &ui::ThemeController::instance(), &ui::ThemeController::themeChanged, box, paint);
    box->setRadius(kTemplateBoxRadius);
    ui::column(box, 0, { child })
        ->setContentsMargins(
            kTemplateBoxInset, kTemplateBoxInset, kTemplateBoxInset, kTemplateBoxInset);
    return box;
}

} // namespace

// Both views are built up front, but the shared cards go into neither until arrange is called near
// the end. The order matters: the cards come first, then the views, then the scaffold, then the
// save flow that needs the scaffold's bar.
HtmlTemplateForm::HtmlTemplateForm(
    state::Scope &scope, HtmlTemplateFormConfig config, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _config(std::move(config))
{
    setObjectName(u"htmlTemplateForm"_s);
    const ui::Spacing &spacing = ui::theme().spacing;
    _detailsCard = buildDetailsCard();
    _bodyCard = buildBodyCard();

    // Null when the config holds another kind of variables, in which case neither view gets a
    // pane; buildBodyCard deals with the inline kind.
    const auto *pane = std::get_if<VariablesPane>(&_config.variables);
    const auto insert = [this](const QString &name) { insertVariable(name); };

    // Wide: the form's column, a divider and the side pane.
    auto *wideForm = new QWidget;
    _wideColumn = ui::column(wideForm, spacing.lg);
    _wideColumn->setContentsMargins(spacing.lg, spacing.lg, spacing.lg, spacing.lg);
    // An editor that takes the rest of the height needs the column to fill the area, which a top
    // alignment would prevent.
    if (!_config.expandEditor)
        _wideColumn->setAlignment(Qt::AlignTop);
    _sidePane = new QWidget;
    _sidePane->setObjectName(u"htmlTemplateSidePane"_s);
    QVBoxLayout *side = ui::column(_sidePane, 0);
    if (pane) {
        // The config's builder is called once for each view, with false here and true for the
        // narrow one. It may return nothing, and then the divider is left out too.
        if (QWidget *variables = pane->build(insert, false)) {
            side->addWidget(variables);
            side->addWidget(new ui::Divider);
        }
    }
    _sidePreview = new HtmlPreviewWidget(pageTexts(this), std::nullopt);
    _sidePreview->setObjectName(u"htmlTemplateSidePreview"_s);
    // Height 0 leaves the surface free, so the preview fills the panel.
    auto *previewPanel = new SectionCard({ .child = previewSurface(_sidePreview, 0),
        .title = texts::previewTemplate(pageTexts(this)),
        .icon = u"visibility"_s,
        .expand = true });
    previewPanel->setObjectName(u"htmlTemplatePreviewPanel"_s);
    auto *panelHolder = new QWidget;
    ui::column(panelHolder, 0, { previewPanel })
        ->setContentsMargins(spacing.lg, spacing.lg, spacing.lg, spacing.lg);
    side->addWidget(panelHolder, 1);
    _wide = new QWidget;
    _wide->setObjectName(u"htmlTemplateWide"_s);
    QHBoxLayout *wideRow = ui::row(_wide, 0);
    // Scrolling even when the editor takes the rest of the height: a window too low for the
    // cards and the editor's least height scrolls the form instead of cutting it.
    wideRow->addWidget(scrollingColumn(wideForm, u"htmlTemplateFormScroll"_s), 1);
    wideRow->addWidget(new ui::Divider(Qt::Vertical));
    wideRow->addWidget(_sidePane);

    // Narrow: one scrolling column, the variables and the preview card after the form's cards.
    auto *narrowForm = new QWidget;
    _narrowColumn = ui::column(narrowForm, spacing.lg);
    _narrowColumn->setContentsMargins(spacing.lg, spacing.lg, spacing.lg, spacing.lg);
    _narrowColumn->setAlignment(Qt::AlignTop);
    _narrow = scrollingColumn(narrowForm, u"htmlTemplateNarrowScroll"_s);
    // Stays without a pane if the config has none or its builder returns null; arrange tests for
    // that.
    if (pane)
        _inlinePane = pane->build(insert, true);
    _inlinePreview = new HtmlPreviewWidget(pageTexts(this), std::nullopt);
    _inlinePreview->setObjectName(u"htmlTemplateInlinePreview"_s);
    _previewBox = previewSurface(_inlinePreview, kInlinePreviewHeight);
    _previewToggle = new ui::IconButton(u"expand_less"_s);
    _previewToggle->setObjectName(u"htmlTemplatePreviewToggle"_s);
    // A folded preview is not kept up to date, so opening it has to draw the current body first.
    connect(_previewToggle, &ui::IconButton::clicked, this, [this] {
        _previewExpanded = !_previewExpanded;
        _previewToggle->setIconName(_previewExpanded ? u"expand_less"_s : u"expand_more"_s);
        _previewBox->setVisible(_previewExpanded);
        if (_previewExpanded)
            refreshPreview();
    });
    _previewCard = new SectionCard({ .child = _previewBox,
        .title = texts::previewTemplate(pageTexts(this)),
        .icon = u"visibility"_s,
        .trailing = _previewToggle });
    _previewCard->setObjectName(u"htmlTemplatePreviewCard"_s);

    auto *views = new QWidget;
    // Both views share the space, and arrange shows just one of them.
    ui::column(views, 0, { _wide, _narrow });
    _scaffold = new TemplateFormScaffold(_config.templateId.has_value(), views,
        { .save = [this] { save(); },
            .preview = [this] { preview(); },
            .retry = [this] { load(); } });
    ui::column(this, 0, { _scaffold });
    // The field handlers use _flow, so no field may report a user's change before this line.
    _flow = new FormSaveFlow(*this, *_scaffold->saveBar(), [this] {
        // Every field shows its message, not only the first that fails.
        const bool named = _name->validate();
        // The name has been checked by now, and the config's check stands first, so a bad name
        // does not keep it from running. Both must pass.
        return (!_config.validate || _config.validate()) && named;
    });

    // _twoColumns is still empty, so this first call places the cards whatever the width is.
    arrange(width());
    refreshPreview();
    // A new template has nothing to read and shows its empty form at once.
    if (_config.templateId) {
        _scaffold->showLoading();
        // After the first paint, so that the loader shows meanwhile.
        QTimer::singleShot(0, this, [this] { load(); });
    }
}

// Builds the card with the name, the config's own fields and the active switch, in that order. A
// name of spaces alone counts as missing.
QWidget *HtmlTemplateForm::buildDetailsCard()
{
    const AppLocalizations l10n = pageTexts(this);
    const QString required = texts::required(l10n);
    _name = new AppFormField(
        { .label = texts::templateName(l10n), .validator = [required](const QString &text) {
             return text.trimmed().isEmpty() ? required : QString();
         } });
    _name->setObjectName(u"htmlTemplateName"_s);
    // Text set by load also arrives here, and _filling keeps it from marking the form as changed.
    connect(_name, &ui::TextField::textChanged, this, [this] {
        if (!_filling)
            _flow->markChanged();
    });

    _active = new ui::Switch;
    _active->setObjectName(u"htmlTemplateActive"_s);
    // Set before the signal is connected, as the handler would use _flow, which does not exist
    // yet.
    _active->setChecked(_isActive);
    connect(_active, &ui::Switch::toggled, this, [this](bool on) {
        _isActive = on;
        if (!_filling)
            _flow->markChanged();
    });
    auto *activeRow = new QWidget;
    QHBoxLayout *row = ui::row(activeRow, ui::theme().spacing.md);
    auto *labels = new QWidget;
    QVBoxLayout *lines = ui::column(labels, 0);
    auto *title = new QLabel(texts::active(l10n));
    title->setObjectName(u"htmlTemplateActiveTitle"_s);
    lines->addWidget(title);
    if (_config.activeSubtitle) {
        auto *subtitle = new QLabel(_config.activeSubtitle(l10n));
        subtitle->setObjectName(u"htmlTemplateActiveSubtitle"_s);
        subtitle->setWordWrap(true);
        subtitle->setFont(ui::theme().font(ui::theme().text.bodySmall));
        lines->addWidget(subtitle);
    }
    row->addWidget(labels, 1);
    row->addWidget(_active);

    auto *content = new QWidget;
    QVBoxLayout *column = ui::column(content, ui::theme().spacing.md, { _name });
    // The fields are made by the config's owner; adding them here places them in this card, whose
    // widgets own them from then on.
    for (QWidget *field : _config.detailFields)
        column->addWidget(field);
    column->addWidget(activeRow);
    auto *card = new SectionCard(
        { .child = content, .title = texts::templateDetails(l10n), .icon = u"description"_s });
    card->setObjectName(u"htmlTemplateDetailsCard"_s);
    return card;
}

// Builds the editor and, for inline variables, the strip above it. _bodyHtml is the copy that
// saving and previewing read, and the editor's callback keeps it current.
QWidget *HtmlTemplateForm::buildBodyCard()
{
    const AppLocalizations l10n = pageTexts(this);
    _editor = new HtmlEditorWidget(
        l10n, { .initialHtml = _bodyHtml, .onChanged = [this](const QString &html) {
                   // A report of the body already held is no edit. This covers the text load puts
                   // in, which is stored in _bodyHtml before the editor gets it.
                   if (html == _bodyHtml)
                       return;
                   _bodyHtml = html;
                   if (!_filling)
                       _flow->markChanged();
                   schedulePreview();
               } });
    _editor->setObjectName(u"htmlTemplateEditor"_s);
    auto *content = new QWidget;
    QVBoxLayout *column = ui::column(content, 0);
    // With the other kinds of variables no strip is made, and setInlineVariables has nothing to
    // do.
    if (const auto *inlineSource = std::get_if<VariablesInline>(&_config.variables)) {
        _strip = new VariableStrip(
            inlineSource->groups, [this](const QString &name) { insertVariable(name); });
        column->addWidget(_strip);
        column->addSpacing(ui::theme().spacing.md);
    }
    column->addWidget(_editor, 1);
    auto *card = new SectionCard({ .child = content,
        .title = _config.bodyLabel ? _config.bodyLabel(l10n) : QString(),
        .icon = u"article"_s,
        .expand = _config.expandEditor });
    card->setObjectName(u"htmlTemplateBodyCard"_s);
    return card;
}

// A height of 0 or less leaves the box to its layout.
QWidget *HtmlTemplateForm::previewSurface(HtmlPreviewWidget *preview, int height)
{
    QWidget *box = outlinedBox(preview);
    if (height > 0)
        box->setFixedHeight(height);
    return box;
}

int HtmlTemplateForm::sidePaneWidth() const
{
    // A share of the form's width, rounded to whole pixels, but never under the least width.
    return std::max(kSidePaneLeast, static_cast<int>(std::lround(width() * kSidePaneShare)));
}

void HtmlTemplateForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The base class has run and width() is already the new one, which sidePaneWidth relies on.
    arrange(event->size().width());
}

// Runs on every resize. The side pane's width follows each time, while the cards move only when
// the width crosses kTwoColumnsFrom.
void HtmlTemplateForm::arrange(int width)
{
    const bool twoColumns = width >= kTwoColumnsFrom;
    if (twoColumns)
        _sidePane->setFixedWidth(sidePaneWidth());
    // An empty optional equals neither true nor false, so the first call always goes on. Later
    // calls on the same side of the limit stop here, which spares the layouts while a window is
    // dragged.
    if (_twoColumns == twoColumns)
        return;
    _twoColumns = twoColumns;
    const bool expanded = twoColumns && _config.expandEditor;
    // setFixedHeight sets the least and the greatest height alike, so going back to a growing
    // editor has to lift both.
    if (expanded) {
        _editor->setMinimumHeight(kExpandedEditorLeast);
        _editor->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        _editor->setFixedHeight(kEditorHeight);
    }
    // Adding a card to this column takes it out of the other view, with its text and state intact.
    // The order of the calls is the order on screen.
    QVBoxLayout *column = twoColumns ? _wideColumn : _narrowColumn;
    if (_config.banner)
        column->addWidget(_config.banner);
    column->addWidget(_detailsCard);
    // The stretch gives the body card all the height the other cards leave.
    column->addWidget(_bodyCard, expanded ? 1 : 0);
    for (QWidget *card : _config.extraCards) {
        // Extra cards show only when the editor has its fixed height; an expanded one takes their
        // room.
        card->setVisible(!expanded);
        column->addWidget(card);
    }
    if (_inlinePane) {
        _inlinePane->setVisible(!twoColumns);
        // This and the preview card live in the narrow column throughout. Adding them again moves
        // them to its end: back from the wide view, the form's cards are appended after them, and
        // without this the preview would stand above the name.
        _narrowColumn->addWidget(_inlinePane);
    }
    _narrowColumn->addWidget(_previewCard);
    _wide->setVisible(twoColumns);
    _narrow->setVisible(!twoColumns);
    // The view that now shows may have missed edits made while it was hidden.
    refreshPreview();
}

// Does nothing for a form without a strip, so a caller may pass variables whatever the config
// holds.
void HtmlTemplateForm::setInlineVariables(const state::AsyncValue<TemplateVariableList> &variables)
{
    if (_strip)
        _strip->setVariables(variables);
}

void HtmlTemplateForm::insertVariable(const QString &name)
{
    if (_editor)
        _editor->insertVariable(name);
}

QString HtmlTemplateForm::previewDocument() const
{
    // The config may build the document itself. If it has no function for that, or the function
    // returns nothing for this body, the standard wrapping is used.
    if (_config.previewDocument) {
        if (std::optional<QString> document = _config.previewDocument(_bodyHtml))
            return *document;
    }
    return wrapTemplateHtml(_bodyHtml);
}

void HtmlTemplateForm::schedulePreview()
{
    // Keys that come in before the loop comes round again share one drawing: it runs with the
    // posted events, ahead of the next paint, so the preview still follows every edit.
    if (_previewScheduled)
        return;
    _previewScheduled = true;
    // Queued on the form, so a call still waiting when the form is destroyed is dropped. Three
    // edits in one turn of the loop thus queue one call and draw once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A refresh from elsewhere, such as a change of view, clears the flag, and the queued
            // call then has nothing left to draw.
            if (_previewScheduled)
                refreshPreview();
        },
        Qt::QueuedConnection);
}

void HtmlTemplateForm::refreshPreview()
{
    // Cleared first and in every case, even when no preview shows, or later edits would never
    // queue a drawing again.
    _previewScheduled = false;
    // Only the preview that shows follows the edits; the other catches up when it shows.
    if (_twoColumns.value_or(false))
        _sidePreview->setHtml(previewDocument());
    else if (_previewExpanded)
        _inlinePreview->setHtml(previewDocument());
}

// Reads the template and fills the form, at the start and again on a retry after a failure.
void HtmlTemplateForm::load()
{
    _scaffold->showLoading();
    // Needs a template id: reading the empty optional of a new template is not allowed.
    const QString id = *_config.templateId;
    // The page's functions go with the work: their answer may come after the form is gone.
    runForOwner(this,
        [this, self = QPointer<HtmlTemplateForm>(this), id,
            loadTemplate = _config.loadTemplate]() -> QCoro::Task<void> {
            try {
                auto loading = loadTemplate(_scope, id);
                const HtmlTemplateFormValues values = co_await std::move(loading);
                // The form may have been closed during the wait, so no member is touched before
                // this test.
                if (!self)
                    co_return;
                // What the template holds fills the form; it is no change of the user's.
                _filling = true;
                _name->setText(values.name);
                _isActive = values.isActive;
                _active->setChecked(values.isActive);
                // Stored before the editor gets it, so the editor's report of the same text is
                // recognised and ignored.
                _bodyHtml = values.bodyHtml;
                _editor->setHtml(values.bodyHtml);
                _filling = false;
                // Drawn here directly, because a body the editor's callback ignores schedules no
                // preview.
                refreshPreview();
                _scaffold->showForm();
            } catch (...) {
                // A failure is shown only if the form is still there; otherwise the error ends
                // here.
                if (self)
                    _scaffold->showLoadFailure(std::current_exception());
            }
        });
}

void HtmlTemplateForm::save()
{
    // Once begin has agreed, each way out must tell the flow how it ended: refused for an empty
    // body or a failed save, saved for a success. Otherwise the flow would be left in the middle
    // of a save.
    if (!_flow->begin())
        return;
    const AppLocalizations l10n = pageTexts(this);
    // The body has no field message of its own, so a missing one is told in a snack bar. Spaces
    // and line breaks alone count as missing.
    if (_bodyHtml.trimmed().isEmpty()) {
        _flow->refused();
        SnackBarHelper::showWarning(this, texts::required(l10n));
        return;
    }
    // A copy of the fields as they are now, so edits made while the save runs do not alter what is
    // sent.
    const HtmlTemplateFormValues values { _name->text(), _bodyHtml, _isActive };
    const std::optional<QString> id = _config.templateId;
    const QString saved = id ? texts::templateUpdated(l10n) : texts::templateCreated(l10n);
    // The task holds the scope, the values and a copy of the save function, and nothing of the
    // form itself.
    runAction(this,
        [&scope = _scope, id, values, saveTemplate = _config.saveTemplate]() -> QCoro::Task<void> {
            auto saving = saveTemplate(scope, id, values);
            co_await std::move(saving);
        },
        { .done =
                [this, saved] {
                    SnackBarHelper::showSuccess(window(), saved);
                    // Told last, after the message is up, since the flow is also given the place
                    // to leave to.
                    _flow->saved(true, _config.leaveTo);
                },
            .failed = [this](std::exception_ptr) { _flow->refused(); } });
}

// Shows the body as it stands in the editor, saved or not. A config without openPreview makes this
// do nothing.
void HtmlTemplateForm::preview()
{
    if (!_config.openPreview)
        return;
    const QString body = _bodyHtml;
    // The function and the body are copied into the task, so typing on during the wait does not
    // change what is rendered.
    runForOwner(this, [this, body, openPreview = _config.openPreview]() -> QCoro::Task<void> {
        auto showing = openPreview(this, _scope, body);
        co_await std::move(showing);
    });
}
