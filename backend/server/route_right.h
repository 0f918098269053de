#pragma once

#include <QByteArray>

#include <algorithm>
#include <string>
#include <vector>

namespace backend {

/// What a row of the route table asks of the caller before its action runs. It has no
/// default: every row names its right, or says that it needs none (`publicRow`).
class RouteRight {
public:
    enum class Kind {
        Public, // no session: sign-in, public links, map tiles
        SignedIn, // any signed-in user, with a company or without one
        Member, // a member of the company, holding the permission the method needs (if any)
    };

    static RouteRight publicRow() { return RouteRight(Kind::Public); }
    static RouteRight signedIn() { return RouteRight(Kind::SignedIn); }
    /// A signed-in operator of the service (support, administration), with or without a
    /// company: no shop's member is one.
    static RouteRight serviceOperator()
    {
        RouteRight right(Kind::SignedIn);
        right._operators = true;
        return right;
    }
    /// Any member of the company, whatever the role.
    static RouteRight anyMember() { return RouteRight(Kind::Member); }
    /// A member holding `permission` in the company's permission map, for every method.
    static RouteRight need(const std::string &permission)
    {
        RouteRight right(Kind::Member);
        right._read = permission;
        right._write = permission;
        return right;
    }

    /// The same right for reads (GET), and `permission` for every other method.
    [[nodiscard]] RouteRight toWrite(const std::string &permission) const
    {
        RouteRight right = *this;
        right._write = permission;
        return right;
    }
    /// The same right, held in the company that the path's `:id` names rather than in the
    /// current one (the team's and a company's own paths).
    [[nodiscard]] RouteRight inPathCompany() const
    {
        RouteRight right = *this;
        right._pathCompany = true;
        return right;
    }

    /// The same right, and `method` may also be written by an operator signed in as the user,
    /// on the user's behalf: an ordinary business write a support operator makes to see what
    /// the user sees. Every other write is the user's own to make.
    [[nodiscard]] RouteRight onUsersBehalf(const QByteArray &method) const
    {
        RouteRight right = *this;
        if (!right.mayBeDoneOnBehalf(method))
            right._onBehalf.push_back(method);
        return right;
    }

    /// The same right, for a read that mints something a public route redeems (a consent
    /// state): it is carried out as a write, and never on the user's behalf.
    [[nodiscard]] RouteRight minting() const
    {
        RouteRight right = *this;
        right._mints = true;
        return right;
    }

    [[nodiscard]] Kind kind() const { return _kind; }
    /// The permission `method` needs here; empty when any member may.
    [[nodiscard]] const std::string &permissionFor(const QByteArray &method) const
    {
        return method == "GET" ? _read : _write;
    }
    [[nodiscard]] bool inPathCompanyOnly() const { return _pathCompany; }
    /// Whether only an operator of the service may send a request here.
    [[nodiscard]] bool operatorsOnly() const { return _operators; }
    /// Whether a read here mints something a public route redeems.
    [[nodiscard]] bool mints() const { return _mints; }
    /// Whether an operator signed in as the user may send `method` here: reads that mint
    /// nothing, and the writes the row allows on the user's behalf.
    [[nodiscard]] bool mayBeDoneOnBehalf(const QByteArray &method) const
    {
        return (method == "GET" && !_mints)
            || std::find(_onBehalf.begin(), _onBehalf.end(), method) != _onBehalf.end();
    }

private:
    explicit RouteRight(Kind kind)
        : _kind(kind)
    { }

    Kind _kind;
    std::string _read;
    std::string _write;
    bool _pathCompany = false;
    bool _operators = false;
    bool _mints = false;
    std::vector<QByteArray> _onBehalf;
};

} // namespace backend
