#pragma once

#include <QWidget>

#include <exception>
#include <functional>

/// What stands under the rows of a list loaded page by page: the loader while its next page
/// comes, the failure of that page in words with a "Retry" that asks for it again, or nothing.
/// The rows above stay as they are whatever it shows; while pages are left it keeps the
/// loader's room, shown or not, so that asking for a page and its coming leave the rows' height
/// alone.
class NextPageRow : public QWidget {
    Q_OBJECT
public:
    /// Named `<name>NextPage`; its loader `<name>LoadingMore`, its failure `<name>NextPageError`
    /// and its button `<name>NextPageRetry`.
    NextPageRow(const QString &name, std::function<void()> retry, QWidget *parent = nullptr);

    /// Shows the loader while `loading`, else the failure when there is one, else nothing: the
    /// loader's room while `pagesLeft`, no room at the end of the list. The same status again
    /// changes nothing.
    void setStatus(bool loading, const std::exception_ptr &failure, bool pagesLeft);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();

    QString _name;
    std::function<void()> _retry;
    bool _loading = false;
    std::exception_ptr _failure;
    bool _pagesLeft = false;
    QWidget *_content = nullptr;
};
