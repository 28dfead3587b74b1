"""Loads a folder of Module System sources (Python 2 code) under Python 3.

In Python 2 a "..." literal is a byte string holding the bytes of the source
file (in the encoding that a coding line declares). The loader keeps that
meaning: before compiling a module it rewrites every string literal token
into a bytes literal with the same bytes, so every text that reaches the
model is bytes. Imports are served by one import function per load:
header_* modules from the stand-in namespaces of model_headers, every other
name from a .py file of the sources folder, and anything else (the standard
library) by the ordinary import. A header_* module that model_headers does
not know fails to import, as a missing file does in the build.
"""
import ast
import builtins
import codecs
import io
import os
import re
import tokenize
import types

from model_text import BuildError

_CODING = re.compile(rb"^[ \t\f]*#.*?coding[:=][ \t]*([-\w.]+)")


def source_encoding(data, name):
    """The encoding that the first two lines of `data` declare, or None.
    An unknown encoding stops the load."""
    for line in data.split(b"\n")[:2]:
        match = _CODING.match(line)
        if match:
            encoding = match.group(1).decode("ascii")
            try:
                codecs.lookup(encoding)
            except LookupError:
                raise BuildError("%s: unknown coding %s" % (name, encoding))
            return encoding
        if line.strip() and not line.lstrip().startswith(b"#"):
            break
    return None


def literal_bytes(token, encoding, name):
    """The bytes that Python 2 gives the string literal `token` (its text
    as tokenized) in a file of `encoding`."""
    prefix_end = 0
    while token[prefix_end] not in "'\"":
        prefix_end += 1
    prefix = token[:prefix_end].lower()
    body = token[prefix_end:]
    if "r" in prefix or ("u" not in prefix and "\\" not in body):
        # Without escapes (or in a raw literal, which keeps them) the
        # literal's bytes are its text.
        quote = 3 if body[:3] in ('"""', "'''") else 1
        return body[quote:-quote].encode(encoding)
    try:
        if "u" in prefix:
            # A unicode literal: its characters as UTF-8 bytes.
            return ast.literal_eval(body).encode("utf-8")
        return ast.literal_eval("b" + _escape_non_ascii(body, encoding))
    except (SyntaxError, ValueError) as error:
        raise BuildError("%s: a string literal cannot be read: %s"
                         % (name, error))


def _escape_non_ascii(body, encoding):
    """`body` with each non-ASCII character spelled as \\x escapes of its
    bytes in `encoding`, so that it fits a bytes literal. After an odd run
    of backslashes the character was an unknown escape, which keeps its
    backslash: that backslash is doubled first."""
    out = []
    backslashes = 0
    for ch in body:
        if ord(ch) >= 0x80:
            if backslashes % 2:
                out.append("\\")
            out.extend("\\x%02x" % b for b in ch.encode(encoding))
        else:
            out.append(ch)
        backslashes = backslashes + 1 if ch == "\\" else 0
    return "".join(out)


def rewrite_source(data, name):
    """The Python 3 text of the Python 2 module `data` (bytes): every
    string literal a bytes literal, every `123L` a plain number. Non-ASCII
    bytes need a coding line, as Python 2 requires."""
    encoding = source_encoding(data, name)
    if data.startswith(codecs.BOM_UTF8):
        data = data[len(codecs.BOM_UTF8):]
        encoding = encoding or "utf-8"
    # Python 2 imports with universal newlines.
    data = data.replace(b"\r\n", b"\n").replace(b"\r", b"\n")
    if encoding is None:
        if any(b >= 0x80 for b in data):
            raise BuildError("%s: bytes above ASCII without a coding line"
                             % name)
        encoding = "ascii"
    try:
        text = data.decode(encoding)
    except UnicodeDecodeError as error:
        raise BuildError("%s: not %s: %s" % (name, encoding, error))
    lines = text.splitlines(keepends=True)
    starts = [0]
    for line in lines:
        starts.append(starts[-1] + len(line))

    def offset(position):
        row, col = position
        return starts[row - 1] + col

    edits = []
    previous = None
    try:
        for token in tokenize.generate_tokens(io.StringIO(text).readline):
            if token.type == tokenize.STRING:
                value = literal_bytes(token.string, encoding, name)
                edits.append((offset(token.start), offset(token.end),
                              repr(value)))
            elif (token.type == tokenize.NAME and token.string in ("L", "l")
                  and previous is not None
                  and previous.type == tokenize.NUMBER
                  and previous.end == token.start):
                edits.append((offset(token.start), offset(token.end), ""))
            previous = token
    except (tokenize.TokenError, SyntaxError) as error:
        raise BuildError("%s: cannot be tokenized: %s" % (name, error))
    pieces = []
    done = 0
    for start, end, replacement in edits:
        pieces += [text[done:start], replacement]
        done = end
    pieces.append(text[done:])
    return "".join(pieces)


def _line_in(error, path):
    """The line of the last place in the file `path` that the traceback of
    `error` passes, as " line N"; empty when it passes none."""
    line = ""
    frame = error.__traceback__
    while frame is not None:
        if frame.tb_frame.f_code.co_filename == path:
            line = " line %d" % frame.tb_lineno
        frame = frame.tb_next
    return line


class SourceFolder:
    """The modules of one sources folder, each loaded once on first import.

    `headers` maps header module names to their namespaces (model_headers).
    """

    def __init__(self, folder, headers):
        self.folder = folder
        self.headers = headers
        self.modules = {}
        self.builtins = dict(vars(builtins))
        self.builtins["__import__"] = self._import
        # Python 2 names that module code may use.
        self.builtins["xrange"] = range
        self.builtins["long"] = int

    def has(self, name):
        """Whether the folder holds `name`.py."""
        return os.path.isfile(self.path(name))

    def path(self, name):
        return os.path.join(self.folder, name + ".py")

    def load(self, name):
        """The module `name`, loaded from the folder or served as a header.
        Any failure of the module's own code stops the load with its
        message."""
        if name in self.modules:
            return self.modules[name]
        if name.startswith("header_"):
            names = self.headers.get(name)
            if names is None:
                raise ImportError("No module named %s" % name)
            module = types.ModuleType(name)
            vars(module).update(names)
            self.modules[name] = module
            return module
        if not self.has(name):
            raise BuildError("%s.py is missing from %s" % (name, self.folder))
        with open(self.path(name), "rb") as f:
            data = f.read()
        file_name = name + ".py"
        try:
            code = compile(rewrite_source(data, file_name), self.path(name),
                           "exec", dont_inherit=True)
        except SyntaxError as error:
            raise BuildError("%s: %s" % (file_name, error))
        module = types.ModuleType(name)
        module.__file__ = self.path(name)
        module.__builtins__ = self.builtins
        # Registered before it runs, so that a circular import sees it.
        self.modules[name] = module
        try:
            exec(code, vars(module))
        except BuildError:
            raise
        except Exception as error:
            raise BuildError("%s%s: %s: %s"
                             % (file_name, _line_in(error, module.__file__),
                                type(error).__name__, error))
        return module

    def _import(self, name, globals=None, locals=None, fromlist=(), level=0):
        if level == 0 and "." not in name and (
                name.startswith("header_") or self.has(name)):
            return self.load(name)
        return builtins.__import__(name, globals, locals, fromlist, level)
