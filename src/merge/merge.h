#ifndef MSREVERSE_MERGE_MERGE_H_
#define MSREVERSE_MERGE_MERGE_H_

#include "base/reporter.h"

// Run mode 2: carries the dialog ids of a changed conversation file into the
// translated dialog lines. Reads conversation_old.txt, conversation_new.txt
// and dialogs.csv from the current directory and writes
// reversed/dialogs.csv.new. Returns true when the new csv was written; on a
// missing input file it throws FatalError; when the two conversation files
// hold different numbers of dialog lines it prints a warning and returns
// false.
bool merge_conversation(Reporter& reporter);

#endif  // MSREVERSE_MERGE_MERGE_H_
