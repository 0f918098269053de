#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// One change of a release: its kind ("feature", "improvement", "fix", "removal" or another
/// text) and its description by language code.
struct ChangelogChange {
    QString type;
    QMap<QString, QString> descriptions;

    static ChangelogChange fromJson(const nlohmann::ordered_json &json);
    /// The description in `languageCode`, else in English, else empty.
    [[nodiscard]] QString localizedDescription(const QString &languageCode) const;
    bool operator==(const ChangelogChange &) const = default;
};

/// One release of the application as the release notes describe it.
struct ChangelogEntry {
    QString version;
    QDateTime date;
    bool hasTime = false;
    QMap<QString, QString> titles;
    QList<ChangelogChange> changes;

    static ChangelogEntry fromJson(const nlohmann::ordered_json &json);
    /// The title in `languageCode`, else in English, else the version.
    [[nodiscard]] QString localizedTitle(const QString &languageCode) const;
    /// The release's day: a date without a time is that day everywhere, a moment is shown on
    /// its local day.
    [[nodiscard]] QDate displayDate() const;
    bool operator==(const ChangelogEntry &) const = default;
};

/// Reads the release notes that ship with the application, newest first. A release that cannot
/// be read is left out and logged; a missing or unreadable file gives no releases.
class ChangelogService {
public:
    static constexpr const char *kAssetPath = ":/assets/changelog.json";

    explicit ChangelogService(QString path = QString::fromLatin1(kAssetPath));

    /// The releases; read once, again after a read that found nothing usable.
    QList<ChangelogEntry> loadEntries();
    /// The releases of one release-notes document.
    static QList<ChangelogEntry> entriesFromText(const QByteArray &text);

private:
    QString _path;
    std::optional<QList<ChangelogEntry>> _entries;
};
