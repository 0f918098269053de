#pragma once

#include <QObject>
#include <QString>

/// The change notices: the path of every successful write through the shared client. Listeners
/// of `changed` hear each notice after the call that emitted it has returned, in emission order;
/// `written` comes at once, for the client's memory of reads, so that no read made after a write
/// is answered from before it. A write whose answer tells of a move the company's rules refused
/// also emits `stageMoveRefused`.
class ApiMutationEvents : public QObject {
    Q_OBJECT

public:
    void emitChange(const QString &path);
    /// Emits `stageMoveRefused` once the call that tells it has returned.
    void emitStageMoveRefused(const QString &stageName);

signals:
    void changed(const QString &path);
    void written(const QString &path);
    /// A write went through, but the company's rule for its event did not move the project to
    /// the stage named `stageName`: the stage's checks or actions refused the move.
    void stageMoveRefused(const QString &stageName);
};
