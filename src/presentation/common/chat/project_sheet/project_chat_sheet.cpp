/*
 * Sets up the team thread of one project on top of ProjectThreadSheet. The constructor stores the
 * request, then hands assemble what is particular to this chat: a header, an optional visitor
 * strip, a badge for the first message and a way to reach the thread's notifier. After that it
 * watches the project's messages and passes them to showThread. The title, stage and client in the
 * header come from the request, so they show what it held when the header was built.
 */
#include "presentation/common/chat/project_sheet/project_chat_sheet.h"

#include "core/errors/error_messages.h"
#include "core/providers/platform_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/chat/chat_project_labels.h"
#include "presentation/common/chat/project_sheet/visitor_info_sheet.h"
#include "presentation/common/chat/project_sheet/widget_chat_visitor_strip.h"
#include "presentation/common/chat/sheet/chat_header_parts.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStageIconSize = 20;
constexpr int kProjectDetailIconSize = 14;
constexpr int kProjectSeparatorSize = 6;

// Handed over as a function rather than a colour, like the two below, so the theme is read at the
// time of the call.
QColor projectSheetMuted()
{
    return ui::theme().colors.onSurfaceVariant;
}

QColor projectSheetError()
{
    return ui::theme().colors.error;
}

QColor projectSheetTint()
{
    return ui::withAlpha(ui::theme().colors.primary, 0.12);
}

} // namespace

// The request has to be in place before assemble runs, because isWidgetChat and the builders below
// read it. The builders capture this, so they may run only while the sheet lives.
ProjectChatSheet::ProjectChatSheet(
    state::Scope &scope, ProjectChatRequest request, ChatSheetHost host, QWidget *parent)
    : ProjectThreadSheet(scope, std::move(host), parent)
    , _request(std::move(request))
{
    // The tabbed panel replaces this name with its own, "panel_team_" and the project's id.
    setObjectName(u"projectChatSheet"_s);
    assemble(
        {
            .projectId = _request.projectId,
            .internal = true,
            .isProjectDeleted = _request.isProjectDeleted,
            .header =
                [this](std::function<void()> toggleSearch) {
                    return buildHeader(std::move(toggleSearch));
                },
            .visitorStrip = isWidgetChat() ? buildVisitorStrip() : nullptr,
            .emptyIcon = u"forum"_s,
            .decorate =
                [this](MessageBubble::Args &args, const Message &, qsizetype index, bool mine) {
                    // Three conditions must hold for the badge: the message is at index 0, someone
                    // else wrote it, and this is a widget chat. Otherwise args stays as it was.
                    if (index != 0 || mine || !isWidgetChat())
                        return;
                    const ui::Theme &theme = ui::theme();
                    auto *badge = new ChatPill(u"bolt"_s, texts::firstMessageBadge(pageTexts(this)),
                        theme.colors.primary, theme.text.labelSmall.withWeight(600),
                        projectSheetTint, chatPrimaryColour);
                    badge->setObjectName(u"firstMessageBadge"_s);
                    args.badge = badge;
                },
        },
        [this] {
            // The cast is unchecked: it holds as long as this provider's notifier is a
            // ChatThreadNotifier.
            return std::static_pointer_cast<ChatThreadNotifier>(
                _scope.notifier(projectChatMessagesProvider(_request.projectId)));
        });
    // The watch starts after assemble, so that a thread passed to showThread finds the sheet's
    // parts built.
    keepWatching(state::watch(_scope, projectChatMessagesProvider(_request.projectId), this,
        [this](const ChatThread &shown) { showThread(shown); }));
}

// The one test behind the visitor strip, the globe button and the first message's badge, so the
// three go by the same rule.
bool ProjectChatSheet::isWidgetChat() const
{
    return _request.conversationSource == ConversationSource::WidgetChat;
}

QWidget *ProjectChatSheet::buildHeader(std::function<void()> toggleSearch)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // Empty when the request names no known stage; the icon then falls back to "forum" in the
    // primary colour.
    const std::optional<ProjectStage> stage = projectStageNamed(_request.projectStage);
    const QColor stageColour = stage ? argb(projectStageColor(*stage)) : theme.colors.primary;

    auto *header = new QWidget;
    header->setObjectName(u"projectChatHeader"_s);
    QVBoxLayout *column = headerColumn(header);
    auto *label = new ChatPill(u"groups"_s, texts::teamChat(l10n), theme.colors.primary,
        theme.text.labelSmall.withWeight(700), projectSheetTint);
    label->setObjectName(u"projectChatLabel"_s);
    column->addWidget(label, 0, Qt::AlignLeft);

    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(theme.spacing.sm);
    const QString iconName = stage ? projectStageIcon(*stage) : u"forum"_s;
    QLabel *icon = chatHeaderIcon(iconName, kStageIconSize, stageColour);
    icon->setObjectName(u"projectChatStageIcon"_s);
    icon->setProperty("iconName", iconName);
    titleLine->addWidget(icon);
    titleLine->addWidget(chatHeaderText(_request.projectName,
        theme.text.titleMedium.withWeight(600), chatTitleColour, u"projectChatTitle"_s));
    if (_request.projectCode && !_request.projectCode->isEmpty()) {
        ChatPill *code = codeBadge(*_request.projectCode, u"projectChatCode"_s);
        code->setToolTip(texts::projectDetails(l10n));
        // A deleted project's code keeps its tooltip but gets no tap action.
        if (!_request.isProjectDeleted)
            code->setOnTap([this] { openPage(projectLocation()); });
        titleLine->addWidget(code);
    }
    titleLine->addStretch(1);
    column->addLayout(titleLine);
    // Built before it is placed, because the typing line above it needs the widget.
    QWidget *details = buildDetailsLine();
    column->addWidget(typingLine(u"projectChatTyping"_s, details));
    column->addWidget(details);

    ui::IconButton *globe = nullptr;
    if (isWidgetChat()) {
        globe = new ui::IconButton(u"public"_s);
        globe->setObjectName(u"projectChatVisitorInfo"_s);
        globe->setToolTip(texts::visitorInfo(l10n));
        connect(globe, &ui::IconButton::clicked, this,
            [this] { VisitorInfoSheet::show(this, _request.visitorMetadata); });
    }
    addHeaderActions(header, std::move(toggleSearch), globe, _request.clientId);
    return header;
}

// A stage and a client give a pill, a dot and the name; a client alone gives just the name;
// neither gives the words for the team chat. The overdue warning comes last and does not depend on
// the others, so an overdue project with neither shows the fallback and the warning.
QWidget *ProjectChatSheet::buildDetailsLine()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const std::optional<ProjectStage> stage = projectStageNamed(_request.projectStage);
    // The request's own label wins over the stage's word. A label with an unknown stage still
    // gives a pill, in the primary colour; with neither there is no pill.
    std::optional<QString> stageLabel = _request.projectStageLabel;
    if (!stageLabel && stage)
        stageLabel = projectStageWord(*stage, l10n);
    const QColor stageColour = stage ? argb(projectStageColor(*stage)) : theme.colors.primary;

    auto *line = new QWidget;
    line->setObjectName(u"projectChatDetails"_s);
    // On a narrow sheet the line wraps rather than push the header's buttons out of the sheet.
    auto *row = new ui::FlowLayout(line, theme.spacing.xs);
    row->setContentsMargins(0, 0, 0, 0);
    if (stageLabel) {
        // The colour is captured by value because the pill may call the function after this method
        // has returned.
        auto *pill = new ChatPill({}, *stageLabel, stageColour, theme.text.labelSmall,
            [stageColour] { return ui::withAlpha(stageColour, 0.15); });
        pill->setObjectName(u"projectChatStage"_s);
        row->addWidget(pill);
    }
    if (stageLabel && _request.clientName) {
        // The "·" between the stage and the client, drawn as a dot of the muted colour.
        QLabel *separator
            = chatHeaderIcon(u"circle"_s, kProjectSeparatorSize, theme.colors.onSurfaceVariant);
        separator->setObjectName(u"projectChatSeparator"_s);
        row->addWidget(separator);
    }
    if (_request.clientName) {
        auto *client = new QWidget;
        auto *person = new QHBoxLayout(client);
        person->setContentsMargins(0, 0, 0, 0);
        person->setSpacing(theme.spacing.xxs);
        person->addWidget(chatHeaderIcon(
            u"person_outline"_s, kProjectDetailIconSize, theme.colors.onSurfaceVariant));
        person->addWidget(chatHeaderText(
            *_request.clientName, theme.text.bodySmall, projectSheetMuted, u"projectChatClient"_s));
        row->addWidget(client);
    }
    if (!stageLabel && !_request.clientName)
        row->addWidget(chatHeaderText(texts::teamChat(l10n), theme.text.bodySmall,
            projectSheetMuted, u"projectChatFallback"_s));
    if (_request.isOverdue) {
        auto *overdue = new QWidget;
        overdue->setObjectName(u"projectChatOverdue"_s);
        auto *warning = new QHBoxLayout(overdue);
        warning->setContentsMargins(0, 0, 0, 0);
        warning->setSpacing(theme.spacing.xxs);
        warning->addWidget(
            chatHeaderIcon(u"warning"_s, kProjectDetailIconSize, theme.colors.error));
        // A word of warning is never cut.
        QLabel *word = styledLabel(texts::overdue(l10n), theme.text.bodySmall);
        word->setTextFormat(Qt::PlainText);
        keepTextColor(word, projectSheetError);
        warning->addWidget(word);
        row->addWidget(overdue);
    }
    return line;
}

// Called while the constructor is still preparing the arguments of assemble, so it may use the
// scope and the request but none of the parts assemble builds.
QWidget *ProjectChatSheet::buildVisitorStrip()
{
    const plugins::Registry *registry = _scope.read(pluginRegistryProvider);
    // Null when there is no registry. The QPointer also turns null if the launcher is destroyed,
    // which is why the link handler tests it when called.
    QPointer<plugins::UrlLauncher> launcher
        = registry ? registry->get<plugins::UrlLauncher>(plugins::names::kUrlLauncher) : nullptr;
    // A link the system cannot open is let be, without a word.
    return new WidgetChatVisitorStrip(_request.clientEmail, _request.clientPhone,
        _request.visitorMetadata, [launcher](const QUrl &link) {
            if (launcher && launcher->canLaunch(link))
                launcher->launch(link);
        });
}

// Opens the sheet in a modal with an empty host, where the tabbed panel passes one with its own
// header builder. The sheet keeps its own copy of the request, so the caller's need not outlive
// the call.
void ProjectChatSheet::show(
    state::Scope &scope, QWidget *context, const ProjectChatRequest &request)
{
    openModal(context, new ProjectChatSheet(scope, request, {}, context));
}
