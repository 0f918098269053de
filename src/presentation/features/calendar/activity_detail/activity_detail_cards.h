#pragma once

#include "data/models/calendar/calendar_requests.h"
#include "l10n/app_localizations.h"
#include "presentation/common/audit/audit_log_words.h"
#include "presentation/common/calendar/activity_type_lookup.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <qcoro/qcorofwd.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class AppClock;
class QWidget;
struct AuditLog;
struct ScheduledActivity;
struct TeamMember;

// What the cards of one page build share: the activity, the words of the page, and the handlers
// of the actions the cards offer (absent ones are not offered).
namespace state {
class Container;
using Scope = Container;
} // namespace state

struct ActivityCardContext {
    const ScheduledActivity &activity;
    AppLocalizations l10n;
    // Now on the application's clock, which says what "today" is.
    QDateTime now;
    bool overdue = false;
    // The colour, icon and label of the activity's type as the company shows them.
    ActivityTypeChrome type;
    // The zone the user reads times in; the machine's when empty.
    QString zone;
    // Areas in square metres rather than square feet.
    bool metric = false;
    // The company's country, which reads the phones.
    std::optional<QString> country;
    // While the server does not answer, that the activity shown is the copy kept on this
    // machine, and when it was read; empty otherwise.
    QString keptCopy;
    std::function<void()> onReschedule;
    std::function<void()> onPickDate;
    std::function<void()> onPickTime;
    std::function<void()> onOpenProject;
    std::function<void()> onOpenAccount;
    std::function<void()> onEditProjectNote;
    std::function<void(bool)> onConfirmationSwitched;
    std::function<void(QString photoType)> onAddPhoto;
    std::function<QCoro::Task<bool>(QString photoId)> onDeletePhoto; // whether it is gone
    std::function<void()> onEditNotes;
    std::function<void()> onOpenInMaps;
    std::function<void()> onOpenDirections;
    std::function<void()> onOpenNavigation;
    // The map and drive under the address; none without one.
    std::function<QWidget *()> makeRouteBlock;
    // When to leave, for a crew that travels; none otherwise. Built in the card that holds it,
    // since it shows or hides itself as it reads the drive.
    std::function<QWidget *(QWidget *card)> makeDepartureTile;
    // The offer to ask the client for a confirmation, under the confirmation switch.
    std::function<QWidget *()> makeConfirmationRequest;
    // The contacts card carried at the header's end (the rows layout has no card of its own).
    QWidget *headerContacts = nullptr;
    std::function<QCoro::Task<void>(QString dataUrl, QString name)> onSaveSignature;
    // The application's clock, which dates a signature taken on the page.
    std::shared_ptr<const AppClock> clock;
    // Whom the history's changes name, by user id.
    AuditPeople people;
};

// The names of the company's team and of the activity's own people, by user id.
[[nodiscard]] AuditPeople activityPeople(
    const ScheduledActivity &activity, const QList<TeamMember> &team);

// Each card, or null when the activity has nothing for it.
// With `embedAddress` the address closes the card (the wide layouts have no address card).
QWidget *activityScheduleCard(
    const ActivityCardContext &context, QWidget *timeTracking, bool embedAddress);
QWidget *activityAddressCard(const ActivityCardContext &context);
QWidget *activityParticipantsCard(const ActivityCardContext &context);
// A card whose content is still read (no `failure`) or could not be read: its title with the
// loader, or with why and a retry unless the read was refused; never a card that looks empty.
// Its views are named `<name>Loading` and `<name>Error`.
QWidget *activityUnreadCard(const QString &title, const QString &icon, const QString &name,
    const std::exception_ptr &failure, std::function<void()> onRetry);
enum class ActivityReason { Change, Cancellation };
// The reason of the last change or of the cancellation, with its date, tinted by its kind.
QWidget *activityReasonCard(const ActivityCardContext &context, ActivityReason kind);
// The project's areas the activity works on; none without areas or project. Its chips show or
// hide themselves as they read the project, so they are built in `page`, which places the card.
QWidget *activityAreasCard(const ActivityCardContext &context, state::Scope &scope, QWidget *page);
// Only a started or completed activity that is no install takes the customer's signature.
[[nodiscard]] bool activityTakesSignature(const ScheduledActivity &activity);
QWidget *activityPhotosCard(const ActivityCardContext &context, const ActivityPhotoGroups &groups);
QWidget *activitySignatureCard(const ActivityCardContext &context);
// The start, the completion and the audit trail; in a box of its own height when `capped`.
QWidget *activityHistoryCard(
    const ActivityCardContext &context, const QList<AuditLog> &trail, bool capped);
// The activity's own folders and files.
QWidget *activityFilesCard(const ActivityCardContext &context, state::Scope &scope);
