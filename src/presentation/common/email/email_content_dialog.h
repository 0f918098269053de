#pragma once

#include "data/models/administration/email_log.h"

#include "ui/modal_overlay.h"

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What a sent e-mail looked like: loads the full log entry once and shows its HTML body through
/// the safe preview, with the attachments' names.
class EmailContentDialog : public ui::ModalOverlay {
    Q_OBJECT
public:
    enum class Shown { loading, error, content, unavailable };

    EmailContentDialog(EmailLog log, state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] Shown shown() const { return _shown; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void load();
    void display(Shown shown);
    QWidget *buildError();
    QWidget *buildContent();
    QWidget *buildUnavailable();
    [[nodiscard]] QString title() const;

    EmailLog _log;
    state::Scope &_scope;
    std::optional<EmailLog> _detail;
    QString _error;
    Shown _shown = Shown::loading;
    QWidget *_current = nullptr;
};

/// Opens the content dialog of a logged e-mail; returns when it closes.
void showEmailContentDialog(QWidget *context, const EmailLog &log, state::Scope &scope);
