#pragma once

#include "l10n/app_localizations.h"

#include <QWidget>

/// Stands where the composer would when the chat's project was deleted: a lock and a line saying
/// the chat is read-only.
class DeletedProjectComposer : public QWidget {
    Q_OBJECT
public:
    explicit DeletedProjectComposer(const AppLocalizations &l10n, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
