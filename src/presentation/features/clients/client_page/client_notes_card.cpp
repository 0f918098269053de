/*
 * Shows a client's trimmed notes, or a prompt when there are none, in a section card whose body
 * and pencil both lead to `edit()`. Editing runs as a coroutine: it asks for a new text, compares
 * it with the one the card was built with and writes it through the clients notifier. The card
 * does not change its own `_notes` or labels afterwards. It can be destroyed during either wait,
 * so a guarded pointer is tested after each of them.
 */
#include "presentation/features/clients/client_page/client_notes_card.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/clients/clickable_row.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/html/note_text.h"
#include "presentation/common/html/notes_dialog.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClientNotesLength = 5000;

} // namespace

ClientNotesCard::ClientNotesCard(
    state::Scope &scope, QString clientId, QString notes, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
    , _notes(notes.trimmed())
{
    setObjectName(u"clientNotesCard"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *body = new ClickableRow([this] { edit(); });
    body->setObjectName(u"clientNotesBody"_s);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    // `_notes` is already trimmed, so notes made up of spaces and line breaks count as empty and
    // bring up the prompt.
    if (!_notes.isEmpty()) {
        auto *shown = new NoteText(_notes);
        shown->setObjectName(u"clientNotesText"_s);
        column->addWidget(shown);
    } else {
        auto *prompt = new QLabel(texts::addNotes(l10n));
        prompt->setObjectName(u"clientNotesPrompt"_s);
        prompt->setFont(ui::theme().font(ui::theme().text.bodyMedium));
        keepMutedText(prompt);
        column->addWidget(prompt);
    }
    auto *pencil = new ui::IconButton(u"edit"_s);
    pencil->setObjectName(u"clientNotesEdit"_s);
    pencil->setToolTip(texts::editNotes(l10n));
    connect(pencil, &ui::IconButton::clicked, this, &ClientNotesCard::edit);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new SectionCard({ .child = body, .title = texts::notes(l10n), .trailing = pencil }));
}

void ClientNotesCard::edit()
{
    runForOwner(this, [this]() -> QCoro::Task<void> {
        const QPointer<ClientNotesCard> self(this);
        const std::optional<QString> after = co_await askNotes(
            this, _notes, { .name = u"clientNotes"_s, .maxLength = kClientNotesLength });
        // `self` is tested first because `_notes` is read through the card. An empty string is
        // still an answer: it differs from existing notes and goes on to the write, whereas no
        // value stops here. The comparison uses the trimmed text, so stored notes of " call first
        // " and an answer of "call first" cause no write.
        if (!self || !after || *after == _notes)
            co_return;
        const auto clients = _scope.notifier(clientWritesProvider);
        // The write's change notice fetches the client again, and the page draws this card
        // anew from it.
        auto saving = awaitAction(this, clients->setNotes(_clientId, *after));
        // The success message needs a result that tests true and a card that still exists; `self`
        // is looked at after the wait, as `&&` evaluates from left to right.
        if (co_await std::move(saving) && self)
            SnackBarHelper::showSuccess(this, texts::notesUpdated(pageTexts(this)));
    });
}
