#pragma once

#include "presentation/features/support/create/create_ticket_draft.h"

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Resumes a new ticket in a dialog over the window of `navigator`, which a click outside does
/// not close; it closes once the ticket is created or the user steps aside again.
void showCreateTicketDraftDialog(
    state::Scope &scope, QWidget *navigator, const CreateTicketDraft &draft);
