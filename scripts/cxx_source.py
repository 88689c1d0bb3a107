"""C++ source as the compiler reads it, for the checks of scripts/ (layers,
namespaces): lines joined where a backslash ends them, then tokens in which
comments, string and character literals (raw strings whole) and numbers
stand apart, so that no brace or word inside them counts."""
import bisect
import os
import re

SPLICE = re.compile(r"\\[ \t\f\v]*\r?\n")
TOKEN = re.compile(
    r"""(?P<newline>\n)
    | (?P<blank>[ \t\f\v\r]+)
    | (?P<comment>//[^\n]*|/\*.*?(?:\*/|\Z))
    | (?P<raw>(?:u8|[uUL])?R"(?P<delimiter>[^ ()\\\t\v\f\n]{0,16})\()
    | (?P<literal>(?:u8|[uUL])?(?:"(?:[^"\\\n]|\\.)*"?|'(?:[^'\\\n]|\\.)*'?))
    | (?P<number>\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*)
    | (?P<word>[A-Za-z_$][A-Za-z0-9_$]*)
    | (?P<hash>\#|%:)
    | (?P<other>.)""",
    re.VERBOSE | re.DOTALL,
)


class Source:
    """A file's text with its lines joined, and the line each offset of the
    joined text stands on in the file."""

    def __init__(self, text):
        self._spliced_at = []
        removed = 0
        for splice in SPLICE.finditer(text):
            self._spliced_at.append(splice.start() - removed)
            removed += len(splice.group())
        self.text = SPLICE.sub("", text)

    def line_of(self, offset):
        return self.text.count("\n", 0, offset) + 1 + bisect.bisect_right(self._spliced_at, offset)

    def token_at(self, at):
        """(kind, text) of the token that starts at `at`: kind is a group of
        TOKEN, a raw string being one "literal"."""
        token = TOKEN.match(self.text, at)
        kind, end = token.lastgroup, token.end()
        if kind == "raw":
            close = self.text.find(")" + token.group("delimiter") + '"', end)
            end = len(self.text) if close < 0 else close + len(token.group("delimiter")) + 2
            kind = "literal"
        return kind, self.text[at:end]

    def tokens(self):
        """(kind, text, start) of each token, in order."""
        at = 0
        while at < len(self.text):
            kind, text = self.token_at(at)
            yield kind, text, at
            at += len(text)


def read(path):
    # A byte-order mark at the start is no token: g++ skips it.
    with open(path, encoding="utf-8-sig", errors="replace") as file:
        return Source(file.read())


def module_files(root, module):
    """Every file of a module's folder, its subfolders included, but its
    CMakeLists.txt."""
    for folder, _, files in os.walk(os.path.join(root, module)):
        for file_name in sorted(files):
            if file_name != "CMakeLists.txt":
                yield os.path.join(folder, file_name)


def modules_of(root):
    """Each module (a folder with a CMakeLists.txt) with the modules its
    DEPENDS name."""
    named = {}
    for entry in sorted(os.listdir(root)):
        listing = os.path.join(root, entry, "CMakeLists.txt")
        if os.path.isfile(listing):
            with open(listing, encoding="utf-8", errors="replace") as file:
                call = re.search(r"orva_module\(([^)]*)\)", file.read())
            words = call.group(1).split() if call else []
            named[entry] = words[words.index("DEPENDS") + 1:] if "DEPENDS" in words else []
    return {module: {d for d in depends if d in named} for module, depends in named.items()}
