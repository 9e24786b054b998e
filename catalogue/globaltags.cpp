#include "globaltags.h"
