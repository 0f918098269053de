#pragma once

#include <QByteArray>
#include <QObject>
#include <QThreadPool>

#include <functional>

namespace backend {

/// Runs the slow password hashes off the event loop, a few at a time: each hash takes tens of MB,
/// so the number running and waiting is capped and a burst beyond it is refused with 429.
class PasswordHasher : public QObject {
public:
    explicit PasswordHasher(int running = 2, int waiting = 32, QObject *parent = nullptr);
    ~PasswordHasher() override;

    /// Hashes `password`; `done` gets the salted hash on the event loop (empty on failure).
    void hash(QByteArray password, std::function<void(QByteArray)> done);
    /// Checks `password` against `hash`; `done` gets the answer on the event loop.
    void verify(QByteArray hash, QByteArray password, std::function<void(bool)> done);

    /// A valid hash of a random password, checked against when no account matches, so that a
    /// wrong e-mail takes as long as a wrong password.
    [[nodiscard]] const QByteArray &decoyHash() const { return _decoyHash; }

private:
    void reserve();

    QThreadPool _pool;
    int _capacity;
    int _inFlight = 0;
    QByteArray _decoyHash;
};

} // namespace backend
