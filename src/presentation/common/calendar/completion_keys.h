#pragma once

#include "state/state.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

/// One key for each activity whose completion is under way, kept until the completion went
/// through: every try of it (the dialog sent again, the whole flow run again after a refusal or a
/// lost answer) sends the same key, so the backend makes the follow-up task, the return visit and
/// the completion once however often they arrive.
class CompletionKeys {
public:
    /// The key of the activity's completion for the write named `write` ("task", "visit"...),
    /// the same on every try until `settle`.
    [[nodiscard]] QByteArray keyFor(const QString &activityId, const char *write);
    /// The completion went through: the next completion of the activity is another one.
    void settle(const QString &activityId);

private:
    QHash<QString, QByteArray> _keys;
};

inline const auto completionKeysProvider = state::provider(
    [](state::Ref &) { return std::make_shared<CompletionKeys>(); }, state::Lifetime::KeepAlive);
