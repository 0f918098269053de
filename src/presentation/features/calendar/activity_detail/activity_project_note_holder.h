#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

// The project note's write keeps no state; a failure reaches the caller.
struct ActivityProjectNoteIdle {
    bool operator==(const ActivityProjectNoteIdle &) const = default;
};

// Saves the note of the project an activity belongs to, from the activity's page. The activity
// carries its project, so its page reads the note again with the project's change notice.
class ActivityProjectNoteHolder final : public state::Notifier<ActivityProjectNoteIdle> {
public:
    ActivityProjectNoteIdle build() override { return {}; }

    // Throws when the note is refused.
    QCoro::Task<> save(QString projectId, QString note);
};

// Kept from its first use: a save still on its way when the page closes finishes.
inline const auto activityProjectNoteProvider
    = state::notifierProvider<ActivityProjectNoteHolder>(state::Lifetime::KeepAlive);
