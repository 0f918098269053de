#include "core/tasks/background_file_read.h"

#include <QFile>
#include <QFutureWatcher>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <algorithm>

namespace {

constexpr qint64 kChunkBytes = 1024 * 1024;

void readWhole(QPromise<std::optional<QByteArray>> &promise, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        promise.addResult(std::nullopt);
        return;
    }
    const qint64 total = file.size();
    promise.setProgressRange(0, 100);
    QByteArray bytes;
    bytes.reserve(total);
    for (QByteArray chunk = file.read(kChunkBytes); !chunk.isEmpty();
         chunk = file.read(kChunkBytes)) {
        bytes.append(chunk);
        if (total > 0)
            promise.setProgressValue(int(std::min<qint64>(100, bytes.size() * 100 / total)));
    }
    if (file.error() != QFileDevice::NoError) {
        promise.addResult(std::nullopt);
        return;
    }
    promise.addResult(std::move(bytes));
}

} // namespace

QCoro::Task<std::optional<QByteArray>> readFileInBackground(
    QString path, FileReadProgress onProgress)
{
    QFutureWatcher<std::optional<QByteArray>> watcher;
    if (onProgress)
        QObject::connect(&watcher, &QFutureWatcherBase::progressValueChanged, &watcher,
            [onProgress](int percent) { onProgress(percent); });
    QFuture<std::optional<QByteArray>> reading = QtConcurrent::run(readWhole, path);
    watcher.setFuture(reading);
    co_return co_await reading;
}
