#include "functiontags.h"
