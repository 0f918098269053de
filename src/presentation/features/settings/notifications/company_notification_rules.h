#pragma once

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>

/// How the company's notification defaults read (a free-form document whose members may be
/// missing or of another type), and the partial document each control of their page sends: only
/// the entry that changed, which the backend merges into what it keeps.
namespace companynotifications {

using Json = nlohmann::ordered_json;

inline const QString activityGroup = QStringLiteral("activity_notifications");
inline const QString deadlineGroup = QStringLiteral("deadline_reminders");
inline const QString clientReminders = QStringLiteral("client_activity_reminders");
inline const QString quoteFollowUps = QStringLiteral("client_quote_follow_ups");
inline const QString invoiceReminders = QStringLiteral("client_invoice_reminders");

/// The channels, in the order the page shows them.
inline const QStringList channels { QStringLiteral("push"), QStringLiteral("email"),
    QStringLiteral("in_app") };

/// A row of channels: a type of a group, or the group itself when `type` is empty.
struct TypeKey {
    QString group;
    QString type;
};

/// The entry of a row; null unless the group (and the type in it) is an object.
Json entryOf(const Json &document, const TypeKey &key);
/// Off only when the entry's "enabled" is the boolean false.
bool enabledOf(const Json &document, const TypeKey &key);
/// The entry's channels when it holds a list, else push and in-app.
QStringList channelsOf(const Json &document, const TypeKey &key);
/// The days before a deadline its reminders go out, else 7, 3, 1 and 0.
QList<int> daysBefore(const Json &document);
/// Whether the client activity reminders are on: off only when stored false.
bool clientRemindersOn(const Json &document);

/// A client schedule: whether it runs and the days it sends on.
struct Schedule {
    QList<int> days;
    bool enabled = true;
};
Schedule scheduleOf(const Json &document, const QString &key);
/// The chips of a schedule: the offered days with the stored ones not among them, ascending.
QList<int> scheduleChips(const QList<int> &offered, const QList<int> &stored);

/// The partial documents, one per control.
Json channelChange(const Json &document, const TypeKey &key, const QString &channel, bool on);
Json deadlineDayChange(const Json &document, int day);
Json clientRemindersChange(bool on);
Json scheduleChange(const QString &key, bool enabled, QList<int> days);

/// The local copy once the backend took `change`: a type's entry replaces that type only.
Json applied(Json document, const Json &change);

} // namespace companynotifications
