"""PLACEHOLDER: the operations that count as assignments to a global.

This list is a stand-in until the tool carries its own; when it does, replace
this file (model_headers.assignment_operation_names reads it through one
import). The build model counts a statement as an assignment when its code is
in either list and its first operand is a "$name" text.
"""

# Operations whose first operand is written to, besides the store_* family.
_WRITING_OPERATIONS = [
    "assign",
    "try_for_range",
    "try_for_range_backwards",
    "try_for_parties",
    "try_for_agents",
    "store_script_param_1",
    "store_script_param_2",
    "store_script_param",
    "store_repeat_object",
]


def lhs_operation_names(operation_names):
    """The names of `lhs_operations`: assign, the loops above and every
    store_* operation of `operation_names` (all names of the table)."""
    names = list(_WRITING_OPERATIONS)
    names += [name for name in operation_names
              if name.startswith("store_") and name not in names]
    return names


def global_lhs_operation_names(operation_names):
    """The names of `global_lhs_operations`: the val_* arithmetic
    operations of `operation_names`."""
    return [name for name in operation_names if name.startswith("val_")]
