#pragma once

#include "l10n/app_localizations.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QStackedWidget;

namespace ui {
class Button;
}

/// The logo of the dashboard's sidebar: a preview that picks a new one when pressed, and the
/// button that removes it.
class QLabel;
class SectionCard;

class DashboardLogoCard : public QWidget {
    Q_OBJECT
public:
    DashboardLogoCard(const AppLocalizations &l10n, QWidget *parent = nullptr);

    /// Picked bytes win; a removed logo shows the placeholder whatever the stored URL.
    void setLogo(const QByteArray &pickedBytes, const QString &storedUrl, bool removed);
    [[nodiscard]] bool hasLogo() const { return _hasLogo; }
    [[nodiscard]] QAbstractButton *previewButton() const;
    [[nodiscard]] ui::Button *removeButton() const { return _remove; }

signals:
    void pickRequested();
    void removeRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showPreview(QWidget *view);

    AppLocalizations _l10n;
    SectionCard *_card = nullptr;
    QLabel *_description = nullptr;
    QAbstractButton *_preview;
    ui::Button *_remove;
    QWidget *_content = nullptr;
    QString _shownUrl;
    bool _hasLogo = false;
};
