#include "pagedlistgenerator.h"
