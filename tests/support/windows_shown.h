#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QObject>
#include <QStringList>
#include <QWidget>

namespace testsupport {

/// Notes, while it lives, every widget shown as a window, by its class and object name: a piece
/// of a page shown before the page has placed it opens as a window of its own for a moment.
/// Windows by design (dialogs, menus, pop-ups, tool tips) are not noted.
class WindowsShown : public QObject {
public:
    WindowsShown() { qApp->installEventFilter(this); }
    ~WindowsShown() override { qApp->removeEventFilter(this); }

    [[nodiscard]] const QStringList &names() const { return _names; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow() && !byDesign(watched)) {
            _names << (QString::fromLatin1(watched->metaObject()->className()) + u' '
                + watched->objectName())
                          .trimmed();
        }
        return false;
    }

private:
    static bool byDesign(QObject *watched)
    {
        const Qt::WindowType type = static_cast<QWidget *>(watched)->windowType();
        return qobject_cast<QDialog *>(watched) || qobject_cast<QMenu *>(watched)
            || type == Qt::Popup || type == Qt::ToolTip;
    }

    QStringList _names;
};

} // namespace testsupport
