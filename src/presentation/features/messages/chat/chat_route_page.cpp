/*
 * Looks a conversation up by its id and then gives way to its chat. The constructor and each
 * change of the watched provider lead to render(), which has the holder area show the state of the
 * lookup and builds the ChatScreen once there is a conversation. From then on render() returns at
 * once and the watch is cancelled.
 */
#include "presentation/features/messages/chat/chat_route_page.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kChatNotFoundIconSize = 64;

} // namespace

ChatRoutePage::ChatRoutePage(state::Scope &scope, QString conversationId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _conversationId(std::move(conversationId))
    , _area(new HolderArea(u"chatRoute"_s))
{
    setObjectName(u"chatRoutePage"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *header = new ListPageHeader(u"chatRoute"_s, texts::notifGroupMessages(l10n));
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"chatRouteBack"_s);
    connect(back, &ui::IconButton::clicked, this,
        [this] { popOrGo(this, locationOf(routeids::messages)); });
    header->setLeading(back);
    _bar = header;
    _area->setEmpty({ .icon = u"chat_bubble_outline"_s,
        .title = texts::conversationNotFound(l10n),
        .actionLabel = texts::close(l10n),
        .actionIcon = QString(),
        .onAction = [this] { popOrGo(this, locationOf(routeids::messages)); },
        .iconSize = kChatNotFoundIconSize });
    // Only the area stretches, so the bar keeps its own height.
    ui::column(this, 0, { _bar, _area })->setStretchFactor(_area, 1);
    _conversation = state::watch(scope, conversationDetailProvider(_conversationId), this,
        [this](const auto &) { render(); });
    // Shows the state the provider has now. It needs _bar and _area, so it comes after both are
    // laid out.
    render();
}

// The logo is passed on even when there is a user, so that the chat can fall back to it: a user
// without an avatar is shown under their own name with the company's logo.
ChatParty ChatRoutePage::partyOf(const Conversation &conversation, const AppLocalizations &l10n)
{
    const std::optional<ConversationUser> &user = conversation.otherUser;
    const std::optional<ConversationCompany> &company = conversation.otherCompany;
    return { .name = user ? user->name
            : company     ? company->name
                          : texts::company(l10n),
        .companyLogo = company ? company->logo : std::nullopt,
        .otherUserAvatar = user ? user->avatar : std::nullopt };
}

// The chat stays once shown, with its thread, its failed sends and what is being typed; from
// then on the page lets the conversation go, so that the lists it was found in are not read
// again after every read or message sent.
void ChatRoutePage::render()
{
    // Also covers a change that arrives before the queued cancel below has run, which would
    // otherwise build a second chat over the first.
    if (_chat)
        return;
    const auto conversation = _scope.read(conversationDetailProvider(_conversationId));
    const auto retry = [this] { _scope.invalidate(conversationDetailProvider(_conversationId)); };
    // The lookup can succeed and still hold no conversation. The third argument sorts that case
    // out as empty, so the builder after it can dereference what it is given.
    _area->show<std::optional<Conversation>>(
        conversation, retry,
        [](const std::optional<Conversation> &found) { return !found.has_value(); },
        [this](const std::optional<Conversation> &found) -> QWidget * {
            _chat = new ChatScreen(_scope, found->id, partyOf(*found, pageTexts(this)), this);
            return _chat;
        });
    // The chat brings its own header with a back button, so this bar would be a second one. What
    // is shown is known only after the call above.
    _bar->setVisible(_area->shown() != HolderArea::Shown::content);
    if (_chat) {
        // Not from inside the listener that is being told of the change.
        QMetaObject::invokeMethod(
            this, [this] { _conversation.cancel(); }, Qt::QueuedConnection);
    }
}
