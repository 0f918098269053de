/*
 * Builds the table rows through which signed-in members list, restore and erase deleted records.
 * Each row pairs a method and a path pattern with a right and a handler, and the handlers pass
 * their work to _trash under the company taken from the session. The reading rows share one :kind
 * pattern, while restoring and erasing get a row per kind, because the right differs from kind to
 * kind.
 */
#include "backend/server/api.h"

#include "backend/administration/trash.h"
#include "backend/server/json_text.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

// The handlers capture this and reach _trash through it when a request arrives, so the rows must
// not be used after the Api that built them is gone.
std::vector<Route<SignedInCall>> Api::trashRoutes()
{
    using Row = Route<SignedInCall>;
    // A row for the `:kind` of records the trash keeps; other kinds are left to the rows below.
    const auto inTrash = [](auto action) {
        // The action is copied into the handler, which runs long after this helper has returned.
        // The kind is tested first: for an unknown one the && stops, the action never runs, and
        // the handler returns false.
        return [action](const SignedInCall &call, const PathMatch &path) {
            const QString kind = path.parameter(u"kind"_s);
            return Trash::isKind(kind)
                && replyOrPass(
                    call.respond, std::optional<Response>(action(call, toStd(kind), path)));
        };
    };
    // Restoring a deleted record of `kind` takes the right to edit such records, erasing it for
    // good the right to delete them.
    // A payment or an invoice restored counts again toward what it pays; a quote, toward its
    // project.
    const auto restoreFromTrash = [this](const QString &kind, RouteRight right) -> Row {
        // Starts with the kind itself and adds the kinds whose figures depend on it: payments
        // gives payments, invoices, orders; quotes gives quotes, projects; clients stays alone.
        std::vector<std::string> changes { toStd(kind) };
        if (kind == u"payments")
            changes.insert(changes.end(), { "invoices", "orders" });
        else if (kind == u"invoices")
            changes.emplace_back("orders");
        else if (kind == u"quotes")
            changes.emplace_back("projects");
        // The kind is written into the pattern, as in /trash/payments/:id/restore, so the handler
        // uses its captured copy and reads just the id from the path.
        return Row { "POST", u"/trash/"_s + kind + u"/:id/restore"_s, std::move(right),
            [this, kind](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _trash.restore(requireCompany(call.session), toStd(kind), requireId(path)));
            } }
            .takes(BodyShape::none())
            .changing(std::move(changes));
    };
    const auto purgeFromTrash = [this](const QString &kind, RouteRight right) -> Row {
        return Row {
            "DELETE", u"/trash/"_s + kind + u"/:id"_s, std::move(right),
            [this, kind](const SignedInCall &call, const PathMatch &path) {
                return reply(call.respond,
                    _trash.purge(requireCompany(call.session), toStd(kind), requireId(path)));
            }
        }.takes(BodyShape::none());
    };
    // The company requirement stands ahead of the rows that call requireCompany, and the fixed
    // summary path ahead of :kind, whose pattern would fit it too. Rights don't all follow the
    // edit and delete pair: payments take payments.create and payments.refund, contracts borrow
    // the project rights, and tasks are open to any member.
    return {
        needCompany(u"/trash/*"_s),
        answer("GET", u"/trash/summary"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _trash.summary(requireCompany(call.session));
            }),
        { "GET", u"/trash/:kind"_s, anyMember(),
            inTrash([this](const SignedInCall &call, const std::string &kind, const PathMatch &) {
                return _trash.list(requireCompany(call.session), kind, call.request);
            }) },
        { "GET", u"/trash/:kind/deleters"_s, anyMember(),
            inTrash([this](const SignedInCall &call, const std::string &kind, const PathMatch &) {
                return _trash.deleters(requireCompany(call.session), kind);
            }) },
        restoreFromTrash(u"clients"_s, need("crm.edit_clients")),
        purgeFromTrash(u"clients"_s, need("crm.delete_clients")),
        restoreFromTrash(u"projects"_s, need("projects.edit")),
        purgeFromTrash(u"projects"_s, need("projects.delete")),
        restoreFromTrash(u"quotes"_s, need("crm.edit_quotes")),
        purgeFromTrash(u"quotes"_s, need("crm.delete_quotes")),
        restoreFromTrash(u"orders"_s, need("orders.edit")),
        purgeFromTrash(u"orders"_s, need("orders.delete")),
        restoreFromTrash(u"invoices"_s, need("invoices.edit")),
        purgeFromTrash(u"invoices"_s, need("invoices.delete")),
        restoreFromTrash(u"payments"_s, need("payments.create")),
        purgeFromTrash(u"payments"_s, need("payments.refund")),
        restoreFromTrash(u"tasks"_s, anyMember()),
        purgeFromTrash(u"tasks"_s, anyMember()),
        restoreFromTrash(u"contracts"_s, need("projects.edit")),
        purgeFromTrash(u"contracts"_s, need("projects.delete")),
    };
}

} // namespace backend
