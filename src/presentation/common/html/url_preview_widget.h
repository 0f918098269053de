#pragma once

#include <QWidget>

class AppLocalizations;
class EmptyState;

/// Where a web page would be previewed (the client portal). This program carries no web view,
/// so it always shows the "not available" state, with the address under it when that address is
/// http or https (any other address is not shown).
class UrlPreviewWidget : public QWidget {
    Q_OBJECT
public:
    UrlPreviewWidget(const AppLocalizations &l10n, const QString &url, QWidget *parent = nullptr);

    void setUrl(const QString &url);
    /// The address the preview stands for; empty when the given one was not http or https.
    [[nodiscard]] QString url() const { return _url; }

private:
    EmptyState *_state;
    QString _title;
    QString _url;
};
