#pragma once

class AppLocalizations;
class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// The client and the site contacts of the activity's job: a click on a number or an address
// copies it, and each offers a chat or an e-mail in the user's own application. Null when the
// job has nobody to reach.
QWidget *activityContactsCard(
    state::Container &scope, const ScheduledActivity &activity, const AppLocalizations &l10n);

// The offer to ask the client, by e-mail or chat, to confirm the appointment, with the message
// written out. Null when the client cannot be reached.
QWidget *activityConfirmationRequest(
    state::Container &scope, const ScheduledActivity &activity, const AppLocalizations &l10n);
