/*
 * Builds one scrollable page of workflow e-mail templates, entirely in the constructor. The
 * templates are grouped by trigger event, the ids in effect are worked out once for all groups,
 * and each group then becomes a header followed by its tiles. The caller's callbacks take a
 * template, while a tile's menu takes callbacks without arguments, so each row gets its own set
 * bound to its template. Nothing here refreshes a built page.
 */
#include "presentation/features/settings/workflow_emails/workflow_template_tab.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/settings/workflow_emails/workflow_template_groups.h"
#include "presentation/features/settings/workflow_emails/workflow_template_tile.h"

#include "ui/box_layouts.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTabEmptyIconSize = 48;
// Room under the last row, so that the floating button covers none of it.
constexpr int kTabRoomForButton = 80;

const QString kSendableEvent = u"custom"_s;

TemplateActionsMenu::Actions workflowRowActions(
    const WorkflowEmailTemplate &each, const WorkflowTemplateActions &actions)
{
    // Template and callback are both captured by value, because the row's actions are called long
    // after the arguments of this function are gone.
    TemplateActionsMenu::Actions row { .onEdit = [each, edit = actions.onEdit] { edit(each); },
        .onDuplicate = [each, duplicate = actions.onDuplicate] { duplicate(each); } };
    // An action left unset stays an empty function; onSend and onDelete are filled only where the
    // template allows them.
    if (each.triggerEvent == kSendableEvent)
        row.onSend = [each, send = actions.onSend] { send(each); };
    if (!each.isSystem)
        row.onDelete = [each, remove = actions.onDelete] { remove(each); };
    return row;
}

} // namespace

WorkflowTemplateTab::WorkflowTemplateTab(Args args, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(args.name);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *page = new QWidget;
    auto *column = ui::column(page, theme.spacing.sm, {},
        QMargins(theme.spacing.sm, theme.spacing.md, theme.spacing.sm, 0));
    // An empty tab shows the description inside the placeholder instead of the banner, and returns
    // before any group or room for the button is added.
    if (args.templates.isEmpty()) {
        column->addWidget(new EmptyState({ .icon = args.icon,
            .title = texts::noTemplatesAvailable(l10n),
            .message = args.description,
            .iconSize = kTabEmptyIconSize }));
        setWidget(page);
        return;
    }
    column->addWidget(new InfoBanner({ .message = args.description, .iconName = args.icon }));
    const QList<TriggerEventGroup> groups = groupByTriggerEvent(args.templates);
    // Must see the complete groups: a template is in effect only in comparison with the others of
    // its event.
    const QSet<QString> inEffect = templatesInEffect(groups);
    for (const TriggerEventGroup &group : groups) {
        // The banner is the column's first item, so the count is 1 at the first group and no
        // divider is added. After a header and one tile it is 3, and the next group gets its
        // divider.
        if (column->count() > 1)
            column->addWidget(new ui::Divider);
        const QString label = texts::triggerEventLabel(l10n, group.triggerEvent);
        auto *header = new QLabel(label);
        header->setObjectName(u"triggerEventGroup-"_s + group.triggerEvent);
        // In line with the rows' icons.
        header->setContentsMargins(theme.spacing.lg, theme.spacing.sm, 0, 0);
        header->setTextFormat(Qt::PlainText);
        header->setFont(theme.font(theme.text.titleSmall));
        keepAccentText(header, theme.colors.primary);
        column->addWidget(header);
        for (const WorkflowEmailTemplate &each : group.templates) {
            column->addWidget(new WorkflowTemplateTile(
                each, inEffect.contains(each.id), label, workflowRowActions(each, args.actions)));
        }
    }
    column->addSpacing(kTabRoomForButton);
    // Takes up the spare height, so that a short list stays at the top of the page.
    column->addStretch(1);
    setWidget(page);
}
