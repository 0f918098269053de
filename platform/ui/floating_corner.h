#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QWidget;

namespace ui {

/// Keeps a floating widget (a page's floating action button) `margin` from the bottom right
/// corner of its page, and, while a list is shown, `margin` from the corner of the list's view
/// as well. Over a list the widget lies inside what the list scrolls, put back at its place
/// after each scroll: laid over the list from outside, it would keep Qt from moving the pixels
/// already in view, and every scroll step would paint the whole view again.
class FloatingCorner : public QObject {
public:
    FloatingCorner(QWidget &floating, QWidget &page, int margin);

    /// Floats the widget over `list`, a list the page shows; nullptr floats it over the page.
    /// The widget leaves a list before the list is deleted: the page floats it elsewhere first.
    void floatOver(QAbstractScrollArea *list);
    /// Puts the widget at its corner again, after the page changed its size.
    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QWidget *host() const;
    void leaveList();

    QWidget &_floating;
    QWidget &_page;
    int _margin;
    QPointer<QAbstractScrollArea> _list;
    QList<QMetaObject::Connection> _following;
};

} // namespace ui
