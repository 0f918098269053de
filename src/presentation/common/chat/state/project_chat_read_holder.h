#pragma once

#include "state/providers.h"
#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

/// The read marks' state: they keep none.
struct ProjectChatReadIdle {
    bool operator==(const ProjectChatReadIdle &) const = default;
};

/// Marks a project's team chat or client chat read when a sheet opens it: the overall count
/// drops at once by the project's client conversation's unread messages (the client chat also
/// zeroes the project in the client and live chat lists), the backend is told, and the counts
/// and lists read again through the mark's change notice. A failure is only logged; the next
/// poll corrects the counts.
class ProjectChatReadHolder final : public state::Notifier<ProjectChatReadIdle> {
public:
    ProjectChatReadIdle build() override { return {}; }

    /// `internal`: the team's chat rather than the client's.
    QCoro::Task<> markRead(QString projectId, bool internal);

private:
    void lowerCountsAtOnce(const QString &projectId, bool internal);
};

/// Kept from its first use: a read mark still on its way when the sheet closes is made.
inline const auto projectChatReadProvider
    = state::notifierProvider<ProjectChatReadHolder>(state::Lifetime::KeepAlive);
