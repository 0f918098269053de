/*
 * Shows one chat sheet at a time under two tab chips and replaces it when the other tab is chosen.
 * A click on a chip goes through selectTab to showChat, which makes a new sheet and hands it a
 * builder for the header; buildTabsHeader makes new chips, and showCounts fills them from the
 * project's unread counts. These steps share the tab number and the pointers to the chips, so the
 * tab has to be set before a sheet is built.
 */
#include "presentation/common/chat/panel/project_chat_panel.h"

#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/chat/client_sheet/client_chat_sheet.h"
#include "presentation/common/chat/floating_project_chat_request.h"
#include "presentation/common/chat/panel/chat_tab_chip.h"
#include "presentation/common/chat/project_chat_panel_provider.h"
#include "presentation/common/chat/project_sheet/project_chat_sheet.h"
#include "presentation/common/widgets/discard_widget.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPanelSearchButton = 36;

// The client side's colour: the theme's tertiary one, or its secondary one when it has none.
QColor clientChatColor()
{
    const ui::ColorScheme &colors = ui::theme().colors;
    return colors.tertiary.isValid() ? colors.tertiary : colors.secondary;
}

} // namespace

// The request's flag becomes the tab number: startOnClientTab true gives 1. Header actions and the
// tab callback stay empty.
QWidget *buildProjectChatPanel(
    state::Scope &scope, const FloatingProjectChatRequest &request, QWidget *parent)
{
    return new ProjectChatPanel(scope,
        { .projectId = request.projectId,
            .projectName = request.projectTitle,
            .clientId = request.clientId,
            .projectCode = request.projectCode,
            .initialTab = request.startOnClientTab ? 1 : 0 },
        parent);
}

// _tab is read from _args, not from the moved-from parameter, so _args has to stay declared before
// _tab. The scope is kept by reference and must outlive the panel.
ProjectChatPanel::ProjectChatPanel(state::Scope &scope, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _tab(_args.initialTab)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The callback ignores the value it is given, since showCounts reads the counts itself. The
    // subscription is held in a member so that it lasts as long as the panel.
    _counts = state::watch(_scope, projectUnreadCountProvider(_args.projectId), this,
        [this](const auto &) { showCounts(); });
    showChat();
}

// Each opening builds the chat anew: its own scroll position, a closed search, and the sheet
// marks its side read as it opens.
void ProjectChatPanel::showChat()
{
    // Keeps hold of the old sheet while _chat takes the new one; null on the first call.
    QPointer<QWidget> shown = _chat;
    ChatSheetHost host { .embedded = true,
        .headerBuilder = [this](QWidget *parent, std::function<void()> toggleSearch) {
            return buildTabsHeader(parent, std::move(toggleSearch));
        } };
    // The new header takes the host's actions over before the old chat goes with its header.
    if (_tab == 0) {
        _chat = new ProjectChatSheet(_scope,
            { .projectId = _args.projectId,
                .projectName = _args.projectName,
                .projectCode = _args.projectCode,
                .clientId = _args.clientId },
            std::move(host), this);
        _chat->setObjectName(u"panel_team_"_s + _args.projectId);
    } else {
        _chat = new ClientChatSheet(_scope,
            { .clientId = _args.clientId,
                .projectCode = _args.projectCode,
                .projectId = _args.projectId,
                .title = _args.projectName },
            std::move(host), this);
        _chat->setObjectName(u"panel_client_"_s + _args.projectId);
    }
    discardWidget(shown);
    layout()->addWidget(_chat);
    // The new chips start at 0, so counts already known are put on them now, without waiting for
    // the next change.
    showCounts();
}

void ProjectChatPanel::selectTab(int tab)
{
    // A click on the tab already shown must not rebuild the chat, which would lose its scroll
    // position and open search.
    if (tab == _tab)
        return;
    _tab = tab;
    showChat();
    // Told last, when tab() and chat() already give the new side.
    if (_args.onTabChanged)
        _args.onTabChanged(tab);
}

QWidget *ProjectChatPanel::buildTabsHeader(QWidget *parent, std::function<void()> toggleSearch)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    auto *header = new QWidget(parent);
    header->setObjectName(u"projectChatTabs"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(theme.spacing.md, theme.spacing.sm, theme.spacing.xs, theme.spacing.sm);
    row->setSpacing(theme.spacing.xs);

    auto *chips = new QHBoxLayout;
    chips->setSpacing(theme.spacing.sm);
    _teamChip = new ChatTabChip(
        u"groups"_s, texts::teamChat(l10n), [] { return ui::theme().colors.primary; }, header);
    _teamChip->setObjectName(u"projectChatTeamTab"_s);
    _teamChip->setSelected(_tab == 0);
    connect(_teamChip, &ChatTabChip::clicked, this, [this] { selectTab(0); });
    _clientChip
        = new ChatTabChip(u"support_agent"_s, texts::clientChat(l10n), clientChatColor, header);
    _clientChip->setObjectName(u"projectChatClientTab"_s);
    _clientChip->setSelected(_tab == 1);
    connect(_clientChip, &ChatTabChip::clicked, this, [this] { selectTab(1); });
    chips->addWidget(_teamChip);
    chips->addWidget(_clientChip);
    chips->addStretch(1);
    row->addLayout(chips, 1);

    auto *search = new ui::IconButton(u"search"_s, ui::IconButton::Variant::Standard, header);
    search->setObjectName(u"projectChatSearch"_s);
    search->setToolTip(texts::searchMessages(l10n));
    search->setFixedSize(kPanelSearchButton, kPanelSearchButton);
    // The header is the connection's context, so the link to this sheet's search ends when the
    // header goes.
    connect(search, &ui::IconButton::clicked, header, std::move(toggleSearch));
    row->addWidget(search);
    // addWidget moves an action out of the header it was in, so the same widgets serve after a
    // switch of tabs.
    for (QWidget *action : _args.headerActions)
        row->addWidget(action);
    return header;
}

// Both chips show no badge until the project's counts first arrive.
void ProjectChatPanel::showCounts()
{
    // The chips are missing until a header has been built, and the pointers clear themselves when
    // one is deleted.
    if (!_teamChip || !_clientChip)
        return;
    const auto &counts = _scope.read(projectUnreadCountProvider(_args.projectId)).valueOrNull();
    _teamChip->setCount(counts ? counts->team : 0);
    _clientChip->setCount(counts ? counts->client : 0);
}
