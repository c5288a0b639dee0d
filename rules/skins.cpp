#include "rules/skins.h"

bool skinsAreConsistent(const Skins& s) { return owns(s, s.yorl) && owns(s, s.tomato) && owns(s, s.helper); }
