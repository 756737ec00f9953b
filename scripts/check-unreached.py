#!/usr/bin/env python3
"""Lists every function defined under src/ that the program never reaches, and fails on one without a reason.

A name is reached when it occurs in src/ outside declarations and definitions of that name: a call, a callback
taken by address (&Class::name), a name handed to std::function or used inside a macro. Occurrences inside the
body of a function count only once that function's own name is reached, so a function called only from unreached
ones (or from itself) is listed too. The check is by name: every override and overload of a reached name is
reached. Comments and string literals are stripped first; tests, benchmarks and tools are not read.
Never listed: constructors, destructors, operators, main, and overrides of a library class's virtual (Ogre,
CEGUI, OIS or Bullet call those through the base class we derive from): an override whose class reaches,
through our own classes, a base defined outside src/ without one of our classes declaring the name first.

Each function kept unreached has a line "Class::name: reason" (or "name: reason" for a free function) in
scripts/unreached-reasons.txt. Fails naming each unreached function without a reason and each reason whose
function is no longer unreached. Needs no build: it reads the sources only.

    check-unreached.py [root] [--reasons FILE] [--list]

--list prints the unreached functions (key, then where the first definition is) and their number, and checks
nothing.
"""
import argparse
import bisect
import pathlib
import re
import sys

STRIP = re.compile(
    r"//[^\n]*"
    r"|/\*.*?\*/"
    r'|(?:u8|[uUL])?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)"'
    r'|(?:u8|[uUL])?"(?:\\.|[^"\\\n])*"'
    r"|(?<![\w'])'(?:\\.|[^'\\\n])+'",
    re.S,
)
DIRECTIVE = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)
TOKEN = re.compile(r"[A-Za-z_]\w*|\d[\w.']*|::|->|&&|\.\.\.|\S")

# Words that start an expression or a statement: a name after one of them is used, not declared.
STATEMENT_WORDS = {
    "alignof", "and", "asm", "case", "co_await", "co_return", "co_yield", "decltype", "delete", "do", "else",
    "goto", "new", "not", "operator", "or", "return", "sizeof", "throw", "typeid", "using", "typedef",
    "namespace",
}
# Words followed by "(" that never name a function of ours.
NOT_FUNCTIONS = STATEMENT_WORDS | {
    "alignas", "catch", "defined", "for", "if", "noexcept", "requires", "static_assert", "switch", "while",
    "static_cast", "dynamic_cast", "const_cast", "reinterpret_cast", "void", "bool", "char", "int", "float",
    "double", "long", "short", "unsigned", "signed", "auto", "explicit", "decltype",
}
# Words before a declared name that are not its type: a prefix of only these declares a constructor.
SPECIFIERS = {
    "virtual", "static", "inline", "explicit", "constexpr", "consteval", "constinit", "friend", "extern",
    "mutable", "typename", "template",
}
ACCESS = {"public", "protected", "private"}
# Words after a parameter list that still belong to the declaration.
TRAILING = {"const", "volatile", "noexcept", "override", "final", "&", "&&", "throw"}
LIBRARY_NAMESPACES = ("Ogre::", "CEGUI::", "OIS::", "std::")


def strip(text):
    """The text with comments and string and character literals blanked out; newlines are kept."""

    def blank(match):
        found = match.group(0)
        if found.startswith("/"):
            return re.sub(r"[^\n]", " ", found)
        return '""' + "\n" * found.count("\n")

    return STRIP.sub(blank, text)


def split_directives(text):
    """The text with preprocessor lines turned into statement ends, and the names those lines use."""
    names = []

    def take(match):
        line = match.group(0)
        if not re.match(r"\s*#\s*include\b", line):
            names.extend(re.findall(r"[A-Za-z_]\w*", line)[2:] if re.match(r"\s*#\s*define\b", line) else
                         re.findall(r"[A-Za-z_]\w*", line)[1:])
        return ";" + re.sub(r"[^\n]", " ", line[1:])

    return DIRECTIVE.sub(take, text), names


class Source:
    """One file's tokens, with the partner of each bracket."""

    def __init__(self, path, text):
        self.path = path
        self.text, self.macro_names = split_directives(strip(text))
        matches = list(TOKEN.finditer(self.text))
        self.tokens = [m.group(0) for m in matches]
        self.offsets = [m.start() for m in matches]
        self.partner = [-1] * len(self.tokens)
        stacks = {"(": [], "{": [], "[": []}
        closers = {")": "(", "}": "{", "]": "["}
        for index, token in enumerate(self.tokens):
            if token in stacks:
                stacks[token].append(index)
            elif token in closers and stacks[closers[token]]:
                opener = stacks[closers[token]].pop()
                self.partner[opener] = index
                self.partner[index] = opener
        self.newlines = [m.start() for m in re.finditer("\n", self.text)]

    def line(self, index):
        return bisect.bisect_right(self.newlines, self.offsets[index]) + 1


def is_name(token):
    return token[0].isalpha() or token[0] == "_"


def declared_prefix(tokens):
    """Whether the tokens from the statement's start to a name followed by "(" declare that name.

    True: a declaration with a type ("static bool", "std::vector<int>", "Ogre::Vector3&"); None: only
    specifiers (a constructor); False: an expression (a call, an assignment, a return).
    """
    i, depth, typed = 0, 0, False
    if len(tokens) >= 2 and tokens[0] in ACCESS and tokens[1] == ":":
        i = 2
    while i < len(tokens):
        token = tokens[i]
        if token == "template" and i + 1 < len(tokens) and tokens[i + 1] == "<":
            i = skip_angles(tokens, i + 1)
            if i is None:
                return False
            continue
        if token == "[" and i + 1 < len(tokens) and tokens[i + 1] == "[":
            close = next((j for j in range(i + 2, len(tokens) - 1) if tokens[j] == "]" == tokens[j + 1]), None)
            if close is None:
                return False
            i = close + 2
            continue
        if token == "<":
            if i == 0 or not (is_name(tokens[i - 1]) or tokens[i - 1] == ">"):
                return False
            depth += 1
        elif token == ">":
            depth -= 1
            if depth < 0:
                return False
        elif depth == 0:
            if is_name(token):
                if token in STATEMENT_WORDS:
                    return False
                if token not in SPECIFIERS:
                    typed = True
            elif token not in ("::", "*", "&", "&&"):
                return False
        i += 1
    if depth or i == 0 or tokens[i - 1] == ":":
        return False  # an empty prefix: a call (or a constructor, which is never listed)
    return True if typed else None


def skip_angles(tokens, start):
    depth = 0
    for j in range(start, len(tokens)):
        depth += {"<": 1, ">": -1}.get(tokens[j], 0)
        if depth == 0:
            return j + 1
    return None


def body_after(source, close):
    """The opening brace of the body after a parameter list's closing parenthesis, or None (a declaration)."""
    tokens, i = source.tokens, close + 1
    while i < len(tokens):
        token = tokens[i]
        if token == "{":
            return i
        if token == "try":
            return i + 1 if i + 1 < len(tokens) and tokens[i + 1] == "{" else None
        if token in ("noexcept", "throw") and i + 1 < len(tokens) and tokens[i + 1] == "(":
            i = source.partner[i + 1] + 1
            continue
        if token == "->":
            while i < len(tokens) and tokens[i] not in ("{", ";", "="):
                i += 1
            continue
        if token not in TRAILING:
            return None
        i += 1
    return None


def tail_words(source, close):
    words, i = set(), close + 1
    while i < len(source.tokens) and source.tokens[i] in TRAILING:
        words.add(source.tokens[i])
        i += 1
    return words


class Tree:
    """What every file of src/ declares, defines and uses, and which names the program reaches."""

    def __init__(self, files):
        self.roots = set()  # names used outside every function body we list (and in macros)
        self.definitions = []  # (class or None, name, path, line, names its body uses)
        self.classes = {}  # class -> {"bases": [...], "members": {name: whether declared override}}
        for path, text in files:
            self.read(Source(path, text))

    def read(self, source):
        tokens = source.tokens
        self.roots.update(source.macro_names)
        declared_at = set()
        bodies = []  # (open, close, index into self.definitions)
        classes = []  # (name, body close)
        statement = 0
        index = 0
        while index < len(tokens):
            token = tokens[index]
            while classes and index > classes[-1][1]:
                classes.pop()
            if token in (";", "{", "}"):
                statement = index + 1
            if token in ("class", "struct") and (index == 0 or tokens[index - 1] not in ("enum", "<", ",")):
                opened = self.class_head(source, index)
                if opened is not None:
                    classes.append((tokens[index + 1], source.partner[opened]))
                    statement = opened + 1
                    index = opened + 1
                    continue
            if is_name(token) and index + 1 < len(tokens) and tokens[index + 1] == "(":
                self.maybe_declaration(source, index, statement, classes, declared_at, bodies)
            index += 1
        # Each use belongs to the innermost listed body around it; the rest are reached from the start.
        owner = [None] * len(tokens)
        for open_, close, definition in sorted(bodies, key=lambda body: body[0] - body[1]):
            owner[open_:close] = [self.definitions[definition][4]] * (close - open_)
        for index, token in enumerate(tokens):
            if is_name(token) and index not in declared_at:
                (self.roots if owner[index] is None else owner[index]).add(token)

    def class_head(self, source, index):
        """The opening brace of a class defined at index ("class Name [final] [: bases] {"), or None."""
        tokens = source.tokens
        i = index + 1
        if i >= len(tokens) or not is_name(tokens[i]):
            return None
        name = tokens[i]
        i += 1
        if i < len(tokens) and tokens[i] == "final":
            i += 1
        bases = []
        if i < len(tokens) and tokens[i] == ":":
            start = i + 1
            while i < len(tokens) and tokens[i] not in ("{", ";", "(", ")", "="):
                i += 1
            if i >= len(tokens) or tokens[i] != "{":
                return None
            bases = split_bases(tokens[start:i])
        if i >= len(tokens) or tokens[i] != "{" or source.partner[i] < 0:
            return None
        entry = self.classes.setdefault(name, {"bases": [], "members": {}})
        entry["bases"].extend(b for b in bases if b not in entry["bases"])
        return i

    def maybe_declaration(self, source, index, statement, classes, declared_at, bodies):
        tokens, name = source.tokens, source.tokens[index]
        before = tokens[index - 1] if index else ""
        if before in (".", "->", "~") or name in NOT_FUNCTIONS:
            return
        start, qualifiers = index, []
        while start >= 2 and tokens[start - 1] == "::" and is_name(tokens[start - 2]):
            qualifiers.insert(0, tokens[start - 2])
            start -= 2
        if start >= 1 and tokens[start - 1] == "::":
            return  # a global-scope call: ::name(...)
        prefix = tokens[statement:start]
        if len(prefix) > 60:
            return
        verdict = declared_prefix(prefix)
        if verdict is False:
            return
        declared_at.add(index)
        if verdict is None:
            return  # a constructor
        close = source.partner[index + 1]
        if close < 0:
            return
        owner = qualifiers[-1] if qualifiers else (classes[-1][0] if classes else None)
        if not qualifiers and classes:
            overrides = bool(tail_words(source, close) & {"override", "final"})
            members = self.classes[classes[-1][0]]["members"]
            members[name] = members.get(name, False) or overrides
        opened = body_after(source, close)
        if opened is None:
            return
        bodies.append((opened, source.partner[opened], len(self.definitions)))
        self.definitions.append((owner, name, source.path, source.line(index), set()))

    def library_override(self, owner, name):
        """Whether owner's name overrides a virtual that only a class from outside src/ declares."""
        entry = self.classes.get(owner)
        if not entry or not entry["members"].get(name):
            return False
        origins = self.origins(entry["bases"], name, {owner})
        return "library" in origins and "ours" not in origins

    def origins(self, bases, name, seen):
        """Where the virtual that name overrides is first declared along bases: "ours", "library" or both."""
        found = set()
        for base in bases:
            simple = base.split("::")[-1]
            if base.startswith(LIBRARY_NAMESPACES) or simple not in self.classes:
                found.add("library")
                continue
            if simple in seen:
                continue
            seen.add(simple)
            entry = self.classes[simple]
            if name in entry["members"] and not entry["members"][name]:
                found.add("ours")
            else:
                found |= self.origins(entry["bases"], name, seen)
        return found

    def always_reached(self, owner, name):
        """The program's entry, and overrides that a library calls through its base class."""
        return name == "main" or name == owner or self.library_override(owner, name)

    def reached_names(self):
        """Every name used from the start or from the body of a function whose name is reached."""
        by_name = {}
        reached = set(self.roots)
        for definition in self.definitions:
            owner, name, _, _, uses = definition
            if self.always_reached(owner, name):
                reached |= uses
            else:
                by_name.setdefault(name, []).append(uses)
        waiting = list(reached)
        while waiting:
            for uses in by_name.pop(waiting.pop(), ()):
                fresh = uses - reached
                reached |= fresh
                waiting.extend(fresh)
        return reached

    def unreached(self):
        """{key: (path, line)} for every function the program never reaches, first definition first."""
        reached = self.reached_names()
        found = {}
        for owner, name, path, line, _ in self.definitions:
            if name in reached or self.always_reached(owner, name):
                continue
            key = f"{owner}::{name}" if owner in self.classes else name
            found.setdefault(key, (path, line))
        return found


def split_bases(tokens):
    """The base class names of a base clause: "public Ogre::FrameListener, private Foo<int>"."""
    bases, current, depth = [], [], 0
    for token in tokens + [","]:
        depth += {"<": 1, ">": -1}.get(token, 0)
        if token == "," and depth == 0:
            words = [t for t in current if t not in ACCESS and t != "virtual"]
            name = "".join(words)
            bases.append(name.split("<")[0])
            current = []
        elif depth == 0 and token != ">":
            current.append(token)
    return [b for b in bases if b]


def read_reasons(path):
    reasons, problems = {}, []
    if not path.exists():
        return reasons, problems
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        match = re.match(r"(\S+?):\s+(\S.*)$", line)
        if not match:
            problems.append(f"{path.name}:{number}: not 'name: reason'")
        elif match.group(1) in reasons:
            problems.append(f"{path.name}:{number}: {match.group(1)} has a reason already")
        else:
            reasons[match.group(1)] = (number, match.group(2))
    return reasons, problems


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=here.parent, type=pathlib.Path)
    parser.add_argument("--reasons", type=pathlib.Path, default=here / "unreached-reasons.txt")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    files = sorted(p for p in (args.root / "src").rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())
    tree = Tree((p.relative_to(args.root).as_posix(), p.read_text(encoding="utf-8", errors="replace"))
                for p in files)
    unreached = tree.unreached()
    if args.list:
        for key, (path, line) in sorted(unreached.items()):
            print(f"{key} {path}:{line}")
        print(f"{len(unreached)} unreached functions.")
        return 0
    reasons, problems = read_reasons(args.reasons)
    for key, (path, line) in sorted(unreached.items()):
        if key not in reasons:
            problems.append(f"{path}:{line}: {key} is called nowhere in src/: call it where it belongs, delete it, "
                            f"or give it a reason in {args.reasons.name}")
    for key, (number, _) in sorted(reasons.items(), key=lambda item: item[1][0]):
        if key not in unreached:
            problems.append(f"{args.reasons.name}:{number}: {key} is no longer an unreached function: "
                            f"remove its reason")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"Unreached check: {len(problems)} problem(s); {len(unreached)} unreached functions.",
              file=sys.stderr)
        return 1
    print(f"Unreached check: {len(unreached)} functions in src/ are called nowhere in src/, each with a reason.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
