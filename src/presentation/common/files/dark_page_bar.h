#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

/// The bar of a page of pictures: black, a back control, the title and a line below it, and
/// room for actions at its end.
class DarkPageBar : public QWidget {
    Q_OBJECT
public:
    DarkPageBar(const QString &title, QWidget *parent);

    void setTitle(const QString &title);
    /// A smaller line under the title; hidden while empty.
    void setSubtitle(const QString &subtitle);
    /// Adds a control after the title.
    void addAction(QWidget *action);

signals:
    void backClicked();

private:
    QLabel *_title;
    QLabel *_subtitle;
    QHBoxLayout *_row;
};
