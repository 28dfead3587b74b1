"""The byte rules that every compiled file shares: the text transformations
(id, raw, blanks, spaces) and the printf pieces %d, %f and %s.

Every text of the model is bytes, because the sources' literals are byte
strings and the compiled files carry their bytes unchanged.
"""


class BuildError(Exception):
    """A source that the build cannot compile. The message names the record."""


_ID_TO_UNDERSCORE = frozenset(b" \t'`()-")
_ID_DROPPED = frozenset(b",|")


def id_rule(text, lower=True):
    """The compiler's identifier rule. Blanks, tabs, quotes, parentheses and
    '-' become '_'; ',' and '|' are dropped; the result is lower-cased (ASCII
    only, as byte strings are) unless `lower` is false."""
    text = as_text(text, "an id")
    out = bytearray()
    for byte in text:
        if byte in _ID_TO_UNDERSCORE:
            out.append(0x5F)
        elif byte not in _ID_DROPPED:
            out.append(byte)
    out = bytes(out)
    return out.lower() if lower else out


def raw(text):
    """The text exactly as the source has it."""
    return as_text(text, "a text")


def blanks(text):
    """Blanks and tabs become '_'."""
    return as_text(text, "a text").replace(b" ", b"_").replace(b"\t", b"_")


def spaces(text):
    """Blanks become '_'; tabs stay."""
    return as_text(text, "a text").replace(b" ", b"_")


def as_text(value, what):
    """A text field as bytes. A number prints as its decimal digits, as the
    compiler's %s does; anything else cannot be a text."""
    if isinstance(value, bytes):
        return value
    if isinstance(value, int):
        return b"%d" % value
    raise BuildError("%s must be a text, not %r" % (what, value))


def as_int(value, what="a number field"):
    """A number field as an integer; a float is cut towards zero, as %d
    cuts it."""
    if isinstance(value, int):
        return value
    if isinstance(value, float):
        return int(value)
    raise BuildError("%s must be a number, not %r" % (what, value))


def fmt_d(value, what="a number field"):
    """%d: any integer in full."""
    return b"%d" % as_int(value, what)


def fmt_f(value, what="a float field"):
    """%f: six decimals, correctly rounded."""
    if isinstance(value, (int, float)):
        try:
            return b"%f" % float(value)
        except OverflowError:
            pass
    raise BuildError("%s must be a number that fits a double, not %r"
                     % (what, value))
