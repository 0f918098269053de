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
    /// A cast by type name: the host and the module each link their own copy of a plug-in's
    /// code, so the two copies' meta-objects differ.
    template <typename T> [[nodiscard]] T *get(const QString &name) const
    {
        return dynamic_cast<T *>(find(name));
    }

    /// True when a plug-in is registered under `name` and works on this machine.
    [[nodiscard]] bool isAvailable(const QString &name) const;

    [[nodiscard]] QStringList names() const;

private:
    QHash<QString, QPointer<QObject>> _services;
};

} // namespace plugins
