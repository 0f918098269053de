/*
 * Lays out the page around a list of templates: header, list area, shortcuts and floating add
 * button. The constructor wires the caller's callbacks to these parts, and the optional default
 * templates decide whether the "more" menu exists. Later, each value shown through the header's
 * template method goes to the list area first, and the add button is then adjusted to what that
 * area displays.
 */
#include "presentation/features/settings/template_lists/template_list_frame.h"

#include "core/shortcuts/list_shortcuts_wrapper.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "presentation/common/widgets/page/list_page_body.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/settings_scope_chip.h"

#include "ui/box_layouts.h"
#include "ui/buttons/floating_action_button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QLayout>

using namespace Qt::StringLiterals;

namespace {

enum TemplateListMoreEntry { kMoreSeed, kMoreRestore };

} // namespace

// The list area is named from _args, not from the moved parameter. This relies on _args being
// declared before _body, since members are initialised in order of declaration.
TemplateListFrame::TemplateListFrame(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _body(new HolderArea(_args.name))
{
    setObjectName(_args.name + u"Screen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(
        _args.name, new SettingsScopeTitle(_args.title, SettingsScope::company, this));
    header->layout()->setContentsMargins({});
    // This callback alone decides about the button, yet the menu also calls onRestoreDefaults
    // without testing it, so a caller has to set both.
    if (_args.onSeedDefaults) {
        _more = header->addAction(u"more_vert"_s, _args.name + u"More"_s, QString());
        connect(_more, &ui::IconButton::clicked, this, &TemplateListFrame::openMore);
    }
    // Creating a template is offered here as well, because the floating add button is hidden while
    // this view is shown.
    EmptyStateOptions empty { .icon = _args.emptyIcon,
        .title = texts::noTemplatesAvailable(l10n),
        .secondaryActionLabel = texts::createTemplate(l10n),
        .onSecondaryAction = _args.onNew };
    if (_args.onSeedDefaults) {
        empty.actionLabel = texts::loadDefaultTemplates(l10n);
        empty.actionIcon = u"auto_fix_high"_s;
        empty.onAction = _args.onSeedDefaults;
    }
    _body->setEmpty(std::move(empty));
    auto *page = new QWidget;
    ui::column(page, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    auto *shortcuts = new ListShortcutsWrapper(
        page, { .onNewItem = _args.onNew, .onRefresh = _args.onRefresh });
    ui::column(this, 0, { shortcuts });
    _add = new FloatingPageButton(*this, u"add"_s, QString(), _args.name + u"Add"_s);
    _add->button()->setToolTip(texts::createTemplate(l10n));
    // The callback is called untested, so onNew must be set.
    connect(_add->button(), &ui::FloatingActionButton::clicked, this, [this] { _args.onNew(); });
}

// Reached through a click on _more, so the button exists whenever this runs.
void TemplateListFrame::openMore()
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.addItem(u"auto_fix_high"_s, texts::loadDefaultTemplates(l10n), kMoreSeed);
    menu.addDestructiveItem(u"restore"_s, texts::restoreDefaultTemplates(l10n), kMoreRestore);
    const std::optional<QVariant> chosen
        = menu.choose(_more->mapToGlobal(QPoint(0, _more->height())));
    if (!chosen)
        return;
    // The menu has two entries, so any choice other than loading means restoring.
    if (chosen->toInt() == kMoreSeed)
        _args.onSeedDefaults();
    else
        _args.onRestoreDefaults();
}

// Must run after the list area has taken its new value, because the visibility is read from what
// the area shows now.
void TemplateListFrame::placeAdd()
{
    _add->button()->setVisible(_body->shown() != HolderArea::Shown::empty);
    _add->place();
}
