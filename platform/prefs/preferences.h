#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

class QSettings;

namespace prefs {

/// Thrown when a key holds a value of another type than the one asked for.
class TypeMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A key-value store of texts, whole numbers, reals, booleans and lists of texts in one file.
/// Every value keeps its type; a write reaches the disk before the call returns.
class Preferences {
public:
    /// The store at `filePath` (created on the first write).
    explicit Preferences(const QString &filePath);
    ~Preferences();
    Preferences(const Preferences &) = delete;
    Preferences &operator=(const Preferences &) = delete;

    /// The user's store, in the user's configuration folder for this application.
    static QString defaultFilePath();

    [[nodiscard]] bool contains(const QString &key) const;
    [[nodiscard]] QStringList keys() const;

    // Absent keys read as nothing; a key of another type throws `TypeMismatch`.
    [[nodiscard]] std::optional<QString> getString(const QString &key) const;
    [[nodiscard]] std::optional<qint64> getInt(const QString &key) const;
    [[nodiscard]] std::optional<double> getDouble(const QString &key) const;
    [[nodiscard]] std::optional<bool> getBool(const QString &key) const;
    [[nodiscard]] std::optional<QStringList> getStringList(const QString &key) const;

    // Each gives false when the value could not be written to disk.
    bool setString(const QString &key, const QString &value);
    bool setInt(const QString &key, qint64 value);
    bool setDouble(const QString &key, double value);
    bool setBool(const QString &key, bool value);
    bool setStringList(const QString &key, const QStringList &value);
    bool remove(const QString &key);
    bool clear();

    /// Reads again what another process may have written.
    void reload();

private:
    [[nodiscard]] std::optional<QString> tagged(const QString &key, const QString &tag) const;
    bool write(const QString &key, const QString &tag, const QString &text);
    bool flush();

    std::unique_ptr<QSettings> _settings;
};

} // namespace prefs
