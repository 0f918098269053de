#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

struct sqlite3;

namespace box {

/// A failure of the store's file, with SQLite's text.
class BoxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BoxStore;

/// One named box: keys to JSON values. Every write is committed before the call returns.
class Box {
public:
    [[nodiscard]] const QString &name() const { return _name; }

    [[nodiscard]] std::optional<nlohmann::ordered_json> get(const QString &key) const;
    [[nodiscard]] bool contains(const QString &key) const;
    /// The keys in ascending order.
    [[nodiscard]] QStringList keys() const;
    [[nodiscard]] qsizetype size() const;

    void put(const QString &key, const nlohmann::ordered_json &value);
    void remove(const QString &key);
    void clear();

private:
    friend class BoxStore;
    Box(BoxStore &store, QString name);

    BoxStore &_store;
    QString _name;
};

/// The boxes of the application in one SQLite file (write-ahead log) in a folder. Open it once
/// at start; a committed write survives a crash of the process.
class BoxStore {
public:
    static constexpr const char *kFileName = "boxes.sqlite";

    /// Opens (or creates) the store in `folder`; throws `BoxError`.
    explicit BoxStore(const QString &folder);
    ~BoxStore();
    BoxStore(const BoxStore &) = delete;
    BoxStore &operator=(const BoxStore &) = delete;

    /// The box `name`, created empty on first use; it lives as long as the store.
    Box &box(const QString &name);
    [[nodiscard]] QString filePath() const { return _filePath; }

private:
    friend class Box;
    [[nodiscard]] sqlite3 *handle() const { return _db; }

    QString _filePath;
    sqlite3 *_db = nullptr;
    std::map<QString, std::unique_ptr<Box>> _boxes;
};

} // namespace box
