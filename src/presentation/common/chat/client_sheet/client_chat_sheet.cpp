#include "presentation/common/chat/client_sheet/client_chat_sheet.h"

#include "core/navigation/router_sharing.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/chat/sheet/chat_header_parts.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kClientSheetShare = 0.9;
constexpr int kClientTitleIconSize = 20;

QColor clientSheetTitle()
{
    return ui::theme().colors.onSurface;
}

QColor clientSheetPrimary()
{
    return ui::theme().colors.primary;
}

QColor clientSheetTint()
{
    return ui::withAlpha(ui::theme().colors.tertiary, 0.12);
}

} // namespace

ClientChatSheet::ClientChatSheet(
    state::Scope &scope, ClientChatRequest request, ChatSheetHost host, QWidget *parent)
    : ProjectThreadSheet(scope, std::move(host), parent)
    , _request(std::move(request))
{
    setObjectName(u"clientChatSheet"_s);
    auto header = _host.headerBuilder;
    if (!header)
        header = [this](QWidget *, std::function<void()> toggleSearch) {
            return buildHeader(std::move(toggleSearch));
        };
    onTyping = [this](bool typing) {
        if (_typingLine)
            _typingLine->setVisible(typing);
        if (_titleLine)
            _titleLine->setVisible(!typing);
    };
    assemble(
        {
            .projectId = _request.projectId,
            .internal = false,
            .isProjectDeleted = _request.isProjectDeleted,
            .header = std::move(header),
            .emptyIcon = u"support_agent"_s,
            .decorate = [](MessageBubble::Args &args, const Message &, qsizetype,
                            bool) { args.senderNameColor = ui::theme().colors.tertiary; },
        },
        [this] {
            return std::static_pointer_cast<ChatThreadNotifier>(
                _scope.notifier(clientChatMessagesProvider(_request.projectId)));
        });
    keepWatching(state::watch(_scope, clientChatMessagesProvider(_request.projectId), this,
        [this](const ChatThread &shown) { showThread(shown, false); }));
}

QWidget *ClientChatSheet::buildHeader(std::function<void()> toggleSearch)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *header = new QWidget;
    header->setObjectName(u"clientChatHeader"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(theme.spacing.lg, theme.spacing.md, theme.spacing.sm, theme.spacing.md);
    row->setSpacing(theme.spacing.xs);
    auto *column = new QVBoxLayout;
    column->setSpacing(theme.spacing.xxs);
    auto *label = new ChatPill(u"support_agent"_s, texts::clientChat(l10n), theme.colors.tertiary,
        theme.text.labelSmall.withWeight(700), clientSheetTint);
    label->setObjectName(u"clientChatLabel"_s);
    column->addWidget(label, 0, Qt::AlignLeft);

    _typingLine = chatHeaderText(
        texts::typing(l10n), theme.text.bodyMedium, clientSheetPrimary, u"clientChatTyping"_s);
    QFont italic = _typingLine->font();
    italic.setItalic(true);
    _typingLine->setFont(italic);
    _typingLine->setVisible(isTyping());
    column->addWidget(_typingLine);

    _titleLine = new QWidget;
    auto *titleRow = new QHBoxLayout(_titleLine);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(theme.spacing.sm);
    titleRow->addWidget(
        chatHeaderIcon(u"support_agent"_s, kClientTitleIconSize, theme.colors.tertiary));
    QLabel *title = chatHeaderText(_request.title, theme.text.titleMedium.withWeight(600),
        clientSheetTitle, u"clientChatTitle"_s);
    titleRow->addWidget(title, 1);
    if (_request.projectCode && !_request.projectCode->isEmpty()) {
        auto *code = new ChatPill({}, *_request.projectCode, theme.colors.onSurfaceVariant,
            theme.text.labelSmall.withWeight(600),
            [] { return ui::theme().colors.surfaceContainerHighest; });
        code->setObjectName(u"clientChatCode"_s);
        titleRow->addWidget(code);
    }
    _titleLine->setVisible(!isTyping());
    column->addWidget(_titleLine);
    row->addLayout(column, 1);

    row->addWidget(searchButton(std::move(toggleSearch)));
    if (!_request.isProjectDeleted)
        row->addWidget(viewAction(u"folder_open"_s, texts::viewProject(l10n), u"chatViewProject"_s,
            locationOf(routeids::projectDetail, { { u"id"_s, _request.projectId } })));
    if (_request.clientId)
        row->addWidget(viewAction(u"person"_s, texts::viewClient(l10n), u"chatViewClient"_s,
            locationOf(routeids::clientDetail, { { u"id"_s, *_request.clientId } })));
    row->addWidget(closeButton());
    return header;
}

void ClientChatSheet::show(state::Scope &scope, QWidget *context, const ClientChatRequest &request)
{
    auto *content = new ClientChatSheet(scope, request, {}, context);
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, kClientSheetShare);
    // The sheet stands over the window: the pages it opens go to the router of its opener.
    shareRouterOf(context, sheet);
    sheet->open();
}
