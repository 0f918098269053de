#pragma once

#include "data/models/team/design_time.h"

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class PreferencesSource;

/// The measured windows waiting to reach the backend, kept in the preferences store (at most
/// 500, oldest first) so that they outlive the run, and sent one by one. Its steps run one
/// after another, whoever asks for them.
class DesignTimeQueue : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kCapacity = 500;
    static inline const QString kPendingKey = QStringLiteral("design_time_pending");

    struct Ports {
        std::function<QCoro::Task<void>(DesignTimeWindow)> send;
        /// The signed-in user's id; none when nobody is signed in.
        std::function<std::optional<QString>()> userId;
        std::shared_ptr<PreferencesSource> prefs;
    };

    explicit DesignTimeQueue(Ports ports, QObject *parent = nullptr);

    [[nodiscard]] std::optional<QString> userId() const { return _ports.userId(); }
    /// Stores the window, then sends what can be sent.
    QCoro::Task<void> add(DesignTimeWindow window);
    /// Sends the stored windows of the signed-in user until one cannot go now.
    QCoro::Task<void> drain();
    /// The stored windows; an unreadable store reads as empty.
    [[nodiscard]] QList<DesignTimeWindow> stored() const;

signals:
    void settled();

private:
    QCoro::Task<void> serial(std::function<QCoro::Task<void>()> task);
    QCoro::Task<void> sendStored();
    void write(const QList<DesignTimeWindow> &windows) const;

    Ports _ports;
    bool _busy = false;
};
