#pragma once

#include "reporter/event.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class AppClock;

// Where the application puts, in an event's `contexts`, what the noise rules read besides the
// exceptions: {"ui": {"lifecycle_state": text, "error_details": {"library", "context",
// "information"}}, "app": {"in_foreground": bool}}.
namespace crashcontext {
inline constexpr const char *kUi = "ui";
inline constexpr const char *kLifecycleState = "lifecycle_state";
inline constexpr const char *kErrorDetails = "error_details";
inline constexpr const char *kApp = "app";
inline constexpr const char *kInForeground = "in_foreground";
} // namespace crashcontext

/// Lets one event per signature and hour through, so that a failure repeated in a loop is
/// reported once; tracks at most 200 signatures.
class SentryEventThrottle {
public:
    static constexpr qsizetype kMaxSignatures = 200;

    [[nodiscard]] bool shouldSend(const QString &signature, const QDateTime &now);
    [[nodiscard]] qsizetype trackedSignatures() const { return _entries.size(); }

private:
    struct ThrottleEntry {
        QDateTime windowStart;
        int count = 0;
    };

    void evictOldest();

    // In the order each signature first entered; a linear scan is cheap at this size.
    QList<std::pair<QString, ThrottleEntry>> _entries;
};

/// The process-wide throttle the crash reporter's filter uses.
SentryEventThrottle &sentryEventThrottle();

/// The text with its numbers and hexadecimal ids folded, so that repeats of one failure match.
QString sentryThrottleSignature(const QString &text);

/// Error details of the UI toolkit attached to an event, in lower case.
struct UiErrorDetails {
    QString library;
    QString context;
    QString information;
};

/// A "not laid out" failure inside the toolkit while the window is inactive and in the
/// background: the toolkit's own, never the application's.
bool isInactiveFrameworkRenderBoxNoise(const QString &value, const QString &frameText,
    bool hasInAppFrame, bool hasFrames, std::optional<bool> inForeground,
    const QString &lifecycleState);

/// A bare integer thrown during layout or painting, with no frame of the application's code.
bool isOpaqueMinifiedRenderBoxNoise(const QStringList &breadcrumbMessages, const QString &type,
    const QString &value, const std::optional<UiErrorDetails> &errorDetails,
    const QString &frameText);

/// The crash reporter's before-send filter: drops failures of the environment rather than the
/// application, and repeats of one signature within the hour as `clock` tells it.
std::optional<reporter::Event> dropEnvironmentNoise(reporter::Event event, const AppClock &clock);
/// The same with a given throttle and time.
std::optional<reporter::Event> dropEnvironmentNoise(
    reporter::Event event, SentryEventThrottle &throttle, const QDateTime &now);
