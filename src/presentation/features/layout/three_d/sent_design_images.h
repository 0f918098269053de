#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class PreferencesSource;

/// The ids of the design images the last send of each project put in its files, kept in the
/// user's own preferences: only these are replaced by the next send, never a file of the same
/// name that someone stored there.
class SentDesignImages {
public:
    explicit SentDesignImages(std::shared_ptr<PreferencesSource> prefs);

    [[nodiscard]] QStringList of(const QString &projectId) const;
    void remember(const QString &projectId, const QStringList &fileIds) const;

private:
    std::shared_ptr<PreferencesSource> _prefs;
};
