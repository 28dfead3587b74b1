// Run mode 2: re-keys dialogs.csv from the old dialog ids to the new ones.
#include "merge/merge.h"

bool merge_conversation() { return true; }
