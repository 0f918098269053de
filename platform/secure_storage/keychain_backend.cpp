/*
 * Turns each storage operation into one QtKeychain job, waits for its finished signal and maps the
 * job's error to success, an absent entry or a StorageError. The availability check reuses read,
 * and on Unix systems other than Apple's it first looks in the environment for a session bus, so
 * that a hopeless request is not started.
 */
#include "secure_storage/keychain_backend.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <qt6keychain/keychain.h>

#include <qcoro/qcorosignal.h>

using namespace Qt::StringLiterals;

namespace securestorage {

namespace {

const QString kProbeKey = u"__availability_probe"_s;

// Runs a job to its end; the job deletes itself afterwards.
QCoro::Task<> run(QKeychain::Job &job)
{
    // The callers own the job through a unique_ptr and read its error and data after this returns,
    // so it must not delete itself.
    job.setAutoDelete(false);
    // Without a keychain the job fails instead of storing the value in plain text.
    job.setInsecureFallback(false);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
}

} // namespace

KeychainBackend::KeychainBackend(QString service)
    : _service(std::move(service))
{ }

QCoro::Task<std::optional<QByteArray>> KeychainBackend::read(QString key)
{
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(_service);
    job->setKey(key);
    co_await run(*job);
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        throw StorageError(job->errorString());
    co_return job->binaryData();
}

QCoro::Task<> KeychainBackend::write(QString key, QByteArray value)
{
    auto job = std::make_unique<QKeychain::WritePasswordJob>(_service);
    job->setKey(key);
    job->setBinaryData(value);
    co_await run(*job);
    if (job->error() != QKeychain::NoError)
        throw StorageError(job->errorString());
}

QCoro::Task<> KeychainBackend::remove(QString key)
{
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(_service);
    job->setKey(key);
    co_await run(*job);
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw StorageError(job->errorString());
}

QCoro::Task<bool> KeychainBackend::isAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Asking the keychain without a bus loads its libraries and starts a D-Bus thread only to
    // fail, and the session waits for that answer before it can say nobody is signed in.
    if (!sessionBusReachable(QProcessEnvironment::systemEnvironment()))
        co_return false;
#endif
    try {
        // The value is ignored: an absent probe entry returns normally, and only a StorageError
        // means no.
        co_await read(kProbeKey);
        co_return true;
    } catch (const StorageError &) {
        co_return false;
    }
}

bool sessionBusReachable(const QProcessEnvironment &environment)
{
    if (!environment.value(u"DBUS_SESSION_BUS_ADDRESS"_s).isEmpty()
        || !environment.value(u"DISPLAY"_s).isEmpty())
        return true;
    const QString runtimeFolder = environment.value(u"XDG_RUNTIME_DIR"_s);
    // With XDG_RUNTIME_DIR at /run/user/1000 this looks for /run/user/1000/bus. An empty folder is
    // ruled out first, since QDir would take it as the current directory.
    return !runtimeFolder.isEmpty() && QFileInfo::exists(QDir(runtimeFolder).filePath(u"bus"_s));
}

} // namespace securestorage
