#include "listtags.h"
