"""Reads written sources back as the Module System's Python 2 reads them.

Python 2 needs a coding line before any byte above ASCII; under
"# -*- coding: utf-8 -*-" a plain "..." literal is a byte string in which a
character stands for its UTF-8 bytes and an escape \\xNN for the byte NN.
Python 3 reads the same literal as text, so here every character above ASCII
becomes the \\xNN escapes of its UTF-8 bytes and the result is evaluated as a
bytes literal.

From a fixture's check.py:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "..", "_shared"))
    from read_back import literals
"""
import ast
import io
import os
import re
import sys
import tokenize

CODING_LINE = b"# -*- coding: utf-8 -*-\r\n"
# The coding declaration as Python 2 finds it, on the first or second line.
CODING = re.compile(rb"^[ \t\f]*#.*?coding[:=][ \t]*([-\w.]+)")


def encoding_problem(text):
    """What keeps Python 2 (or an editor) from reading `text` as UTF-8, or
    None: a byte above ASCII needs a utf-8 coding line (the writers put it
    first) and the whole text must be UTF-8."""
    if all(b < 0x80 for b in text):
        return None
    codings = [m.group(1) for m in map(CODING.match, text.split(b"\n")[:2])
               if m]
    if not codings or codings[0].lower() not in (b"utf-8", b"utf8"):
        return "bytes above ASCII under the coding %r" % codings
    if not text.startswith(CODING_LINE):
        return "the coding line is not the first line"
    try:
        text.decode("utf-8")
    except UnicodeDecodeError as error:
        return "not UTF-8: %s" % error
    return None


def literal_bytes(token):
    """The bytes of one string token of a utf-8 source."""
    if token[0] not in "\"'":
        raise ValueError("literal with a prefix: %r" % token)
    escaped = "".join(
        c if ord(c) < 0x80
        else "".join("\\x%02x" % b for b in c.encode("utf-8"))
        for c in token)
    return ast.literal_eval("b" + escaped)


def literals(path):
    """The bytes of every string literal of the source at `path`, in order.
    Raises ValueError where Python 2 would refuse the source."""
    with open(path, "rb") as f:
        source = f.read()
    problem = encoding_problem(source)
    if problem:
        raise ValueError("%s: %s" % (path, problem))
    return [literal_bytes(token.string)
            for token in tokenize.tokenize(io.BytesIO(source).readline)
            if token.type == tokenize.STRING]


def normalized_id(token):
    """What the tool keeps of an id token: the token with a backslash before
    every quote and backslash, less its first four bytes; Python reads back
    each escape pair as its byte, and a backslash whose partner was cut off
    as itself."""
    cut = re.sub(rb'([\\"])', rb"\\\1", token)[4:]
    return re.sub(rb'\\([\\"])', rb"\1", cut)


def string_records(data):
    """The (id token, text) of every string record of a strings.txt, read as
    the tool reads the file: tokens apart at blanks, tabs and line ends, the
    first line the header (its three tokens, or else the whole line), the
    count, then per record a "str_" token and its text, the next token
    unless that one begins a line and starts with "str_" (an empty text);
    where a record should start, a token without "str_" is skipped with the
    rest of its line."""
    if data.startswith(b"\xef\xbb\xbf"):
        data = data[3:]
    tokens = []  # (token, begins its line)
    for line in data.split(b"\n"):
        words = re.split(rb"[ \t\r]+", line)
        tokens.extend((word, k == 0 or not any(words[:k]))
                      for k, word in enumerate(words) if word)
    if not tokens:
        return []
    header = [t for t, _ in tokens[:3]] == [b"stringsfile", b"version", b"1"]
    at = 3 if header else next(
        (k for k in range(1, len(tokens)) if tokens[k][1]), len(tokens))
    count = int(tokens[at][0])
    at += 1
    records = []
    while len(records) < count:
        token, _ = tokens[at]
        if not token.startswith(b"str_"):
            at += 1
            while at < len(tokens) and not tokens[at][1]:
                at += 1
            continue
        at += 1
        text = b""
        if at < len(tokens) and not (tokens[at][1] and
                                     tokens[at][0].startswith(b"str_")):
            text = tokens[at][0]
            at += 1
        records.append((token, text))
    return records


def check_strings_read_back(mod):
    """Exits with status 1 unless the ids and texts of the mod folder's
    reversed/module_strings.py read back as the records of its strings.txt
    (see string_records)."""
    with open(os.path.join(mod, "strings.txt"), "rb") as f:
        records = string_records(f.read())
    want = []
    for token, text in records:
        want.append(normalized_id(token))
        want.append(text)
    got = literals(os.path.join(mod, "reversed", "module_strings.py"))
    if got != want:
        print("read back:", got)
        print("input:    ", want)
        sys.exit(1)
