#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

/// A centred large icon with a title and an optional message, for a page or list with nothing
/// to show.
class EmptyState : public QWidget {
    Q_OBJECT
public:
    EmptyState(QString iconName, QColor iconColor, QWidget *parent = nullptr);

    void setTexts(const QString &title, const QString &message = {});

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _iconName;
    QColor _iconColor;
    QWidget *_icon;
    QLabel *_title;
    QLabel *_message;
};
