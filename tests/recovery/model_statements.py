"""Statement blocks: how the build turns a source block into its compiled
text, and the three lists that the blocks fill on the way (globals, quick
strings, locals).

Operands resolve as the build resolves them:
- a plain integer is written as it is, and so is the one integer of a
  one-element tuple ("%d " formats it; the header binds its spf_ names so);
- "$name" is a global, looked up by exact name (first entry); a name not
  listed is appended as "$name" with count 0;
- "@text" is a quick string, found by its text or added under a new key;
- ":name" is a local: the locals of a block are listed in the order in
  which an operation of lhs_operations first assigns them (as its first
  operand, before the statement's operands are read), and ":name" compiles
  to its place in that list; one that is not listed yet is reported
  ("Usage of unassigned local variable") and compiles to -1; a local that
  no statement reads (its assignments aside) is reported too ("Local
  variable never used"), unless its name starts with "unused";
- any other text is a reference "<prefix>_<id>": lower-cased, split at its
  first '_', and the id looked up ignoring case (first match).
A call_script whose script is a plain number (no reference tag) stops the
build: the compiler takes only a script reference there.
"""
from model_headers import TAG_LOCAL, TAG_QUICK_STRING, TAG_SHIFT, TAG_VARIABLE
from model_text import BuildError, fmt_d, id_rule

QUICK_KEY_LENGTH = 20
OPERATION_CODE_MASK = 0x3FFFFFFF  # the code without neg and this_or_next
CALL_SCRIPT = 1


class GlobalList:
    """The build's list of globals with a use count for each."""

    def __init__(self):
        self.names = []
        self.uses = []
        self._first = {}

    def append(self, name, uses):
        self._first.setdefault(name, len(self.names))
        self.names.append(name)
        self.uses.append(uses)
        return len(self.names) - 1

    def find(self, name):
        """The position of the first entry named exactly `name`, or -1."""
        return self._first.get(name, -1)

    def assign(self, name):
        """One assignment: the count of `name` drops by one; a name not yet
        listed is appended with -1."""
        position = self.find(name)
        if position < 0:
            self.append(name, -1)
        else:
            self.uses[position] -= 1

    def read(self, name):
        """One read: the position that the operand gets. A name not listed
        is appended as "$name", so every further read of it appends again."""
        position = self.find(name)
        if position < 0:
            return self.append(b"$" + name, 0)
        self.uses[position] += 1
        return position


class QuickStrings:
    """The quick-string list, in order of first use."""

    def __init__(self):
        self.keys = []
        self.texts = []
        self._positions = {}
        self._taken = set()

    def position(self, text):
        """The position of `text` (blanks and tabs already '_'), added
        under a new key when it is new."""
        if text in self._positions:
            return self._positions[text]
        length = QUICK_KEY_LENGTH
        while True:
            key = b"qstr_" + id_rule(text[:length], lower=False)
            if key not in self._taken:
                break
            if length >= len(text):
                raise BuildError("quick string %r: every key it can have is "
                                 "taken by another text" % text)
            length += 1
        self._positions[text] = len(self.texts)
        self._taken.add(key)
        self.keys.append(key)
        self.texts.append(text)
        return len(self.texts) - 1


class References:
    """The ids that quoted references reach: {prefix: (tag, ids)}."""

    def __init__(self):
        self.kinds = {}

    def add_kind(self, prefix, tag, ids):
        first = {}
        for position, record_id in enumerate(ids):
            first.setdefault(record_id.lower(), position)
        self.kinds[prefix] = (tag, first)

    def find(self, text):
        """(tag, position) of the reference `text`, or None when it has no
        known prefix or its id names no record."""
        prefix, sep, record_id = text.lower().partition(b"_")
        kind = self.kinds.get(prefix.decode("latin-1")) if sep else None
        if kind is None or record_id not in kind[1]:
            return None
        tag, first = kind
        return tag, first[record_id]


class BuildState:
    """What the steps share: the globals, the quick strings, the references,
    the assignment operation codes (for globals: both lists; for locals:
    lhs_operations alone) and the warnings printed at the end."""

    def __init__(self, references, lhs_codes, warnings, local_lhs_codes=None):
        self.globals = GlobalList()
        self.quick_strings = QuickStrings()
        self.references = references
        self.lhs_codes = frozenset(lhs_codes)
        self.local_lhs_codes = frozenset(
            lhs_codes if local_lhs_codes is None else local_lhs_codes)
        self.warnings = warnings

    def warn(self, message):
        self.warnings.append(message)


def _statement_parts(statement, where):
    """(operation code, operands) of one statement; a bare code has none."""
    if isinstance(statement, int):
        return statement, ()
    if isinstance(statement, (tuple, list)) and statement:
        if not isinstance(statement[0], int):
            raise BuildError("%s: operation %r is not a number"
                             % (where, statement[0]))
        return statement[0], statement[1:]
    raise BuildError("%s: statement %r is neither a tuple nor a code"
                     % (where, statement))


def _check_block(block, where):
    if not isinstance(block, (list, tuple)):
        raise BuildError("%s: the statement block %r is not a list"
                         % (where, block))


def global_name(operand):
    """The name of a "$name" operand, or None for any other operand."""
    if isinstance(operand, bytes) and operand.startswith(b"$"):
        return operand[1:]
    return None


def count_assignments(block, state, where):
    """The assignment pass over one block: each statement whose code is an
    assignment operation (flag bits make it none) and whose first operand
    is "$name" counts one assignment of that name."""
    _check_block(block, where)
    for statement in block:
        code, operands = _statement_parts(statement, where)
        if not isinstance(statement, int) and code in state.lhs_codes \
                and operands:
            name = global_name(operands[0])
            if name is not None:
                state.globals.assign(name)


def resolve_operand(operand, state, local_names, where):
    """The number that one operand compiles to."""
    if isinstance(operand, int):
        return operand
    if isinstance(operand, tuple) and len(operand) == 1 and \
            isinstance(operand[0], int):
        return operand[0]
    if not isinstance(operand, bytes):
        raise BuildError("%s: operand %r is neither a number nor a text"
                         % (where, operand))
    if operand.startswith(b"$"):
        return (TAG_VARIABLE << TAG_SHIFT) | state.globals.read(operand[1:])
    if operand.startswith(b"@"):
        text = operand[1:].replace(b" ", b"_").replace(b"\t", b"_")
        return ((TAG_QUICK_STRING << TAG_SHIFT)
                | state.quick_strings.position(text))
    if operand.startswith(b":"):
        name = operand[1:]
        if name not in local_names:
            state.warn("%s: Usage of unassigned local variable: %r"
                       % (where, name))
            # -1 with the local tag OR-ed in is still -1.
            return -1
        return (TAG_LOCAL << TAG_SHIFT) | local_names[name]
    found = state.references.find(operand)
    if found is None:
        raise BuildError("%s: reference %r names no record" % (where, operand))
    tag, position = found
    return (tag << TAG_SHIFT) | position


def compile_block(block, state, where):
    """The statement block as compiled: " %d " (statement count), then per
    statement "%d %d " (code, operand count) and "%d " per operand. A bare
    code is "%d 0 ". Operands resolve left to right, so reads and quick
    strings count in that order."""
    _check_block(block, where)
    local_names = {}
    read_locals = set()
    out = [b" %d " % len(block)]
    for statement in block:
        code, operands = _statement_parts(statement, where)
        if code & OPERATION_CODE_MASK == CALL_SCRIPT and operands and \
                isinstance(operands[0], int) and operands[0] >> TAG_SHIFT == 0:
            raise BuildError("%s: call_script takes a script reference, not "
                             "the number %d" % (where, operands[0]))
        assigns = (not isinstance(statement, int) and operands and
                   code in state.local_lhs_codes and
                   isinstance(operands[0], bytes) and operands[0][:1] == b":")
        if assigns:
            local_names.setdefault(operands[0][1:], len(local_names))
        for k, operand in enumerate(operands):
            if isinstance(operand, bytes) and operand[:1] == b":" and \
                    not (assigns and k == 0):
                read_locals.add(operand[1:])
        values = [resolve_operand(operand, state, local_names, where)
                  for operand in operands]
        out.append(b"%s %d " % (fmt_d(code), len(values)))
        out.extend(b"%d " % value for value in values)
    for name in local_names:
        if name not in read_locals and not name.startswith(b"unused"):
            state.warn("%s: Local variable never used: %r" % (where, name))
    return b"".join(out)
