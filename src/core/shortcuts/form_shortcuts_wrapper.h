#pragma once

#include <QWidget>

#include <functional>

/// Wraps a form page with the form shortcuts. It never takes the focus itself: the keys reach
/// it from whichever field of the form has the focus.
class FormShortcutsWrapper : public QWidget {
    Q_OBJECT

public:
    struct Callbacks {
        std::function<void()> onSave;
        std::function<void()> onSubmitAndClose;
    };

    FormShortcutsWrapper(QWidget *page, Callbacks callbacks, QWidget *parent = nullptr);
};
