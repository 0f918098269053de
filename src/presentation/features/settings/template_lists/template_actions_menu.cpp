/*
 * Opens a popup menu below a template row's button and runs the callback that belongs to the
 * chosen entry. Entries carry an enum value, which comes back as the choice and is mapped to one
 * of the stored callbacks. Leaving the menu without a choice runs nothing.
 */
#include "presentation/features/settings/template_lists/template_actions_menu.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"

#include "ui/popup_menu.h"

using namespace Qt::StringLiterals;

namespace {

enum TemplateMenuEntry { kEdit, kDuplicate, kSend, kDelete };

// Dense rows of icon and label.
constexpr int kTemplateMenuEntryHeight = 48;

} // namespace

TemplateActionsMenu::TemplateActionsMenu(Actions actions, QWidget *parent)
    : ui::IconButton(u"more_vert"_s, Variant::Standard, parent)
    , _actions(std::move(actions))
{
    setObjectName(u"templateActionsMenu"_s);
    connect(this, &ui::IconButton::clicked, this, &TemplateActionsMenu::open);
}

void TemplateActionsMenu::open()
{
    const AppLocalizations l10n = pageTexts(this);
    // A reload may rebuild the row under the open menu: the choice runs on a copy.
    const Actions actions = _actions;
    ui::PopupMenu menu(this);
    menu.setItemHeight(kTemplateMenuEntryHeight);
    menu.addItem(u"edit"_s,
        actions.isSystem ? texts::customizeSystemTemplate(l10n) : texts::editTemplate(l10n), kEdit);
    menu.addItem(u"content_copy"_s, texts::duplicateTemplate(l10n), kDuplicate);
    // An unset callback tests false, so its entry is left out and its value cannot be chosen.
    if (actions.onSend)
        menu.addItem(u"send"_s, texts::sendEmail(l10n), kSend);
    if (actions.onDelete)
        menu.addDestructiveItem(u"delete"_s, texts::delete_(l10n), kDelete);
    // The point (0, height) is the button's lower left corner, turned into screen coordinates.
    const std::optional<QVariant> chosen = menu.choose(mapToGlobal(QPoint(0, height())));
    if (!chosen)
        return;
    // Points into the local copy, which lasts until the end of this function.
    const std::function<void()> *action = nullptr;
    switch (chosen->toInt()) {
    case kEdit:
        action = &actions.onEdit;
        break;
    case kDuplicate:
        action = &actions.onDuplicate;
        break;
    case kSend:
        action = &actions.onSend;
        break;
    // Edit, duplicate and send are handled above, so what remains is kDelete.
    default:
        action = &actions.onDelete;
        break;
    }
    // Edit and duplicate are offered even when their callbacks are unset, and calling an empty
    // std::function would throw.
    if (*action)
        (*action)();
}
