#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <optional>

class HtmlEditorWidget;
class HtmlPreviewWidget;
class EmailEditorDesk;
class QStackedLayout;
class QTimer;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The body of an e-mail being written: the editor on a sheet framed by the company's own header
/// and footer, and a preview of the whole e-mail in the company's design that follows typing
/// once it pauses. Wide, both panes stand side by side; narrow, one shows at a time.
class EmailBodyArea : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPreviewDelayMs = 350;

    explicit EmailBodyArea(state::Scope &scope, QWidget *parent = nullptr);
    ~EmailBodyArea() override;

    /// The body as last reported by the editor, without the company's design.
    [[nodiscard]] QString bodyHtml() const { return _bodyHtml; }
    [[nodiscard]] QString previewHtml() const { return _previewHtml; }
    [[nodiscard]] HtmlEditorWidget *editor() const;
    [[nodiscard]] HtmlPreviewWidget *preview() const { return _preview; }
    [[nodiscard]] EmailEditorDesk *desk() const { return _desk; }

    /// Replaces the body at once in the preview and, after this frame, in the editor.
    void setBody(const QString &html);
    /// Side by side, or one pane at a time.
    void setNarrow(bool narrow);
    /// In the narrow layout: the preview instead of the editor.
    void setPreviewShown(bool shown);
    [[nodiscard]] bool isPreviewShown() const { return _previewShown; }

private:
    void takeWrapper();
    void bodyEdited(const QString &html);
    void showPreviewOf(const QString &body);
    void arrange();

    state::Scope &_scope;
    EmailEditorDesk *_desk;
    QWidget *_previewPane;
    HtmlPreviewWidget *_preview;
    QTimer *_previewTimer;
    std::optional<QString> _wrapper;
    QString _bodyHtml;
    QString _previewHtml;
    bool _narrow = false;
    bool _previewShown = false;
    bool _deskShown = true;
    state::Subscription _wrapperWatch;
};
