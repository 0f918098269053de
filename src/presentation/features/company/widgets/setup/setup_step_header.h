#pragma once

#include <QWidget>

/// The head of a wizard page: its icon on a small tile beside a title and a subtitle.
class SetupStepHeader : public QWidget {
    Q_OBJECT
public:
    SetupStepHeader(const QString &iconName, const QString &title, const QString &subtitle,
        QWidget *parent = nullptr);
};
