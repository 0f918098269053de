#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace plugins {

/// The platform plug-ins the host registered, each a service object reached by its name.
class Registry {
public:
    /// Registers `service` under `name`, replacing an earlier one; the registry does not own it.
    void add(const QString &name, QObject *service);

    /// The service registered under `name`, or null when none is (or it is gone).
    [[nodiscard]] QObject *find(const QString &name) const;

    /// The service under `name` as a `T`, or null when none is or it is of another type.
    template <typename T>
    [[nodiscard]] T *get(const QString &name) const
    {
        return qobject_cast<T *>(find(name));
    }

    [[nodiscard]] QStringList names() const;

private:
    QHash<QString, QPointer<QObject>> _services;
};

} // namespace plugins
