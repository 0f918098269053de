#pragma once

#include "ui/buttons/button.h"

#include <qcoro/qcorotask.h>

#include <functional>

namespace ui {
class CircularProgress;
}

/// A section's filled Save button with its save icon, which a small spinning ring takes the
/// place of while the section's changes are being saved. It is shown while edits wait, and it
/// counts them, so that a save's answer marks saved only what it sent: an edit made while the
/// save ran is still to be saved.
class SavingButton : public ui::Button {
    Q_OBJECT
public:
    explicit SavingButton(const QString &text, QWidget *parent = nullptr);

    /// An edit waits to be saved.
    void markChanged();
    /// The section shows the stored record again; nothing waits.
    void markSaved();

    /// Runs `work` unless a save runs already; on success tells `savedText`.
    void save(std::function<QCoro::Task<void>()> work, QString savedText);

private:
    /// While saving the ring stands in for the icon and the button takes no presses.
    void setSaving(bool saving);

    ui::CircularProgress *_progress;
    bool _hasChanges = false;
    bool _isSaving = false;
    quint64 _revision = 0;
};
