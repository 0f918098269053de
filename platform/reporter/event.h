#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace reporter {

/// One frame of a stack trace.
struct StackFrame {
    QString fileName;
    QString absolutePath;
    QString function;
    std::optional<bool> inApp;
};

/// One failure of an event: its type name, its text and where it happened.
struct ExceptionInfo {
    QString type;
    QString value;
    QList<StackFrame> frames;
};

/// Something that happened before an event, sent along with it.
struct Breadcrumb {
    QDateTime timestamp;
    QString category;
    QString message;
    QString level; // empty: "info"
};

/// An error or message report. `contexts` carries what the application adds (for example the
/// UI's lifecycle state, error details and the in-foreground flag).
struct Event {
    QString eventId; // filled when captured
    QDateTime timestamp;
    QString platform; // empty: "native"
    QString level; // empty: "error"
    QString message;
    QString transaction;
    QString environment;
    QString release;
    QList<ExceptionInfo> exceptions;
    QList<Breadcrumb> breadcrumbs;
    QMap<QString, QString> tags;
    nlohmann::ordered_json contexts;
    nlohmann::ordered_json packages; // only when the settings attach them

    /// The JSON form posted to the reporting service.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

} // namespace reporter
