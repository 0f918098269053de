#pragma once

#include <QWidget>

#include <exception>
#include <functional>

class ErrorState;
class QStackedWidget;
class SaveButtonBar;

namespace ui {
class Button;
}

/// The frame of a template form page: the company-scoped title ("Edit Template" or "Create
/// Template"), the "Preview" button of an existing template, and the body over its save bar,
/// whose save the keyboard's save shortcut runs too. While an existing template loads only the
/// title and a loader show; a failed load shows the failure with its retry and no save bar, so
/// that no empty form can be saved over the template.
class TemplateFormScaffold : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> save;
        std::function<void()> preview;
        /// Loads the template again after a failed load.
        std::function<void()> retry;
    };

    TemplateFormScaffold(bool isEditing, QWidget *body, Actions actions, QWidget *parent = nullptr);

    void showLoading();
    void showLoadFailure(const std::exception_ptr &failure);
    void showForm();

    [[nodiscard]] SaveButtonBar *saveBar() const { return _saveBar; }

private:
    void showPreviewButton(bool shown);

    Actions _actions;
    QStackedWidget *_views;
    QWidget *_loading;
    ErrorState *_failure;
    QWidget *_formPage;
    SaveButtonBar *_saveBar;
    ui::Button *_preview = nullptr;
};
