#pragma once

#include <QLabel>

#include <optional>

/// A plain text the user can select and copy, with the usual context menu of selectable text.
class CopyableText : public QLabel {
    Q_OBJECT
public:
    explicit CopyableText(const QString &text, std::optional<QFont> font = std::nullopt,
        std::optional<int> maxLines = std::nullopt, QWidget *parent = nullptr);
};
