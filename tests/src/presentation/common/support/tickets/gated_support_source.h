/*
 * Provides a fake support data source whose answers a test hands out by position and in the order
 * it likes. Each operation goes through held(), which records the call, then either takes a ready
 * answer or suspends on a HeldAwaiter. The test later calls answer() or fail() with the call's
 * index, and wake() resumes the suspended coroutine on the spot. The HeldCall record is shared by
 * the list and the coroutine, and carries the result from one to the other.
 */
#pragma once

#include "core/errors/app_exception.h"
#include "data/datasources/messaging/support_data_source.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <any>
#include <coroutine>
#include <exception>
#include <map>
#include <memory>
#include <utility>

namespace ticketstest {

/// A call the fake data source holds until the test answers it.
struct HeldCall {
    QString call;
    std::any value;
    std::exception_ptr failure;
    bool answered = false;
    // Empty until the call suspends, and emptied again when it is woken.
    std::coroutine_handle<> waiter;
};

struct HeldAwaiter {
    // A plain pointer is enough because held() keeps its own shared pointer to the record in the
    // coroutine frame, even if a test clears the list of calls.
    HeldCall *held;
    bool await_ready() const noexcept { return held->answered; }
    void await_suspend(std::coroutine_handle<> handle) { held->waiter = handle; }
    void await_resume() const noexcept { }
};

/// The tickets' data source for a test: it sends nothing and notes each call ("operation
/// detail"). An operation with a ready answer gets it at once; every other call waits until the
/// test answers it, so the test decides in which order answers arrive.
class GatedSupportSource final : public SupportDataSource {
public:
    GatedSupportSource()
        : SupportDataSource(nullptr)
    { }

    // In order of arrival; the index given to answer() and fail() counts from 0 in this list, and
    // starts again at 0 after a test clears it.
    QList<std::shared_ptr<HeldCall>> calls;
    // Keyed by the operation name alone, such as "getTicket", without the detail. Entries are
    // copied out and not used up, so one entry serves repeated calls.
    std::map<QString, std::any> ready;
    std::map<QString, std::exception_ptr> readyFailures;

    [[nodiscard]] QStringList callTexts() const
    {
        QStringList texts;
        for (const auto &each : calls)
            texts.append(each->call);
        return texts;
    }

    // With no value the caller gets a default-made result. The resumed code runs inside this call,
    // so a test can often check the outcome on the next line.
    void answer(qsizetype index, std::any value = {})
    {
        HeldCall &held = *calls.at(index);
        held.value = std::move(value);
        wake(held);
    }
    void fail(qsizetype index, const QString &message = QStringLiteral("Servidor indisponível"))
    {
        HeldCall &held = *calls.at(index);
        held.failure = std::make_exception_ptr(AppException(message, 503));
        wake(held);
    }

    QCoro::Task<TicketListPage> getTickets(qint64 page, std::optional<QString> status) override
    {
        co_return co_await held<TicketListPage>(QStringLiteral("getTickets"),
            QString::number(page) + QStringLiteral(" ") + status.value_or(QStringLiteral("-")));
    }
    QCoro::Task<SupportTicket> getTicket(QString ticketId) override
    {
        co_return co_await held<SupportTicket>(QStringLiteral("getTicket"), ticketId);
    }
    QCoro::Task<> addMessage(QString ticketId, QString message, std::optional<QString> status,
        QList<PendingAttachment> attachments) override
    {
        // The bool is only a placeholder for an operation without a result; its value is dropped.
        // A missing status is noted as "-" and attachments by their number, as in "addMessage 11
        // Outra - 0".
        co_await held<bool>(QStringLiteral("addMessage"),
            ticketId + QStringLiteral(" ") + message + QStringLiteral(" ")
                + status.value_or(QStringLiteral("-")) + QStringLiteral(" ")
                + QString::number(attachments.size()));
    }
    QCoro::Task<> rateTicket(
        QString ticketId, qint64 rating, std::optional<QString> comment) override
    {
        co_await held<bool>(QStringLiteral("rateTicket"),
            ticketId + QStringLiteral(" ") + QString::number(rating) + QStringLiteral(" ")
                + comment.value_or(QStringLiteral("-")));
    }
    QCoro::Task<> reopenTicket(QString ticketId, std::optional<QString> reason) override
    {
        co_await held<bool>(QStringLiteral("reopenTicket"),
            ticketId + QStringLiteral(" ") + reason.value_or(QStringLiteral("-")));
    }
    QCoro::Task<> resolveTicket(QString ticketId) override
    {
        co_await held<bool>(QStringLiteral("resolveTicket"), ticketId);
    }
    QCoro::Task<> deleteMessage(QString ticketId, QString messageId) override
    {
        co_await held<bool>(
            QStringLiteral("deleteMessage"), ticketId + QStringLiteral(" ") + messageId);
    }

private:
    static void wake(HeldCall &held)
    {
        held.answered = true;
        // The handle is taken out before resuming, so answering the same call again cannot resume
        // a coroutine that has already moved on.
        if (auto handle = std::exchange(held.waiter, {}))
            handle.resume();
    }

    template <typename T> QCoro::Task<T> held(QString operation, QString detail)
    {
        auto call = std::make_shared<HeldCall>();
        call->call = operation + QStringLiteral(" ") + detail;
        calls.append(call);
        // A ready failure wins over a ready value for the same operation. Either one marks the
        // call answered, so the await below does not suspend.
        if (const auto found = readyFailures.find(operation); found != readyFailures.end()) {
            call->failure = found->second;
            call->answered = true;
        } else if (const auto value = ready.find(operation); value != ready.end()) {
            call->value = value->second;
            call->answered = true;
        }
        auto waiting = HeldAwaiter { call.get() };
        co_await waiting;
        if (call->failure)
            std::rethrow_exception(call->failure);
        if (!call->value.has_value())
            co_return T {};
        // The stored type must be exactly T; any other type makes any_cast throw std::bad_any_cast
        // into the code under test.
        co_return std::any_cast<T>(call->value);
    }
};

} // namespace ticketstest
