#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class FlowLayout;
class TextField;
} // namespace ui

/// The copy field of the send dialogs: one field to type an address in, and the addresses added
/// as removable chips under it, with a one-click copy to the signed-in user. It stays the same
/// widget while the list changes, so the focus and what lies under it stay put; an address typed
/// and left in the field counts as a copy without moving anything. The owner keeps the list.
class EmailCcField : public QWidget {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const QStringList &)>;

    EmailCcField(
        state::Scope &scope, const QStringList &cc, OnChanged onChanged, QWidget *parent = nullptr);

    [[nodiscard]] ui::TextField *field() const { return _field; }
    /// Adds the typed address as a chip, or says why it cannot be; an empty field does nothing.
    void addTyped();
    /// Shows `cc` as the added addresses: a list the owner changed elsewhere (a contact picked).
    void setAddresses(const QStringList &cc);

private:
    void sendMeACopy();
    void renderChips();
    // The added addresses and the one still typed in the field.
    [[nodiscard]] QStringList withTyped() const;

    QStringList _cc;
    OnChanged _onChanged;
    QString _ownAddress;
    ui::TextField *_field = nullptr;
    QWidget *_chips = nullptr;
    ui::FlowLayout *_flow = nullptr;
};
