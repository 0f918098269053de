#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

namespace ui {
class TextField;
}

/// Whether a typed address is accepted: trimmed, one "@", no blanks, and a dot with text on both
/// sides after the "@".
bool isAcceptedEmailAddress(const QString &typed);

/// A list of e-mail addresses as removable chips with a field to type one more. The owner keeps
/// the list: every change comes as a whole new list through `onChanged`.
class EmailRecipientsEditor : public QWidget {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const QStringList &)>;

    EmailRecipientsEditor(const QStringList &recipients, OnChanged onChanged, const QString &label,
        QWidget *parent = nullptr);

    [[nodiscard]] ui::TextField *field() const { return _field; }
    /// Adds the typed address, or shows why it cannot be added.
    void add();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Leaving the field with an address in it adds it without taking the focus back.
    void addTyped(bool keepFocus);
    void removeAddress(const QString &address);

    QStringList _recipients;
    OnChanged _onChanged;
    ui::TextField *_field;
};
