/*
 * Supplies the import page's wording as functions that each return a QString, with counts put in
 * through arg. Each arg call replaces the lowest numbered placeholder left, so the calls must
 * follow the order of the numbers in the text.
 */
#pragma once

#include <QString>

// The calendar import speaks English in every language, as its reading of other schedulers
// does.
namespace importtexts {

inline QString title()
{
    return QStringLiteral("Import calendar");
}
inline QString reading()
{
    return QStringLiteral("Reading your calendar…");
}
// The index is printed as passed, with nothing added: 2 and 3 give "Reading screenshot 2 of 3…".
inline QString readingFile(int index, int count)
{
    return QStringLiteral("Reading screenshot %1 of %2…").arg(index).arg(count);
}
inline QString importing()
{
    return QStringLiteral("Importing your appointments…");
}
// This says that the rest loaded, so it fits only when at least one file was read; noneRead is
// worded for the case where nothing was.
inline QString someUnreadable(int failed)
{
    return QStringLiteral("%1 screenshot(s) could not be read — the rest loaded.").arg(failed);
}
inline QString noneNew()
{
    return QStringLiteral("No new appointments found.");
}
inline QString noneRead()
{
    return QStringLiteral(
        "Could not read any appointments from that screenshot. Try a clearer, full-screen image.");
}
inline QString importFailed()
{
    return QStringLiteral("Could not import. Please try again.");
}
inline QString dropHint()
{
    return QStringLiteral("Drop calendar screenshots to import");
}
inline QString idleTitle()
{
    return QStringLiteral("Import your calendar from a screenshot");
}
// The adjacent pieces join into one literal, so each must end with the space that parts it from
// the next.
inline QString idleExplanation()
{
    return QStringLiteral(
        "Take a screenshot of your old scheduler and drop it here. The AI reads each appointment "
        "— day, time, client, address and who it is assigned to — so you can review and add "
        "them to the calendar without retyping.");
}
inline QString chooseScreenshot()
{
    return QStringLiteral("Choose screenshot");
}
// This is wording only; the kinds accepted are listed in calendarImportExtensions.
inline QString acceptedFiles()
{
    return QStringLiteral("PNG, JPG or PDF · you can pick more than one");
}
// Only a count of 1 drops the "s": 0 gives "0 appointments found". The empty ending must still be
// passed, or "%2" would stay in the text.
inline QString found(int count)
{
    return QStringLiteral("%1 appointment%2 found").arg(count).arg(count == 1 ? "" : "s");
}
inline QString reviewHint()
{
    return QStringLiteral("Review and edit each one, then import. Uncheck any you don't want.");
}
inline QString addScreenshot()
{
    return QStringLiteral("Add screenshot");
}
inline QString importCount(int count)
{
    return QStringLiteral("Import %1").arg(count);
}
// The plural follows the same rule as in found: 1 gives "1 appointment added to your calendar".
inline QString added(qint64 count)
{
    return QStringLiteral("%1 appointment%2 added to your calendar")
        .arg(count)
        .arg(count == 1 ? "" : "s");
}
inline QString skipped(qint64 count)
{
    return QStringLiteral("%1 already existed and were skipped.").arg(count);
}
inline QString importMore()
{
    return QStringLiteral("Import more");
}
inline QString backToCalendar()
{
    return QStringLiteral("Back to calendar");
}

} // namespace importtexts
