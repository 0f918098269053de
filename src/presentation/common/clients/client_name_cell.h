#pragma once

#include <QString>
#include <QWidget>

/// The first cell of a client row: avatar and copyable name, or the fallback without a name. A
/// cell too narrow for the avatar and a few letters beside it shows the name alone.
class ClientNameCell : public QWidget {
    Q_OBJECT
public:
    ClientNameCell(const QString &name, const QString &avatarUrl, const QString &fallback,
        QWidget *parent = nullptr);

    /// The width the avatar takes beside the name.
    [[nodiscard]] static int avatarRoom();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *_avatar = nullptr;
};
