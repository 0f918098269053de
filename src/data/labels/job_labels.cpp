/*
 * Turns reminder kinds, reminder delivery states and checklist room types into texts of the
 * catalogue passed in. The three functions share no state and each is one switch over its enum, so
 * a label depends only on the value and on l10n. The last enumerator breaks out to the return
 * after the switch, which therefore also answers for a value that matches no case.
 */
#include "data/labels/job_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/job_records.h"
#include "l10n/texts/quickbooks_accounting.h"

QString reminderTypeLabel(ReminderType type, const AppLocalizations &l10n)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a kind added to the enum but not here.
    switch (type) {
    case ReminderType::DeadlineApproaching:
        return texts::reminderTypeDeadlineApproaching(l10n);
    case ReminderType::QuoteExpiring:
        return texts::reminderTypeQuoteExpiring(l10n);
    case ReminderType::FollowUp:
        return texts::reminderTypeFollowUp(l10n);
    case ReminderType::Overdue:
        return texts::reminderTypeOverdue(l10n);
    case ReminderType::ProductionDeadline:
        return texts::reminderTypeProduction(l10n);
    case ReminderType::DesignDeadline:
        return texts::reminderTypeDesign(l10n);
    case ReminderType::InstallationReminder:
        return texts::reminderTypeInstallation(l10n);
    case ReminderType::MeasurementReminder:
        break;
    }
    return texts::reminderTypeMeasurement(l10n);
}

QString reminderStatusLabel(ReminderStatus status, const AppLocalizations &l10n)
{
    switch (status) {
    case ReminderStatus::Pending:
        return texts::pending(l10n);
    case ReminderStatus::Sent:
        return texts::sent(l10n);
    case ReminderStatus::Cancelled:
        return texts::cancelled(l10n);
    case ReminderStatus::Failed:
        // Failed shares the final return, so a number cast to ReminderStatus outside the cases
        // also reads as failed.
        break;
    }
    return texts::failed(l10n);
}

QString roomTypeLabel(RoomType type, const AppLocalizations &l10n)
{
    switch (type) {
    case RoomType::Kitchen:
        return texts::roomTypeKitchen(l10n);
    case RoomType::Bathroom:
        return texts::roomTypeBathroom(l10n);
    case RoomType::Laundry:
        return texts::roomTypeLaundry(l10n);
    case RoomType::Bar:
        return texts::roomTypeBar(l10n);
    case RoomType::Outdoor:
        return texts::roomTypeOutdoor(l10n);
    case RoomType::Office:
        return texts::roomTypeOffice(l10n);
    case RoomType::Other:
        break;
    }
    return texts::roomTypeOther(l10n);
}
