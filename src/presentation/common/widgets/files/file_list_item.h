#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QWidget>

#include <functional>

/// The name a file entry shows: `name`, else `original_name`, else `filename`, else "File".
[[nodiscard]] QString fileListItemName(const nlohmann::ordered_json &file);

/// The tile of an attached file: its kind's icon, its name and size, and an open mark.
class FileListItem : public QWidget {
    Q_OBJECT
public:
    FileListItem(const nlohmann::ordered_json &file, std::function<void()> onTap,
        std::function<void()> onLongPress, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
