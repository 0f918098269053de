/*
 * Declares a titled separator whose outer margins are zero unless the caller passes some.
 */
#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

#include <optional>

/// A title between two divider lines.
class DividerSectionHeader : public QWidget {
    Q_OBJECT
public:
    explicit DividerSectionHeader(const QString &title,
        std::optional<QMargins> padding = std::nullopt, QWidget *parent = nullptr);
};
