#!/usr/bin/env python3
"""check-anonymous-names.py <build dir>: fails when two sources of one target define the same
name in an anonymous namespace, or the same name as a type alias or constant of their own.

A unity build compiles several sources of a target as one translation unit, so two private
helpers of one name break the batch they happen to share, and which sources share a batch
changes whenever a file is added. A name two sources need lives once, in a header of the folder
that owns it. (A `using enum` or `using namespace` at namespace scope also reaches the sources
after it in a batch; the check does not see those.) The targets and their sources come from <build dir>/target-sources.txt, which
configuring writes (cmake/TaviroSourceList.cmake); the check runs before anything is compiled.
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

TOKEN = re.compile(r"""
    (?P<ident>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<number>\.?[0-9](?:[eEpP][+-]|[A-Za-z0-9_.']|)*)
  | (?P<punct>::|->|>>=|<<=|>>|<<|<=|>=|==|!=|&&|\|\||[-+*/%&|^!~=<>?:;,.(){}\[\]#])
""", re.VERBOSE)

CLASS_KEYS = {"struct", "class", "union", "enum"}
# Functions that argument-dependent lookup finds: one overload per type is their design.
OVERLOADED_BY_TYPE = {"PrintTo"}
SKIP_STATEMENTS = {"static_assert", "extern", "friend"}

def strip_source(text):
    """The text without comments, string and character literals, and preprocessor lines."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == "#":
            # A preprocessor line, with its continuations.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    i += 1
                i += 1
            continue
        if c == "/" and text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            out.append(" ")
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^()\\ ]{0,16})\(', text[i:i + 24])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', i + raw.end())
            i = n if end < 0 else end + len(raw.group(1)) + 2
            out.append('""')
            continue
        if c in "\"'":
            # A digit separator (1'000) is no character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append('""')
            continue
        if c == "\n":
            at_line_start = True
        elif not c.isspace():
            at_line_start = False
        out.append(c)
        i += 1
    return "".join(out)

def tokens(text):
    return [m.group(0) for m in TOKEN.finditer(strip_source(text))]

def skip_group(toks, i):
    """Index after the bracket group that opens at toks[i]."""
    pairs = {"(": ")", "[": "]", "{": "}", "<": ">"}
    opening = toks[i]
    closing = pairs[opening]
    depth = 0
    while i < len(toks):
        t = toks[i]
        if t == opening:
            depth += 1
        elif t == closing:
            depth -= 1
        elif opening == "<" and t == ">>":
            depth -= 2
        elif opening != "<" and t in "({[" and t != opening:
            i = skip_group(toks, i)
            continue
        if depth <= 0:
            return i + 1
        i += 1
    return i

def is_identifier(t):
    return re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", t) is not None

def declared_name(head):
    """The name a declaration head (its tokens up to the body, initialiser or ';') declares."""
    i = 0
    while i < len(head) and head[i] == "template" and i + 1 < len(head) and head[i + 1] == "<":
        i = skip_group(head, i + 1)
    head = head[i:]
    if not head:
        return None
    if head[0] in SKIP_STATEMENTS:
        return None
    if head[0] == "using":
        if len(head) == 2 and is_identifier(head[1]) and head[1] != "namespace":
            return head[1]  # an alias; the head ends before its '='
        if len(head) > 2 and is_identifier(head[1]) and head[2] == "=":
            return head[1]
        return None
    if head[0] == "typedef":
        names = [t for t in head if is_identifier(t)]
        return names[-1] if names else None
    # The last identifier before the first '(', '=', '{', '[' or ':' outside template brackets.
    angle = 0
    last = None
    qualified = False
    i = 0
    while i < len(head):
        t = head[i]
        if t == "operator":
            return None
        if t == "[" and i + 1 < len(head) and head[i + 1] == "[":
            i = skip_group(head, i)  # an attribute
            continue
        if t in ("alignas", "decltype") and i + 1 < len(head) and head[i + 1] == "(":
            i = skip_group(head, i + 1)
            continue
        if t == "<" and last is not None:
            angle += 1
        elif t == ">" and angle:
            angle -= 1
        elif t == ">>" and angle:
            angle = max(0, angle - 2)
        elif angle == 0 and t in ("(", "=", "{", "[", ";", ","):
            break
        elif angle == 0 and t == ":" and last is not None:
            break
        elif is_identifier(t) and angle == 0:
            last = t
            qualified = i > 0 and head[i - 1] == "::"
        i += 1
    if last is None or qualified:
        return None  # nothing declared, or a member of a class defined before
    if re.fullmatch(r"[A-Z][A-Z0-9_]*", last) and i < len(head) and head[i] == "(":
        return None  # a macro such as TEST(...)
    if last in OVERLOADED_BY_TYPE:
        return None
    return last

def anonymous_names(toks):
    """Every name declared directly in an anonymous namespace, keyed by the named namespaces
    around it (a name in sds::{anonymous} does not meet one in layout::{anonymous})."""
    names = set()
    scope = []  # per open brace: the namespace name, "" for an anonymous one, None for others

    def in_anonymous():
        return any(s == "" for s in scope)

    def scope_key():
        return "::".join(s for s in scope if s)

    i = 0
    while i < len(toks):
        t = toks[i]
        if t == "namespace":
            j = i + 1
            path = []
            while j < len(toks) and toks[j] != "{" and toks[j] != ";" and toks[j] != "=":
                if is_identifier(toks[j]) and toks[j] != "inline":
                    path.append(toks[j])
                j += 1
            if j < len(toks) and toks[j] == "{":
                scope.append("::".join(path))
                i = j + 1
                continue
            while j < len(toks) and toks[j] != ";":
                j += 1  # an alias may name the same namespace again
            i = j + 1
            continue
        if t == "}":
            if scope:
                scope.pop()
            i += 1
            continue
        if in_anonymous():
            # A declaration directly inside an anonymous namespace (or a named one within it).
            i, declared = declaration(toks, i)
            if declared:
                names.add((scope_key(),) + declared)
            continue
        if t == "{":
            i = skip_group(toks, i)
            continue
        if t in (";", "extern") or t == "template" or t == "}":
            i += 1
            continue
        # Outside an anonymous namespace a source's own names are its type aliases and its
        # constants (internal linkage): they meet another source's private names in a batch.
        start = i
        i, declared = declaration(toks, i)
        if declared and (declared[1] is not None or internal_constant(toks[start:i])):
            names.add((scope_key(),) + declared)
        if i == start:
            i += 1
    return names

def internal_constant(statement):
    """Whether a namespace-scope declaration defines a constant of internal linkage."""
    if not statement or statement[0] in ("inline", "extern", "template", "using", "typedef"):
        return False
    if "inline" in statement or "extern" in statement:
        return False
    head = []
    for t in statement:
        if t in ("=", "{", "(", ";"):
            break
        head.append(t)
    if "(" in statement[:len(head) + 1] and statement[len(head)] == "(":
        return False  # a function, or a constant the compiler could not tell from one
    return "constexpr" in head or "const" in head[:1] or (head[:2] == ["static", "const"])


def declaration(toks, i):
    """Reads one declaration from toks[i]; returns the index after it and the name it declares."""
    start = i
    head_end = None
    is_class = False
    j = i
    while j < len(toks) and toks[j] == "template" and j + 1 < len(toks) and toks[j + 1] == "<":
        j = skip_group(toks, j + 1)
    k = j
    while k < len(toks) and toks[k] in ("inline", "constexpr", "static", "const", "[[", "consteval"):
        k += 1
    if k < len(toks) and toks[k] in CLASS_KEYS:
        is_class = True
    seen_paren = False
    seen_assign = False
    while i < len(toks):
        t = toks[i]
        if t == ";":
            if head_end is None:
                head_end = i
            i += 1
            break
        if t == "}":
            break  # the end of the namespace itself
        if t == "=" and not seen_paren:
            seen_assign = True
            if head_end is None:
                head_end = i
        if t == "(":
            if head_end is None and not seen_assign:
                seen_paren = True
            i = skip_group(toks, i)
            continue
        if t == "[":
            i = skip_group(toks, i)
            continue
        if t == "{":
            if head_end is None:
                head_end = i
            i = skip_group(toks, i)
            if is_class or seen_assign or not seen_paren:
                continue  # a class body or a braced initialiser: the ';' follows
            break  # a function body
        i += 1
    head = toks[start:head_end if head_end is not None else i]
    whole = toks[start:i]
    if len(head) == 2 and head[0] == "using" and len(whole) > 3 and whole[2] == "=":
        # An alias may be declared again for the same type; only a different one clashes.
        return i, (head[1], " ".join(whole[3:]).rstrip(" ;"))
    name = None
    if is_class:
        rest = head[k - start:]
        rest = [t for t in rest if t not in ("struct", "class", "union", "enum", "final")]
        idents = []
        for t in rest:
            if t in ("{", ":"):
                break
            if is_identifier(t):
                idents.append(t)
        name = idents[-1] if idents else None
    else:
        name = declared_name(head)
    return i, (name, None) if name else None

def main():
    if len(sys.argv) != 2:
        print("usage: check-anonymous-names.py <build dir>", file=sys.stderr)
        return 2
    build = Path(sys.argv[1])
    listing = build / "target-sources.txt"
    if not listing.is_file():
        print(f"{listing}: missing; configure the build first", file=sys.stderr)
        return 2
    root = Path(__file__).resolve().parent.parent
    targets = defaultdict(list)
    for line in listing.read_text(encoding="utf-8").splitlines():
        if line.strip():
            target, source = line.split("\t", 1)
            targets[target].append(source)

    cache = {}
    clashes = []
    for target, sources in sorted(targets.items()):
        owners = defaultdict(list)
        for source in sources:
            if source not in cache:
                text = (root / source).read_text(encoding="utf-8", errors="replace")
                cache[source] = anonymous_names(tokens(text))
            for scope, name, alias in cache[source]:
                owners[(scope, name)].append((source, alias))
        for (scope, name), entries in sorted(owners.items()):
            files = sorted({source for source, _ in entries})
            aliases = {alias for _, alias in entries}
            if len(aliases) == 1 and None not in aliases:
                continue  # the same alias in each
            if len(files) > 1:
                where = f"{scope}::" if scope else ""
                clashes.append(f"{target}: {where}{name} in {', '.join(files)}")
    if clashes:
        print("names that more than one source of a target keeps for itself (in an anonymous "
              "namespace, or as a type alias or constant); move each into a header of the folder "
              "that owns it:", file=sys.stderr)
        for clash in clashes:
            print(f"  {clash}", file=sys.stderr)
        return 1
    return 0

if __name__ == "__main__":
    sys.exit(main())
