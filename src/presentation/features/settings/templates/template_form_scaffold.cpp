/*
 * Stacks three views under one title bar, a loader, a load failure and the form with its save bar,
 * and shows one at a time. The show methods switch the view and keep the preview button visible
 * only with the form. The page that owns the scaffold drives these switches and supplies the
 * actions that the save bar, the shortcut, the preview button and the retry call. Construction
 * ends on the form, so a page that has to read a template first must call showLoading() itself.
 */
#include "presentation/features/settings/templates/template_form_scaffold.h"

#include "core/errors/error_messages.h"
#include "core/shortcuts/form_shortcuts_wrapper.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kScaffoldLoaderSize = 40;

} // namespace

// The callbacks are looked up in `_actions` when they run, through `this`. An empty `save`,
// `preview` or `retry` would throw std::bad_function_call once triggered, so a page must set those
// that can be reached.
TemplateFormScaffold::TemplateFormScaffold(
    bool isEditing, QWidget *body, Actions actions, QWidget *parent)
    : QWidget(parent)
    , _actions(std::move(actions))
    , _views(new QStackedWidget)
    , _loading(new AppLoader(kScaffoldLoaderSize))
    , _failure(new ErrorState({}))
    , _formPage(new QWidget)
    , _saveBar(new SaveButtonBar([this] { _actions.save(); }, false))
{
    setObjectName(u"templateFormScaffold"_s);
    const ui::Spacing &spacing = ui::theme().spacing;
    auto *title = new SettingsScopeTitle(
        isEditing ? &texts::editTemplate : &texts::createTemplate, SettingsScope::company, this);
    title->setObjectName(u"templateFormTitle"_s);
    auto *bar = new QWidget;
    QHBoxLayout *barLayout = ui::row(bar, spacing.sm);
    barLayout->setContentsMargins(spacing.lg, spacing.md, spacing.lg, spacing.md);
    barLayout->addWidget(title, 1);
    // When a template is being created `_preview` stays null, which showPreviewButton() checks
    // for.
    if (isEditing) {
        _preview = new ui::Button(
            texts::previewTemplate(pageTexts(this)), ui::Button::Variant::Text, bar);
        _preview->setObjectName(u"templateFormPreview"_s);
        _preview->setIconName(u"visibility"_s);
        connect(_preview, &ui::Button::clicked, this, [this] { _actions.preview(); });
        barLayout->addWidget(_preview);
    }

    _loading->setObjectName(u"templateFormLoading"_s);
    _failure->setObjectName(u"templateFormError"_s);
    _formPage->setObjectName(u"templateFormPage"_s);
    _saveBar->setObjectName(u"templateFormSaveBar"_s);
    ui::column(_formPage, 0, { body, _saveBar });
    // Index 0 is the body: it takes the spare height and the save bar keeps its own at the bottom.
    // The cast relies on ui::column having just installed a QVBoxLayout.
    static_cast<QVBoxLayout *>(_formPage->layout())->setStretch(0, 1);

    auto *page = new QWidget;
    QVBoxLayout *parts = ui::column(page, 0);
    parts->addWidget(bar);
    parts->addWidget(_views, 1);
    _views->addWidget(_loading);
    _views->addWidget(_failure);
    _views->addWidget(_formPage);
    // Only a form that shows may be saved, by its bar or by the shortcut.
    ui::column(this, 0, { new FormShortcutsWrapper(page, { .onSave = [this] {
        if (_views->currentWidget() == _formPage)
            _actions.save();
    } }) });
    showForm();
}

void TemplateFormScaffold::showPreviewButton(bool shown)
{
    if (_preview)
        _preview->setVisible(shown);
}

void TemplateFormScaffold::showLoading()
{
    showPreviewButton(false);
    _views->setCurrentWidget(_loading);
}

void TemplateFormScaffold::showLoadFailure(const std::exception_ptr &failure)
{
    showPreviewButton(false);
    // The options are replaced on each failure, so a second failed load shows its own message and
    // not the first one's.
    _failure->setOptions({ .message = friendlyErrorMessage(failure),
        .onRetry = [this] { _actions.retry(); },
        .failure = failure });
    _views->setCurrentWidget(_failure);
}

void TemplateFormScaffold::showForm()
{
    showPreviewButton(true);
    _views->setCurrentWidget(_formPage);
}
