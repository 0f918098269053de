/*
 * Makes the server fail on purpose, as two small control files ask. Each path sits in a
 * function-local static that its setter fills, and while it is empty the matching read finds no
 * faults. The first file is a countdown that is rewritten with one less each time a fault is
 * taken; the second is only read, afresh at each call, so an edit to it counts from the next call
 * on.
 */
#include "backend/server/fault_file.h"

#include <QFile>
#include <QStringList>

namespace backend {

namespace {

QString &faultFilePath()
{
    static QString path;
    return path;
}

QString &accountingFaultPath()
{
    static QString path;
    return path;
}

} // namespace

void setFaultFile(const QString &path)
{
    faultFilePath() = path;
}

std::optional<Fault> takeFault()
{
    if (faultFilePath().isEmpty())
        return std::nullopt;
    QFile file(faultFilePath());
    if (!file.open(QIODevice::ReadWrite))
        return std::nullopt;
    // Folding the white space also drops the line end, and a missing word reads as empty text
    // whose conversion fails, so "2 503" leaves only the wait unread.
    const QStringList words = QString::fromUtf8(file.readLine()).simplified().split(u' ');
    bool countRead = false;
    bool statusRead = false;
    bool waitRead = false;
    const int count = words.value(0).toInt(&countRead);
    const int status = words.value(1).toInt(&statusRead);
    const int wait = words.value(2).toInt(&waitRead);
    if (!countRead || !statusRead || count <= 0 || status < 400 || status > 599)
        return std::nullopt;
    Fault fault { .status = status };
    QByteArray rest = QByteArray::number(status);
    if (waitRead && wait >= 0) {
        fault.retryAfterSeconds = wait;
        rest += ' ' + QByteArray::number(wait);
    }
    // Emptied first, since "9 503" written over "10 503" would leave a stray character; the seek
    // is needed because reading moved the position. "1 429 3" becomes "0 429 3", which the count
    // check above then turns away.
    file.resize(0);
    file.seek(0);
    file.write(QByteArray::number(count - 1) + ' ' + rest + '\n');
    return fault;
}

void setAccountingFaultFile(const QString &path)
{
    accountingFaultPath() = path;
}

AccountingFaults accountingFaults()
{
    AccountingFaults faults;
    QFile file(accountingFaultPath());
    if (accountingFaultPath().isEmpty() || !file.open(QIODevice::ReadOnly))
        return faults;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString word = line.trimmed();
        if (word == u"unreachable")
            faults.unreachable = true;
        else if (word == u"rate_limited")
            faults.rateLimited = true;
        else if (word == u"expired")
            faults.expired = true;
        else if (word.startsWith(u"reject:"))
            faults.rejected.append(word.mid(7).trimmed());
    }
    return faults;
}

} // namespace backend
