#pragma once

#include <QString>
#include <QWidget>

/// The chip that names the online channel a project came in through; empty for other sources.
class ProjectSourceBadge : public QWidget {
    Q_OBJECT
public:
    explicit ProjectSourceBadge(
        const QString &source = {}, bool compact = false, QWidget *parent = nullptr);

    /// True for the sources of the online channels.
    [[nodiscard]] static bool isOnlineRequest(const QString &source);
};
