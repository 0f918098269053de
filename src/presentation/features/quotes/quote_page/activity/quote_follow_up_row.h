#pragma once

#include <QString>
#include <QWidget>

#include <qcoro/qcorofwd.h>

#include <functional>

struct Quote;
namespace ui {
class Button;
}

/// Stops (true) or resumes (false) the quote's follow-ups and has the page read it again;
/// throws on a refusal.
using SetQuoteFollowUpsStopped = std::function<QCoro::Task<void>(bool stopped)>;

/// Where the automatic follow-ups of a sent quote stand, with Stop or Resume where they apply.
class QuoteFollowUpRow : public QWidget {
    Q_OBJECT
public:
    QuoteFollowUpRow(const Quote &quote, const QString &timeZone, SetQuoteFollowUpsStopped send,
        QWidget *parent = nullptr);

private:
    void setStopped(bool stopped);

    SetQuoteFollowUpsStopped _setStopped;
    ui::Button *_button = nullptr;
};
