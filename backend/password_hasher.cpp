/*
 * Hashes and checks passwords with libsodium on a private thread pool. A call first takes a slot,
 * then runs the slow work on the pool, and its continuation returns to this object's thread to
 * free the slot and hand over the result. The counter has no lock, so calls must come from that
 * same thread, whose event loop must be running.
 */
#include "backend/password_hasher.h"

#include "backend/http_types.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <sodium.h>

namespace backend {

namespace {

QByteArray hashNow(QByteArray password)
{
    char out[crypto_pwhash_STRBYTES];
    const int failed = crypto_pwhash_str(out, password.constData(),
        static_cast<unsigned long long>(password.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
        crypto_pwhash_MEMLIMIT_INTERACTIVE);
    sodium_memzero(password.data(), std::size_t(password.size()));
    return failed ? QByteArray() : QByteArray(out);
}

bool verifyNow(const QByteArray &hash, QByteArray password)
{
    // The salt and cost limits are read from `hash` itself, so hashes made under other limits
    // still verify.
    const bool matches = crypto_pwhash_str_verify(hash.constData(), password.constData(),
                             static_cast<unsigned long long>(password.size()))
        == 0;
    sodium_memzero(password.data(), std::size_t(password.size()));
    return matches;
}

} // namespace

PasswordHasher::PasswordHasher(int running, int waiting, QObject *parent)
    : QObject(parent)
    , _capacity(running + waiting)
{
    _pool.setMaxThreadCount(running);
    QByteArray random(32, '\0');
    randombytes_buf(random.data(), std::size_t(random.size()));
    // Runs on the constructing thread, so construction takes as long as one hash.
    _decoyHash = hashNow(random.toHex());
}

PasswordHasher::~PasswordHasher()
{
    _pool.waitForDone();
}

void PasswordHasher::reserve()
{
    // With the defaults 2 + 32, the 35th unfinished call throws here, before anything is queued,
    // and its `done` is never called.
    if (_inFlight >= _capacity)
        throw ApiError(429, "too_many_requests", "Too many attempts. Please try again later.");
    ++_inFlight;
}

void PasswordHasher::hash(QByteArray password, std::function<void(QByteArray)> done)
{
    reserve();
    QtConcurrent::run(&_pool, hashNow, std::move(password))
        .then(this, [this, done = std::move(done)](QByteArray result) {
            // Freed before `done` runs, so that `done` may start another hash even when all slots
            // were taken.
            --_inFlight;
            done(result);
        });
}

void PasswordHasher::verify(QByteArray hash, QByteArray password, std::function<void(bool)> done)
{
    reserve();
    QtConcurrent::run(&_pool, verifyNow, std::move(hash), std::move(password))
        .then(this, [this, done = std::move(done)](bool matches) {
            --_inFlight;
            done(matches);
        });
}

} // namespace backend
