#pragma once

#include <QList>
#include <QWidget>

class PillLabel;
namespace ui {
class Button;
}

/// The unread and read tabs of the notification centre, each with the number of its
/// notifications in a pill: on the error colour for unread ones, on the primary colour for read
/// ones, and no pill for none.
class NotificationTabBar : public QWidget {
    Q_OBJECT
public:
    explicit NotificationTabBar(QWidget *parent = nullptr);

    void setLabels(const QString &unread, const QString &read);
    void setCounts(qsizetype unread, qsizetype read);
    void setCurrentIndex(int index);
    [[nodiscard]] int currentIndex() const { return _current; }
    /// The pill's text of a tab, empty when it shows none.
    [[nodiscard]] QString countText(int index) const;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<ui::Button *> _tabs;
    QList<PillLabel *> _counts;
    int _current = 0;
};
