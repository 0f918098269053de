#pragma once

#include "data/models/administration/email_log.h"

#include "ui/modal_overlay.h"

#include <memory>
#include <optional>

class EmailLogDataSource;

/// What a sent e-mail looked like: loads the full log entry once and shows its HTML body through
/// the safe preview, with the attachments' names.
class EmailContentDialog : public ui::ModalOverlay {
    Q_OBJECT
public:
    enum class Shown { loading, error, content, unavailable };

    EmailContentDialog(
        EmailLog log, std::shared_ptr<EmailLogDataSource> dataSource, QWidget *parent = nullptr);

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
    std::shared_ptr<EmailLogDataSource> _dataSource;
    std::optional<EmailLog> _detail;
    QString _error;
    Shown _shown = Shown::loading;
    QWidget *_current = nullptr;
};

/// Opens the content dialog of a logged e-mail; returns when it closes.
void showEmailContentDialog(
    QWidget *context, const EmailLog &log, std::shared_ptr<EmailLogDataSource> dataSource);
