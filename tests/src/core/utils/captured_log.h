#pragma once

// Records what one logging category writes while the recorder lives, so that tests can see
// whether a failure was logged, how often and in which words.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class CapturedLog {
public:
    explicit CapturedLog(const char *category)
        : _category(category)
        , _previous(qInstallMessageHandler(&CapturedLog::record))
    {
        current() = this;
    }
    ~CapturedLog()
    {
        current() = nullptr;
        qInstallMessageHandler(_previous);
    }
    CapturedLog(const CapturedLog &) = delete;
    CapturedLog &operator=(const CapturedLog &) = delete;

    [[nodiscard]] const QStringList &lines() const { return _lines; }

private:
    static CapturedLog *&current()
    {
        static CapturedLog *recorder = nullptr;
        return recorder;
    }

    static void record(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        CapturedLog *recorder = current();
        if (recorder && context.category && recorder->_category == context.category)
            recorder->_lines << message;
    }

    QByteArray _category;
    QtMessageHandler _previous;
    QStringList _lines;
};
