#!/usr/bin/env python3
"""Checks that no process-wide mutable state appears outside a short allow-list.

Process-wide state outlives every screen, test and container scope that touches it, so one test
leaks into the next and two windows share what each thinks is its own. Such state belongs to its
owner: a member of the object that uses it, a value passed in, or the state container. Refused,
in src/ and platform/:

- a variable at namespace scope (also `inline` in a header) that is not const;
- a `static` or `thread_local` data member of a class that is not const;
- a `static` or `thread_local` variable in a function body that is not const;
- a Q_GLOBAL_STATIC of a type that is not const.

Const means `constexpr`, a `const` object, a `const` pointer or a reference to const: state built
once and never changed. What is legitimately process-wide (a registry the platform needs, a cache
of immutable data used from one thread) is listed in mutable_statics_allowed.txt as
`path: name  # reason`, where name is the variable's name, qualified by its class or function
(`Class::name`, `function::name`). Prints each unlisted mutable static and each entry that no
longer matches anything, and exits non-zero when there is one.
"""
import pathlib
import re
import sys

import report
from check_class_names import (IDENTIFIER, MACRO_NAME, PREPROCESSOR, RAW_STRING,
                               TEXT_OR_COMMENT, TYPE_KEYWORDS, declaration_end, group_end,
                               without_prefixes)

FOLDERS = ('src', 'platform')
ALLOW_LIST = pathlib.Path(__file__).with_name('mutable_statics_allowed.txt')
# Numbers and the pointer, reference and member-access signs are tokens too: they tell a
# variable's initializer from a parameter list and a pointer from the object it points to.
TOKEN = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'|\d[\w.\']*|[A-Za-z_]\w*|::'
                   r'|[{};:<>()\[\]=,*&.]')
ACCESS_LABELS = {'public', 'protected', 'private', 'signals', 'slots', 'Q_SIGNALS', 'Q_SLOTS'}
STORAGE = {'static', 'thread_local'}
NOT_VARIABLES = {'using', 'typedef', 'friend', 'extern', 'static_assert', 'namespace',
                 'template', 'operator', 'return', 'concept'}
GLOBAL_STATIC = {'Q_GLOBAL_STATIC', 'Q_GLOBAL_STATIC_WITH_ARGS'}
STOPS = {'=', '{', '(', '[', ';', ':'}
# An expression inside parentheses: `Type name(...)` then builds a variable, not a function.
EXPRESSION = re.compile(r'["\'\d.]|(?:this|nullptr|true|false|new)$')


def blank(match):
    """A comment, raw text or preprocessor line as blanks that keep its line breaks."""
    return re.sub(r'[^\n]', ' ', match[0])


def code_of(text):
    """The text with comments and preprocessor lines blanked out and raw texts emptied, each
    token still on its own line."""
    text = RAW_STRING.sub(lambda match: '""' + '\n' * match[0].count('\n'), text)
    text = TEXT_OR_COMMENT.sub(lambda match: blank(match) if match[0][0] == '/' else match[0],
                               text)
    return PREPROCESSOR.sub(blank, text)


def declarator(declaration):
    """(index of the declared name, its specifier tokens), or None when nothing is named."""
    angle = 0
    found = None
    for k, token in enumerate(declaration):
        if token == 'operator':
            return None
        if token == '<':
            angle += 1
        elif token == '>' and angle:
            angle -= 1
        elif angle == 0 and token in STOPS:
            break
        elif angle == 0 and IDENTIFIER.fullmatch(token) and token not in ('const', 'volatile'):
            found = k
    if found is None:
        return None
    return found, declaration[:found]


def is_const(specifiers):
    """Whether a variable with these specifiers stays as it is built."""
    if 'constexpr' in specifiers:
        return True
    depth = 0
    outer = []
    for token in specifiers:
        if token == '<':
            depth += 1
        elif token == '>' and depth:
            depth -= 1
        elif depth == 0:
            outer.append(token)
    pointer = max((k for k, token in enumerate(outer) if token == '*'), default=-1)
    reference = max((k for k, token in enumerate(outer) if token == '&'), default=-1)
    if pointer > reference:
        return 'const' in outer[pointer:]
    if reference >= 0:
        return 'const' in outer[:reference]
    return 'const' in outer


def parameter_list(group):
    """Whether the tokens of a parenthesised group read as parameters rather than arguments."""
    if '=' in group or '[' in group[1:-1]:
        return True   # a default argument or an array parameter
    return not any(EXPRESSION.match(token) for token in group)


def variable(declaration, function_scope):
    """(name, specifiers) of the variable a declaration defines, or None for anything else."""
    declaration = without_prefixes(declaration)
    if not declaration or declaration[0] in NOT_VARIABLES or declaration[0] in TYPE_KEYWORDS:
        return None
    found = declarator(declaration)
    if found is None:
        return None
    index, specifiers = found
    if index and declaration[index - 1] == '::':
        return None   # defines what its class or namespace declared
    if not specifiers or any(token in NOT_VARIABLES for token in specifiers):
        return None   # a call, a constructor or a declaration without a type
    after = declaration[index + 1:index + 2]
    if after == ['(']:
        if not function_scope:
            group = declaration[index + 1:group_end(declaration, index + 1)]
            rest = declaration[index + 1 + len(group):index + 2 + len(group)]
            if rest != [';'] or parameter_list(group):
                return None
    return declaration[index], specifiers


def global_static(call):
    """(name, type tokens) of a Q_GLOBAL_STATIC(Type, name, ...) call, or None."""
    inside = call[2:-1]
    angle = 0
    for k, token in enumerate(inside[:-1]):
        angle += {'<': 1, '>': -1}.get(token, 0)
        if token == ',' and angle == 0:
            return inside[k + 1], inside[:k]
    return None


def function_name(declaration):
    """The (qualified) name before the first parenthesis of a declaration, or its variable."""
    head = without_prefixes(declaration)
    for k, token in enumerate(head):
        if token in ('(', '=', '{'):
            name = [head[k - 1]] if k and IDENTIFIER.fullmatch(head[k - 1]) else []
            j = k - 2
            while j > 0 and head[j] == '::' and IDENTIFIER.fullmatch(head[j - 1]):
                name.insert(0, head[j - 1])
                j -= 2
            return '::'.join(name) or 'lambda'
    return 'lambda'


def block_statics(tokens, owner):
    """(name, token index) of the mutable statics in function bodies among tokens."""
    for k, token in enumerate(tokens):
        if token not in STORAGE or (k and tokens[k - 1] in STORAGE):
            continue
        start = k
        while start and tokens[start - 1] not in ('{', '}', ';', ':', ')'):
            start -= 1
        end = k
        while end < len(tokens) and tokens[end] not in (';', '{', '='):
            end = group_end(tokens, end) if tokens[end] in ('(', '[') else end + 1
        found = variable(tokens[start:end + 1], function_scope=True)
        if found and not is_const(found[1]):
            yield f'{owner}::{found[0]}', k


def scope_statics(tokens, begin, end, owner, in_class):
    """(name, token index) of the mutable statics declared in tokens[begin:end].

    The range is a namespace or, with in_class, the body of the class named owner.
    """
    i = begin
    while i < end:
        token = tokens[i]
        if token in ('inline', 'export') and tokens[i + 1:i + 2] == ['namespace']:
            i += 1
        elif token == 'namespace':
            j = i + 1
            while j < end and tokens[j] not in ('{', ';', '='):
                j += 1
            if j < end and tokens[j] == '{':
                close = group_end(tokens, j)
                yield from scope_statics(tokens, j + 1, close - 1, '', False)
                i = close
            else:
                i = declaration_end(tokens, i)
        elif token in ACCESS_LABELS or token == ';':
            i += 1
        elif token == ':' or token == '{':
            i = group_end(tokens, i) if token == '{' else i + 1
        elif MACRO_NAME.fullmatch(token) and tokens[i + 1:i + 2] != ['(']:
            i += 1   # Q_OBJECT and its kind
        elif MACRO_NAME.fullmatch(token):
            close = group_end(tokens, i + 1)
            found = global_static(tokens[i:close]) if token in GLOBAL_STATIC else None
            if found and 'const' not in found[1]:
                yield found[0], i
            i = close
        else:
            close = min(declaration_end(tokens, i), end)
            yield from declaration_statics(tokens, i, close, owner, in_class)
            i = close


def declaration_statics(tokens, begin, end, owner, in_class):
    declaration = tokens[begin:end]
    head = without_prefixes(declaration)
    if head and head[0] in TYPE_KEYWORDS and '{' in head:
        open_at = begin + (len(declaration) - len(head)) + head.index('{')
        names = [t for t in tokens[begin:open_at] if IDENTIFIER.fullmatch(t)
                 and t not in TYPE_KEYWORDS and t != 'final' and not MACRO_NAME.fullmatch(t)]
        name = names[0] if names else 'anonymous'
        qualified = f'{owner}::{name}' if owner else name
        yield from scope_statics(tokens, open_at + 1, group_end(tokens, open_at) - 1, qualified,
                                 True)
        return
    found = variable(declaration, function_scope=False)
    if found:
        name, specifiers = found
        shared = not in_class or STORAGE & set(specifiers)
        if shared and not is_const(specifiers):
            yield (f'{owner}::{name}' if owner else name), begin
    body = next((k for k, token in enumerate(declaration) if token == '{'), None)
    if body is not None:
        function = function_name(declaration)
        qualified = f'{owner}::{function}' if owner and '::' not in function else function
        for name, k in block_statics(declaration[body:], qualified):
            yield name, begin + body + k


def file_statics(text):
    """(name, line) of each mutable static in one source text."""
    code = code_of(text)
    matches = list(TOKEN.finditer(code))
    tokens = [match[0] for match in matches]
    for name, index in scope_statics(tokens, 0, len(tokens), '', False):
        yield name, code.count('\n', 0, matches[index].start()) + 1


def allowed_entries():
    """{(path, name): line number} of the allow-list."""
    entries = {}
    for number, line in enumerate(ALLOW_LIST.read_text(encoding='utf-8').splitlines(), 1):
        line = line.split('#', 1)[0].strip()
        if line:
            path, name = (part.strip() for part in line.split(':', 1))
            entries[(path, name)] = number
    return entries


def violations(root):
    allowed = allowed_entries()
    used = set()
    for relative, text in report.sources(root, FOLDERS):
        for name, line in file_statics(text):
            if (relative, name) in allowed:
                used.add((relative, name))
            else:
                yield f'{relative}:{line}: {name} is process-wide mutable state'
    for (relative, name), number in sorted(allowed.items()):
        if (relative, name) not in used:
            yield (f'{ALLOW_LIST.name}:{number}: {relative}: {name} matches no mutable static;'
                   ' remove the entry')


if __name__ == '__main__':
    sys.exit(report.run(violations, 'unlisted mutable static(s) or stale allow-list entries'))
