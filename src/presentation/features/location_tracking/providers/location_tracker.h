#pragma once

#include <QDateTime>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class AppClock;
struct DevicePosition;
class OsPermissions;
class PositionHeaderCache;
class PositionSource;
class QTimer;

/// Shares the signed-in user's position with the backend while the window is in front: one
/// send when sharing starts, then one on a 30-second tick whenever the last is 30 s old. The
/// last position rides on every request to the backend until sharing stops.
/// The heading as it goes to the backend: only a number of 0 or more.
[[nodiscard]] std::optional<double> sentHeading(std::optional<double> reported);

class LocationTracker : public QObject {
    Q_OBJECT
public:
    struct Sources {
        std::shared_ptr<OsPermissions> permissions;
        std::shared_ptr<PositionSource> positions;
        /// Shares one position with the backend.
        std::function<QCoro::Task<>(DevicePosition)> sendPosition;
        /// Tells the backend the sharing has stopped.
        std::function<QCoro::Task<>()> stopSharing;
        std::shared_ptr<PositionHeaderCache> headers;
        std::shared_ptr<const AppClock> clock;
        std::function<bool()> signedIn;
    };

    explicit LocationTracker(Sources sources, QObject *parent = nullptr);

    [[nodiscard]] bool sharing() const { return _sharing; }
    /// Nothing without the user's agreement to location access; nothing when already sharing.
    QCoro::Task<> startSharing();
    QCoro::Task<> stopSharing();
    /// The user took the agreement back: sharing stops at once and the backend is told to
    /// forget the last position, whether or not this run was sharing. A failure to tell it
    /// reaches the caller.
    QCoro::Task<> withdraw();
    /// One tick: a send unless the last one is under 30 s old.
    QCoro::Task<> heartbeat();

signals:
    void sharingChanged(bool sharing);

private:
    QCoro::Task<> sendPosition();
    void setSharing(bool sharing);
    void stopHere();

    Sources _sources;
    bool _sharing = false;
    std::optional<QDateTime> _lastSend;
    QTimer *_tick;
};
