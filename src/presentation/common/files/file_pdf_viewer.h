#pragma once

#include "data/models/files/project_file.h"
#include "presentation/common/files/full_window_page.h"

#include <QString>

class PdfPageView;
class QLabel;
class QScrollArea;
class QStackedWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A stored PDF document over the whole window, read from a local copy that is fetched once and
/// reused while it still reads as a PDF; a failure offers a retry and the browser.
class FilePdfViewer : public FullWindowPage {
    Q_OBJECT
public:
    static FilePdfViewer *open(state::Scope &scope, QWidget *context, const ProjectFile &file);

    FilePdfViewer(state::Scope &scope, ProjectFile file, QWidget *window);

    [[nodiscard]] int totalPages() const { return _totalPages; }
    [[nodiscard]] int currentPage() const { return _currentPage; }
    [[nodiscard]] const QString &errorText() const { return _errorText; }
    [[nodiscard]] const QString &localPath() const { return _localPath; }
    [[nodiscard]] bool isLoading() const { return _isLoading; }

signals:
    /// The copy is shown, or its failure.
    void settled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void downloadPdf();
    void showCopy();
    /// The failure's view: what failed, a retry and the way out to the browser.
    QWidget *buildFailurePage();
    /// Fits each page inside the view, its width and its height.
    void fitPages();
    void showFailure(const QString &text);
    void followScroll();
    void showPosition();

    state::Scope &_scope;
    ProjectFile _file;
    QString _localPath;
    bool _isLoading = true;
    QString _errorText;
    int _totalPages = 0;
    int _currentPage = 0;
    QLabel *_position;
    QStackedWidget *_body;
    QLabel *_failureText;
    QWidget *_failure;
    QScrollArea *_scroll;
    PdfPageView *_pages = nullptr;
};
