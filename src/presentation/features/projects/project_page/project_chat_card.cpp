/*
 * Shows a project's chat in a card of fixed height, or a notice while the floating chat window
 * holds the same project. A watch on the floating request drives render(), which swaps the one
 * content widget under the layout. popOut() only opens that request and draws nothing itself, so
 * the card changes when the watch reports back. The chosen tab is kept in the card rather than in
 * the panel, so it outlives the panel that render() throws away.
 */
#include "presentation/features/projects/project_page/project_chat_card.h"

#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/chat/floating_project_chat_provider.h"
#include "presentation/common/chat/floating_project_chat_request.h"
#include "presentation/common/chat/panel/project_chat_panel.h"
#include "presentation/common/widgets/cards/lazy_section.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kChatCardHeight = 480;

} // namespace

ProjectChatCard::ProjectChatCard(state::Scope &scope, Project project, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _project(std::move(project))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"projectChatCard"_s);
    setFixedHeight(kChatCardHeight);
    _layout->setContentsMargins(0, 0, 0, 0);
    // With no content yet, a notice draws the card whatever it says. After that, isPoppedOut() is
    // compared with what was last drawn: when the window goes from project A to project B, the
    // cards of A and B redraw, while the card of C stays at false and is left alone.
    _floating = state::watch(scope, floatingProjectChatProvider, this, [this](const auto &) {
        // Only this project's chat moving in or out of the floating window redraws the card, so
        // another project's window leaves the chat shown here as it is.
        if (!_content || isPoppedOut() != _shownPoppedOut)
            render();
    });
}

bool ProjectChatCard::isPoppedOut() const
{
    const std::optional<FloatingProjectChatRequest> floating
        = _scope.read(floatingProjectChatProvider);
    return floating && floating->projectId == _project.id;
}

void ProjectChatCard::popOut()
{
    // An empty client id means the project has no client, which the request expresses as an absent
    // value, so the two forms are converted here. Tab 1 is the client chat, so the window opens on
    // the tab the user was reading.
    _scope.notifier(floatingProjectChatProvider)
        ->open({ .projectId = _project.id,
            .projectTitle = getLocalizedTitle(_project, pageTexts(this)),
            .clientId
            = _project.clientId.isEmpty() ? std::nullopt : std::optional(_project.clientId),
            .projectCode = _project.code,
            .startOnClientTab = _tab == 1 });
}

void ProjectChatCard::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    if (_content) {
        // The pop-out button lives inside this content, so a redraw caused by its click could run
        // while the button is still handling that click. deleteLater() keeps it alive until
        // control is back in the event loop, and hiding it first keeps the old content from
        // showing beside the new one.
        _layout->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
    }
    // Recorded before the content is built, because the watch compares the next notice with this
    // value.
    _shownPoppedOut = isPoppedOut();
    if (_shownPoppedOut) {
        auto *notice = new QWidget;
        notice->setObjectName(u"projectChatPoppedOut"_s);
        auto *column = new QVBoxLayout(notice);
        column->setContentsMargins(
            theme.spacing.xl, theme.spacing.xl, theme.spacing.xl, theme.spacing.xl);
        column->addStretch(1);
        column->addWidget(
            new IconView(u"open_in_new"_s, 40, theme.colors.onSurfaceVariant), 0, Qt::AlignHCenter);
        auto *text = new QLabel(texts::chatPoppedOut(l10n));
        text->setAlignment(Qt::AlignHCenter);
        text->setWordWrap(true);
        keepMutedText(text);
        column->addWidget(text);
        column->addStretch(1);
        _content = notice;
    } else {
        auto *holder = new QWidget;
        auto *column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        // The chat is read and drawn once the card scrolls into view.
        auto *chat = new LazySection([this, l10n]() -> QWidget * {
            auto *pop = new ui::IconButton(u"open_in_new"_s);
            pop->setObjectName(u"projectChatPopOut"_s);
            pop->setToolTip(texts::popOutChat(l10n));
            connect(pop, &ui::IconButton::clicked, this, &ProjectChatCard::popOut);
            // _tab is read when the section is built, not when render() runs, and onTabChanged
            // writes each choice back. A user who picks tab 1, pops the chat out and closes the
            // window gets a new panel that starts on tab 1.
            return new ProjectChatPanel(_scope,
                { .projectId = _project.id,
                    .projectName = getLocalizedTitle(_project, l10n),
                    .clientId
                    = _project.clientId.isEmpty() ? std::nullopt : std::optional(_project.clientId),
                    .projectCode = _project.code,
                    .initialTab = _tab,
                    .headerActions = { pop },
                    .onTabChanged = [this](int tab) { _tab = tab; } });
        });
        chat->setObjectName(u"lazy_projectChat"_s);
        column->addWidget(chat, 1);
        _content = holder;
    }
    _layout->addWidget(_content);
}
