#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <nlohmann/json.hpp>

#include <optional>

struct ScheduledActivity;

/// Moving an activity (day, time, people and the reason) or fixing the day and the start and end
/// agreed with the client, which also confirms it.
enum class RescheduleMode { Reschedule, Confirmation };

/// What the reschedule sheet holds while the user edits it.
struct RescheduleDraft {
    RescheduleMode mode = RescheduleMode::Reschedule;
    QDate date;
    std::optional<QTime> start;
    std::optional<QTime> end;
    int defaultMinutes = 60;
    bool endByHand = false;
    std::optional<qint64> responsible;
    QList<int> participants;
    QString reason;
};

/// The sheet as it opens on `activity`: its day (`today` without one), its times, its length
/// (60 minutes without one), its people.
[[nodiscard]] RescheduleDraft rescheduleDraftOf(
    const ScheduledActivity &activity, RescheduleMode mode, QDate today);

/// "HH:mm" or "HH:mm:ss" as a time of day; none for anything else.
[[nodiscard]] std::optional<QTime> sheetTimeOf(const std::optional<QString> &text);
/// "HH:mm", the form the backend reads.
[[nodiscard]] QString activityTimeText(QTime time);
/// `minutes` after `start`, past midnight onto the next day's clock.
[[nodiscard]] QTime endAfter(QTime start, int minutes);

/// A new start; an end not set by hand follows it, and goes with it when it is cleared.
void setDraftStart(RescheduleDraft &draft, std::optional<QTime> start);
/// An end picked by hand stays; cleared, it follows the start again.
void setDraftEnd(RescheduleDraft &draft, std::optional<QTime> end);

/// True when the day or the start time differs from what the activity has stored, compared as
/// the stored text (a stored time that is not exactly "HH:mm" counts as moved).
[[nodiscard]] bool draftMovesTheSchedule(
    const RescheduleDraft &draft, const ScheduledActivity &activity);

/// The change to send: the day and the start time always (null without a time), the end and the
/// length when both times are set, and in reschedule mode the responsible and the participants
/// when they differ from the activity's and the reason when one was given.
[[nodiscard]] nlohmann::ordered_json rescheduleChanges(
    const RescheduleDraft &draft, const ScheduledActivity &activity, bool force);
