#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class TextField;
}

/// The copy field of the send dialogs: a plain field while the list is empty, the recipients
/// editor once it is not, with a one-click copy to the signed-in user. The owner keeps the list.
class EmailCcField : public QWidget {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const QStringList &)>;

    EmailCcField(
        state::Scope &scope, const QStringList &cc, OnChanged onChanged, QWidget *parent = nullptr);

    /// The plain field while the list is empty; null otherwise.
    [[nodiscard]] ui::TextField *field() const { return _field; }
    /// Adds the typed address; an empty field does nothing.
    void addTyped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sendMeACopy();

    QStringList _cc;
    OnChanged _onChanged;
    QString _ownAddress;
    ui::TextField *_field = nullptr;
};
