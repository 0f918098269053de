#pragma once

#include <QObject>
#include <QString>

/// The change notices: the path of every successful write through the shared client. Listeners
/// hear each notice after the call that emitted it has returned, in emission order.
class ApiMutationEvents : public QObject {
    Q_OBJECT

public:
    void emitChange(const QString &path);

signals:
    void changed(const QString &path);
};
