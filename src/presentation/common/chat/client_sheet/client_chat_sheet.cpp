/*
 * Builds the sheet for a project's conversation with its client on top of ProjectThreadSheet. The
 * constructor hands the base class a description of what differs here, namely the header, the
 * notice strip, the empty icon and the name colour, together with a way to reach the thread's
 * notifier. It then watches the same provider, keyed by the project id, and passes each thread it
 * receives to showThread. The request is kept as a member because the header and the notifier
 * callbacks read it.
 */
#include "presentation/common/chat/client_sheet/client_chat_sheet.h"

#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "presentation/common/chat/sheet/chat_header_parts.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClientTitleIconSize = 20;

// Written as a function, so the theme's colour is read at the time of each call instead of being
// fixed once.
QColor clientSheetTint()
{
    return ui::withAlpha(ui::theme().colors.tertiary, 0.12);
}

// Nothing here mails the client: what is written waits for them in their portal, and the sheet
// says so where the writer sees it.
QWidget *portalNotice(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *strip = new QWidget;
    strip->setObjectName(u"clientChatPortalNotice"_s);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(theme.spacing.lg, theme.spacing.xs, theme.spacing.lg, theme.spacing.xs);
    row->setSpacing(theme.spacing.sm);
    // Aligned to the top, so the icon stays beside the first line when the notice wraps.
    row->addWidget(chatHeaderIcon(u"info_outline"_s, theme.spacing.lg, theme.colors.tertiary), 0,
        Qt::AlignTop);
    QLabel *text = styledLabel(texts::clientChatPortalNotice(l10n), theme.text.bodySmall);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    keepMutedText(text);
    row->addWidget(text, 1);
    return strip;
}

} // namespace

ClientChatSheet::ClientChatSheet(
    state::Scope &scope, ClientChatRequest request, ChatSheetHost host, QWidget *parent)
    : ProjectThreadSheet(scope, std::move(host), parent)
    , _request(std::move(request))
{
    setObjectName(u"clientChatSheet"_s);
    // The callbacks capture this and read _request, since the request parameter has already been
    // moved from. A deleted project gets no portal strip.
    assemble(
        {
            .projectId = _request.projectId,
            .internal = false,
            .isProjectDeleted = _request.isProjectDeleted,
            .header =
                [this](std::function<void()> toggleSearch) {
                    return buildHeader(std::move(toggleSearch));
                },
            .visitorStrip = _request.isProjectDeleted ? nullptr : portalNotice(pageTexts(this)),
            .emptyIcon = u"support_agent"_s,
            .decorate = [](MessageBubble::Args &args, const Message &, qsizetype,
                            bool) { args.senderNameColor = ui::theme().colors.tertiary; },
        },
        [this] {
            // The cast is not checked at run time, so this provider's notifier has to be a
            // ChatThreadNotifier.
            return std::static_pointer_cast<ChatThreadNotifier>(
                _scope.notifier(clientChatMessagesProvider(_request.projectId)));
        });
    // Watching starts after assemble, so no thread reaches showThread before the sheet's parts
    // have been described to the base class. The provider and id must match those used for the
    // notifier above, or the sheet would show one conversation and act on another.
    keepWatching(state::watch(_scope, clientChatMessagesProvider(_request.projectId), this,
        [this](const ChatThread &shown) { showThread(shown); }));
}

QWidget *ClientChatSheet::buildHeader(std::function<void()> toggleSearch)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *header = new QWidget;
    header->setObjectName(u"clientChatHeader"_s);
    QVBoxLayout *column = headerColumn(header);
    auto *label = new ChatPill(u"support_agent"_s, texts::clientChat(l10n), theme.colors.tertiary,
        theme.text.labelSmall.withWeight(700), clientSheetTint);
    label->setObjectName(u"clientChatLabel"_s);
    column->addWidget(label, 0, Qt::AlignLeft);
    auto *titleLine = new QWidget;
    // The typing line is handed the title line, so that widget has to exist already, although it
    // is filled and added to the column further down. The order of the addWidget calls puts the
    // typing line above the title.
    column->addWidget(typingLine(u"clientChatTyping"_s, titleLine));
    auto *titleRow = new QHBoxLayout(titleLine);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(theme.spacing.sm);
    titleRow->addWidget(
        chatHeaderIcon(u"support_agent"_s, kClientTitleIconSize, theme.colors.tertiary));
    titleRow->addWidget(chatHeaderText(_request.title, theme.text.titleMedium.withWeight(600),
        chatTitleColour, u"clientChatTitle"_s));
    // A project with no code, or an empty one, gets no badge.
    if (_request.projectCode && !_request.projectCode->isEmpty())
        titleRow->addWidget(codeBadge(*_request.projectCode, u"clientChatCode"_s));
    // The stretch takes up the spare width, keeping icon, title and code together at the start of
    // the row.
    titleRow->addStretch(1);
    column->addWidget(titleLine);
    addHeaderActions(header, std::move(toggleSearch), nullptr, _request.clientId);
    return header;
}

void ClientChatSheet::show(state::Scope &scope, QWidget *context, const ClientChatRequest &request)
{
    // The sheet takes its own copy of the request, so the caller's may go once this returns.
    openModal(context, new ClientChatSheet(scope, request, {}, context));
}
