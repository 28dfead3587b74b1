// The resolving pass of the troops: attribute, proficiency and skill
// expressions, face keys, upgrades.
#include "converters/converters.h"

void format_troop(TroopRecord&) {}
void format_troops() {}
