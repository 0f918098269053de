#pragma once

#include <QByteArray>
#include <QString>

// A file the user is about to send.
struct PendingAttachment {
    QString fileName;
    QByteArray bytes;

    [[nodiscard]] bool isImage() const;
};
