#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QBoxLayout;
class SaveButtonBar;

/// Two fields of a form in one row, side by side on a wide page and one above the other on a
/// narrow one, as the page arranges them.
class PairRow : public QWidget {
    Q_OBJECT
public:
    PairRow(QWidget *first, QWidget *second, QWidget *parent = nullptr);
    /// The same for a row of more fields, each as wide as the others.
    explicit PairRow(const QList<QWidget *> &fields, QWidget *parent = nullptr);

    void setSideBySide(bool sideBySide);
    [[nodiscard]] bool sideBySide() const;

private:
    QBoxLayout *_layout;
};

/// A titled section card of a form holding `rows`, one under the other.
QWidget *formSection(const QString &title, const QList<QWidget *> &rows);

/// The validate → save → leave flow of a form page around its save bar. The page runs the
/// write itself and reports how it ended; a refused save keeps what the user typed.
class FormSaveFlow : public QObject {
    Q_OBJECT
public:
    FormSaveFlow(QWidget &page, SaveButtonBar &bar, std::function<bool()> validate);

    /// Starts a save and holds the bar: false, and nothing starts, while one runs or while
    /// the form does not validate.
    [[nodiscard]] bool begin();
    /// The save was refused: the bar is given back and the input stays.
    void refused();
    /// The save went through: the form holds no changes any more and the page leaves with
    /// `result` (see leaveFormPage).
    void saved(const QVariant &result, const QString &fallback);

    /// The user changed a field since the form was filled or saved.
    void markChanged() { _changed = true; }
    [[nodiscard]] bool hasChanges() const { return _changed; }
    [[nodiscard]] bool saving() const { return _saving; }

    /// Whether the page may close: at once without changes, else as the user answers the
    /// leave-with-changes question.
    [[nodiscard]] bool mayLeave(const QString &title, const QString &message) const;

private:
    void setSaving(bool saving);

    QWidget &_page;
    SaveButtonBar &_bar;
    std::function<bool()> _validate;
    bool _saving = false;
    bool _changed = false;
};

/// Back to the page that opened `page`, with `result`; to `fallback` when none did.
void leaveFormPage(QWidget *page, const QVariant &result, const QString &fallback);

/// Asks whether to leave a form with changes not saved: true to discard them, false to keep
/// editing (also when the question is closed).
bool askLeaveWithChanges(QWidget *page, const QString &title, const QString &message);
