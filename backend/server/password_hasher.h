#pragma once

#include <QByteArray>
#include <QObject>
#include <QThreadPool>

#include <functional>

namespace backend {

/// How dear a new hash is: `interactive` for accounts that are kept; `quick`, libsodium's lowest
/// cost, for test runs, whose accounts go with their data folder. A hash of either cost checks.
enum class HashCost { interactive, quick };

/// Runs the slow password hashes off the event loop, a few at a time: each hash takes tens of MB,
/// so the number running and waiting is capped and a burst beyond it is refused with 429.
class PasswordHasher : public QObject {
public:
    explicit PasswordHasher(
        HashCost cost, int running = 2, int waiting = 32, QObject *parent = nullptr);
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
    /// Runs `finish` on the event loop's thread, once the call that asked has returned.
    void finishLater(std::function<void()> finish);

    QThreadPool _pool;
    HashCost _cost;
    int _capacity;
    int _inFlight = 0;
    QByteArray _decoyHash;
};

} // namespace backend
