#!/usr/bin/env python3
"""Checks that the sources of one library can be compiled together, several files as one unit.

A library is src/ (the application module), src/host, each folder of platform/, backend/, each
program of bench/, each folder of tests/. Refused, and printed one per line:

- two classes of one library with one qualified name: two definitions of one class in one program
  are undefined behaviour that no compiler reports. Classes in an anonymous namespace are private
  to their file and are not counted here.
- two files of one library that define the same file-local name: anything declared at namespace
  scope inside an anonymous namespace, and namespace-scope `static` functions and variables, each
  qualified by its enclosing named namespaces. A unity build compiles several files of a folder as
  one translation unit, where those names meet; which files meet changes as folders grow, so the
  name must be unique in the whole library. Overloads within one file are fine, and so is one
  type alias or using-declaration that files repeat word for word. A logging category declared in
  an anonymous namespace counts as its function.
- two headers of one library that define one inline variable (`inline const auto
  clientsProvider = ...`) with one qualified name: the linker keeps one of the two definitions
  for the whole program without a word, and every file that meant the other reads the one kept.
- in a .cpp file, `using namespace X;` at namespace scope, unless X is a literals namespace
  (`Qt::StringLiterals`, `std::chrono_literals`, ...): it would reach every file compiled after it.
- in a .cpp file, a `#define` without an `#undef` of the same name after it, for the same reason.
"""
import collections
import pathlib
import re
import sys

import report

TOKEN = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'|[A-Za-z_]\w*|::|[{};:<>()\[\]=,]')
IDENTIFIER = re.compile(r'[A-Za-z_]\w*')
MACRO_NAME = re.compile(r'[A-Z][A-Z0-9_]+')
EXPORT_MACRO = re.compile(r'[A-Z_]+_EXPORT')
RAW_STRING = re.compile(r'R"([^(]*)\((?:.|\n)*?\)\1"')
COMMENT = re.compile(r'//[^\n]*|/\*(?:.|\n)*?\*/')
# Texts come first, so that "//" inside one starts no comment.
TEXT_OR_COMMENT = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|' + COMMENT.pattern)
PREPROCESSOR = re.compile(r'^\s*#[^\n]*(?:\\\n[^\n]*)*', re.MULTILINE)
DEFINE = re.compile(r'^\s*#\s*define\s+(\w+)', re.MULTILINE)
UNDEF = re.compile(r'^\s*#\s*undef\s+(\w+)', re.MULTILINE)
OPENERS = {'(', '[', '{'}
CLOSERS = {')', ']', '}'}
TYPE_KEYWORDS = {'class', 'struct', 'union', 'enum'}
NOT_NAMES = {'decltype', 'operator', 'static_assert', 'extern', 'friend', 'namespace'}


def library_of(relative):
    parts = relative.split('/')
    if parts[0] == 'src':
        return 'src/host' if parts[1] == 'host' else 'src'
    if parts[0] in ('platform', 'tests', 'bench') and len(parts) > 2:
        return '/'.join(parts[:2])
    return parts[0]


def without_comments(text):
    return TEXT_OR_COMMENT.sub(lambda match: ' ' if match[0][0] == '/' else match[0], text)


def tokens_of(text):
    text = without_comments(RAW_STRING.sub('""', text))
    text = PREPROCESSOR.sub(' ', text)
    return TOKEN.findall(text)


def group_end(tokens, i):
    """The index just past the bracket group that opens at tokens[i]."""
    depth = 0
    for j in range(i, len(tokens)):
        if tokens[j] in OPENERS:
            depth += 1
        elif tokens[j] in CLOSERS:
            depth -= 1
            if depth == 0:
                return j + 1
    return len(tokens)


def without_prefixes(declaration):
    """The declaration without its leading attributes and template parameter lists."""
    while True:
        if declaration[:2] == ['[', '[']:
            declaration = declaration[group_end(declaration, 0):]
        elif declaration[:2] == ['template', '<']:
            depth = 0
            for k in range(1, len(declaration)):
                depth += {'<': 1, '>': -1}.get(declaration[k], 0)
                if depth == 0:
                    break
            declaration = declaration[k + 1:]
        else:
            return declaration


def declaration_end(tokens, i):
    """The index just past the declaration that starts at tokens[i]: its ';' or function body."""
    head = without_prefixes(tokens[i:i + 64])
    type_head = bool(head) and head[0] in TYPE_KEYWORDS
    function_like = assigned = initializer_list = False
    j = i
    while j < len(tokens):
        token = tokens[j]
        if token == ';':
            return j + 1
        if token == '}' or (token == 'namespace' and j > i and tokens[j - 1] != 'using'):
            return j   # a macro call without ';' ran into the end of its scope
        if token == '=':
            assigned = True
        elif token == ':' and function_like:
            initializer_list = True
        elif token == '(' and not assigned:
            function_like = True
        elif token == '{' and function_like and not assigned and not type_head:
            if not initializer_list or tokens[j - 1] in (')', '}'):
                return group_end(tokens, j)   # a function body
        j = group_end(tokens, j) if token in OPENERS else j + 1
    return j


def namespace_scope_declarations(tokens):
    """Yields (enclosing namespaces, tokens) for each declaration at namespace scope.

    The enclosing namespaces are names, None for an anonymous one. Class and function bodies stay
    inside their declaration's tokens.
    """
    namespaces = []
    i = 0
    while i < len(tokens):
        token = tokens[i]
        if token == 'inline' and tokens[i + 1:i + 2] == ['namespace']:
            i += 1
        elif token == 'namespace':
            j = i + 1
            while j < len(tokens) and tokens[j] not in ('{', ';', '='):
                j += 1
            if j < len(tokens) and tokens[j] == '{':
                name = [t for t in tokens[i + 1:j] if t != '::']
                namespaces.append('::'.join(name) if name else None)
                i = j + 1
            else:
                i = declaration_end(tokens, i)
        elif token == '}':
            if namespaces:
                namespaces.pop()
            i += 1
        elif token == ';':
            i += 1
        elif token == '{':
            i = group_end(tokens, i)   # the body of a macro call such as TEST(...) { }
        elif MACRO_NAME.fullmatch(token) and tokens[i + 1:i + 2] == ['(']:
            end = group_end(tokens, i + 1)   # a macro call, which may lack its ';'
            yield list(namespaces), tokens[i:end]
            i = end
        else:
            end = declaration_end(tokens, i)
            yield list(namespaces), tokens[i:end]
            i = end


def defined_type(declaration):
    """(keyword, name) of a class, struct, union or enum the declaration defines, or None."""
    keyword = declaration[0]
    j = 1
    while j < len(declaration):
        if declaration[j] == '[':
            j = group_end(declaration, j)
        elif declaration[j] in ('class', 'struct') or EXPORT_MACRO.fullmatch(declaration[j]):
            j += 1
        else:
            break
    if j >= len(declaration) or not IDENTIFIER.fullmatch(declaration[j]):
        return None
    # A nested class defined outside its enclosing one ("struct Outer::Data {") is Outer::Data.
    name = declaration[j]
    k = j + 1
    while (k + 1 < len(declaration) and declaration[k] == '::'
           and IDENTIFIER.fullmatch(declaration[k + 1])):
        name += '::' + declaration[k + 1]
        k += 2
    while k < len(declaration) and declaration[k] not in ('{', ';', '(', '=', ')'):
        k += 1
    if k < len(declaration) and declaration[k] == '{':
        return keyword, name
    return None


def enumerators(declaration):
    """The names an unscoped enum definition puts into its enclosing namespace."""
    body = declaration[declaration.index('{'):]
    return [body[k] for k in range(1, len(body))
            if IDENTIFIER.fullmatch(body[k]) and body[k - 1] in ('{', ',')]


def declared_name(declaration):
    """(name, specifiers) of the function or variable a declaration introduces, or None.

    The specifiers are the tokens before the name; a qualified name (a member defined outside
    its class) and operators introduce nothing new.
    """
    angle = 0
    name = None
    for k, token in enumerate(declaration):
        if token == 'operator':
            return None
        if token == '<':
            angle += 1
        elif token == '>' and angle:
            angle -= 1
        elif angle == 0 and token in ('(', '=', '{', '[', ';'):
            break
        elif IDENTIFIER.fullmatch(token):
            name = None if k and declaration[k - 1] == '::' else token
            specifiers = declaration[:k]
    if name is None or name in NOT_NAMES:
        return None
    return name, specifiers


def file_local_names(declaration, anonymous):
    """(name, alias) for each name a namespace-scope declaration makes private to its file.

    The alias is the whole declaration for a type alias or a using-declaration, which two files
    may repeat word for word without clashing, and None for anything else.
    """
    declaration = without_prefixes(declaration)
    if not declaration or declaration[0] in NOT_NAMES:
        return []
    if declaration[0] == 'Q_LOGGING_CATEGORY':
        return [(declaration[2], None)] if anonymous else []
    if MACRO_NAME.fullmatch(declaration[0]) and declaration[1:2] == ['(']:
        return []
    if declaration[0] in TYPE_KEYWORDS:
        defined = defined_type(declaration)
        if not anonymous or not defined:
            return []
        keyword, name = defined
        names = [name]
        if keyword == 'enum' and declaration[1] not in ('class', 'struct'):
            names += enumerators(declaration)
        return [(name, None) for name in names]
    if declaration[0] in ('using', 'typedef'):
        if not anonymous or declaration[1] == 'namespace':
            return []
        alias = ' '.join(declaration)
        if declaration[0] == 'using' and declaration[2:3] == ['=']:
            return [(declaration[1], alias)]
        names = [t for t in declaration if IDENTIFIER.fullmatch(t)]
        return [(names[-1], alias)]
    introduced = declared_name(declaration)
    if introduced is None:
        return []
    name, specifiers = introduced
    return [(name, None)] if anonymous or 'static' in specifiers else []


def inline_variable(declaration):
    """The name of the inline variable a namespace-scope declaration defines, or None."""
    introduced = declared_name(without_prefixes(declaration))
    if introduced is None or 'inline' not in introduced[1]:
        return None
    name, specifiers = introduced
    following = declaration[declaration.index(name, len(specifiers)) + 1:][:1]
    return name if following in (['='], ['{']) else None


def clashes(definitions):
    """The names defined in more than one file, unless every file repeats one same alias."""
    found = {}
    for key, places in definitions.items():
        files = sorted({relative for relative, _ in places})
        aliases = {alias for _, alias in places}
        if len(files) > 1 and (None in aliases or len(aliases) > 1):
            found[key] = files
    return found


def using_directive(declaration):
    """The namespace a `using namespace X;` declaration names, or None for other declarations."""
    if declaration[:2] != ['using', 'namespace']:
        return None
    return ''.join(t for t in declaration[2:] if t != ';')


def is_literals_namespace(name):
    return name.lower().endswith('literals')


def unmatched_defines(text):
    """Macros a file defines and does not undefine after the definition."""
    text = without_comments(text)
    undefined = {match.group(1): match.start() for match in UNDEF.finditer(text)}
    return [match.group(1) for match in DEFINE.finditer(text)
            if undefined.get(match.group(1), -1) < match.start()]


def check_file(relative, text, classes, locals_, inlines, problems):
    is_source = relative.endswith(('.cpp', '.cc'))
    library = library_of(relative)
    file_classes, file_locals, file_inlines = set(), set(), set()
    for namespaces, declaration in namespace_scope_declarations(tokens_of(text)):
        anonymous = None in namespaces
        qualifier = [ns for ns in namespaces if ns is not None]
        head = without_prefixes(declaration)
        defined = defined_type(head) if head and head[0] in ('class', 'struct') else None
        if defined and not anonymous:
            file_classes.add('::'.join(qualifier + [defined[1]]))
        for name, alias in file_local_names(declaration, anonymous):
            file_locals.add(('::'.join(qualifier + [name]), alias))
        variable = None if anonymous else inline_variable(declaration)
        if variable:
            file_inlines.add('::'.join(qualifier + [variable]))
        directive = using_directive(declaration)
        if is_source and directive and not is_literals_namespace(directive):
            problems.append(f'{relative}: using namespace {directive} at namespace scope')
    for name in file_classes:
        classes[(library, name)].append(relative)
    for name, alias in file_locals:
        locals_[(library, name)].append((relative, alias))
    for name in file_inlines:
        inlines[(library, name)].append(relative)
    if is_source:
        for name in unmatched_defines(text):
            problems.append(f'{relative}: #define {name} has no #undef after it')


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.').resolve()
    classes = collections.defaultdict(list)
    locals_ = collections.defaultdict(list)
    inlines = collections.defaultdict(list)
    problems = []
    for relative, text in report.sources(root, ('src', 'platform', 'backend', 'tests', 'bench',
                                                'tools')):
        check_file(relative, text, classes, locals_, inlines, problems)
    class_clashes = {key: files for key, files in classes.items() if len(files) > 1}
    local_clashes = clashes(locals_)
    inline_clashes = {key: files for key, files in inlines.items() if len(files) > 1}
    for (library, name), files in sorted(class_clashes.items()):
        print(f'{library}: class {name} is defined in {", ".join(files)}')
    for (library, name), files in sorted(local_clashes.items()):
        print(f'{library}: file-local name {name} is defined in {", ".join(files)}')
    for (library, name), files in sorted(inline_clashes.items()):
        print(f'{library}: inline variable {name} is defined in {", ".join(files)}')
    for problem in problems:
        print(problem)
    print(f'{len(class_clashes)} clashing class name(s), {len(local_clashes)} clashing file-local'
          f' name(s), {len(inline_clashes)} clashing inline variable(s), {len(problems)} leaking'
          f' using-directive(s) or macro(s)')
    return 1 if class_clashes or local_clashes or inline_clashes or problems else 0


if __name__ == '__main__':
    sys.exit(main())
