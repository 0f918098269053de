/*
 * Builds the button row of a share-link dialog once, from the state passed to the constructor.
 * `hasLink` picks the buttons and the role of the last one, and `bindShareAction` gives each its
 * handler and enabled state. The widget keeps neither the flags nor the handlers, so a changed
 * state needs a new instance.
 */
#include "presentation/common/quotes/share_link_actions.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

/// Runs `action` on a click; without one the button stays disabled.
void bindShareAction(QAbstractButton *button, const std::function<void()> &action, bool busy)
{
    // An empty std::function converts to false, so a button needs both an idle dialog and a
    // handler to be enabled.
    button->setEnabled(!busy && action);
    // The lambda copies `action`, so `handlers` need not outlive the constructor. An empty
    // function is not connected, as calling one would throw std::bad_function_call.
    if (action)
        QObject::connect(button, &QAbstractButton::clicked, button, [action] { action(); });
}

} // namespace

ShareLinkActions::ShareLinkActions(const AppLocalizations &l10n, bool hasLink, bool busy,
    const ShareLinkActionHandlers &handlers, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"shareLinkActions"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    if (hasLink) {
        auto *open = new ui::IconButton(u"open_in_new"_s);
        open->setObjectName(u"shareLinkOpen"_s);
        open->setToolTip(texts::open(l10n));
        bindShareAction(open, handlers.onOpen, busy);
        auto *copy = new ui::IconButton(u"content_copy"_s);
        copy->setObjectName(u"shareLinkCopy"_s);
        copy->setToolTip(handlers.copyTooltip.value_or(texts::copyMessage(l10n)));
        bindShareAction(copy, handlers.onCopy, busy);
        row->addWidget(open);
        row->addWidget(copy);
    }
    // The stretch keeps Open and Copy at the leading edge and pushes the two text buttons to the
    // trailing one.
    row->addStretch(1);
    auto *close = new ui::Button(texts::close(l10n), ui::Button::Variant::Text);
    close->setObjectName(u"shareLinkClose"_s);
    bindShareAction(close, handlers.onClose, busy);
    row->addWidget(close);
    // One button plays two roles: its label, object name, icon and handler must all follow the
    // same `hasLink`.
    auto *main = new ui::Button(hasLink ? texts::share(l10n) : texts::generate(l10n));
    main->setObjectName(hasLink ? u"shareLinkShare"_s : u"shareLinkGenerate"_s);
    if (!hasLink)
        main->setIconName(u"send"_s);
    bindShareAction(main, hasLink ? handlers.onShare : handlers.onGenerate, busy);
    row->addWidget(main);
}
