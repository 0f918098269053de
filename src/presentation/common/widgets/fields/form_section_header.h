#pragma once

#include <QMargins>
#include <QWidget>

/// The heading of a form section: a title and an optional muted subtitle.
class FormSectionHeader : public QWidget {
    Q_OBJECT
public:
    explicit FormSectionHeader(const QString &title, const QString &subtitle = {},
        const QMargins &padding = {}, QWidget *parent = nullptr);
};
