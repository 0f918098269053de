#pragma once

#include "backend/messaging/outbox.h"
#include "backend/messaging/template_fill.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <string>

namespace backend {

struct Session;

/// The company's message templates of one kind: where they are kept and what their body is.
struct TemplateKind {
    enum class Body { email, text, document };

    std::string collection; // "workflow-email-templates", "sms-templates", ...
    Body body = Body::document;

    /// Whether the kind is sent on a trigger event (e-mails and text messages are).
    [[nodiscard]] bool triggered() const { return body != Body::document; }
    /// What a template of the kind is filled for: its trigger event, or the kind's document.
    [[nodiscard]] std::string useOf(const Json &fields) const;
    [[nodiscard]] static const TemplateKind &workflowEmail();
    [[nodiscard]] static const TemplateKind &sms();
    [[nodiscard]] static const TemplateKind &contract();
    [[nodiscard]] static const TemplateKind &installSignOff();
};

/// The four kinds of message template of a company: workflow e-mails and text messages tied to a
/// trigger event, and the contract and install sign-off documents. A template is checked as a
/// whole whenever it is written, so that none is stored that the sender could not fill: a
/// document's variable none fills is refused, and an e-mail or text message written with a
/// variable its event lacks is kept with a warning in the reply (the editor lets any event be
/// chosen for a template). The defaults of the triggered kinds are the
/// company's system templates, in its language.
class MessageTemplates {
public:
    MessageTemplates(Database &db, Records &records, Outbox &outbox)
        : _db(db)
        , _records(records)
        , _outbox(outbox)
        , _fill(db, records)
    { }

    /// Every template of the kind, by `sort_order`, then by age.
    Response list(const Session &session, const TemplateKind &kind);
    Response show(const Session &session, const TemplateKind &kind, std::int64_t id);
    Response create(const Session &session, const TemplateKind &kind, const Request &request);
    Response change(
        const Session &session, const TemplateKind &kind, std::int64_t id, const Request &request);
    Response remove(const Session &session, const TemplateKind &kind, std::int64_t id);
    /// A copy named "… (Copy)", placed last; a copy is never a system template.
    Response duplicate(const Session &session, const TemplateKind &kind, std::int64_t id);
    /// Adds the kind's default templates unless the company has system templates of it already.
    Response seedDefaults(const Session &session, const TemplateKind &kind);
    /// Drops every template of the kind, the company's own ones included, and puts the
    /// defaults back as they were first given.
    Response restoreDefaults(const Session &session, const TemplateKind &kind);
    /// Per trigger event, the variables a template sent on it may use, with their description.
    Response triggerEvents(const Session &session);
    /// The variables a document template may use, with their description.
    Response variables(const Session &session, const TemplateKind &kind);
    /// The unsaved template filled as a sent one is, from sample records and the company's own
    /// values; in HTML they are escaped.
    Response preview(const Session &session, const TemplateKind &kind, const Request &request);
    /// POST /workflow-email-templates/{id}/send: the template, filled from the company, the
    /// client the address belongs to (else the name given) and the message typed, to one
    /// address, replies going where the template's rule says (the sender's own address for
    /// "sender").
    Response send(const Session &session, std::int64_t id, const Request &request);

private:
    Json requireTemplate(std::int64_t companyId, const TemplateKind &kind, std::int64_t id);
    std::int64_t nextSortOrder(std::int64_t companyId, const TemplateKind &kind);
    void insertDefaults(std::int64_t companyId, const TemplateKind &kind);

    Database &_db;
    Records &_records;
    Outbox &_outbox;
    TemplateFill _fill;
};

/// Why a whole template of the kind cannot be stored, by member; empty when it can. A document
/// with a variable none fills is refused.
FieldErrors templateFaults(const TemplateKind &kind, const Json &fields);
/// The variables of the template that its event (or document) does not have, by member.
FieldErrors variableFaults(const TemplateKind &kind, const Json &fields);

} // namespace backend
