#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>

/// The working copy of a stage's automatic actions: one JSON object per action, its `type`,
/// `enabled` and its settings side by side. The section edits the first action of a type; keys
/// and actions it does not know go back as they came.
class AutoActionList {
public:
    using Json = nlohmann::ordered_json;
    /// The automatic title of an activity type key ("Appointment - :project").
    using TitleOf = std::function<QString(const QString &activityType)>;

    AutoActionList() = default;
    explicit AutoActionList(QList<Json> actions);

    [[nodiscard]] const QList<Json> &actions() const { return _actions; }
    /// The first action of the type, or an empty object.
    [[nodiscard]] Json actionOf(const QString &type) const;
    /// On when the type has an action whose `enabled` is true or absent.
    [[nodiscard]] bool isOn(const QString &type) const;

    /// On: appends the type with its default settings, or switches a stored one back on as it
    /// stands. Off: removes the first action of the type.
    void toggle(const QString &type, bool on, const TitleOf &titleOf);
    /// Sets one key of the type's action; false (nothing changed) when the type has none.
    bool setField(const QString &type, const std::string &key, const Json &value);

    /// The activities of a `create_activity` action as copies; an action of the older
    /// one-activity form, or none, reads as one entry made from its own keys.
    [[nodiscard]] static QList<Json> activitiesOf(const Json &action);
    /// Appends an activity, creating the action (enabled, one default entry) when there is none.
    void addActivity(const QString &type, const TitleOf &titleOf);
    /// Removes one activity; never the last one. False when nothing was removed.
    bool removeActivity(const QString &type, int index);
    bool setActivityField(
        const QString &type, int index, const std::string &key, const Json &value);
    /// Gives every activity whose title is blank the automatic title of its type.
    void fillBlankActivityTitles(const TitleOf &titleOf);

    /// The settings a type is switched on with.
    static Json defaultSettings(const QString &type, const TitleOf &titleOf);

private:
    int indexOf(const QString &type) const;

    QList<Json> _actions;
};

/// The text under the key, or the fallback when the key is absent or holds no text.
QString settingText(
    const nlohmann::ordered_json &entry, const char *key, const QString &fallback = {});
/// An id as text, whether stored as a text or a whole number; empty otherwise.
QString settingIdText(const nlohmann::ordered_json &value);

/// A text with a variable put in place of its selection (or at the cursor); a selection that is
/// not valid, as in a field that never had focus, appends it.
struct InsertedVariable {
    QString text;
    int cursor = 0;
};
InsertedVariable insertVariable(
    const QString &text, int selectionStart, int selectionEnd, const QString &variable);

/// The first of each slug, in list order.
template <typename Template> QList<Template> uniqueBySlug(const QList<Template> &templates)
{
    QList<Template> kept;
    for (const Template &candidate : templates) {
        const bool seen = std::any_of(kept.cbegin(), kept.cend(),
            [&candidate](const Template &earlier) { return earlier.slug == candidate.slug; });
        if (!seen)
            kept.append(candidate);
    }
    return kept;
}

/// "+ Add activity" reads "Add activity"; a text without a leading plus stays as it is.
QString stripLeadingPlus(const QString &text);

/// A stored id list with `id` added or removed; null when it ends empty. Ids of people no
/// longer listed stay.
nlohmann::ordered_json toggledMember(
    const nlohmann::ordered_json &stored, const QString &id, bool chosen);
/// A stored key list (or `fallback` when absent) with `key` added or removed; may end empty.
nlohmann::ordered_json toggledKey(const nlohmann::ordered_json &stored, const QStringList &fallback,
    const QString &key, bool chosen);
/// The keys of a stored list, or `fallback` when the list is absent.
QStringList keysOrDefault(const nlohmann::ordered_json &stored, const QStringList &fallback);

/// A time text read as hour and minute: the hour before the first ":" (`fallbackHour` when it
/// does not read), the minute after it (0 when missing or unreadable).
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
};
TimeOfDay readTimeText(const QString &text, int fallbackHour);
/// HH:MM with two digits each.
QString timeText(int hour, int minute);
/// A typed whole number, or `fallback` when it does not read; limited to [low, high].
int typedNumber(const QString &text, int fallback, int low, int high);
