/*
 * Runs libsodium's password hashing on a thread pool and brings each result back to the thread
 * this object lives in. `hash` and `verify` take a place through `reserve`, then start a task that
 * computes and passes its callback to `finishLater`, which gives the place back. `_inFlight` has
 * no lock, so both must be called on the object's own thread.
 */
#include "backend/server/password_hasher.h"

#include "backend/server/http_types.h"

#include <QMetaObject>

#include <sodium.h>

namespace backend {

namespace {

QByteArray hashNow(QByteArray password, HashCost cost)
{
    const bool quick = cost == HashCost::quick;
    char out[crypto_pwhash_STRBYTES];
    const int failed = crypto_pwhash_str(out, password.constData(),
        static_cast<unsigned long long>(password.size()),
        quick ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
        quick ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE);
    sodium_memzero(password.data(), std::size_t(password.size()));
    return failed ? QByteArray() : QByteArray(out);
}

bool verifyNow(const QByteArray &hash, QByteArray password)
{
    // The hash text carries its own salt and cost, so no cost is passed here.
    const bool matches = crypto_pwhash_str_verify(hash.constData(), password.constData(),
                             static_cast<unsigned long long>(password.size()))
        == 0;
    sodium_memzero(password.data(), std::size_t(password.size()));
    return matches;
}

} // namespace

// With the defaults, 2 running and 32 waiting make 34 places, and a 35th request is refused.
PasswordHasher::PasswordHasher(HashCost cost, int running, int waiting, QObject *parent)
    : QObject(parent)
    , _cost(cost)
    , _capacity(running + waiting)
{
    _pool.setMaxThreadCount(running);
    QByteArray random(32, '\0');
    randombytes_buf(random.data(), std::size_t(random.size()));
    // Made at the same cost as new hashes, so that checking against it takes as long. It is
    // computed here directly, so construction lasts as long as one hash.
    _decoyHash = hashNow(random.toHex(), _cost);
}

PasswordHasher::~PasswordHasher()
{
    // The tasks use `this`, so they must end before the members go.
    _pool.waitForDone();
}

void PasswordHasher::reserve()
{
    // Thrown before a task starts: a refused call never reaches its `done`.
    if (_inFlight >= _capacity)
        throw ApiError(429, "too_many_requests", "Too many attempts. Please try again later.");
    ++_inFlight;
}

void PasswordHasher::hash(QByteArray password, std::function<void(QByteArray)> done)
{
    reserve();
    _pool.start(
        [this, cost = _cost, password = std::move(password), done = std::move(done)]() mutable {
            finishLater([done, hash = hashNow(std::move(password), cost)] { done(hash); });
        });
}

void PasswordHasher::verify(QByteArray hash, QByteArray password, std::function<void(bool)> done)
{
    reserve();
    _pool.start([this, hash = std::move(hash), password = std::move(password),
                    done = std::move(done)]() mutable {
        finishLater([done, matches = verifyNow(hash, std::move(password))] { done(matches); });
    });
}

void PasswordHasher::finishLater(std::function<void()> finish)
{
    // Always on a later turn of the event loop, never within the call that asked: that call
    // may still be inside its request's transaction, and a quick hash can end before it returns.
    QMetaObject::invokeMethod(
        this,
        [this, finish = std::move(finish)] {
            // The place is freed first, so that `finish` may ask for another hash even when all
            // the others are taken.
            --_inFlight;
            finish();
        },
        Qt::QueuedConnection);
}

} // namespace backend
