#pragma once

#include "data/models/team/design_time.h"

#include <QString>

#include <functional>
#include <optional>

/// Counts one designer's active time on one project: activity keeps a session going, a gap of
/// more than the idle limit ends it, and every cut turns the whole seconds counted so far into a
/// window; the fraction of a second left over stays in the session.
class DesignTimeMeter {
public:
    static constexpr qint64 kIdleLimitSeconds = 300;
    using IdMaker = std::function<QString()>;

    DesignTimeMeter(QString projectId, QString userId, IdMaker newId);

    /// Activity at `now`; the window that an idle gap before it closed, if any.
    std::optional<DesignTimeWindow> touch(const DateTime &now);
    /// The whole seconds from the window's start to the last activity; `close` ends the session.
    std::optional<DesignTimeWindow> cut(bool close = false);

    [[nodiscard]] const std::optional<QString> &sessionId() const { return _sessionId; }

private:
    QString _projectId;
    QString _userId;
    IdMaker _newId;
    std::optional<QString> _sessionId;
    DateTime _windowStart;
    DateTime _lastActivity;
};

/// A new random (version 4) UUID as text, without braces.
QString newSessionId();
