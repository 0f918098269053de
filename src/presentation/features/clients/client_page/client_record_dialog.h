#pragma once

#include "ui/dialog.h"

#include <exception>
#include <functional>

class AppLoader;
class QScrollArea;

namespace ui {
class Button;
}

/// The modal form of one of a client's records: scrolling content whose width follows the
/// window, Cancel and Save, and a saving state in which both are off and Save shows a loader.
class ClientRecordDialog : public ui::Dialog {
    Q_OBJECT
public:
    static constexpr int kSavingLoaderSize = 20;

    /// `widthFor` gives the dialog's width for a window width; `savingLoaderSize` the size of
    /// the loader Save shows while saving.
    ClientRecordDialog(const QString &title, std::function<int(int)> widthFor, QWidget *parent,
        int savingLoaderSize = kSavingLoaderSize);

    [[nodiscard]] bool isSaving() const { return _saving; }
    [[nodiscard]] ui::Button *saveButton() const { return _save; }
    [[nodiscard]] ui::Button *cancelButton() const { return _cancel; }

signals:
    void saveRequested();

protected:
    /// Where the form goes; call once.
    void setForm(QWidget *form);
    void setSaving(bool saving);
    /// Ends a save: the failure's message with the form kept, or `success` and the closing.
    void finishSave(const std::exception_ptr &failure, const QString &success);
    QRect surfaceGeometry(const QSize &overlay) const override;
    /// A form that grows or shrinks (fields shown once their choices load) resizes the dialog.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<int(int)> _widthFor;
    QScrollArea *_scroll;
    ui::Button *_cancel;
    ui::Button *_save;
    AppLoader *_loader;
    bool _saving = false;
};
