#pragma once

#include <QObject>
#include <QString>

/// The change notices: the path of every successful write through the shared client. Listeners
/// of `changed` hear each notice after the call that emitted it has returned, in emission order;
/// `written` comes at once, for the client's memory of reads, so that no read made after a write
/// is answered from before it.
class ApiMutationEvents : public QObject {
    Q_OBJECT

public:
    void emitChange(const QString &path);

signals:
    void changed(const QString &path);
    void written(const QString &path);
};
