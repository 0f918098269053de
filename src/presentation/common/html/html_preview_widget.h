#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;
class QImage;
class QStackedLayout;
class QTextBrowser;
class QUrl;

/// A piece of HTML shown read-only on white (e-mail, contract and template previews). The HTML is
/// sanitised before it is shown; nothing in it runs, no picture or other resource is loaded but
/// those its owner trusts, and a clicked link leaves for the system browser only when it is http
/// or https.
class HtmlPreviewWidget : public QWidget {
    Q_OBJECT
public:
    using LinkOpener = std::function<void(const QUrl &)>;

    HtmlPreviewWidget(
        const AppLocalizations &l10n, std::optional<QString> html, QWidget *parent = nullptr);

    /// Shows another piece of HTML; an absent one keeps what is shown.
    void setHtml(const std::optional<QString> &html);
    /// Replaces the system browser as the place where openable links go.
    void setLinkOpener(LinkOpener opener);
    /// Shows the pictures of the HTML served from `origin` (the backend's own, such as a mail's
    /// logo), as a mail program would; every other picture is left out.
    void showPicturesFrom(const QString &origin);

    [[nodiscard]] QTextBrowser *browser() const { return _browser; }
    [[nodiscard]] bool isWaitingForHtml() const;

private:
    void openLink(const QUrl &url);
    void loadPictures();
    void showPicture(const QString &address, const QImage &picture);

    QStackedLayout *_stack;
    QTextBrowser *_browser;
    LinkOpener _opener;
    QString _pictureOrigin;
    QStringList _pictures;
};
