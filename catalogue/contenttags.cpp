#include "contenttags.h"
