#pragma once

#include <QString>
#include <QWidget>

/// The first cell of a client row: avatar and copyable name, or the fallback without a name.
class ClientNameCell : public QWidget {
    Q_OBJECT
public:
    ClientNameCell(const QString &name, const QString &avatarUrl, const QString &fallback,
        QWidget *parent = nullptr);
};
